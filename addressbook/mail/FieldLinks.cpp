#include "addressbook/mail/FieldLinks.h"

#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QLabel>

#include "addressbook/window/Form1.h"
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

FieldLinks::FieldLinks(window::Form1& form, platform::system::SystemShell& shell)
    : form_(form), shell_(shell) {
    for (int index = label::kFirstData; index <= label::kLastData; ++index)
        form_.Label1(index)->installEventFilter(this);
}

bool FieldLinks::IsCommandLine(const QString& text) {
    if (text.contains(QStringLiteral(".exe")) || text.contains(QStringLiteral(".EXE"))) return true;
    const QStringList words = SplitCommandLine(text);
    return !words.isEmpty() && platform::system::IsExecutableFile(words.first());
}

void FieldLinks::OpenDataFieldLink(int labelIndex) {
    const QString text = form_.fieldText(labelIndex - kLabelToField);
    if (text.isEmpty()) return;
    const QString programFolder = shell_.programFolder();
    if (IsCommandLine(text)) {
        const QStringList words = SplitCommandLine(text);
        if (!words.isEmpty()) shell_.startProgram(words.first(), words.mid(1), programFolder);
        return;
    }
    if (StartsWithWebOrMailScheme(text)) {
        shell_.openWithHandler(text);
        return;
    }
    // A file named relative to the program folder, which is the current folder of commands.
    const QFileInfo file(QDir(programFolder), text);
    if (file.isFile()) shell_.openWithHandler(file.absoluteFilePath());
}

void FieldLinks::OpenRecordUrl() {
    const QString url = form_.fieldText(store::Record::WebAddress);
    if (url.startsWith(QStringLiteral("http://")) || url.startsWith(QStringLiteral("https://")))
        shell_.openWithHandler(url);
    else
        OpenHomePage();
}

void FieldLinks::OpenManual() {
    shell_.openWithHandler(platform::system::JoinPath(shell_.programFolder(), kManualFileName));
}

void FieldLinks::OpenHomePage() { shell_.openWithHandler(store::kMakerHomePage); }

bool FieldLinks::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress) {
        for (int index = label::kFirstData; index <= label::kLastData; ++index)
            if (watched == form_.Label1(index)) OpenDataFieldLink(index);
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace addressbook::mail
