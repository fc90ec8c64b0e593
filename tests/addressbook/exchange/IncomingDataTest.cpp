/*
 * Checks how the files that companions leave in the work folder reach the window's fields, titles
 * and history. A test writes a file into a temporary folder, calls one IncomingData method and
 * then compares the fake window's values and its log of calls. The log matters as much as the
 * values, because it shows the order in which pages are hidden, the record is detached and the
 * list is refreshed.
 */
#include <gtest/gtest.h>

#include "addressbook/exchange/IncomingData.h"
#include "addressbook/window/AppContext.h"
#include "platform/system/SystemShell.h"
#include "platform/text/TextFile.h"
#include "tests/addressbook/support/FakeWindow.h"
#include "tests/support/FakeSystemShell.h"
#include "tests/support/ScriptedDialogs.h"
#include "tests/support/TempFolder.h"

namespace {

using addressbook::exchange::IncomingData;
using platform::dialogs::Answer;
using platform::dialogs::Message;
using platform::dialogs::MessageButtons;
using platform::dialogs::MessageIcon;
using store::Record;

// What companions hand back, taken on the window's ports alone.
class IncomingOnPorts : public ::testing::Test {
  protected:
    // Writes in code page 932, the encoding of the exchange files. The ASSERT leaves only this
    // helper when it fails: the test is marked as failed but runs on.
    void writeWork(const QString& name, const QStringList& lines) {
        ASSERT_TRUE(platform::text::WriteCp932Lines(platform::system::JoinPath(folder.path(), name),
                                                    lines,
                                                    platform::text::WritePolicy::ChosenByUser())
                        .written);
    }

