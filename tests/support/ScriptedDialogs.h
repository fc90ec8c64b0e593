#pragma once

#include <QList>
#include <QString>

#include <deque>
#include <functional>
#include <optional>

#include "platform/dialogs/Dialogs.h"

namespace testsupport {

// Dialogs for tests: every message is recorded; questions, input boxes and file dialogs take
// the answers a test has queued, in order. A question or dialog without a queued answer fails
// the running test and gets the cancelling answer.
class ScriptedDialogs : public platform::dialogs::Dialogs {
  public:
    using Answer = platform::dialogs::Answer;
    using Message = platform::dialogs::Message;

    // Answers for message boxes with more than one button, in the order they are shown.
    void answer(Answer answer) { answers_.push_back(answer); }
    // The next input box returns this text, or is cancelled with std::nullopt.
    void type(std::optional<QString> text) { inputs_.push_back(std::move(text)); }
    // The next file dialog returns this path (an empty text cancels it).
    void chooseFile(const QString& path) { files_.push_back({path, 0}); }
    // The next file dialog returns this path; a save dialog with a choice of types also the
    // type at `filter`.
    void chooseFileAndType(const QString& path, int filter) { files_.push_back({path, filter}); }
    // The next modal form is handled by this function, which returns its result code.
    void handleModal(std::function<int(QDialog&)> handler) {
        modals_.push_back(std::move(handler));
    }

    const QList<Message>& messages() const { return messages_; }
    QStringList messageTexts() const;
    // Input boxes asked for: prompt, title and the text filled in.
    struct InputRequest {
        QString prompt, title, initialText;
    };
    const QList<InputRequest>& inputRequests() const { return inputRequests_; }
    // File dialogs shown: their titles and the folder or suggested path given.
    const QStringList& fileDialogs() const { return fileDialogs_; }
    void clear();
    // True when every queued answer was used.
    bool allAnswersUsed() const;

    Answer showMessage(const Message& message) override;
    std::optional<QString> askText(const QString& prompt, const QString& title,
                                   const QString& initialText) override;
    QString chooseFileToOpen(const QString& title, const QString& folder,
                             const QList<platform::dialogs::FileFilter>& filters) override;
    QString chooseFileToSave(const QString& title, const QString& suggestedPath,
                             const QList<platform::dialogs::FileFilter>& filters) override;
    platform::dialogs::SaveChoice chooseFileAndTypeToSave(
        const QString& title, const QString& suggestedPath,
        const QList<platform::dialogs::FileFilter>& filters) override;
    int runModal(QDialog& dialog) override;
    // The filters of the save dialogs with a choice of types, one list per dialog.
    const QList<QList<platform::dialogs::FileFilter>>& fileTypeChoices() const {
        return fileTypeChoices_;
    }

  private:
    platform::dialogs::SaveChoice nextFile(const QString& title, const QString& where);

    std::deque<Answer> answers_;
    std::deque<std::optional<QString>> inputs_;
    std::deque<platform::dialogs::SaveChoice> files_;
    QList<QList<platform::dialogs::FileFilter>> fileTypeChoices_;
    std::deque<std::function<int(QDialog&)>> modals_;
    QList<Message> messages_;
    QList<InputRequest> inputRequests_;
    QStringList fileDialogs_;
};

}  // namespace testsupport
