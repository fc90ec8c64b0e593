/*
 * Stands in for the user: each dialog request is recorded and then answered from the front of a
 * queue for its kind. When a queue is empty, the test is marked as failed and the caller gets a
 * refusal or an empty result, so the code under test runs on instead of waiting.
 */
#include "tests/support/ScriptedDialogs.h"

#include <gtest/gtest.h>

#include <QDialog>

namespace testsupport {

using platform::dialogs::MessageButtons;

QStringList ScriptedDialogs::messageTexts() const {
    QStringList texts;
    for (const Message& message : messages_) texts.append(message.text);
    return texts;
}

void ScriptedDialogs::clear() {
    answers_.clear();
    inputs_.clear();
    files_.clear();
    modals_.clear();
    messages_.clear();
    inputRequests_.clear();
    fileDialogs_.clear();
}

bool ScriptedDialogs::allAnswersUsed() const {
    // Looks at the queues alone; a leftover answer means an expected dialog never came.
    return answers_.empty() && inputs_.empty() && files_.empty() && modals_.empty();
}

platform::dialogs::Answer ScriptedDialogs::showMessage(const Message& message) {
    messages_.append(message);
    // A message with only an OK button takes nothing from the queue, so tests need no answer for
    // it.
    if (message.buttons == MessageButtons::Ok) return Answer::Ok;
    if (answers_.empty()) {
        ADD_FAILURE() << "unanswered question: " << message.text.toStdString();
        // The fallback has to be a button the question offers: No where there is a Yes, otherwise
        // Cancel.
        const bool yesNo = message.buttons == MessageButtons::YesNo ||
                           message.buttons == MessageButtons::YesNoToAll;
        return yesNo ? Answer::No : Answer::Cancel;
    }
    Answer answer = answers_.front();
    answers_.pop_front();
    return answer;
}

std::optional<QString> ScriptedDialogs::askText(const QString& prompt, const QString& title,
                                                const QString& initialText) {
    inputRequests_.append({prompt, title, initialText});
    if (inputs_.empty()) {
        ADD_FAILURE() << "unanswered input box: " << prompt.toStdString();
        return std::nullopt;
    }
    std::optional<QString> text = inputs_.front();
    inputs_.pop_front();
    return text;
}

platform::dialogs::SaveChoice ScriptedDialogs::nextFile(const QString& title,
                                                        const QString& where) {
    // Open and save dialogs share one queue and one record, so answers must be queued in the order
    // the dialogs appear. The title "Open" with the folder "/tmp" is noted as "Open|/tmp".
    fileDialogs_.append(title + u'|' + where);
    if (files_.empty()) {
        ADD_FAILURE() << "unanswered file dialog: " << title.toStdString();
        return {};
    }
    platform::dialogs::SaveChoice choice = files_.front();
    files_.pop_front();
    return choice;
}

QString ScriptedDialogs::chooseFileToOpen(const QString& title, const QString& folder,
                                          const QList<platform::dialogs::FileFilter>&) {
    return nextFile(title, folder).path;
}

QString ScriptedDialogs::chooseFileToSave(const QString& title, const QString& suggestedPath,
                                          const QList<platform::dialogs::FileFilter>&) {
    return nextFile(title, suggestedPath).path;
}

platform::dialogs::SaveChoice ScriptedDialogs::chooseFileAndTypeToSave(
    const QString& title, const QString& suggestedPath,
    const QList<platform::dialogs::FileFilter>& filters) {
    // This is the one chooser that records its filters; the other two ignore them.
    fileTypeChoices_.append(filters);
    return nextFile(title, suggestedPath);
}

int ScriptedDialogs::runModal(QDialog& dialog) {
    if (modals_.empty()) {
        ADD_FAILURE() << "unhandled modal form: " << dialog.windowTitle().toStdString();
        return QDialog::Rejected;
    }
    // The handler is taken off the queue before it runs, so a form it opens in turn gets the next
    // handler and not the same one again.
    auto handler = std::move(modals_.front());
    modals_.pop_front();
    return handler(dialog);
}

}  // namespace testsupport