    // The members build on each other in declaration order: the shell and the context need the
    // folder, and the context also needs the dialogs and the shell.
    testsupport::TempFolder folder;
    testsupport::ScriptedDialogs dialogs;
    testsupport::FakeSystemShell shell{folder.path()};
    addressbook::window::AppContext context{dialogs, shell, {}, folder.path(), {}, {}};
    testsupport::FakeWindow window;
    // One fake window serves as all five ports, so calls made through different ports end up in a
    // single log with a checkable order.
    IncomingData incoming{window, window, window, window, window, context};
};

// The question is expected only where the present address is the found one with more behind it,
// here the house number 1-1, which a replacement would lose. A different, equal or empty address
// is replaced silently. An empty or missing address line still delivers the postal code and leaves
// the address alone.
TEST_F(IncomingOnPorts, TheLookupResultReplacesOrAsksBeforeReplacing) {
    const struct {
        const char* address1;
        QStringList result;
        bool asks;
        Answer answer;
        const char* postalCode;
        const char* address1After;
    } rows[] = {
        {"東京都千代田区千代田1-1",
         {"100-0001", "東京都千代田区千代田"},
         true,
         Answer::No,
         "100-0001",
         "東京都千代田区千代田1-1"},
        {"東京都千代田区千代田1-1",
         {"100-0001", "東京都千代田区千代田"},
         true,
         Answer::Yes,
         "100-0001",
         "東京都千代田区千代田"},
        {"大阪市北区",
         {"100-0001", "東京都千代田区千代田"},
         false,
         Answer::Yes,
         "100-0001",
         "東京都千代田区千代田"},
        {"東京都千代田区千代田",
         {"100-0001", "東京都千代田区千代田"},
         false,
         Answer::Yes,
         "100-0001",
         "東京都千代田区千代田"},
        {"",
         {"100-0001", "東京都千代田区千代田"},
         false,
         Answer::Yes,
         "100-0001",
         "東京都千代田区千代田"},
        {"大阪市北区", {"100-0001", ""}, false, Answer::Yes, "100-0001", "大阪市北区"},
        {"大阪市北区", {"100-0001"}, false, Answer::Yes, "100-0001", "大阪市北区"},
        {"大阪市北区", {"", "東京都千代田区千代田"}, false, Answer::Yes, "", "大阪市北区"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.address1 + row.result.join("/").toStdString());
        // Clears the postal code of the row before; the row with an empty postal code could not
        // expect an empty field otherwise.
        window.fields = {};
        window.fields[Record::Address1] = QString::fromUtf8(row.address1);
        window.log.clear();
        dialogs.clear();
        writeWork("ynoC.sys", row.result);
        // The reply has to be queued before the call, since the question is asked and answered
        // inside TakeLookupResult.
        if (row.asks) dialogs.answer(row.answer);
        incoming.TakeLookupResult();
        EXPECT_EQ(window.fields[Record::PostalCode], QString::fromUtf8(row.postalCode));
        EXPECT_EQ(window.fields[Record::Address1], QString::fromUtf8(row.address1After));
        // The Answer::No here belongs to the question itself and is the same for both rows that
        // ask, whichever reply they give.
        const Message question{
            "すでに住所が入力されています\r\n\r\n東京都千代田区千代田1-1\r\n を"
            "\r\n東京都千代田区千代田\r\n に置き換えますか？",
            "オルビ-住所自動入力機能", MessageIcon::None, MessageButtons::YesNo, Answer::No};
        if (row.asks)
            EXPECT_EQ(dialogs.messages(), QList<Message>{question});
        else
            EXPECT_TRUE(dialogs.messages().isEmpty());
        // A result without a postal code changes nothing, not even the focus.
        EXPECT_EQ(window.log, *row.postalCode ? QStringList{"focus 1 at end"} : QStringList{});
    }
    EXPECT_TRUE(dialogs.allAnswersUsed());
}

// The address pair is the one that leads to a question in TakeLookupResult; no answer is queued
// here, because none may be needed.
TEST_F(IncomingOnPorts, RereadingTheLookupResultReplacesWithoutAQuestion) {
    window.fields[Record::Address1] = QStringLiteral("東京都千代田区千代田1-1");
    writeWork("ynoC.sys", {"100-0001", "東京都千代田区千代田"});
    incoming.RereadLookupResult();
    EXPECT_EQ(window.fields[Record::Address1], QStringLiteral("東京都千代田区千代田"));
    EXPECT_TRUE(dialogs.messages().isEmpty());
}

TEST_F(IncomingOnPorts, AHandedOverRecordFillsTheFieldsAsANewRecordAfterTheListIsReadAgain) {
    // The first line of the file is not a field. The field lines start on the second, so field 0
    // is found in line index 1.
    QStringList lines{QStringLiteral("1")};
    // The sequence #$%& stands for a comma in the file: field 0 is written as 値0#$%& and must
    // arrive as "値0,".
    for (int field = 0; field < Record::kFirstMemoField; ++field)
        lines.append(QStringLiteral("値%1#$%&").arg(field));
    // Memo 1 runs over as many lines as it needs until [TextEnd], and its lines are joined with CR
    // LF. The two titles follow, where "-" means an empty title.
    lines << QStringLiteral("メモ") << QStringLiteral("二行目") << QStringLiteral("[TextEnd]")
          << QStringLiteral("御中") << QStringLiteral("-");
    writeWork("add5r.sys", lines);
    // Old values in memo 2 and both titles show that taking a record overwrites what the file
    // leaves empty, too.
    window.fields[Record::Memo2] = QStringLiteral("前のメモ");
    window.titles = {QStringLiteral("様"), QStringLiteral("殿")};
    incoming.TakeIncomingRecord();
    for (int field = 0; field < Record::kFirstMemoField; ++field)
        EXPECT_EQ(window.fields[field], QStringLiteral("値%1,").arg(field));
    EXPECT_EQ(window.fields[Record::Memo1], QStringLiteral("メモ\r\n二行目"));
    EXPECT_EQ(window.fields[Record::Memo2], QString());
    EXPECT_EQ(window.titles, (std::array<QString, 2>{QStringLiteral("御中"), QString()}));
    // The last two entries are those that ReadIncomingRecord logs when called alone, as the next
    // test shows. They must follow the list refresh, so that the new record ends up detached.
    EXPECT_EQ(window.log,
              (QStringList{"hide pages", "detach", "refresh list", "suspend saving", "detach"}));
}

// No file is written, so the read finds nothing. Saving is suspended and the record detached all
// the same, which keeps the fields on screen from being stored into the old record.
TEST_F(IncomingOnPorts, WithoutTheFileTheFieldsStayButTheRecordIsNoLongerTheFilesOne) {
    window.fields[Record::Name1] = QStringLiteral("山田");
    incoming.ReadIncomingRecord();
    EXPECT_EQ(window.fields[Record::Name1], QStringLiteral("山田"));
    EXPECT_EQ(window.log, (QStringList{"suspend saving", "detach"}));
}

TEST_F(IncomingOnPorts, TheRequestedRecordGoesFirstIntoTheHistoryAndTheWindowIsRestored) {
    window.history = {QStringLiteral("■  佐藤")};
    // Only the first line names the record; the second one must appear neither in the history nor
    // in the log.
    writeWork("pSelectCWreq.sys", {QStringLiteral("■  山田"), QStringLiteral("余分")});
    incoming.ShowRequestedRecord();
    EXPECT_EQ(window.history, (QStringList{"■  山田", "■  佐藤"}));
    EXPECT_EQ(window.log,
              (QStringList{"hide pages", "detach", "refresh list", "show ■  山田", "restore"}));

    // A request without a record, or no request at all, names nothing to show.
    for (const QStringList& request : {QStringList{}, QStringList{QString()}}) {
        // Covers a file without lines and a file with a single empty line. An empty log means that
        // the pages were not hidden and the window was not restored either.
        window.log.clear();
        writeWork("pSelectCWreq.sys", request);
        incoming.ShowRequestedRecord();
        EXPECT_TRUE(window.log.isEmpty());
    }
    QFile::remove(platform::system::JoinPath(folder.path(), "pSelectCWreq.sys"));
    incoming.ShowRequestedRecord();
    EXPECT_TRUE(window.log.isEmpty());
}

}  // namespace
