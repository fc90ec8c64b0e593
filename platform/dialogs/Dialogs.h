#pragma once

#include <QString>

#include <optional>

class QDialog;
class QWidget;

namespace platform::dialogs {

enum class MessageIcon { None, Information, Exclamation, Question, Critical };
// YesNoToAll: Yes and No for this case, and the answers for this and every later case of the
// same question ("以降すべてはい", "以降すべていいえ").
enum class MessageButtons { Ok, OkCancel, YesNo, YesNoCancel, YesNoToAll };
enum class Answer { Ok, Cancel, Yes, No, YesToAll, NoToAll };

// One message box: the text (line breaks as CR LF), the title, the icon, the buttons and the
// button that has the focus when the box opens.
struct Message {
    QString text;
    QString title;
    MessageIcon icon = MessageIcon::None;
    MessageButtons buttons = MessageButtons::Ok;
    Answer defaultAnswer = Answer::Ok;

    friend bool operator==(const Message&, const Message&) = default;
};

struct FileFilter {
    QString description;  // "CSVファイル", shown as "CSVファイル(*.csv)"
    QString patterns;     // "*.csv", several separated by ";"
};

// The file and the type the user chose in a save dialog; an empty path when cancelled.
struct SaveChoice {
    QString path;
    int filter = 0;  // the index of the chosen filter
};

// Everything a person answers or sees in a dialog goes through this interface, so that tests
// can script the answers and record every message.
class Dialogs {
  public:
    virtual ~Dialogs() = default;

    virtual Answer showMessage(const Message& message) = 0;

    // An input box. Nothing when the user cancels.
    virtual std::optional<QString> askText(const QString& prompt, const QString& title,
                                           const QString& initialText) = 0;

    // The file dialogs. An empty text when the user cancels.
    virtual QString chooseFileToOpen(const QString& title, const QString& folder,
                                     const QList<FileFilter>& filters) = 0;
    virtual QString chooseFileToSave(const QString& title, const QString& suggestedPath,
                                     const QList<FileFilter>& filters) = 0;
    // The save dialog where the file's type is a choice: the filters are the types, the first
    // one chosen when the dialog opens.
    virtual SaveChoice chooseFileAndTypeToSave(const QString& title, const QString& suggestedPath,
                                               const QList<FileFilter>& filters);

    // Runs a form modally and returns its result code.
    virtual int runModal(QDialog& dialog) = 0;

    // Shorthands for the common boxes.
    void inform(const QString& text, const QString& title);
    void warn(const QString& text, const QString& title);
    bool askYesNo(const QString& text, const QString& title, Answer defaultAnswer = Answer::Yes);
};

// The production dialogs: Qt message boxes, input dialog and file dialogs, over a parent
// window.
class QtDialogs : public Dialogs {
  public:
    explicit QtDialogs(QWidget* parent = nullptr) : parent_(parent) {}
    void setParent(QWidget* parent) { parent_ = parent; }

    Answer showMessage(const Message& message) override;
    std::optional<QString> askText(const QString& prompt, const QString& title,
                                   const QString& initialText) override;
    QString chooseFileToOpen(const QString& title, const QString& folder,
                             const QList<FileFilter>& filters) override;
    QString chooseFileToSave(const QString& title, const QString& suggestedPath,
                             const QList<FileFilter>& filters) override;
    SaveChoice chooseFileAndTypeToSave(const QString& title, const QString& suggestedPath,
                                       const QList<FileFilter>& filters) override;
    int runModal(QDialog& dialog) override;

  private:
    QWidget* parent_;
};

}  // namespace platform::dialogs
