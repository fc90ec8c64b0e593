/*
 * Checks the sorted view of a group: the order of its entries, the label that names the sort, and
 * how the view lasts through selection, group changes, restarts, registering and deleting. Two
 * fixtures take the same path, storing records, then choosing a field and a kind in the sort panel
 * and pressing its button. One builds the sorter on the test window's ports and runs the table of
 * order cases; the other takes it from a started address book, where the editor, the history and
 * the files can be checked too. Records have to be stored before the sort, because storing also
 * brings their group into view.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include "addressbook/finding/RecordSorter.h"
#include "addressbook/window/FileListBox.h"
#include "addressbook/window/Form1.h"
#include "addressbook/window/PictureButton.h"
#include "store/Record.h"
#include "tests/addressbook/finding/FindingOnPorts.h"
#include "tests/addressbook/support/AddressBookFixture.h"

using addressbook::StartUpResult;
using addressbook::finding::RecordSorter;
using store::Record;
using testsupport::AddressBookFixture;
using testsupport::SampleRecord;

namespace {

// Index in the sort field box. The data fields follow one another from here, so data n stands at 5
// + n - 1; the label test uses 5 + 9 = 14 for data 10.
constexpr int kData1Position = 5;
// The phone is a field without a choice of kind: the two options are disabled while it is chosen.
constexpr int kPhonePosition = 3;

// The sorter on the window's ports, shown so that the sorted list and its label show.
class SortOnPorts : public testsupport::FindingOnPorts {
  protected:
    SortOnPorts() { window.windowSurface().show(); }

    // Stores records of group 0 named by file, with data 1 and phone 1 set to `value`.
    void store(const QList<std::pair<QString, QString>>& records) {
        for (const auto& [fileName, value] : records) {
            // An entry is a mark, two spaces and the name, so dropping three characters turns "■
            // A" into "A".
            Record record = SampleRecord(fileName.mid(3));
            record.fields[Record::Data1] = value;
            record.fields[Record::Phone1] = value;
            // A failed ASSERT leaves only this helper, not the test that called it; the test then
            // goes on and its order check fails as well.
            ASSERT_TRUE(window.writeRecord(0, fileName, record));
        }
        // Shown only after all files are written, so that the sort finds the complete group.
        window.showGroup(0);
    }
    // Chooses the field and the kind in the panel and presses "実行".
    void sortBy(int position, int kind) {
        sorter.OpenSortPanel();
        window.sortFieldBox().setCurrentIndex(position);
        // Kind 0 sorts by number and kind 1 as text. For a field that allows no choice the buttons
        // are disabled, and the kind passed in is then ignored.
        if (sorter.OptionNarabi[kind]->isEnabled()) sorter.OptionNarabi[kind]->setChecked(true);
        sorter.CommandNarabi[0]->click();
    }
    QStringList sortedListEntries() const {
        const QListWidget& list = window.sortedListBox();
        QStringList entries;
        for (int row = 0; row < list.count(); ++row) entries.append(list.item(row)->text());
        return entries;
    }

    // The sorter takes seven ports, and the one test window serves as all of them.
    RecordSorter sorter{window, window, window, window, window, window, window};
};

// The sorter on the running address book.
class SortingTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_EQ(book.start(), StartUpResult::Running);
        // Points into the program that is running now. After a restart it has to be fetched again
        // before use, as the restart test does.
        sorter = &book.program().sorter();
    }

    // Stores records of group `group` named by file, with data 1 and phone 1 set to `value`.
    void store(int group, const QList<std::pair<QString, QString>>& records) {
        for (const auto& [fileName, value] : records) {
            Record record = SampleRecord(fileName.mid(3));
            record.fields[Record::Data1] = value;
            record.fields[Record::Phone1] = value;
            book.writeRecord(group, fileName, record);
        }
        // Leaves the group and comes back, so that its list is read after the files were written.
        // Group 0 goes by way of group 1, the others by way of group 0.
        book.selectGroup(group == 0 ? 1 : 0);
        book.selectGroup(group);
    }

    // Chooses the field and the kind in the panel and presses "実行".
    void sortBy(int position, int kind) {
        sorter->OpenSortPanel();
        book.form().ComboNarabi->setCurrentIndex(position);
        if (sorter->OptionNarabi[kind]->isEnabled()) sorter->OptionNarabi[kind]->setChecked(true);
        sorter->CommandNarabi[0]->click();
    }

    AddressBookFixture book;
    RecordSorter* sorter = nullptr;
};

// One sort and its expected result. `position` and `kind` go to sortBy(), `records` are pairs of
// entry and field value, and `order` is the sorted list from top to bottom. `name` becomes part of
// the test's name, so it must be unique and hold only letters, digits and underscores.
struct OrderCase {
    const char* name;
    int position;
    int kind;
    QList<std::pair<QString, QString>> records;
    QStringList order;
    const char* label;
};

class SortOrder : public SortOnPorts, public ::testing::WithParamInterface<OrderCase> {};

TEST_P(SortOrder, ListsTheGroupByTheKeyThenByFileName) {
    const OrderCase& c = GetParam();
    store(c.records);
    sortBy(c.position, c.kind);
    EXPECT_EQ(sortedListEntries(), c.order);
    EXPECT_EQ(sorter.LabelNarabi->text(), QString::fromUtf8(c.label));
    EXPECT_TRUE(sorter.LabelNarabi->isVisible());
    EXPECT_TRUE(window.sortedListBox().isVisible());
}

// The values come out differently for the two kinds: as numbers 5 < 10 < 100 gives B, C, A, while
// as text "10" < "100" < "5" gives C, A, B. The entries are stored in neither order, so an
// unsorted list fails both cases.
const QList<std::pair<QString, QString>> kNumbers = {
    {u"■  A"_qs, u"100"_qs}, {u"■  B"_qs, u"5"_qs}, {u"■  C"_qs, u"10"_qs}};

// In the case with equal keys, A and D share the ten characters "0123456789" and differ only in
// the eleventh, so the marks decide and "■  D" precedes "□  A". "abc" and "ABC" are equal too,
// which leaves B before C by name.
INSTANTIATE_TEST_SUITE_P(
    Keys, SortOrder,
    ::testing::Values(
        OrderCase{"Numbers",
                  kData1Position,
                  0,
                  kNumbers,
                  {u"■  B"_qs, u"■  C"_qs, u"■  A"_qs},
                  "並べ替え：データ 1(数値)"},
        OrderCase{"Text",
                  kData1Position,
                  1,
                  kNumbers,
                  {u"■  C"_qs, u"■  A"_qs, u"■  B"_qs},
                  "並べ替え：データ 1(文字列)"},
        // The phone always sorts as text; equal keys (also after the 10th character, and in
        // letter case) follow the file names, check mark first; an empty field comes first.
        OrderCase{"TextFieldAndEqualKeys",
                  kPhonePosition,
                  0,
                  {{u"□  A"_qs, u"0123456789x"_qs},
                   {u"■  D"_qs, u"0123456789y"_qs},
                   {u"■  B"_qs, u"abc"_qs},
                   {u"■  C"_qs, u"ABC"_qs},
                   {u"■  E"_qs, u""_qs}},
                  {u"■  E"_qs, u"■  D"_qs, u"□  A"_qs, u"■  B"_qs, u"■  C"_qs},
                  "並べ替え：電話"},
        // "●" in the value and in the name leave the file name whole.
        OrderCase{"BlackCircle",
                  kData1Position,
                  1,
                  {{u"■  ●X"_qs, u"a●"_qs}, {u"■  Y●"_qs, u"b●●●●●●●●●●●"_qs}},
                  {u"■  ●X"_qs, u"■  Y●"_qs},
                  "並べ替え：データ 1(文字列)"}),
    [](const auto& info) { return std::string(info.param.name); });

// The sort's label has a line of its own in the strip under the list, below the counts line,
// and both texts are shown whole.
TEST_F(SortingTest, TheSortLabelHasALineOfItsOwnBelowTheCounts) {
    store(0, kNumbers);
    sortBy(kData1Position + 9, 1);
    const QLabel& counts = *book.form().LabelInfo;
    const QLabel& sort = *sorter->LabelNarabi;
    EXPECT_EQ(counts.text(), u"3件(■3件 □0件)"_qs);
    EXPECT_EQ(sort.text(), u"並べ替え：データ10(文字列)"_qs);
    EXPECT_FALSE(counts.geometry().intersects(sort.geometry()));
    // geometry() is relative to a widget's parent, so this comparison and the one before it hold
    // only while both labels are direct children of the strip.
    const QRect strip = book.form().PictureGSubMenu(0)->rect();
    for (const QLabel* label : {&counts, &sort}) {
        SCOPED_TRACE(label->objectName().toStdString());
        EXPECT_TRUE(label->isVisible());
        EXPECT_TRUE(strip.contains(label->geometry()));
        // Measures the text in the label's own font. A label cuts off text that is larger than its
        // contents, and neither its text nor its geometry would show that.
        const QSize text = label->fontMetrics().size(Qt::TextSingleLine, label->text());
        EXPECT_LE(text.width(), label->contentsRect().width());
        EXPECT_LE(text.height(), label->contentsRect().height());
    }
}

TEST_F(SortingTest, TheOptionsServeOnlyDataFields) {
    sorter->OpenSortPanel();
    EXPECT_TRUE(book.form().PictureGSubMenu(4)->isVisible());
    EXPECT_TRUE(book.form().ComboNarabi->hasFocus());
    // Only the index changes here, with no click and no sort, so the options have to follow the
    // field box itself.
    book.form().ComboNarabi->setCurrentIndex(kPhonePosition);
    EXPECT_FALSE(sorter->OptionNarabi[0]->isEnabled());
    book.form().ComboNarabi->setCurrentIndex(kData1Position);
    EXPECT_TRUE(sorter->OptionNarabi[1]->isEnabled());
}

TEST_F(SortingTest, AfterASortTheEditorIsEmptyNothingIsSelectedAndTheHistoryIsUnchanged) {
    store(0, kNumbers);
    book.select(u"■  A"_qs);
    // Selecting A made the one history entry. The count is fixed here so that the same count after
    // the sort proves that sorting added nothing.
    ASSERT_EQ(book.form().ComboRireki->count(), 1);
    sortBy(kData1Position, 0);

    EXPECT_TRUE(book.field(Record::Name1).isEmpty());
    EXPECT_TRUE(book.editing().currentRecordPath().isEmpty());
    EXPECT_EQ(book.form().ListNarabi->currentRow(), -1);
    EXPECT_EQ(book.form().ComboRireki->count(), 1);
    EXPECT_FALSE(book.form().PictureGSubMenu(4)->isVisible());
    EXPECT_FALSE(sorter->ShapeNBar[0]->isVisible());
    // The counts line turns blue in the sorted view; a reset brings back the other colour, which
    // the test of the reset checks.
    EXPECT_EQ(book.form().LabelInfo->palette().color(QPalette::WindowText), QColor(0, 0, 255));

    // Choosing a sorted entry loads it and puts it into the history.
    book.form().ListNarabi->setCurrentRow(0);
    EXPECT_EQ(book.field(Record::Name1), u"B"_qs);
    EXPECT_EQ(book.form().ComboRireki->itemText(0), u"B   [0:ｸﾞﾙｰﾌﾟ 0]"_qs);
}

TEST_F(SortingTest, AnEmptyGroupShowsAnEmptySortedListWithThePanelOpen) {
    // With no records to write, this still switches the groups and leaves the empty group 0
    // selected.
    store(0, {});
    sortBy(kData1Position, 0);
    EXPECT_TRUE(book.form().ListNarabi->isVisible());
    EXPECT_EQ(book.form().ListNarabi->count(), 0);
    QWidget* panel = book.form().PictureGSubMenu(4);
    EXPECT_TRUE(panel->isVisible());
    // Not covered by the sorted list either.
    const QWidget* onTop = book.form().childAt(panel->mapTo(&book.form(), panel->rect().center()));
    // The topmost widget at the panel's centre may be the panel or a control inside it. If the
    // sorted list lay over the panel, it would be found here instead.
    EXPECT_TRUE(onTop == panel || panel->isAncestorOf(onTop));
    EXPECT_FALSE(sorter->ShapeNBar[0]->isVisible());
}

TEST_F(SortingTest, AnotherGroupIsSortedByTheSameFieldAndResetShowsTheRecordList) {
    store(1, {{u"■  X"_qs, u"20"_qs}, {u"■  Y"_qs, u"3"_qs}});
    store(0, kNumbers);
    sortBy(kData1Position, 0);
    // Only the group changes; the panel is not used again. The kind carries over with the field:
    // as numbers 3 < 20 puts Y first, while as text "20" < "3" would put X first.
    book.selectGroup(1);
    EXPECT_EQ(book.sortedListEntries(), (QStringList{u"■  Y"_qs, u"■  X"_qs}));

    sorter->CommandNarabi[1]->click();
    EXPECT_FALSE(book.form().ListNarabi->isVisible());
    EXPECT_FALSE(sorter->LabelNarabi->isVisible());
    EXPECT_EQ(book.form().LabelInfo->palette().color(QPalette::WindowText), QColor(0, 128, 128));
}

TEST_F(SortingTest, TheSortedViewSurvivesARestart) {
    store(0, kNumbers);
    sortBy(kData1Position, 1);
    book.close();
    ASSERT_EQ(book.restart(), StartUpResult::Running);
    sorter = &book.program().sorter();
    EXPECT_TRUE(book.form().ListNarabi->isVisible());
    EXPECT_EQ(book.sortedListEntries(), (QStringList{u"■  C"_qs, u"■  A"_qs, u"■  B"_qs}));
    EXPECT_EQ(sorter->LabelNarabi->text(), u"並べ替え：データ 1(文字列)"_qs);

    // Reset before closing: the next start shows the record list.
    sorter->ResetSort();
    book.close();
    ASSERT_EQ(book.restart(), StartUpResult::Running);
    EXPECT_FALSE(book.form().ListNarabi->isVisible());
    // A reset ends the sorted view but keeps the chosen kind, and that choice outlasts the
    // restart.
    EXPECT_EQ(book.program().sorter().sortKind(), 1);
}

TEST_F(SortingTest, RegisterAndDeleteKeepTheSortedListCurrent) {
    store(0, kNumbers);
    sortBy(kData1Position, 0);
    book.editing().StartNewRecord();
    book.type(Record::Name1, u"D"_qs);
    book.type(Record::Data1, u"7"_qs);
    book.editing().RegisterRecord();
    EXPECT_EQ(book.sortedListEntries(),
              (QStringList{u"■  B"_qs, u"■  D"_qs, u"■  C"_qs, u"■  A"_qs}));
    // D's value 7 falls between 5 and 10, so the new record lands in row 1, behind B, and is the
    // selected one.
    EXPECT_EQ(book.form().ListNarabi->currentRow(), 1);

    // The answer has to be waiting before the delete starts, since the question is asked within
    // that call.
    book.dialogs.answer(platform::dialogs::Answer::Yes);
    book.editing().DeleteRecord();
    // The entry leaves in place; the next one is selected and enters the history.
    EXPECT_EQ(book.sortedListEntries(), (QStringList{u"■  B"_qs, u"■  C"_qs, u"■  A"_qs}));
    EXPECT_EQ(book.form().ListNarabi->currentRow(), 1);
    EXPECT_EQ(book.field(Record::Name1), u"C"_qs);
    EXPECT_EQ(book.form().ComboRireki->itemText(0), u"C   [0:ｸﾞﾙｰﾌﾟ 0]"_qs);
    EXPECT_EQ(book.files(0), (QStringList{u"■  A"_qs, u"■  B"_qs, u"■  C"_qs}));
}

}  // namespace
