#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

#include <sys/stat.h>
#include <unistd.h>

#include <functional>

#include "addressbook/exchange/CompanionExchange.h"
#include "addressbook/exchange/CompanionLaunch.h"
#include "addressbook/window/PictureButton.h"
#include "platform/messaging/LocalSocketChannel.h"
#include "platform/system/DesktopSystemShell.h"
#include "platform/text/TextFile.h"
#include "tests/addressbook/companions/Companions.h"
#include "tests/addressbook/support/AddressBookFixture.h"
#include "tests/support/TempFolder.h"

using addressbook::StartUpResult;
using platform::dialogs::Answer;
using platform::dialogs::Message;
using platform::dialogs::MessageButtons;
using platform::dialogs::MessageIcon;
using platform::system::JoinPath;
using store::Record;
using testsupport::AddressBookFixture;
using testsupport::Companions;
using testsupport::Cp932Hex;
using testsupport::Cp932Lines;
using testsupport::SampleRecord;

namespace {

// Senders find the address book's window by this caption, so it is the target of each scripted
// send. Two of its message boxes carry it as their title as well.
const QString kCaption = QStringLiteral("ルピナ[Kumohaneアプリ]");
const QString kCalendarCaption = QStringLiteral("ソラメ[Kumohaneアプリ]");

// A handed-over record: a three-line memo 1, an empty title 1 line and a title 2 "-".
const QStringList kIncomingLines = [] {
    QStringList lines{"any", "100-0001", "東京都千代田区千代田1-1", "", "a#$%&b", "佐藤", "花子"};
    while (lines.size() < 22) lines.append(QString());
    return lines + QStringList{"メモ一", "メモ二", "メモ三", "[TextEnd]", "", "-"};
}();

// sendEvent delivers the event before it returns and does not take ownership, so the event can
// live on the stack and the effects can be checked on the next line.
void PressKey(QWidget& target, Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QKeyEvent press(QEvent::KeyPress, key, modifiers);
    QApplication::sendEvent(&target, &press);
}

// The running address book, with a stored record on screen, and the companion stand-ins that
// talk to it from their own processes.
class KeyMessages : public ::testing::Test {
  protected:
    // The record has to be on disk before the program starts and is then selected, so each test
    // begins with a stored record on screen. Messages from the start are cleared, because many
    // tests expect an empty message list or look at the last one.
    void SetUp() override {
        startFolder_ = QDir::currentPath();
        book.writeRecord(0, QStringLiteral("■  山田"),
                         SampleRecord(QStringLiteral("山田"), QStringLiteral("大阪市北区")));
        ASSERT_EQ(book.start(), StartUpResult::Running);
        book.select(QStringLiteral("■  山田"));
        book.dialogs.clear();
        ASSERT_TRUE(exchange().hook().installed());
    }
    // The current folder belongs to the whole process, so a change made during a test would carry
    // over into the next one.
    void TearDown() override { QDir::setCurrent(startFolder_); }

    void writeWork(const QString& name, const QStringList& lines) {
        ASSERT_TRUE((platform::text::WriteFileAtomically(
                         JoinPath(book.workFolder(), name), Cp932Lines(lines),
                         platform::text::WritePolicy::ChosenByUser()) ==
                     platform::text::WriteOutcome::Written));
    }
    // Runs a stand-in that sends the texts to the address book, one after another, and waits
    // for its end while the address book answers.
    QList<QStringList> sendFromCompanion(const QStringList& texts,
                                         const QList<QStringList>& before = {}) {
        // The steps in before, such as writing a work file, come first in the script, so the file
        // is in place when the first text is sent.
        QList<QStringList> script = before;
        for (const QString& text : texts) script.append({"send", kCaption, text});
        companions.install(QStringLiteral("pikko"), script);
        EXPECT_TRUE(starter.startProgram(JoinPath(book.shell.program, QStringLiteral("pikko")), {},
                                         book.shell.program));
        // The run number rises with each start, so that the end of an earlier run in the same test
        // does not satisfy this wait.
        EXPECT_TRUE(companions.waitForEnd(QStringLiteral("pikko"), ++runs_));
        return companions.log(QStringLiteral("pikko"));
    }
    addressbook::exchange::CompanionExchange& exchange() { return book.program().exchange(); }

