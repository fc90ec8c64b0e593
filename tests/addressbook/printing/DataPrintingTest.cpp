/*
 * Runs the data sheet and record list print jobs on a recording surface and checks the texts,
 * frames and page breaks they produce. The data sheet prints the shown record in framed blocks and
 * fits its memos into boxes; the record list prints the checked records, page by page under a
 * numbered header. Each test sets up records and settings, runs a job and looks up texts by their
 * content or their drawing order. Expected heights come from the same measurer and font settings,
 * so they follow the font in use.
 */
#include <gtest/gtest.h>

#include "addressbook/printing/PrintDataSheet.h"
#include "addressbook/printing/PrintRecordList.h"
#include "tests/addressbook/printing/PrintJobFixture.h"

using namespace addressbook::printing;
using addressbook::window::PrintSelection;
using platform::printing::LineStyle;
using store::Record;
using testsupport::MakeRecord;
using Line = testsupport::RecordingPageSurface::Line;

namespace {

constexpr double kTolerance = 0.01;
// Has to match the printed text exactly, including the full-width spaces on both sides.
const QString kCutMark = QStringLiteral("　　　～以下略～　　　");

class DataSheetTest : public testsupport::PrintJobTest {
  protected:
    void print() { PrintDataSheet(services, settings, records).run(); }
    // Keeps the drawing order, on which the tests rely: indexes 3 and 4 are the two memo boxes.
    QList<Line> boxes() const {
        QList<Line> found;
        for (const Line& line : surface.lines())
            if (line.box) found.append(line);
        return found;
    }
    int count(bool box, LineStyle style) const {
        return int(std::count_if(surface.lines().begin(), surface.lines().end(),
                                 [&](const Line& l) { return l.box == box && l.style == style; }));
    }
};

TEST_F(DataSheetTest, RowsStartAtTheMarginAndDataValuesFollowAColon) {
    records.shown = MakeRecord(QStringLiteral("山田太郎"));
    // Value and caption belong together by their offset: the third data field takes the third
    // configured name.
    records.shown.fields[Record::Data1 + 2] = QStringLiteral("A-7");
    settings.dataFieldNames[2] = QStringLiteral("顧客番号");
    print();
    for (const char* name : {"〒　　　　", "住　　　所", "会社名など", "Ｕ　Ｒ　Ｌ"})
        EXPECT_NEAR(surface.text(QString::fromUtf8(name)).x, 16, kTolerance) << name;
    EXPECT_NEAR(surface.text(QStringLiteral("千代田商事")).x, 45, kTolerance);
    EXPECT_NEAR(surface.text(QStringLiteral("顧客番号")).x, 16, kTolerance);
    // The colon is part of the value's own text, so the value is looked up together with it.
    const auto value = surface.text(QStringLiteral("：A-7"));
    EXPECT_NEAR(value.x, 45, kTolerance);
    EXPECT_EQ(value.y, surface.text(QStringLiteral("顧客番号")).y);
    EXPECT_EQ(surface.text(QStringLiteral("山田太郎 様")).size, 12);
    ASSERT_EQ(surface.jobs().size(), 1);
    EXPECT_TRUE(surface.jobs()[0].a4);
}

TEST_F(DataSheetTest, FramesOnAndOff) {
    records.shown = MakeRecord(QStringLiteral("山田太郎"));
    records.shown.fields[Record::Memo1] = QStringLiteral("一行目\r\n二行目");
    print();
    // Five solid boxes and sixteen dotted rules; the total after them shows that nothing else is
    // drawn.
    EXPECT_EQ(count(true, LineStyle::Solid), 5);
    EXPECT_EQ(count(false, LineStyle::Dotted), 7 + 9);
    EXPECT_EQ(surface.lines().size(), 5 + 16);
    for (const Line& line : surface.lines()) {
        EXPECT_NEAR(line.x1, 15, kTolerance);
        // The frames end 0.1 mm inside the 200 mm wide printable area.
        EXPECT_NEAR(line.x2, 200 - 0.1, kTolerance);
    }
    // The memo boxes have the same height and the short memo is printed at 10 points.
    const Line memo1 = boxes()[3];
    const Line memo2 = boxes()[4];
    // Two lines of 10 points lie between the boxes, the same gap that is checked below without
    // frames.
    EXPECT_NEAR(memo2.y1, memo1.y2 + 2 * measurer.lineHeight(settings.fontName, 10), kTolerance);
    EXPECT_NEAR(memo1.y2 - memo1.y1, memo2.y2 - memo2.y1, kTolerance);
    EXPECT_EQ(surface.text(QStringLiteral("二行目")).size, 10);

    surface.clear();
    settings.framesOff = true;
    print();
    EXPECT_TRUE(surface.lines().isEmpty());
    const double line = measurer.lineHeight(settings.fontName, 10);
    // Without frames no box height is kept free: the second memo's caption follows two lines under
    // the last line of the first memo, however short that is.
    EXPECT_NEAR(surface.text(QStringLiteral("メ　モ 2")).y,
                surface.text(QStringLiteral("二行目")).y + 2 * line, kTolerance);
}

TEST_F(DataSheetTest, LongMemoIsShrunkToFiveAndCut) {
    QStringList lines;
    // Far more lines than a box can take even at the smallest size, so both the shrinking and the
    // cutting come into play.
    for (int i = 0; i < 200; ++i) lines.append(QString("メモの行 %1").arg(i));
    records.shown = MakeRecord(QStringLiteral("山田太郎"));
    records.shown.fields[Record::Memo1] = lines.join("\r\n");
    print();
    const auto first = surface.text(QStringLiteral("メモの行 0"));
    // The very first line is already at 5 points, so the size is settled before the memo is drawn.
    EXPECT_EQ(first.size, 5);
    const QStringList printed = surface.textStrings();
    const qsizetype mark = printed.indexOf(kCutMark);
    // indexOf gives -1 for a missing mark, which would make the index on the next line point at
    // the first text.
    ASSERT_GT(mark, 0);
    EXPECT_EQ(printed[mark + 1], QStringLiteral("メ　モ 2"));
    EXPECT_FALSE(printed.contains(QStringLiteral("メモの行 199")));
    // The mark follows the line that crossed the last 5 mm of the box.
    const Line box = boxes()[3];
    EXPECT_LE(surface.texts()[mark].y, box.y2);
}

TEST_F(DataSheetTest, CancelledDialogPrintsNothing) {
    printerDialog.goOn = false;
    print();
    EXPECT_TRUE(surface.texts().isEmpty());
    EXPECT_TRUE(surface.jobs().isEmpty());
}

class RecordListTest : public testsupport::PrintJobTest {
  protected:
    // Names each record after its index in the list, so a second call carries on the numbering and
    // a name tells where the record stands.
    void check(int count) {
        for (int i = 0; i < count; ++i) {
            const QString name = QString("名前%1").arg(records.recordList.size());
            records.recordList.append({true, MakeRecord(name)});
        }
    }
    // Asks a job that is never run, so nothing is drawn or recorded.
    int perPage() {
        return PrintRecordList(services, settings, records, PrintSelection::CheckedRecords)
            .recordsPerPage();
    }
    // One header is printed per page, so the list shows both the number of pages and their
    // numbering.
    QStringList headers() const {
        QStringList found;
        for (const QString& text : surface.textStrings())
            if (text.endsWith(QStringLiteral("ページ"))) found.append(text);
        return found;
    }
};

TEST_F(RecordListTest, PageBreakWaitsForAFurtherRecord) {
    const int p = perPage();
    // Rounded to the nearest whole number, not down: a line height of 4 mm would give 55.04 / 4 =
    // 13.76 and so 14 records.
    EXPECT_EQ(p, int(std::lround(55.04 / measurer.lineHeight(settings.fontName, 10))));
    // Exactly a full page: the break must not come after the last record, or a page with only a
    // header would follow.
    check(p);
    PrintRecordList(services, settings, records, PrintSelection::CheckedRecords).run();
    EXPECT_EQ(headers(), QStringList{QStringLiteral("\t\t得意先     (1)ページ")});
    ASSERT_EQ(surface.jobs().size(), 1);
    EXPECT_EQ(surface.jobs()[0].pages, 1);

    surface.clear();
    // One record more than a page holds forces the break. Record p - 1 closes the first page and
    // record p opens the second.
    check(1);
    PrintRecordList(services, settings, records, PrintSelection::CheckedRecords).run();
    EXPECT_EQ(headers(), (QStringList{QStringLiteral("\t\t得意先     (1)ページ"),
                                      QStringLiteral("\t\t得意先     (2)ページ")}));
    ASSERT_EQ(surface.jobs().size(), 1);
    EXPECT_EQ(surface.jobs()[0].pages, 2);
    EXPECT_EQ(surface.text(QStringLiteral("名前%1 様").arg(p - 1)).page, 0);
    EXPECT_EQ(surface.text(QStringLiteral("名前%1 様").arg(p)).page, 1);
}

TEST_F(RecordListTest, EntryLinesAndFrames) {
    records.recordList = {{true, MakeRecord(QStringLiteral("山田太郎"), QStringLiteral("花子"))},
                          {false, MakeRecord("B")}};
    // The emptied field keeps its separator, which is why two spaces stand before the company name
    // in the expected line.
    records.recordList[0].record.fields[Record::Address2].clear();
    PrintRecordList(services, settings, records, PrintSelection::CheckedRecords).run();
    const QStringList expected = {QStringLiteral("\t\t得意先     (1)ページ"),
                                  QStringLiteral("山田太郎 様"), QStringLiteral(" 花子 様"),
                                  QStringLiteral("〒100-0001 東京都千代田区千代田1-1  千代田商事"),
                                  QStringLiteral("03-1234-5678 090-1111-2222  ")};
    EXPECT_EQ(surface.textStrings(), expected);
    EXPECT_NEAR(surface.texts()[0].x, 16, kTolerance);
    // The address line is set in by 10 mm from the header's left edge.
    EXPECT_NEAR(surface.texts()[3].x, 26, kTolerance);
    ASSERT_EQ(surface.lines().size(), 2);
    EXPECT_EQ(surface.lines()[0].style, LineStyle::Solid);
    EXPECT_EQ(surface.lines()[1].style, LineStyle::Dotted);
    const double line10 = measurer.lineHeight(settings.fontName, 10);
    // The dotted rule under an entry lies one 10 point line below the top of its phone line.
    EXPECT_NEAR(surface.lines()[1].y1, surface.texts()[4].y + line10, kTolerance);
    // The job must put the surface back to solid lines after its last dotted rule.
    EXPECT_EQ(surface.lineStyle(), LineStyle::Solid);

    surface.clear();
    settings.framesOff = true;
    PrintRecordList(services, settings, records, PrintSelection::CheckedRecords).run();
    EXPECT_TRUE(surface.lines().isEmpty());
}

TEST_F(RecordListTest, SortedSelectionFollowsTheSortedListWithALowerRule) {
    records.recordList = {{true, MakeRecord("A")}, {true, MakeRecord("B")}};
    records.sortedList = {
        {true, MakeRecord("B")}, {false, MakeRecord("C")}, {true, MakeRecord("A")}};
    // The selection is passed to the job directly, so the test leaves the one stored in records
    // alone.
    PrintRecordList(services, settings, records, PrintSelection::CheckedSortedEntries).run();
    const QStringList printed = surface.textStrings();
    // Name and title form a single text in the list, whereas the labels draw them separately, so
    // the search includes the title.
    EXPECT_LT(printed.indexOf(QStringLiteral("B 様")), printed.indexOf(QStringLiteral("A 様")));
    EXPECT_FALSE(printed.contains(QStringLiteral("C 様")));
    const double line10 = measurer.lineHeight(settings.fontName, 10);
    const auto phones = surface.texts()[4];
    // For the sorted selection the rule lies 1 mm lower than for the plain list of checked
    // records.
    EXPECT_NEAR(surface.lines()[1].y1, phones.y + line10 + 1, kTolerance);
}

}  // namespace
