#pragma once

#include <QString>

#include <functional>
#include <memory>
#include <optional>

#include "converter/Converter.h"
#include "platform/dialogs/Dialogs.h"
#include "tests/support/FakeSystemShell.h"

namespace bench {

// The folders of a program run inside one temporary folder (the data root is its drive root);
// nothing is started and the documents asked to be opened are recorded.
struct FolderShell : testsupport::FakeSystemShell {
    FolderShell(const QString& root, const QString& programName)
        : FakeSystemShell(root, programName) {
        startSucceeds = false;
    }
    int openedDocuments() const { return int(opened.size()); }
};

// Dialogs answered without a person: the save dialog returns a fixed path, every box with more
// than one button gets the answer `answer` gives (Yes unless a benchmark sets it), input boxes
// and the open dialog are cancelled. The last message is kept so that a benchmark can check
// that the work it timed finished as it should.
class AnsweringDialogs : public platform::dialogs::Dialogs {
  public:
    using Answer = platform::dialogs::Answer;
    using Message = platform::dialogs::Message;

    QString savePath;
    std::function<Answer(const Message&)> answer = [](const Message&) { return Answer::Yes; };

    const QString& lastMessage() const { return lastMessage_; }

    Answer showMessage(const Message& message) override;
    std::optional<QString> askText(const QString& prompt, const QString& title,
                                   const QString& initialText) override;
    QString chooseFileToOpen(const QString& title, const QString& folder,
                             const QList<platform::dialogs::FileFilter>& filters) override;
    QString chooseFileToSave(const QString& title, const QString& suggestedPath,
                             const QList<platform::dialogs::FileFilter>& filters) override;
    int runModal(QDialog& dialog) override;

  private:
    QString lastMessage_;
};

// The converter started on the shell's folders and shown (offscreen); a start that fails ends
// the benchmark program with its reason.
std::unique_ptr<converter::Converter> StartConverter(platform::system::SystemShell& shell,
                                                     platform::dialogs::Dialogs& dialogs);

// Ends the program with the reason a benchmark's data or window could not be prepared.
[[noreturn]] void FailSetUp(const QString& error);

// Runs the benchmarks named on the command line with a QApplication on the offscreen
// platform, so that the programs' real windows can be built without a display. `beforeQuit`
// runs while the application still exists: the benchmarks' windows must go before it.
int RunWindowBenchmarks(int argc, char* argv[], const std::function<void()>& beforeQuit);

}  // namespace bench