    // Must stay ahead of companions, which is built from the folders of this fixture.
    AddressBookFixture book;
    Companions companions{book.shell.program, book.shell.appData, book.runtimeFolder()};
    platform::system::DesktopSystemShell starter;

  private:
    QString startFolder_;
    int runs_ = 0;
};

TEST_F(KeyMessages, ACompanionHandsOverARecordAndWaitsUntilItIsShown) {
    book.form().lineField(Record::Name2)->setFocus();
    // While the record is being taken, the sender has not returned yet.
    QStringList logDuringCommand;
    // The sender's log is read at the first change of memo 1, in the middle of the command. It
    // must not hold a "sent" entry yet, since that entry is written once the send has returned.
    QObject::connect(&book.form(), &addressbook::window::Form1::fieldChanged, [&](int field) {
        if (field == Record::Memo1 && logDuringCommand.isEmpty())
            for (const QStringList& entry : companions.log("pikko"))
                logDuringCommand.append(entry.value(0));
    });
    const QList<QStringList> log = sendFromCompanion(
        {"123_1"}, {{"write", "add5r.sys", Cp932Hex(kIncomingLines.join("\r\n") + "\r\n")}});
    EXPECT_TRUE(log.contains(QStringList{"sent", "123_1", "Delivered"}));
    // Without this check the next one would prove nothing: an empty list contains no "sent"
    // either.
    EXPECT_FALSE(logDuringCommand.isEmpty());
    EXPECT_FALSE(logDuringCommand.contains("sent"));

    EXPECT_EQ(book.field(Record::PostalCode), "100-0001");
    EXPECT_EQ(book.field(Record::Address1), "東京都千代田区千代田1-1");
    EXPECT_EQ(book.field(Record::Company), "a,b");
    EXPECT_EQ(book.field(Record::Name1), "佐藤");
    EXPECT_EQ(book.field(Record::Memo1), "メモ一\r\nメモ二\r\nメモ三");
    EXPECT_EQ(book.field(Record::Memo2), "");
    // The empty line for title 1 leads to the default 様, while the "-" for title 2 leads to no
    // title at all.
    EXPECT_EQ(book.form().titleText(0), "様");
    EXPECT_EQ(book.form().titleText(1), "");
    EXPECT_EQ(book.form().LabelSEND->text(), "SEND");
    // A new record that only the save button stores; the record shown before is unchanged.
    EXPECT_TRUE(book.editing().currentRecordPath().isEmpty());
    EXPECT_TRUE(book.editing().saveSuspended());
    EXPECT_EQ(book.readRecord(0, QStringLiteral("■  山田")).fields[Record::Address1], "大阪市北区");
}

TEST_F(KeyMessages, TextsThatNameNoCommandChangeNothingAndTheWindowGoesOnReceiving) {
    const QString longText(300, u'1');
    // Gives the lookup command something to take. The stored address does not begin with 東京都, so
    // no question comes up that would need an answer.
    writeWork("ynoC.sys", {"100-0001", "東京都"});
    const QList<QStringList> log =
        sendFromCompanion({"SEND", "123", "_1", "120_3", "120_1 x", longText, "70_2"});
    // The over-long text is refused by the channel; the others arrive, and only "120_1 x"
    // (the digits count) and "70_2" name commands.
    EXPECT_TRUE(log.contains(QStringList{"sent", longText, "Refused"}));
    EXPECT_TRUE(log.contains(QStringList{"sent", "70_2", "Delivered"}));
    for (const char* text : {"SEND", "123", "_1", "120_3", "120_1 x"})
        EXPECT_TRUE(log.contains(QStringList{"sent", text, "Delivered"})) << text;
    // The lookup moves the focus to the address field, so the focus is in the search box only if
    // "70_2", the last text, was still received and carried out.
    EXPECT_TRUE(book.form().TextKensaku->hasFocus());
    EXPECT_EQ(book.field(Record::PostalCode), "100-0001");
    EXPECT_EQ(book.field(Record::Name1), "山田");
    EXPECT_TRUE(book.dialogs.messages().isEmpty());
}

TEST_F(KeyMessages, AKeyMessageWithATrailingNulStillNamesItsCommand) {
    // One leading line and the postal code are the whole file; the name shown before must
    // therefore be emptied and not kept.
    writeWork("add5r.sys", {"x", "999-9999"});
    const QList<QStringList> log = sendFromCompanion({QStringLiteral("123_1") + QChar(0)});
    EXPECT_TRUE(log.contains(QStringList{"sent", QStringLiteral("123_1") + QChar(0), "Delivered"}));
    // A short file fills what it has and leaves the rest empty.
    EXPECT_EQ(book.field(Record::PostalCode), "999-9999");
    EXPECT_EQ(book.field(Record::Name1), "");
    EXPECT_EQ(book.form().titleText(0), "様");
}

TEST_F(KeyMessages, ASenderWithTheSocketsOfAnotherFolderReachesNoWindow) {
    testsupport::TempFolder elsewhere;
    // The address book has been listening since SetUp, so the new value affects only the companion
    // started below, which then looks for sockets in the wrong folder.
    ScopedVariable runtime("XDG_RUNTIME_DIR", QFile::encodeName(elsewhere.path()));
    writeWork("add5r.sys", kIncomingLines);
    const QList<QStringList> log = sendFromCompanion({"123_1"});
    EXPECT_TRUE(log.contains(QStringList{"sent", "123_1", "NoWindow"}));
    EXPECT_EQ(book.field(Record::Name1), "山田");
}

// A socket folder that someone else planted (a link, open to others, another owner) does not
// switch the channel off: the window listens in a private folder of its own, and companions
// find it there.
TEST_F(KeyMessages, APlantedSocketFolderStillLetsTheCompanionsReachTheWindow) {
    // The place where the channel would normally keep its sockets; each row puts something
    // unsuitable there before the program starts.
    const QString folder = JoinPath(book.runtimeFolder(), QStringLiteral("kumohane-messages"));
    testsupport::TempFolder elsewhere;
    const QByteArray path = QFile::encodeName(folder);
    const struct {
        const char* what;
        std::function<bool()> plant;
    } plants[] = {
        {"a link", [&] { return QFile::link(elsewhere.path(), folder); }},
        {"open to others", [&] { return ::mkdir(path, 0700) == 0 && ::chmod(path, 0777) == 0; }},
        {"owned by another user",
         [&] {
             // Giving a folder to another user needs root. Without it the step counts as done and
             // the row runs with nothing planted.
             return ::geteuid() != 0 ||
                    (::mkdir(path, 0700) == 0 && ::chown(path, 65534, 65534) == 0);
         }},
    };
    for (const auto& plant : plants) {
        SCOPED_TRACE(plant.what);
        // The program is closed first and restarted after planting, because it has to meet the
        // planted folder while it sets up its channel.
        book.close();
        // Removes a link left by an earlier row and fails harmlessly on a real folder. It has to
        // come before removeRecursively, which would follow a link and empty its target.
        QFile::remove(folder);
        QDir(folder).removeRecursively();
        ASSERT_TRUE(plant.plant());
        ASSERT_EQ(book.restart(), StartUpResult::Running);
        book.dialogs.clear();
        ASSERT_TRUE(exchange().hook().installed());
        writeWork("add5r.sys", kIncomingLines);
        const QList<QStringList> log = sendFromCompanion({"123_1"});
        EXPECT_TRUE(log.contains(QStringList{"sent", "123_1", "Delivered"}));
        EXPECT_EQ(book.field(Record::Name1), "佐藤");
        EXPECT_TRUE(book.dialogs.messages().isEmpty());
        // Nothing may have been created through the link in the folder it points to.
        EXPECT_TRUE(QDir(elsewhere.path()).isEmpty());
    }
}

// Takes the lookup through the real form. As with the ports alone, a question comes only when the
// present address continues the found one, and an empty postal code leaves everything unchanged.
TEST_F(KeyMessages, TheLookupResultReplacesOrAsksBeforeReplacing) {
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
        {"",
         {"100-0001", "東京都千代田区千代田"},
         false,
         Answer::Yes,
         "100-0001",
         "東京都千代田区千代田"},
        {"大阪市北区", {"100-0001", ""}, false, Answer::Yes, "100-0001", "大阪市北区"},
        {"大阪市北区", {"", "東京都千代田区千代田"}, false, Answer::Yes, "", "大阪市北区"},
        {"大阪市北区", {"100-0001"}, false, Answer::Yes, "100-0001", "大阪市北区"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.address1 + row.result.join("/").toStdString());
        // Both fields are set for each row, because the form keeps what the row before left in it.
        book.type(Record::PostalCode, QString());
        book.type(Record::Address1, QString::fromUtf8(row.address1));
        book.dialogs.clear();
        writeWork("ynoC.sys", row.result);
        // Queued before the key press, as the question is asked while the event is being handled.
        if (row.asks) book.dialogs.answer(row.answer);
        // Shift+F9 is the same command as the message "120_1".
        PressKey(*book.form().lineField(Record::Name2), Qt::Key_F9, Qt::ShiftModifier);
        EXPECT_EQ(book.field(Record::PostalCode), row.postalCode);
        EXPECT_EQ(book.field(Record::Address1), QString::fromUtf8(row.address1After));
        if (row.asks)
            EXPECT_EQ(book.lastMessage(),
                      (Message{"すでに住所が入力されています\r\n\r\n東京都千代田区千代田1-1\r\n を"
                               "\r\n東京都千代田区千代田\r\n に置き換えますか？",
                               "オルビ-住所自動入力機能", MessageIcon::None, MessageButtons::YesNo,
                               Answer::No}));
        else
            EXPECT_TRUE(book.dialogs.messages().isEmpty());
        // A result without a postal code is not taken, so the focus and the cursor are checked
        // only for the other rows. There the cursor must stand behind the last character of the
        // address.
        if (!QString::fromUtf8(row.postalCode).isEmpty()) {
            EXPECT_TRUE(book.form().Text1(Record::Address1)->hasFocus());
            EXPECT_EQ(book.form().lineField(Record::Address1)->cursorPosition(),
                      book.field(Record::Address1).size());
        }
    }
}

