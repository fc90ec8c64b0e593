#pragma once

#include <QElapsedTimer>
#include <QObject>

#include <vector>

class QShortcut;
class QWidget;

namespace platform::dialogs {
class Dialogs;
}

namespace converter {

class Form1;
class GroupView;

// The window while an import runs, from construction to destruction. The window repaints
// between rows, the records stored so far appear in the list in batches, and the stop button,
// Esc or closing the window ask whether to stop; the other controls wait until the end, so
// that nothing else starts in the middle of the import.
class ImportRun : public QObject {
  public:
    ImportRun(Form1& form, GroupView& groups, platform::dialogs::Dialogs& dialogs);
    ~ImportRun() override;

    // After each row: lets the window handle its events when some time has passed or a
    // question was answered (so that the closed box leaves no trace on the window).
    void afterRow(bool asked);
    bool stopRequested() const { return stopRequested_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void askToStop();

    Form1& form_;
    GroupView& groups_;
    platform::dialogs::Dialogs& dialogs_;
    QShortcut* escape_;
    std::vector<QWidget*> waiting_;
    QElapsedTimer sinceEvents_;
    QElapsedTimer sinceListShown_;
    qint64 listFillTime_ = 0;
    bool stopRequested_ = false;
    bool asking_ = false;
};

}  // namespace converter
