#include <gtest/gtest.h>

#include "addressbook/exchange/ExchangeFiles.h"
#include "addressbook/exchange/PrintMenuTable.h"
#include "platform/messaging/LocalSocketChannel.h"
#include "platform/system/DesktopSystemShell.h"
#include "platform/text/TextLines.h"
#include "store/DataFolders.h"
#include "tests/addressbook/companions/Companions.h"
#include "tests/support/FakeSystemShell.h"
#include "tests/support/TempFolder.h"

using namespace addressbook::exchange;
using namespace std::chrono_literals;
using platform::messaging::LocalSocketChannel;
using platform::messaging::MessageReceiver;
using platform::messaging::SendResult;
using testsupport::Companions;
using testsupport::Cp932Hex;
using testsupport::FakeSystemShell;
using testsupport::TempFolder;

namespace {

// The address book's caption, which the companions answer to.
const QString kBookCaption = QStringLiteral("ルピナ[Kumohaneアプリ]");

// The folders of an address book and its companions; the test plays the address book.
class CompanionsTest : public ::testing::Test {
  protected:
    QString workFile(const QString& name) const {
        return platform::system::JoinPath(workFolder, name);
    }
    // A failed assertion here leaves just this helper; the calling test goes on to its next wait.
    void start(const CommandLine& line) {
        ASSERT_TRUE(starter.startProgram(line.program, line.arguments, line.workingFolder));
    }

    // The order of these members matters, as each initializer uses earlier ones: the shell needs
    // the root folder, and the channel asks for its default folder after `companions` has set
    // XDG_RUNTIME_DIR. `shell` supplies the folders, while `starter` launches the processes.
    TempFolder root;
    TempFolder runtime;
    FakeSystemShell shell{root.path()};
    QString workFolder = store::ResolveWorkFolder(shell).path;
    Companions companions{shell.program, shell.appData, runtime.path()};
    LocalSocketChannel channel{LocalSocketChannel::DefaultFolder()};
    platform::system::DesktopSystemShell starter;
};

// The order of file and message is proved by reading the file inside the message handler: a
// companion that sent first would leave nothing, or something incomplete, to read at that moment.
TEST_F(CompanionsTest, CompanionsWriteTheirFileBeforeTheyMessageTheRunningAddressBook) {
    const struct {
        const char* program;
        CommandLine start;
        QString file;
        QString content;
        QString message;
        QString sendTo;
    } rows[] = {
        {"orubi", LookupCommandLine(shell.program, kBookCaption, "100-0001", true),
         kLookupResultFile, "100-0001\r\n東京都千代田区千代田\r\n", "120_1", "{caller}"},
        {"sorame", PlainCommandLine(kCalendarProgram, shell.program), kRequestedRecordFile,
         "山田太郎   [3:友人]\r\n", "122_4", kBookCaption},
        {"pikko", CompanionCommandLine(*FindPrintMenuEntry(17), shell.program), kIncomingRecordFile,
         "0\r\n100-0001\r\n[TextEnd]\r\n", "123_1", kBookCaption},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.program);
        companions.install(row.program, {{"write", row.file, Cp932Hex(row.content)},
                                         {"send", row.sendTo, row.message}});
        // Declared before the receiver, whose handler refers to both, so that they outlive it.
        // `fileAtMessage` stays empty if no message arrives, which fails the comparison below.
        QStringList received;
        std::optional<QStringList> fileAtMessage;
        std::unique_ptr<MessageReceiver> book = channel.Listen(
            kBookCaption, {[&](const QString& text) {
                               received.append(text);
                               fileAtMessage = platform::text::ReadCp932Lines(workFile(row.file));
                           },
                           {}});
        ASSERT_NE(book, nullptr);
        // The receiver must be listening before the program starts, because the script sends
        // without waiting for a window. The handler then runs in the event loop of waitForEnd.
        start(row.start);
        ASSERT_TRUE(companions.waitForEnd(row.program));

        const QList<QStringList> log = companions.log(row.program);
        EXPECT_EQ(log.first(), QStringList{"start"} + row.start.arguments);
        EXPECT_TRUE(log.contains(QStringList{"sent", row.message, "Delivered"}));
        EXPECT_EQ(received, QStringList{row.message});
        EXPECT_EQ(fileAtMessage, platform::text::SplitLines(row.content));
    }
}