TEST_F(KeyMessages, CommandsRunOnlyForTheirExactModifierState) {
    writeWork("add5r.sys", kIncomingLines);
    QWidget& field = *book.form().lineField(Record::Name2);
    // F12 takes the record only with Shift alone, so no modifier, Ctrl alone and Shift combined
    // with Ctrl or Alt must all be ignored, although the file is ready to be read.
    for (Qt::KeyboardModifiers modifiers :
         {Qt::KeyboardModifiers(Qt::NoModifier), Qt::ControlModifier | Qt::ShiftModifier,
          Qt::KeyboardModifiers(Qt::ControlModifier), Qt::ShiftModifier | Qt::AltModifier})
        PressKey(field, Qt::Key_F12, modifiers);
    EXPECT_EQ(book.field(Record::Name1), "山田");
    EXPECT_FALSE(book.editing().currentRecordPath().isEmpty());

    // Opens two pages over the form to show that taking a record hides them both.
    book.program().settingsPage().show();
    exchange().printMenu().ShowPage();
    PressKey(field, Qt::Key_F12, Qt::ShiftModifier);
    EXPECT_EQ(book.field(Record::Name1), "佐藤");
    EXPECT_FALSE(book.program().settingsPage().isVisible());
    EXPECT_FALSE(exchange().printMenu().PictureN->isVisible());

    PressKey(field, Qt::Key_F, Qt::ControlModifier);
    EXPECT_TRUE(book.form().TextKensaku->hasFocus());
    // The key went no further: the search box did not get an "f".
    EXPECT_EQ(book.form().TextKensaku->text(), "");
}

