/*
 * Exercises the editing of one record in the running program: loading, saving while typing,
 * clearing, copying, keyboard movement and deletion. The form is tied to a file through
 * currentRecordPath; while that path is set and automatic saving is on, a changed field goes to
 * disk without a save command, and while it is empty, typing writes nothing. Many checks therefore
 * compare the field on screen with the file read back. Questions are answered by answers queued in
 * the fixture before the call that asks, and messages are collected there for comparison.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>

#include "addressbook/printing/SettingsPage.h"
#include "addressbook/window/FileListBox.h"
#include "addressbook/window/Form1.h"
#include "addressbook/window/MemoEdit.h"
#include "store/RecordFile.h"
#include "tests/addressbook/support/AddressBookFixture.h"
#include "tests/support/UserInput.h"

using addressbook::StartUpResult;
using addressbook::window::RecordEditing;
using platform::dialogs::Answer;
using platform::dialogs::Message;
using platform::dialogs::MessageButtons;
using platform::dialogs::MessageIcon;
using store::Record;
using testsupport::AddressBookFixture;
using testsupport::SampleRecord;

namespace {

// The window caption that the expected messages carry when they are spelled out in full here.
const QString kCaption = QStringLiteral("ルピナ[Kumohaneアプリ]");

class RecordEditingTest : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_EQ(book.start(), StartUpResult::Running); }

    // Group 0 is already on screen, so the file is written first and the group then left and
    // entered again to make the new entry selectable. Nothing is opened by this.
    void store(const QString& fileName, const Record& record) {
        book.writeRecord(0, fileName, record);
        book.selectGroup(1);
        book.selectGroup(0);
    }

    // A stored record "■  山田" opened from the list.
    void openStored() {
        Record record = SampleRecord(QStringLiteral("山田"), QStringLiteral("東京都"));
        record.fields[Record::Memo1] = QStringLiteral("メモ");
        store(QStringLiteral("■  山田"), record);
        book.select(QStringLiteral("■  山田"));
    }

    // Compares the file as bytes and not as a parsed record, so a rewrite that changes anything in
    // it shows up. A file that cannot be opened gives an empty array.
    QByteArray storedBytes() const {
        QFile file(book.recordPath(0, QStringLiteral("■  山田")));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    AddressBookFixture book;
};

using AutoSave = RecordEditingTest;

// A record file of 2 GB (a sparse file) is not loaded: the user is told, the fields belong to
// no file, so that typing stores nothing over it, and the file stays as it was.
TEST_F(RecordEditingTest, AFileTooLargeForARecordIsNotLoadedAndStaysAsItIs) {
    // Another record is opened first, so the test also proves that its path and fields are given
    // up when the large file is refused.
    openStored();
    const QString path = book.recordPath(0, QStringLiteral("■  大きい"));
    book.writeRecord(0, QStringLiteral("■  大きい"), SampleRecord(QStringLiteral("大きい")));
    // 2 << 30 is 2,147,483,648, one more than a 32-bit int can hold, hence the qint64. The file is
    // valid up to this point and becomes too large by its length alone.
    ASSERT_TRUE(QFile(path).resize(qint64(2) << 30));
    book.selectGroup(1);
    book.selectGroup(0);
    book.select(QStringLiteral("■  大きい"));
    EXPECT_EQ(book.lastMessage(),
              testsupport::Warning(QStringLiteral("ファイルが大きすぎるため、このデータは開けません"
                                                  "（4MBまで）\r\n") +
                                   path + QStringLiteral("\r\nファイルはそのまま残してあります")));
    EXPECT_TRUE(book.editing().currentRecordPath().isEmpty());
    EXPECT_EQ(book.field(Record::Name1), QString());
    book.type(Record::Address1, QStringLiteral("大阪"));
    EXPECT_EQ(QFileInfo(path).size(), qint64(2) << 30);
    EXPECT_EQ(book.files(0), (QStringList{"■  大きい", "■  山田"}));
    // The address typed after the refusal must not have reached the record that was open before it
    // either.
    book.select(QStringLiteral("■  山田"));
    EXPECT_EQ(book.field(Record::Address1), QStringLiteral("東京都"));
}

TEST_F(AutoSave, AChangedFieldOfAStoredRecordIsWrittenAtOnce) {
    openStored();
    // No save is called in this test: each change is expected in the file as soon as the field has
    // it.
    book.type(Record::Address1, QStringLiteral("東京都港区"));
    EXPECT_EQ(book.readRecord(0, QStringLiteral("■  山田")).fields[Record::Address1],
              QStringLiteral("東京都港区"));
    book.type(Record::Memo2, QStringLiteral("一\r\n二"));
    EXPECT_EQ(book.readRecord(0, QStringLiteral("■  山田")).fields[Record::Memo2],
              QStringLiteral("一\r\n二"));
    // The title boxes count from 0, so box 1 is stored as title2. They save on a change just as
    // the text fields do.
    book.form().ComboKEISYOU(1)->setEditText(QStringLiteral("殿"));
    EXPECT_EQ(book.readRecord(0, QStringLiteral("■  山田")).title2, QStringLiteral("殿"));
    EXPECT_EQ(book.files(0), QStringList{QStringLiteral("■  山田")});
    EXPECT_TRUE(book.dialogs.messages().isEmpty());
}

TEST_F(AutoSave, LineBreaksPastedIntoASingleLineFieldAreRemovedOnScreenAndOnDisk) {
    openStored();
    // The breaks are dropped without a space in their place, including the lone carriage return at
    // the end: "二\r\n丁目\r" becomes "二丁目". Memo fields keep theirs.
    book.type(Record::Address2, QStringLiteral("二\r\n丁目\r"));
    EXPECT_EQ(book.field(Record::Address2), QStringLiteral("二丁目"));
    EXPECT_EQ(book.readRecord(0, QStringLiteral("■  山田")).fields[Record::Address2],
              QStringLiteral("二丁目"));
}

TEST_F(AutoSave, TheSettingsPageTurnsItOffAndOnWithItsNotices) {
    openStored();
    const QByteArray before = storedBytes();
    QCheckBox* autoSaveOff = book.program().settingsPage().CheckAutoSave;
    // Checking the box turns automatic saving off, so the first click disables it and the second
    // enables it again.
    autoSaveOff->click();
    book.type(Record::Address1, QStringLiteral("大阪府"));
    EXPECT_EQ(storedBytes(), before);

    autoSaveOff->click();
    // The address typed while saving was off must also be in the file once saving is back on and
    // another field has been edited; it is not lost for having been typed earlier.
    book.type(Record::Phone1, QStringLiteral("06"));
    EXPECT_EQ(book.readRecord(0, QStringLiteral("■  山田")).fields[Record::Address1],
              QStringLiteral("大阪府"));
    // Both notices are compared in order: a warning when saving goes off, then an information
    // message when it comes back.
    EXPECT_EQ(book.dialogs.messages(),
              (QList<Message>{testsupport::Warning(QStringLiteral(
                                  "自動保存機能：OFF\r\n登録済みデータの内容を変更したり追記した"
                                  "際は、必ず[保存]をクリックして下さい")),
                              testsupport::Information(QStringLiteral(
                                  "自動保存機能：ON\r\n登録済みデータの内容を変更したり追記した際"
                                  "は、自動で保存されます"))}));
}

TEST_F(AutoSave, LoadingAndClearingStoreNothing) {
    openStored();
    const QByteArray before = storedBytes();
    book.selectGroup(1);
    book.selectGroup(0);
    // Loading fills the fields from the program, and those changes must not count as edits that
    // trigger a save.
    book.select(QStringLiteral("■  山田"));
    // ClearRecord keeps the record path, unlike StartNewRecord. With the path still set, a
    // clearing that counted as typing would overwrite the stored record.
    book.editing().ClearRecord();
    EXPECT_EQ(storedBytes(), before);
    EXPECT_EQ(book.editing().currentRecordPath(), book.recordPath(0, QStringLiteral("■  山田")));
}

TEST_F(AutoSave, LongTextsSetByTheProgramSurviveAnEditWhileTypingStaysLimited) {
    // 40,000 characters exceed the 32,767 that a QLineEdit holds by default, and "VIP" exceeds the
    // one character that can be typed as an index mark. Both come from a file and have to be
    // accepted whole.
    Record record = SampleRecord(QStringLiteral("山田"), QString(40000, u'住'));
    record.fields[Record::IndexMark] = QStringLiteral("VIP");
    store(QStringLiteral("■  山田"), record);
    book.select(QStringLiteral("■  山田"));
    const QByteArray before = storedBytes();
    // Typing a phone number and removing it saves the record with the original contents again. Any
    // long text cut on loading would make the bytes differ from those taken before.
    book.type(Record::Phone1, QStringLiteral("03-1111"));
    book.type(Record::Phone1, QString());
    EXPECT_EQ(storedBytes(), before);
    EXPECT_EQ(book.field(Record::IndexMark), QStringLiteral("VIP"));

    // Typing cannot make the index mark longer than one character, but can shorten it.
    QWidget* indexMark = book.form().Text1(Record::IndexMark);
    indexMark->setFocus();
    // Receiving the focus selects the whole text, so a typed X would replace it. Moving to the end
    // without selecting makes X an addition, which is refused because the mark is already over the
    // limit.
    book.form().lineField(Record::IndexMark)->end(false);
    testsupport::KeyClicks(indexMark, QStringLiteral("X"));
    EXPECT_EQ(book.field(Record::IndexMark), QStringLiteral("VIP"));
    testsupport::KeyClick(indexMark, Qt::Key_Backspace);
    EXPECT_EQ(book.field(Record::IndexMark), QStringLiteral("VI"));
    // With everything selected, A replaces "VI" and fills the one allowed character, so B is
    // refused and "A" remains.
    book.form().lineField(Record::IndexMark)->selectAll();
    testsupport::KeyClicks(indexMark, QStringLiteral("AB"));
    EXPECT_EQ(book.field(Record::IndexMark), QStringLiteral("A"));
    EXPECT_EQ(book.readRecord(0, QStringLiteral("■  山田")).fields[Record::IndexMark],
              QStringLiteral("A"));
}

TEST_F(RecordEditingTest, TabMovesTheFocusOutOfAMemoAndTypesNothing) {
    openStored();
    // Both directions are tried, Tab and Shift+Tab. The focus goes back to the memo in each round,
    // and the assertion confirms it, since otherwise the later inequality would prove nothing.
    for (const Qt::KeyboardModifier modifier : {Qt::NoModifier, Qt::ShiftModifier}) {
        QWidget* memo = book.form().Text1(Record::Memo1);
        memo->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), memo);
        testsupport::KeyClick(memo, Qt::Key_Tab, modifier);
        EXPECT_NE(QApplication::focusWidget(), memo) << modifier;
    }
    // A multi-line editor could take the key as a tab character; neither the screen nor the file
    // may contain one.
    EXPECT_EQ(book.field(Record::Memo1), QStringLiteral("メモ"));
    EXPECT_EQ(book.readRecord(0, QStringLiteral("■  山田")).fields[Record::Memo1],
              QStringLiteral("メモ"));
}

TEST_F(RecordEditingTest, CharactersShiftJisCannotHoldAreReplacedOnScreenAndTheUserIsTold) {
    openStored();
    // The emoji is a surrogate pair, two QChars, yet becomes a single "?". The ligature is one
    // character and becomes the second "?".
    book.type(Record::Address1, QStringLiteral("東京😀都ﬀ"));
    EXPECT_EQ(book.field(Record::Address1), QStringLiteral("東京?都?"));
    EXPECT_EQ(book.readRecord(0, QStringLiteral("■  山田")).fields[Record::Address1],
              QStringLiteral("東京?都?"));
    // Both characters are reported in one message, not one message for each.
    ASSERT_EQ(book.dialogs.messages().size(), 1);
    EXPECT_EQ(book.lastMessage(),
              (Message{QStringLiteral("次の文字はShift-JISで保存できないため、「?」に置き換えまし"
                                      "た。\r\n😀 ﬀ"),
                       kCaption, MessageIcon::Exclamation}));
    // A storable text typed afterwards must not bring the notice up again.
    book.type(Record::Address2, QStringLiteral("二丁目"));
    EXPECT_EQ(book.dialogs.messages().size(), 1);
}

TEST_F(RecordEditingTest, AnUnstorableName1IsReplacedBeforeItNamesTheFile) {
    // The name ends up with a full-width ？, where other fields get the half-width one, because
    // Windows does not allow "?" in file names.
    book.type(Record::Name1, QStringLiteral("山😀田"));
    book.editing().RegisterRecord();
    EXPECT_EQ(book.field(Record::Name1), QStringLiteral("山？田"));
    EXPECT_EQ(book.files(0), QStringList{QStringLiteral("■  山？田")});
    // One message tells of the replacement, the other announces the name under which the record is
    // registered.
    EXPECT_EQ(book.dialogs.messages().size(), 2);
}

TEST_F(RecordEditingTest, ClearingEmptiesTheFieldsAndKeepsTheTitles) {
    openStored();
    book.form().ComboKEISYOU(0)->setEditText(QStringLiteral("御中"));
    // The record path is dropped along with the texts, so the emptied fields are not saved over
    // the record that was open. The titles stay as chosen, ready for the next entry.
    book.editing().StartNewRecord();
    for (int field = 0; field < Record::kFieldCount; ++field)
        EXPECT_TRUE(book.field(field).isEmpty()) << field;
    EXPECT_EQ(book.form().titleText(0), QStringLiteral("御中"));
    EXPECT_TRUE(book.editing().currentRecordPath().isEmpty());
    EXPECT_EQ(QApplication::focusWidget(), book.form().Text1(Record::Name1));
    EXPECT_EQ(book.readRecord(0, QStringLiteral("■  山田")).fields[Record::Address1],
              QStringLiteral("東京都"));
}

TEST_F(RecordEditingTest, CopyPutsTheTwentyThreeFieldsOnTheClipboard) {
    book.type(Record::PostalCode, QStringLiteral("100-0001"));
    book.type(Record::Memo2, QStringLiteral("a\r\nb"));
    book.editing().CopyRecordToClipboard();
    // Each of the 23 fields is followed by a line break, empty ones too. The postal code and the
    // 21 empty fields after it give the 22 breaks, then comes the second memo with its own. Breaks
    // inside a memo are copied unchanged.
    const QString expected = QStringLiteral("100-0001") + QStringLiteral("\r\n").repeated(22) +
                             QStringLiteral("a\r\nb\r\n");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), expected);
}

TEST_F(RecordEditingTest, CopyMemoPutsMemo1AboveOrBelowMemo2) {
    // At the top, the blank line after the first memo is added even when the second is empty. At
    // the bottom it is added just when there is text to separate from, so an empty second memo
    // becomes a plain copy.
    const struct {
        RecordEditing::MemoPlace place;
        const char* memo2;
        const char* result;
    } cases[] = {
        {RecordEditing::MemoPlace::Top, "", "一\r\n\r\n"},
        {RecordEditing::MemoPlace::Top, "二", "一\r\n\r\n二"},
        {RecordEditing::MemoPlace::Bottom, "", "一"},
        {RecordEditing::MemoPlace::Bottom, "二", "二\r\n\r\n一"},
    };
    for (const auto& example : cases) {
        book.type(Record::Memo1, QStringLiteral("一"));
        book.type(Record::Memo2, QString::fromUtf8(example.memo2));
        book.editing().CopyMemo(example.place);
        EXPECT_EQ(book.field(Record::Memo2), QString::fromUtf8(example.result)) << example.memo2;
        // The first memo is copied, not moved.
        EXPECT_EQ(book.field(Record::Memo1), QStringLiteral("一"));
    }
}

TEST_F(RecordEditingTest, EnterMovesTheFocusInTheFormsOrder) {
    auto& form = book.form();
    const auto at = [&](int field) { return form.Text1(field); };
    // The order is not that of the field numbers: 20 leads to 4, the two names are each followed
    // by their title box, then comes 0, while 3 jumps to 6 and 9 to 21. Fields 21 and 22 keep the
    // focus. Each pair is tested by itself, so the rows need not form a chain.
    const std::pair<QWidget*, QWidget*> moves[] = {
        {at(20), at(4)},
        {at(4), form.ComboKEISYOU(0)},
        {form.ComboKEISYOU(0), at(5)},
        {at(5), form.ComboKEISYOU(1)},
        {form.ComboKEISYOU(1), at(0)},
        {at(0), at(1)},
        {at(3), at(6)},
        {at(8), at(9)},
        {at(9), at(21)},
        {at(12), at(13)},
        {at(19), at(20)},
        {at(21), at(21)},
        {at(22), at(22)},
    };
    for (const auto& [from, to] : moves) {
        from->setFocus();
        // The key goes to the widget that actually has the focus after setFocus.
        testsupport::KeyClick(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget(), to) << from->objectName().toStdString();
    }
}

TEST_F(RecordEditingTest, AFocusedFieldIsFramedAndItsTextSelected) {
    book.type(Record::Address1, QStringLiteral("東京都"));
    auto* address = book.form().lineField(Record::Address1);
    EXPECT_FALSE(address->hasFrame());
    // Focus brings the frame and selects the text, so typing replaces it; moving to another field
    // takes the frame away again.
    address->setFocus();
    EXPECT_TRUE(address->hasFrame());
    EXPECT_EQ(address->selectedText(), QStringLiteral("東京都"));
    book.form().Text1(Record::Phone1)->setFocus();
    EXPECT_FALSE(address->hasFrame());
}

using DeleteRecord = RecordEditingTest;

TEST_F(DeleteRecord, WithoutASelectionItWarns) {
    // Nothing has been selected since the start, so the warning is the sole message and no
    // question is asked.
    book.editing().DeleteRecord();
    EXPECT_EQ(
        book.dialogs.messages(),
        QList<Message>{testsupport::Warning(QStringLiteral("削除するデータを選択して下さい"))});
}

TEST_F(DeleteRecord, TheLastEntryGoesAfterTheQuestionAndTheOneBeforeItIsLoaded) {
    // A is written without showing the group again; storing B does that for both files.
    book.writeRecord(0, QStringLiteral("■  A"), SampleRecord(QStringLiteral("A")));
    store(QStringLiteral("■  B"), SampleRecord(QStringLiteral("B")));
    int deleted = 0;
    QObject::connect(&book.editing(), &RecordEditing::recordDeleted, [&] { ++deleted; });
    book.select(QStringLiteral("■  B"));

    // An answer has to be queued before the call, because the question is asked and answered
    // inside DeleteRecord.
    book.dialogs.answer(Answer::No);
    book.editing().DeleteRecord();
    EXPECT_EQ(book.files(0).size(), 2);

    book.dialogs.answer(Answer::Yes);
    book.editing().DeleteRecord();
    EXPECT_EQ(book.dialogs.messages().last(),
              (Message{QStringLiteral("■  B を削除しますか？"), kCaption, MessageIcon::Question,
                       MessageButtons::YesNo, Answer::Yes}));
    EXPECT_EQ(book.files(0), QStringList{QStringLiteral("■  A")});
    // B was at position 1, the end of the list. After its deletion no entry follows, so the
    // selection moves back to position 0 and A is loaded.
    EXPECT_EQ(book.form().FileG->selectedIndex(), 0);
    EXPECT_EQ(book.field(Record::Name1), QStringLiteral("A"));
    EXPECT_EQ(book.countLine(), QStringLiteral("1件(■1件 □0件)"));
    // The signal counts completed deletions: the attempt answered with No did not emit it.
    EXPECT_EQ(deleted, 1);
}

TEST_F(DeleteRecord, TheOnlyEntryGoneLeavesTheFieldsAsANewRecordThatWritesNoFile) {
    store(QStringLiteral("■  A"), SampleRecord(QStringLiteral("A")));
    book.select(QStringLiteral("■  A"));
    book.dialogs.answer(Answer::Yes);
    book.editing().DeleteRecord();
    EXPECT_TRUE(book.files(0).isEmpty());
    EXPECT_EQ(book.countLine(), QStringLiteral("0件(■0件 □0件)"));
    // The path went with the file, so this edit has nowhere to be saved and must not bring the
    // deleted file back.
    book.type(Record::Address1, QStringLiteral("東京都"));
    EXPECT_TRUE(book.files(0).isEmpty());
    // The name is still in the form, so an explicit registration creates "■  A" again.
    book.editing().RegisterRecord();
    EXPECT_EQ(book.files(0), QStringList{QStringLiteral("■  A")});
}

TEST_F(DeleteRecord, AVanishedFileOnlyRefreshesTheList) {
    store(QStringLiteral("■  A"), SampleRecord(QStringLiteral("A")));
    book.select(QStringLiteral("■  A"));
    // No answer is queued: the missing file is noticed before any question, and the list is read
    // again, which removes the stale entry.
    QFile::remove(book.recordPath(0, QStringLiteral("■  A")));
    book.editing().DeleteRecord();
    EXPECT_TRUE(book.dialogs.messages().isEmpty());
    EXPECT_TRUE(book.listEntries().isEmpty());
    EXPECT_EQ(book.countLine(), QStringLiteral("0件(■0件 □0件)"));
}

}  // namespace
