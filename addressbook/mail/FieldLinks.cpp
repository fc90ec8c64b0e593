/*
 * Opens what a record field holds when its label is pressed, and opens the record's web address,
 * the manual and the home page on request. A press is caught by the event filter and only starts a
 * timer; when the timer runs out, the field is read and its text is tried as a command line, as a
 * web or mail link, and as a file, in that order. The pending label is kept in pressedLabel_, with
 * -1 for none, and a second press clears it.
 */
#include "addressbook/mail/FieldLinks.h"

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QLabel>

#include <utility>

#include "addressbook/window/FormDesign.h"
#include "addressbook/window/RecordOnScreen.h"
#include "addressbook/window/WindowFront.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/system/SystemShell.h"
#include "store/Maker.h"
#include "store/Record.h"

namespace addressbook::mail {
namespace {

namespace label = window::design::label;
using platform::system::SplitCommandLine;

// The data field `Text1(i)` stands beside the label `Label1(i + 3)`.
constexpr int kLabelToField = label::kFirstData - store::Record::Data1;

bool StartsWithWebOrMailScheme(const QString& text) {
    return text.startsWith(QStringLiteral("https://")) ||
           text.startsWith(QStringLiteral("http://")) || text.startsWith(QStringLiteral("mailto:"));
}

}  // namespace

FieldLinks::FieldLinks(window::RecordOnScreen& record, platform::system::SystemShell& shell,
                       platform::dialogs::Dialogs& dialogs)
    : record_(record), shell_(shell), dialogs_(dialogs) {
    for (int index = label::kFirstData; index <= label::kLastData; ++index)
        record_.Label1(index)->installEventFilter(this);
    singlePress_.setSingleShot(true);
    // The exchange clears the pending label before the link is opened, so a question shown
    // meanwhile finds no old press waiting.
    connect(&singlePress_, &QTimer::timeout, this,
            [this] { OpenDataFieldLink(std::exchange(pressedLabel_, -1)); });
}

QString FieldLinks::StartQuestion(const QString& program, const QStringList& arguments) {
    QString shown;
    // Each argument gets its own brackets, so that one with a blank inside can be told from two:
    // "a b" and "c" show as 「a b」「c」.
    for (const QString& argument : arguments) shown += u'「' + argument + u'」';
    return QStringLiteral("次のプログラムを起動しますか？\r\n\r\nプログラム：") + program +
           QStringLiteral("\r\n引数：") + (arguments.isEmpty() ? QStringLiteral("なし") : shown);
}

bool FieldLinks::IsCommandLine(const QString& text) {
    // Only these two spellings are matched, anywhere in the text. Something like ".Exe" depends on
    // the test of the first word below.
    if (text.contains(QStringLiteral(".exe")) || text.contains(QStringLiteral(".EXE"))) return true;
    const QStringList words = SplitCommandLine(text);
    return !words.isEmpty() && platform::system::IsExecutableFile(words.first());
}

void FieldLinks::OpenDataFieldLink(int labelIndex) {
    const QString text = record_.fieldText(labelIndex - kLabelToField);
    if (text.isEmpty()) return;
    const QString programFolder = shell_.programFolder();
    // Tested before the link schemes, so a web address that contains ".exe" leads to the question
    // and is not handed to the system's handler.
    if (IsCommandLine(text)) {
        // A field may come from anywhere (an imported CSV): what it starts is shown first.
        const QStringList words = SplitCommandLine(text);
        // Guards the calls of first() below, which need at least one word.
        if (words.isEmpty()) return;
        const QStringList arguments = words.mid(1);
        if (dialogs_.askYesNo(StartQuestion(words.first(), arguments), window::kMainCaption,
                              platform::dialogs::Answer::No))
            shell_.startProgram(words.first(), arguments, programFolder);
        return;
    }
    if (StartsWithWebOrMailScheme(text)) {
        shell_.openWithHandler(text);
        return;
    }
    // A file named relative to the program folder, which is the current folder of commands.
    const QFileInfo file(QDir(programFolder), text);
    // A text with an absolute path is taken as it is, without the program folder. A folder, or a
    // name that leads to no file, opens nothing.
    if (file.isFile()) shell_.openWithHandler(file.absoluteFilePath());
}

void FieldLinks::OpenRecordUrl() {
    const QString url = record_.fieldText(store::Record::WebAddress);
    // Any other text in the field, an empty one included, leads to the home page.
    if (url.startsWith(QStringLiteral("http://")) || url.startsWith(QStringLiteral("https://")))
        shell_.openWithHandler(url);
    else
        OpenHomePage();
}

void FieldLinks::OpenManual() {
    shell_.openWithHandler(platform::system::JoinPath(shell_.programFolder(), kManualFileName));
}

void FieldLinks::OpenHomePage() { shell_.openWithHandler(store::kMakerHomePage); }

// Opens nothing itself. A press on another label while the timer runs replaces the pending one and
// starts the time anew, so only the label pressed last is opened.
void FieldLinks::pressOnDataLabel(int labelIndex) {
    // The second press of a double click, on the same label: the label is renamed instead.
    if (singlePress_.isActive() && pressedLabel_ == labelIndex) {
        singlePress_.stop();
        pressedLabel_ = -1;
        return;
    }
    pressedLabel_ = labelIndex;
    singlePress_.start(QApplication::doubleClickInterval());
}

bool FieldLinks::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick) {
        for (int index = label::kFirstData; index <= label::kLastData; ++index) {
            if (watched != record_.Label1(index)) continue;
            if (type == QEvent::MouseButtonPress) {
                pressOnDataLabel(index);
            } else {
                // Qt reports the second press of a double click as its own event type, so the
                // pending press has to be cancelled here too.
                singlePress_.stop();
                pressedLabel_ = -1;
            }
        }
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace addressbook::mail