// The argument makes the program read the record file during its start, without a message from a
// companion. With the file gone the start still succeeds, with empty fields and no message.
TEST_F(KeyMessages, StartedWithKapp5TheProgramTakesTheHandedOverRecord) {
    writeWork("add5r.sys", kIncomingLines);
    ASSERT_EQ(book.restart({"kapp5"}), StartUpResult::Running);
    EXPECT_EQ(book.field(Record::Name1), "佐藤");
    EXPECT_EQ(book.field(Record::Memo1), "メモ一\r\nメモ二\r\nメモ三");
    ASSERT_TRUE(QFile::remove(JoinPath(book.workFolder(), "add5r.sys")));
    ASSERT_EQ(book.restart({"kapp5"}), StartUpResult::Running);
    EXPECT_EQ(book.field(Record::Name1), "");
    EXPECT_TRUE(book.dialogs.messages().isEmpty());
}

TEST_F(KeyMessages, TheRequestedRecordIsPutFirstIntoTheHistoryAndShown) {
    book.writeRecord(0, QStringLiteral("■  田中"),
                     SampleRecord(QStringLiteral("田中"), QStringLiteral("東京都")));
    const QString opened = book.form().ComboRireki->itemText(0);
    // A history entry is the name, three blanks and the group's number and name in brackets,
    // whereas the record itself is stored under 田中 with the mark in front. The request must lead
    // from the one form to the other.
    const QString requested = QStringLiteral("田中   [0:") + book.form().ComboG->itemText(0) + u']';
    writeWork("pSelectCWreq.sys", {requested});
    // Hands the text straight to the receiver, which spares this test a companion process.
    exchange().keys().OnKeyMessage(QStringLiteral("122_4"));
    EXPECT_EQ(book.form().ComboRireki->itemText(0), requested);
    EXPECT_EQ(book.form().ComboRireki->itemText(1), opened);
    EXPECT_EQ(book.field(Record::Address1), "東京都");
    EXPECT_EQ(book.editing().currentRecordPath(), book.recordPath(0, QStringLiteral("■  田中")));
    // Without the file, or with an empty one, nothing is asked for.
    QFile::remove(JoinPath(book.workFolder(), "pSelectCWreq.sys"));
    exchange().keys().OnKeyMessage(QStringLiteral("122_4"));
    writeWork("pSelectCWreq.sys", {});
    exchange().keys().OnKeyMessage(QStringLiteral("122_4"));
    // Still the two entries from above: neither a missing nor an empty request may add an empty
    // one.
    EXPECT_EQ(book.form().ComboRireki->count(), 2);
}

