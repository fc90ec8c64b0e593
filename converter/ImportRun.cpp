#include "converter/ImportRun.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFrame>
#include <QPushButton>
#include <QShortcut>

#include "converter/ActionIcon.h"
#include "converter/Form1.h"
#include "converter/GroupView.h"
#include "platform/dialogs/Dialogs.h"

namespace converter {
namespace {

// How often the window handles its events while rows are stored.
constexpr qint64 kEventsEveryMs = 50;
// How often at most the list shows the records stored so far; filling a long list takes a
// while, so it never takes more than a small share of the import.
constexpr qint64 kListEveryMs = 1000;
constexpr qint64 kListShareOfTime = 20;

}  // namespace

ImportRun::ImportRun(Form1& form, GroupView& groups, platform::dialogs::Dialogs& dialogs)
    : form_(form),
      groups_(groups),
      dialogs_(dialogs),
      escape_(new QShortcut(QKeySequence(Qt::Key_Escape), &form)) {
    connect(escape_, &QShortcut::activated, this, &ImportRun::askToStop);
    connect(form_.CommandStop, &QPushButton::clicked, this, &ImportRun::askToStop);
    form_.installEventFilter(this);
    waiting_ = {form_.ComboG, form_.ComboReading, form_.PictureOutPut};
    for (ActionIcon* icon : form_.Image1) waiting_.push_back(icon);
    for (QWidget* widget : waiting_) widget->setEnabled(false);
    form_.CommandStop->show();
    form_.CommandStop->raise();
    sinceEvents_.start();
    sinceListShown_.start();
}

ImportRun::~ImportRun() {
    form_.removeEventFilter(this);
    delete escape_;
    form_.CommandStop->hide();
    disconnect(form_.CommandStop, nullptr, this, nullptr);
    for (QWidget* widget : waiting_) widget->setEnabled(true);
    groups_.showEntries();
}

void ImportRun::afterRow(bool asked) {
    if (!asked && sinceEvents_.elapsed() < kEventsEveryMs) return;
    if (sinceListShown_.elapsed() >= std::max(kListEveryMs, listFillTime_ * kListShareOfTime)) {
        QElapsedTimer fill;
        fill.start();
        groups_.showEntries();
        listFillTime_ = fill.elapsed();
        sinceListShown_.restart();
    }
    QCoreApplication::processEvents();
    sinceEvents_.restart();
}

bool ImportRun::eventFilter(QObject* watched, QEvent* event) {
    // Closing the window in the middle of the import is a request to stop it first.
    if (watched == &form_ && event->type() == QEvent::Close) {
        event->ignore();
        askToStop();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

void ImportRun::askToStop() {
    if (asking_ || stopRequested_) return;
    asking_ = true;
    stopRequested_ =
        dialogs_.askYesNo(QStringLiteral("インポートを中止しますか？\r\n"
                                         "※ここまでに登録したデータはそのまま残ります"),
                          QStringLiteral("インポート"), platform::dialogs::Answer::No);
    asking_ = false;
}

}  // namespace converter