TEST_F(CompanionsTest, ACompanionFindsTheOutgoingFilesAndStartsTheAddressBookWithKapp5) {
    store::Record record;
    record.fields[store::Record::Name1] = QStringLiteral("山田,太郎");
    ASSERT_TRUE(WriteOutgoingRecord(workFile(kOutgoingRecordFile),
                                    PrintSelection::CheckedSortedEntries, 4, record)
                    .written);
    ASSERT_TRUE(WriteSortedSelection(workFile(kSortedSelectionFile), {"■  山田"}).written);
    // After the end marker an empty title line reads as the default title and "-" as no title,
    // hence the two different titles expected at the end.
    const QString incoming = "0\r\n100-0001\r\n東京都\r\n[TextEnd]\r\n\r\n-\r\n";
    companions.install("rupina");
    companions.install("mirute", {{"write", kIncomingRecordFile, Cp932Hex(incoming)},
                                  {"start", "rupina", "kapp5"}});
    start(CompanionCommandLine(*FindPrintMenuEntry(0), shell.program));
    // The first program starts the second detached and does not wait for it, so the end of one
    // says nothing about the other and both are awaited.
    ASSERT_TRUE(companions.waitForEnd("mirute"));
    ASSERT_TRUE(companions.waitForEnd("rupina"));

    const QList<QStringList> log = companions.log("mirute");
    EXPECT_EQ(log.value(0), (QStringList{"start", "kapp5a"}));
    EXPECT_EQ(log.value(1), (QStringList{"found", kOutgoingRecordFile,
                                         Cp932Hex(platform::text::JoinLinesCrLf(OutgoingRecordLines(
                                             PrintSelection::CheckedSortedEntries, 4, record)))}));
    EXPECT_EQ(log.value(2), (QStringList{"found", kSortedSelectionFile, Cp932Hex("■  山田\r\n")}));
    EXPECT_TRUE(log.contains(QStringList{"started", "rupina", "ok"}));
    EXPECT_EQ(companions.log("rupina").value(0), (QStringList{"start", "kapp5"}));
    const std::optional<IncomingRecord> read = ReadIncomingRecord(workFile(kIncomingRecordFile));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->fields[store::Record::Address1], QStringLiteral("東京都"));
    EXPECT_EQ(read->title1, QStringLiteral("様"));
    EXPECT_EQ(read->title2, QString());
}

TEST_F(CompanionsTest, TheCalendarWindowComesToTheFrontAndReadsTheSelectedRecordOnItsMessage) {
    // The 20000 ms are an upper limit; the "quit" message below normally ends the listening
    // sooner.
    companions.install("sorame", {{"listen", kCalendarCaption, "20000"}});
    ASSERT_TRUE(WriteSelectedRecord(workFile(kSelectedRecordFile), "山田太郎   [3:友人]").written);
    start(PlainCommandLine(kCalendarProgram, shell.program));
    // Starting the process returns before it listens, so a message sent without this wait could
    // find no window.
    ASSERT_TRUE(channel.WaitForWindow(kCalendarCaption, 20s));
    EXPECT_EQ(channel.BringToFront(kCalendarCaption), SendResult::Delivered);
    EXPECT_EQ(channel.SendKeyMessage(kCalendarCaption, "123_1"), SendResult::Delivered);
    EXPECT_EQ(channel.SendKeyMessage(kCalendarCaption, "quit"), SendResult::Delivered);
    ASSERT_TRUE(companions.waitForEnd("sorame"));

    const QList<QStringList> log = companions.log("sorame");
    const qsizetype message = log.indexOf(QStringList{"received", "123_1"});
    // Without this guard an index of -1 would make the check below look at entry 0.
    ASSERT_GE(message, 0);
    EXPECT_TRUE(log.contains(QStringList{"front"}));
    // The file is there before the start, so the log also has a "found" entry from the start.
    // Looking directly after "received" picks the one logged on the message.
    EXPECT_EQ(log.value(message + 1), (QStringList{"found", kSelectedRecordFile,
                                                   Cp932Hex("山田太郎   [3:友人]\r\n\r\n\r\n")}));
}

}  // namespace
