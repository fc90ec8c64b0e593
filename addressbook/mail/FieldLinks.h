#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

namespace platform::dialogs {
class Dialogs;
}
namespace platform::system {
class SystemShell;
}
namespace addressbook::window {
class RecordOnScreen;
}

namespace addressbook::mail {

// Record fields as links: a press on the label of a data field opens what the field holds (a
// program, a web address, a mail link or a file), the button beside the web address opens it,
// and the toolbar opens the manual and the maker's home page. Programs are started directly,
// without a shell, and only once the user agreed to the program and arguments shown; everything
// else goes to the system's handler. A press opens the link only when no second press follows
// within the double-click time: a double click renames the label and opens nothing.
class FieldLinks : public QObject {
    Q_OBJECT
  public:
    // The manual of the address book in its program folder.
    static inline const QString kManualFileName = QStringLiteral("rupina.htm");

    FieldLinks(window::RecordOnScreen& record, platform::system::SystemShell& shell,
               platform::dialogs::Dialogs& dialogs);

    // Opens what the data field beside `Label1(labelIndex)` holds.
    void OpenDataFieldLink(int labelIndex);
    void OpenRecordUrl();
    void OpenManual();
    void OpenHomePage();

    // True when the text of a field is started as a command line: it holds ".exe" or ".EXE"
    // (a program of data shared with Windows), or its first word names an executable file.
    static bool IsCommandLine(const QString& text);
    // The question asked before a field's command line is started.
    static QString StartQuestion(const QString& program, const QStringList& arguments);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void pressOnDataLabel(int labelIndex);

    window::RecordOnScreen& record_;
    platform::system::SystemShell& shell_;
    platform::dialogs::Dialogs& dialogs_;
    // Runs out when a press on a data label was a single one.
    QTimer singlePress_;
    int pressedLabel_ = -1;
};

}  // namespace addressbook::mail