// Adds shortcuts for the hand-over to the calendar. Tests put an entry into the history, send it
// with one of the mouse buttons and look at the bar, the messages and the file written for the
// calendar.
class CalendarHandOff : public KeyMessages {
  protected:
    QWidget& bar() { return *exchange().calendar().PictureSelect; }
    void send(Qt::MouseButton button) { exchange().calendar().SendToCalendar(button); }
    // Returns the raw bytes, so the encoding is compared too. The text "(missing)" tells a file
    // that was never written from one that is empty.
    QByteArray selected() const {
        QFile file(JoinPath(book.workFolder(), "pSelect.sys"));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
    }
    // An empty file under the calendar's name is enough for it to count as installed; the
    // fixture's shell never runs it.
    void installCalendar() {
        QFile file(JoinPath(book.shell.program, "sorame"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
};

TEST_F(CalendarHandOff, TheSelectionBarCoversTheToolbarAndKeepsTheAskingWindow) {
    // Key 122 with state 1 opens the bar for nobody in particular, so the Tag of button 27 stays
    // empty.
    exchange().keys().OnKeyCommand(122, 1);
    EXPECT_TRUE(bar().isVisible());
    // The bar spans the form's width and reaches from the top down to the upper edge of Label2.
    EXPECT_EQ(bar().geometry(), QRect(0, 0, book.form().width(), book.form().Label2->y()));
    EXPECT_EQ(book.form().CommandOp(27)->toolTip(), "右ボタンでクリックすると連続して登録できます");
    EXPECT_EQ(book.form().CommandOp(27)->property("Tag").toString(), "");
    // The asking window leaves its caption in this file before it sends state 2. The caption is
    // kept in the Tag of button 27, even though the bar is already open.
    writeWork("pSelectCW.sys", {"予定表[Kumohaneアプリ]"});
    exchange().keys().OnKeyCommand(122, 2);
    EXPECT_EQ(book.form().CommandOp(27)->property("Tag").toString(), "予定表[Kumohaneアプリ]");
    // Button 28 closes the bar without sending anything.
    book.book().toolbar().RunCommand(28, Qt::LeftButton);
    EXPECT_FALSE(bar().isVisible());
}

TEST_F(CalendarHandOff, AnEmptyHistoryOnlyShowsTheHint) {
    // The record the fixture opened went into the history.
    book.form().ComboRireki->clear();
    exchange().calendar().OpenSelectionBar(QString());
    book.book().toolbar().RunCommand(27, Qt::LeftButton);
    EXPECT_EQ(book.lastMessage(),
              (Message{"画面左のリストから、ソラメに登録する氏名を選択してから、このボタンを"
                       "クリックして下さい",
                       kCaption}));
    // The hint comes before anything is written, and the bar stays open so that a name can be
    // selected and the button clicked again.
    EXPECT_EQ(selected(), "(missing)");
    EXPECT_TRUE(bar().isVisible());
}

TEST_F(CalendarHandOff, AMissingCalendarIsOfferedAfterTheSelectionWasWritten) {
    // The record the fixture opened is the history's first entry.
    const QString opened = book.form().ComboRireki->itemText(0);
    exchange().calendar().OpenSelectionBar(QString());
    // Declines the offer to install. The Answer::Yes in the message expected below is part of the
    // question, not this reply.
    book.dialogs.answer(Answer::No);
    send(Qt::LeftButton);
    // The history's first entry fills the first of three lines. No window asked and nothing else
    // was selected, so the other two are empty.
    EXPECT_EQ(selected(), Cp932Lines({opened, "", ""}));
    EXPECT_EQ(book.lastMessage(),
              (Message{"ソラメVer27 がインストールされていません\r\n"
                       "ソラメはKumohaneホームページからダウンロードしていただけます\r\n"
                       "インストールしますか？",
                       "[Kumohaneアプリ]", MessageIcon::Exclamation, MessageButtons::YesNo,
                       Answer::Yes}));
    // The left button closes the bar even though the calendar could not be reached.
    EXPECT_FALSE(bar().isVisible());
    EXPECT_TRUE(book.shell.started.isEmpty());
}

TEST_F(CalendarHandOff, ACalendarThatNeverShowsItsWindowEndsTheWaitWithAMessage) {
    installCalendar();
    // Nothing will ever show the window, so the wait runs to its end; a tenth of a second keeps
    // the test short.
    exchange().calendar().setWindowWait(std::chrono::milliseconds(100));
    book.form().ComboRireki->addItem(QStringLiteral("山田   [0:グループ0]"));
    send(Qt::RightButton);
    // The calendar is started exactly once, and only the missing window ends the attempt.
    EXPECT_EQ(book.shell.started.size(), 1);
    EXPECT_EQ(book.lastMessage(), (Message{"ソラメの画面が表示されませんでした。\r\n"
                                           "ソラメを起動してから、もう一度送ってください。",
                                           kCaption, MessageIcon::Exclamation}));
}

// The calendar's window is a stand-in in its own process; with the right button the bar
// stays open for the next record.
TEST_F(CalendarHandOff, TheCalendarIsBroughtForwardAndToldToTakeTheRecord) {
    companions.install(QStringLiteral("sorame"), {{"listen", kCalendarCaption, "15000"}});
    ASSERT_TRUE(
        starter.startProgram(JoinPath(book.shell.program, "sorame"), {}, book.shell.program));
    platform::messaging::LocalSocketChannel channel;
    ASSERT_TRUE(channel.WaitForWindow(kCalendarCaption, std::chrono::seconds(10)));
    book.form().ComboRireki->addItem(QStringLiteral("山田   [0:グループ0]"));
    exchange().calendar().OpenSelectionBar(QString());
    book.dialogs.answer(Answer::Ok);
    send(Qt::RightButton);
    EXPECT_TRUE(bar().isVisible());
    EXPECT_EQ(book.lastMessage().text, "ソラメにアドレスデータを送ります");
    EXPECT_EQ(book.lastMessage().title, "アドレスデータを送る");
    // Cancelled at the question while the calendar still runs: the left button has closed the
    // bar, and nothing more is sent.
    book.dialogs.answer(Answer::Cancel);
    send(Qt::LeftButton);
    EXPECT_FALSE(bar().isVisible());

    channel.SendKeyMessage(kCalendarCaption, QStringLiteral("quit"));
    ASSERT_TRUE(companions.waitForEnd(QStringLiteral("sorame")));
    const QList<QStringList> log = companions.log(QStringLiteral("sorame"));
    const qsizetype received = log.indexOf(QStringList{"received", "123_1"});
    // The window has to be brought forward before the command arrives. Together with the next
    // check this also proves that both entries exist, since indexOf yields -1 for a missing one.
    ASSERT_GT(received, log.indexOf(QStringList{"front"}));
    ASSERT_GE(log.indexOf(QStringList{"front"}), 0);
    EXPECT_EQ(log.value(received + 1),
              (QStringList{"found", "pSelect.sys", QString::fromLatin1(selected().toHex())}));
}

}  // namespace
