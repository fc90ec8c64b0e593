/*
 * Translates the program's message and filter types to Qt's and the user's response back again.
 * The inform, warn and askYesNo shorthands build a Message and go through the virtual showMessage,
 * so each implementation of the interface serves them. In QtDialogs, showMessage maps the icon,
 * buttons and default answer before exec, then maps the result back with the same button set,
 * because the meaning of closing the box depends on it. The file dialogs share one filter format,
 * which the type-choosing dialog also uses to turn the selected text back into an index.
 */
#include "platform/dialogs/Dialogs.h"

#include <QAbstractButton>
#include <QDialog>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QStringList>

#include <algorithm>

namespace platform::dialogs {
namespace {

// None leaves the switch for the final return. Without a default case, compilers can warn when a
// new icon has no mapping here.
QMessageBox::Icon ToQtIcon(MessageIcon icon) {
    switch (icon) {
        case MessageIcon::Information:
            return QMessageBox::Information;
        case MessageIcon::Exclamation:
            return QMessageBox::Warning;
        case MessageIcon::Question:
            return QMessageBox::Question;
        case MessageIcon::Critical:
            return QMessageBox::Critical;
        case MessageIcon::None:
            break;
    }
    return QMessageBox::NoIcon;
}

QMessageBox::StandardButtons ToQtButtons(MessageButtons buttons) {
    switch (buttons) {
        case MessageButtons::OkCancel:
            return QMessageBox::Ok | QMessageBox::Cancel;
        case MessageButtons::YesNo:
            return QMessageBox::Yes | QMessageBox::No;
        case MessageButtons::YesNoCancel:
            return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
        case MessageButtons::YesNoToAll:
            return QMessageBox::Yes | QMessageBox::No | QMessageBox::YesToAll |
                   QMessageBox::NoToAll;
        case MessageButtons::Ok:
            break;
    }
    return QMessageBox::Ok;
}

// Runs opposite to FromQtButton, so a new Answer needs an entry in both.
QMessageBox::StandardButton ToQtButton(Answer answer) {
    switch (answer) {
        case Answer::Cancel:
            return QMessageBox::Cancel;
        case Answer::Yes:
            return QMessageBox::Yes;
        case Answer::No:
            return QMessageBox::No;
        case Answer::YesToAll:
            return QMessageBox::YesToAll;
        case Answer::NoToAll:
            return QMessageBox::NoToAll;
        case Answer::Ok:
            break;
    }
    return QMessageBox::Ok;
}

bool IsYesNo(MessageButtons buttons) {
    return buttons == MessageButtons::YesNo || buttons == MessageButtons::YesNoToAll;
}

Answer FromQtButton(int button, MessageButtons buttons) {
    switch (button) {
        case QMessageBox::Yes:
            return Answer::Yes;
        case QMessageBox::No:
            return Answer::No;
        case QMessageBox::Ok:
            return Answer::Ok;
        case QMessageBox::YesToAll:
            return Answer::YesToAll;
        case QMessageBox::NoToAll:
            return Answer::NoToAll;
        // Cancel has no case and arrives here too: under YesNoCancel it becomes Answer::Cancel,
        // while an unlisted value under YesNo or YesNoToAll becomes Answer::No, since those boxes
        // offer no Cancel.
        default:
            break;
    }
    // Closing the box counts as its cancelling answer.
    return IsYesNo(buttons) ? Answer::No : Answer::Cancel;
}

QStringList FilterTexts(const QList<FileFilter>& filters) {
    QStringList parts;
    // "CSVファイル" with "*.csv;*.txt" becomes "CSVファイル(*.csv *.txt)". The patterns are copied first
    // because replace edits in place. Both values go into one arg call, so a "%2" inside a
    // description is not taken for a placeholder.
    for (const FileFilter& filter : filters)
        // The file dialog separates the patterns of one filter by spaces.
        parts.append(QStringLiteral("%1(%2)").arg(filter.description,
                                                  QString(filter.patterns).replace(u';', u' ')));
    return parts;
}

// Qt expects two semicolons between filters in a single string.
QString FilterText(const QList<FileFilter>& filters) {
    return FilterTexts(filters).join(QStringLiteral(";;"));
}

}  // namespace

// Fallback for implementations without a choice of type: it reports filter 0, also when the path
// is empty after a cancel.
SaveChoice Dialogs::chooseFileAndTypeToSave(const QString& title, const QString& suggestedPath,
                                            const QList<FileFilter>& filters) {
    return {chooseFileToSave(title, suggestedPath, filters), 0};
}

void Dialogs::inform(const QString& text, const QString& title) {
    showMessage({text, title, MessageIcon::Information, MessageButtons::Ok, Answer::Ok});
}

void Dialogs::warn(const QString& text, const QString& title) {
    showMessage({text, title, MessageIcon::Exclamation, MessageButtons::Ok, Answer::Ok});
}

// True only for a clicked Yes; No and closing the box both give false.
bool Dialogs::askYesNo(const QString& text, const QString& title, Answer defaultAnswer) {
    return showMessage({text, title, MessageIcon::Question, MessageButtons::YesNo,
                        defaultAnswer}) == Answer::Yes;
}

// Qt's own file dialog speaks the program's Japanese; the desktop's may speak the language of
// the system.
constexpr QFileDialog::Options kOwnFileDialog = QFileDialog::DontUseNativeDialog;

Answer QtDialogs::showMessage(const Message& message) {
    QMessageBox box(ToQtIcon(message.icon), message.title, message.text,
                    ToQtButtons(message.buttons), parent_);
    box.setDefaultButton(ToQtButton(message.defaultAnswer));
    // The button lookup returns null unless the box has that button, so the labels change only for
    // YesNoToAll.
    if (QAbstractButton* all = box.button(QMessageBox::YesToAll))
        all->setText(QStringLiteral("以降すべてはい"));
    if (QAbstractButton* none = box.button(QMessageBox::NoToAll))
        none->setText(QStringLiteral("以降すべていいえ"));
    return FromQtButton(box.exec(), message.buttons);
}

std::optional<QString> QtDialogs::askText(const QString& prompt, const QString& title,
                                          const QString& initialText) {
    // The flag tells a cancel from an accepted empty input: the first returns nothing, the second
    // an empty string.
    bool accepted = false;
    QString text =
        QInputDialog::getText(parent_, title, prompt, QLineEdit::Normal, initialText, &accepted);
    if (!accepted) return std::nullopt;
    return text;
}

QString QtDialogs::chooseFileToOpen(const QString& title, const QString& folder,
                                    const QList<FileFilter>& filters) {
    return QFileDialog::getOpenFileName(parent_, title, folder, FilterText(filters), nullptr,
                                        kOwnFileDialog);
}

QString QtDialogs::chooseFileToSave(const QString& title, const QString& suggestedPath,
                                    const QList<FileFilter>& filters) {
    // The caller asks its own overwrite question where the program has one.
    return QFileDialog::getSaveFileName(parent_, title, suggestedPath, FilterText(filters), nullptr,
                                        kOwnFileDialog | QFileDialog::DontConfirmOverwrite);
}

SaveChoice QtDialogs::chooseFileAndTypeToSave(const QString& title, const QString& suggestedPath,
                                              const QList<FileFilter>& filters) {
    const QStringList texts = FilterTexts(filters);
    // Presets the first filter and receives the selected one from the dialog. With no filters,
    // value(0) gives an empty string instead of reading past the list.
    QString chosen = texts.value(0);
    const QString path = QFileDialog::getSaveFileName(parent_, title, suggestedPath,
                                                      texts.join(QStringLiteral(";;")), &chosen,
                                                      QFileDialog::DontConfirmOverwrite);
    // Finds the index by comparing whole filter texts: choosing the second of three distinct ones
    // gives 1. A text that is not in the list gives -1, which is raised to 0, and of two identical
    // texts the first index is reported.
    return {path, int(std::max<qsizetype>(0, texts.indexOf(chosen)))};
}

int QtDialogs::runModal(QDialog& dialog) { return dialog.exec(); }

}  // namespace platform::dialogs
