/*
 * Checks LoadSettings and SaveSettings by running them on a real SettingsPage, a fake host and a
 * file in a temporary folder. A Session stands for one run of the program: LoadSettings spreads
 * the file's lines over the page's controls and the host, and SaveSettings collects them again
 * into 42 lines of CP932 text. Two sessions in one test share the fixture's path, so what the
 * first saves is what the next loads. A line's meaning hangs on its position, so the tests patch
 * the list from InitialLines by index.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include <memory>

#include "addressbook/printing/SettingsFile.h"
#include "addressbook/printing/SettingsPage.h"
#include "addressbook/window/Form1.h"
#include "platform/text/Cp932.h"
#include "platform/text/TextLines.h"
#include "store/FieldNames.h"
#include "tests/addressbook/printing/FakeSettingsHost.h"
#include "tests/support/FakeSystemShell.h"
#include "tests/support/ScriptedDialogs.h"
#include "tests/support/TempFolder.h"

using namespace addressbook::printing;
using platform::dialogs::Message;
using platform::dialogs::MessageIcon;
using testsupport::Cp932;

namespace {

const QString kCaption = QStringLiteral("ルピナ[Kumohaneアプリ]");
const QStringList kFonts = {QStringLiteral("IPAMincho"), QStringLiteral("ＭＳ ゴシック"),
                            QStringLiteral("IPAGothic")};
const Message kAutoSaveOff = {
    QStringLiteral("自動保存機能：OFF\r\n登録済みデータの内容を変更したり追記した際は、必ず[保存]を"
                   "クリックして下さい"),
    kCaption, MessageIcon::Exclamation};

// The file a first run writes at shutdown.
QStringList InitialLines() {
    // Indexes 0 to 11 hold TextLFS, TextLNaga(0), TextLSuu(0), TextLIchi(0), TextLNaga(1),
    // TextLSuu(1), TextLIchi(1), two empty lines, the ComboD index, the sort kind and the sort
    // key. The groups are interleaved, so check the index before patching a line: 3 is
    // TextLIchi(0), but 4 is TextLNaga(1).
    QStringList lines = {"9", "87.6", "2", "20.3", "42.3", "6", "20.3", "", "", "0", "0", ""};
    for (const char* name : {"データ 1", "データ 2", "データ 3", "データ 4", "データ 5", "データ 6",
                             "データ 7", "データ 8", "データ 9", "データ10"})
        lines << QStringLiteral(">") + QString::fromUtf8(name);
    // Indexes 22 to 29: auto-save, frame switch, an empty line, TextLIchi(2), TextLIchi(3), the
    // honorific titles joined by bars, the font and the memo layout.
    lines << "0"
          << "0"
          << ""
          << "0"
          << "15"
          << "様|御中|殿|宛"
          << "ＭＳ ゴシック"
          << "0";
    // Twelve empty lines bring the 30 above to 42.
    for (int i = 0; i < 12; ++i) lines << "";
    return lines;
}

QStringList Entries(const QComboBox& box) {
    QStringList entries;
    for (int i = 0; i < box.count(); ++i) entries << box.itemText(i);
    return entries;
}

// One start of the program: the page with its font list as start-up fills it, over a host.
struct Session {
    // The members are built in the order of their declaration below, so host, dialogs and form
    // exist before page, whose constructor takes all three. Moving page up would hand it objects
    // not yet built.
    explicit Session(testsupport::FakeSystemShell& shell)
        : page(*new SettingsPage(form, host, dialogs, shell)) {
        page.FillFontList(kFonts, host.printingFont);
        // FillFontList selects the shown font, which the host records as a "font" call. Dropping
        // it here lets a test compare host.calls with just what LoadSettings caused.
        host.calls.clear();
    }
    testsupport::FakeSettingsHost host;
    testsupport::ScriptedDialogs dialogs;
    addressbook::window::Form1 form;
    SettingsPage& page;
};

class SettingsFileTest : public ::testing::Test {
  protected:
    std::unique_ptr<Session> Start() { return std::make_unique<Session>(shell); }
    // Writes the lines, then starts and loads at once. A test that has to change the host or page
    // between start and load repeats these steps itself.
    std::unique_ptr<Session> StartWith(const QStringList& lines) {
        temp.write(kSettingsFileName, Cp932(platform::text::JoinLinesCrLf(lines)));
        auto session = Start();
        LoadSettings(session->page, session->host, path);
        return session;
    }
    QByteArray Saved(Session& session) {
        SaveSettings(session.page, session.host, path, session.dialogs);
        return temp.read(kSettingsFileName);
    }
    QStringList SavedLines(Session& session) {
        return platform::text::SplitLines(platform::text::DecodeCp932(Saved(session)));
    }

    testsupport::TempFolder temp;
    testsupport::FakeSystemShell shell{temp.path()};
    const QString path = SettingsFilePath(temp.path());
};

// With no file at path, LoadSettings leaves the start-up values standing and neither shows a
// message nor calls the host.
TEST_F(SettingsFileTest, FirstRunKeepsTheInitialValuesAndShutdownWritesTheFortyTwoLines) {
    auto session = Start();
    LoadSettings(session->page, session->host, path);
    SettingsPage& page = session->page;
    EXPECT_EQ(page.TextLFS->currentText(), "9");
    EXPECT_EQ(page.TextLSuu[0]->text(), "2");
    EXPECT_EQ(page.TextLSuu[1]->text(), "6");
    EXPECT_EQ(page.TextLNaga[0]->text(), "87.6");
    EXPECT_EQ(page.TextLNaga[1]->text(), "42.3");
    EXPECT_EQ(page.TextLIchi[0]->text(), "20.3");
    EXPECT_EQ(page.TextLIchi[1]->text(), "20.3");
    EXPECT_EQ(page.TextLIchi[2]->text(), "0");
    EXPECT_EQ(page.TextLIchi[3]->text(), "15");
    EXPECT_EQ(page.ComboD->currentIndex(), 0);
    EXPECT_EQ(page.ComboD->currentText(), "データ項目を印刷しない");
    EXPECT_EQ(page.ComboFont->currentText(), "ＭＳ ゴシック");
    EXPECT_EQ(page.ComboML->currentText(), "縦並び");
    EXPECT_FALSE(page.CheckDPOp->isChecked());
    EXPECT_FALSE(page.CheckAutoSave->isChecked());
    EXPECT_FALSE(page.CheckSC[0]->isChecked());
    EXPECT_TRUE(session->dialogs.messages().isEmpty());
    EXPECT_TRUE(session->host.calls.isEmpty());

    const QByteArray bytes = Saved(*session);
    EXPECT_EQ(bytes, Cp932(platform::text::JoinLinesCrLf(InitialLines())));
    EXPECT_EQ(bytes.count("\r\n"), 42);
    EXPECT_TRUE(bytes.endsWith(QByteArray("0\r\n") + QByteArray("\r\n").repeated(12)));
    EXPECT_TRUE(session->dialogs.messages().isEmpty());
}

// Saving writes the text boxes as typed, and loading does the tidying: "70.0" is stored as it
// stands and comes back as "70", "12mm" as "12" and "abc" as "0".
TEST_F(SettingsFileTest, EverySettingComesBackAtTheNextStart) {
    auto first = Start();
    SettingsPage& page = first->page;
    page.TextLFS->setCurrentText("11");
    page.TextLSuu[0]->setText("3");
    page.TextLSuu[1]->setText("8");
    page.TextLNaga[0]->setText("70.0");
    page.TextLNaga[1]->setText("33.9");
    page.TextLIchi[0]->setText("10.25");
    page.TextLIchi[1]->setText("8");
    page.TextLIchi[2]->setText("12mm");
    page.TextLIchi[3]->setText("abc");
    first->host.names[0] = "顧客番号";
    // ComboD does not follow the host's names by itself, so it is rebuilt after a name changes.
    // Its entry 0 stands for printing no data item, which puts names[0] at entry 1.
    page.RebuildPrintItemList(first->host.names);
    page.ComboD->setCurrentIndex(1);
    page.CheckDPOp->setChecked(true);
    page.CheckAutoSave->setChecked(true);
    page.ComboFont->setCurrentText("IPAMincho");
    page.ComboML->setCurrentIndex(1);
    first->host.kind = 1;
    first->host.shownKey = 5;

    const QStringList lines = SavedLines(*first);
    ASSERT_EQ(lines.size(), 42);
    EXPECT_EQ(lines.mid(0, 12),
              (QStringList{"11", "70.0", "3", "10.25", "33.9", "8", "8", "", "", "1", "1", "5"}));
    EXPECT_EQ(lines[12], ">顧客番号");
    EXPECT_EQ(lines.mid(22, 8),
              (QStringList{"1", "1", "", "12mm", "abc", "様|御中|殿|宛", "IPAMincho", "1"}));

    auto next = Start();
    LoadSettings(next->page, next->host, path);
    SettingsPage& again = next->page;
    EXPECT_EQ(again.TextLFS->currentText(), "11");
    EXPECT_EQ(again.TextLSuu[0]->text(), "3");
    EXPECT_EQ(again.TextLSuu[1]->text(), "8");
    EXPECT_EQ(again.TextLNaga[0]->text(), "70");
    EXPECT_EQ(again.TextLNaga[1]->text(), "33.9");
    EXPECT_EQ(again.TextLIchi[0]->text(), "10.25");
    EXPECT_EQ(again.TextLIchi[1]->text(), "8");
    EXPECT_EQ(again.TextLIchi[2]->text(), "12");
    EXPECT_EQ(again.TextLIchi[3]->text(), "0");
    EXPECT_EQ(next->host.names[0], "顧客番号");
    EXPECT_EQ(next->host.names[1], "データ 2");
    EXPECT_EQ(again.ComboD->currentIndex(), 1);
    EXPECT_EQ(again.ComboD->currentText(), "顧客番号");
    EXPECT_TRUE(again.CheckDPOp->isChecked());
    EXPECT_TRUE(again.CheckAutoSave->isChecked());
    EXPECT_EQ(again.ComboFont->currentText(), "IPAMincho");
    EXPECT_EQ(next->host.printingFont, "IPAMincho");
    EXPECT_EQ(again.ComboML->currentIndex(), 1);
    EXPECT_EQ(next->host.kind, 1);
    EXPECT_EQ(next->host.calls,
              (QStringList{"font IPAMincho", "key 5", "entry 1", "entry 0", "sort"}));
    // Applying the stored auto-save value counts as a click.
    EXPECT_EQ(next->dialogs.messages(), QList<Message>{kAutoSaveOff});
}

TEST_F(SettingsFileTest, NumericLinesTakeTheLeadingNumberInItsShortestForm) {
    const struct {
        QString line, shown;
    } cases[] = {{"20.30", "20.3"}, {"abc", "0"}, {"12mm", "12"}, {"  7.50", "7.5"},
                 {"", "0"},         {"-3", "-3"}, {".5", "0.5"}};
    for (const auto& c : cases) {
        QStringList lines = InitialLines();
        lines[3] = c.line;   // TextLIchi(0)
        lines[26] = c.line;  // TextLIchi(3), only when not empty
        auto session = StartWith(lines);
        EXPECT_EQ(session->page.TextLIchi[0]->text(), c.shown) << c.line.toStdString();
        // The two positions treat an empty line differently: index 3 turns "" into "0", while
        // index 26 leaves the "15" the box started with.
        EXPECT_EQ(session->page.TextLIchi[3]->text(), c.line.isEmpty() ? "15" : c.shown)
            << c.line.toStdString();
    }
}

TEST_F(SettingsFileTest, ValuesOutsideTheirListsLeaveTheControlsAsTheyWere) {
    QStringList lines = InitialLines();
    lines[9] = "13";                 // print item beyond the 13 entries
    lines[10] = "3";                 // no such sort kind
    lines[12] = ">";                 // an empty name
    lines[13] = "";                  // no name at all
    lines[22] = "2";                 // auto-save neither 0 nor 1
    lines[23] = "-1";                // frame switch neither 0 nor 1
    lines[28] = "削除済みフォント";  // a font that is no longer installed
    lines[29] = "5";                 // no such memo layout
    auto session = StartWith(lines);
    SettingsPage& page = session->page;
    EXPECT_EQ(page.ComboD->currentIndex(), 0);
    EXPECT_EQ(session->host.kind, 0);
    // Neither a bare '>' nor an empty line may blank a name: both leave the default, in the host
    // and in ComboD.
    EXPECT_EQ(session->host.names[0], "データ 1");
    EXPECT_EQ(session->host.names[1], "データ 2");
    EXPECT_EQ(page.ComboD->itemText(1), "データ 1");
    EXPECT_FALSE(page.CheckAutoSave->isChecked());
    EXPECT_FALSE(page.CheckDPOp->isChecked());
    EXPECT_EQ(page.ComboFont->currentText(), "ＭＳ ゴシック");
    EXPECT_EQ(session->host.printingFont, "ＭＳ ゴシック");
    EXPECT_EQ(page.ComboML->currentIndex(), 0);
    EXPECT_TRUE(session->dialogs.messages().isEmpty());
    EXPECT_TRUE(session->host.calls.isEmpty());
}

// The stored index and the stored names both act on ComboD, and filling in the names must not move
// the selection. Entry 0 is followed by ten data items at 1 to 10 and two telephone entries at 11
// and 12, so data 10 is line index 21 but entry 10.
TEST_F(SettingsFileTest, PrintItemIndexIsKeptWhenTheNamesAreRebuilt) {
    QStringList lines = InitialLines();
    lines[9] = "12";
    lines[21] = ">請求先";  // data 10
    auto session = StartWith(lines);
    EXPECT_EQ(session->page.ComboD->currentIndex(), 12);
    EXPECT_EQ(session->page.ComboD->currentText(), "電話(2)");
    EXPECT_EQ(session->page.ComboD->itemText(10), "請求先");
    EXPECT_EQ(session->page.ComboD->count(), 13);
}

// A bar inside a title is not escaped, so the three titles saved here come back as four: "A|B"
// splits into "A" and "B".
TEST_F(SettingsFileTest, HonorificLineIsSplitAtEveryBar) {
    auto first = Start();
    first->host.setHonorificTitles({"様", "A|B", "先生"});
    EXPECT_EQ(SavedLines(*first)[27], "様|A|B|先生");

    auto next = Start();
    next->host.titleBoxes[0].setCurrentText("御中");
    LoadSettings(next->page, next->host, path);
    for (const QComboBox& box : next->host.titleBoxes) {
        EXPECT_EQ(Entries(box), (QStringList{"様", "A", "B", "先生"}));
        EXPECT_EQ(box.currentText(), "様");
    }
}

// The empty line does not lead to empty title boxes: after loading it they offer the four default
// titles.
TEST_F(SettingsFileTest, AnEmptyTitleListIsWrittenEmptyAndBringsBackTheDefaults) {
    auto first = Start();
    first->host.setHonorificTitles({});
    EXPECT_EQ(SavedLines(*first)[27], "");

    auto next = Start();
    LoadSettings(next->page, next->host, path);
    EXPECT_EQ(Entries(next->host.titleBoxes[1]), (QStringList{"様", "御中", "殿", "宛"}));
}

// Three loads of nearly the same file. Kind 1 with key 7 makes the host sort; with a command-line
// argument the kind is restored but no sort is called for; with an empty key line no sort is
// called for either.
TEST_F(SettingsFileTest, StoredSortIsRestoredOnlyWithoutCommandLineArgument) {
    QStringList lines = InitialLines();
    lines[10] = "1";
    lines[11] = "7";
    auto plain = StartWith(lines);
    EXPECT_EQ(plain->host.kind, 1);
    EXPECT_EQ(plain->host.calls, (QStringList{"key 7", "entry 1", "entry 0", "sort"}));

    temp.write(kSettingsFileName, Cp932(platform::text::JoinLinesCrLf(lines)));
    auto companion = Start();
    companion->host.withArgument = true;
    LoadSettings(companion->page, companion->host, path);
    EXPECT_EQ(companion->host.kind, 1);
    EXPECT_TRUE(companion->host.calls.isEmpty());

    lines[11] = "";
    auto unsorted = StartWith(lines);
    EXPECT_TRUE(unsorted->host.calls.isEmpty());
}

// Key 0 is a valid key, so a list that is not sorted is stored as an empty line and not as 0. The
// kind is written either way.
TEST_F(SettingsFileTest, SortKeyLineIsWrittenOnlyWhileTheSortedListIsShown) {
    auto session = Start();
    session->host.kind = 1;
    EXPECT_EQ(SavedLines(*session).mid(10, 2), (QStringList{"1", ""}));
    session->host.kind = 0;
    session->host.shownKey = 0;
    EXPECT_EQ(SavedLines(*session).mid(10, 2), (QStringList{"0", "0"}));
}

// The 25 lines kept are indexes 0 to 24, so the first one absent is TextLIchi(2) at 25. The title,
// font and layout lines are absent too, and their controls keep what they held.
TEST_F(SettingsFileTest, FileEndingAfterLine25KeepsTheLaterSettings) {
    QStringList lines = InitialLines().mid(0, 25);
    lines[0] = "12";
    lines[22] = "1";
    auto session = Start();
    // A choice other than the first entry shows that the title boxes are left untouched; refilling
    // them could put the selection back to 様.
    session->host.titleBoxes[0].setCurrentText("殿");
    session->dialogs.clear();
    temp.write(kSettingsFileName, Cp932(platform::text::JoinLinesCrLf(lines)));
    LoadSettings(session->page, session->host, path);
    SettingsPage& page = session->page;
    EXPECT_EQ(page.TextLFS->currentText(), "12");
    EXPECT_TRUE(page.CheckAutoSave->isChecked());
    EXPECT_EQ(page.TextLIchi[2]->text(), "0");
    EXPECT_EQ(page.TextLIchi[3]->text(), "15");
    EXPECT_EQ(Entries(session->host.titleBoxes[0]), (QStringList{"様", "御中", "殿", "宛"}));
    EXPECT_EQ(session->host.titleBoxes[0].currentText(), "殿");
    EXPECT_EQ(page.ComboFont->currentText(), "ＭＳ ゴシック");
    EXPECT_EQ(page.ComboML->currentIndex(), 0);
    EXPECT_EQ(session->dialogs.messages(), QList<Message>{kAutoSaveOff});
}

TEST_F(SettingsFileTest, ShortFileLeavesEveryMissingLineAsItWas) {
    auto session = StartWith({"10", "90"});
    EXPECT_EQ(session->page.TextLFS->currentText(), "10");
    EXPECT_EQ(session->page.TextLNaga[0]->text(), "90");
    EXPECT_EQ(session->page.TextLSuu[0]->text(), "2");
    EXPECT_EQ(session->host.names, store::DefaultDataFieldNames());
    EXPECT_TRUE(session->host.calls.isEmpty());
    EXPECT_TRUE(session->dialogs.messages().isEmpty());
}

TEST_F(SettingsFileTest, SavingTellsWhatCouldNotBeStored) {
    auto session = Start();
    // The cake lies outside CP932. It is written as a single '?', although it takes two UTF-16
    // units in the QString, and the notice names it.
    session->host.names[2] = QStringLiteral("誕生日🎂");
    // A line break inside a name would push the later lines down and shift their meaning, so it is
    // dropped on saving; the notice does not mention it.
    session->host.names[3] = QStringLiteral("二行\r\nの名前");
    const QStringList lines = SavedLines(*session);
    ASSERT_EQ(lines.size(), 42);
    EXPECT_EQ(lines[14], ">誕生日?");
    EXPECT_EQ(lines[15], ">二行の名前");
    EXPECT_EQ(session->dialogs.messages(),
              (QList<Message>{{QStringLiteral("次の文字は設定ファイルに保存できないため、「?」に"
                                              "置き換えて保存しました。\r\n🎂"),
                               kCaption, MessageIcon::Exclamation}}));

    session->dialogs.clear();
    // Nothing here creates the folder "missing", so the file cannot be written. names[2] still
    // holds the cake, yet the failure is the one message expected: nothing was stored, so no
    // replacement is reported.
    const QString unwritable = temp.file("missing/add13.ini");
    SaveSettings(session->page, session->host, unwritable, session->dialogs);
    EXPECT_EQ(session->dialogs.messages(),
              (QList<Message>{{QStringLiteral("設定を保存できませんでした。\r\n") + unwritable,
                               kCaption, MessageIcon::Exclamation}}));
}

}  // namespace
