/*
 * Pins down the line format of the files exchanged with companions, in both directions. The
 * writers are compared byte for byte or line by line, and the parsers are given complete, short
 * and empty inputs. Numbered records, whose field n holds "fn", make a shifted or swapped field
 * show up at once. One test feeds the writer's lines back to the reader, which ties the two
 * formats together.
 */
#include <gtest/gtest.h>

#include <QFileInfo>

#include "addressbook/exchange/ExchangeFiles.h"
#include "platform/text/TextLines.h"
#include "tests/support/TempFolder.h"

using namespace addressbook::exchange;
using store::Record;
using testsupport::Cp932;
using testsupport::TempFolder;

namespace {

// Joins the lines with CR LF and encodes them in code page 932, the form in which these tests
// expect files to be written.
QByteArray FileBytes(const QStringList& lines) {
    return Cp932(platform::text::JoinLinesCrLf(lines));
}

// A record whose field n holds "fn", with the changes a row makes.
Record NumberedRecord() {
    Record record;
    // Memo 2 gets a value too, although the outgoing file does not carry it; its absence from the
    // expected lines is part of what the tests check.
    for (int field = 0; field < Record::kFieldCount; ++field)
        record.fields[field] = QStringLiteral("f%1").arg(field);
    return record;
}

// Lines 3 to 23 of "add5.sys" for NumberedRecord: fields 0 to 20.
QStringList NumberedFieldLines() {
    QStringList lines;
    for (int field = 0; field < Record::kFirstMemoField; ++field)
        lines.append(QStringLiteral("f%1").arg(field));
    return lines;
}

TEST(OutgoingRecord, WritesSelectionGroupFieldsMemoEndAndTitlesByteForByte) {
    TempFolder folder;
    Record record = NumberedRecord();
    record.fields[Record::Address1] = QStringLiteral("東京都千代田区1-2,3");
    record.fields[Record::Memo1] = QStringLiteral("一行目,\r\n二行目\r\n三行目");
    record.title1 = QStringLiteral("御中");
    const QString path = folder.file("add5.sys");
    ASSERT_TRUE(WriteOutgoingRecord(path, PrintSelection::CheckedRecords, 59, record).written);

    QStringList fields = NumberedFieldLines();
    fields[Record::Address1] = QStringLiteral("東京都千代田区1-2#$%&3");
    EXPECT_EQ(folder.read("add5.sys"),
              FileBytes(QStringList{"1", "59"} + fields +
                        QStringList{"一行目#$%&", "二行目", "三行目", "[TextEnd]", "御中", "様"}));
}

TEST(OutgoingRecord, RowsOfRecordsAndTheirLines) {
    const struct {
        const char* what;
        PrintSelection selection;
        void (*change)(Record&);
        QStringList fieldLines;  // lines 3 to 23 (fields 0 to 20) when they differ from "fn"
        QStringList rest;        // from memo 1 on
    } rows[] = {
        {"one-line memo, empty titles as \"-\"",
         PrintSelection::ShownRecord,
         [](Record& r) {
             r.title1.clear();
             r.title2.clear();
         },
         {},
         {"f21", "[TextEnd]", "-", "-"}},
        {"a comma in any field, a line break in a single-line one",
         PrintSelection::ShownRecord,
         [](Record& r) {
             r.fields[Record::Name1] = "a,b";
             // A line break would shift the lines after it, so in a single-line field it is
             // dropped: "x\r\ny" goes out as "xy".
             r.fields[Record::IndexMark] = "x\r\ny";
             r.fields[Record::Memo1] = "c,d";
         },
         {"f0",  "f1",  "f2",  "f3",  "a#$%&b", "f5",  "f6",  "f7",  "f8",  "f9", "f10",
          "f11", "f12", "f13", "f14", "f15",    "f16", "f17", "f18", "f19", "xy"},
         {"c#$%&d", "[TextEnd]", "様", "様"}},
        {"empty memo 1 keeps its line",
         PrintSelection::CheckedSortedEntries,
         [](Record& r) { r.fields[Record::Memo1].clear(); },
         {},
         {"", "[TextEnd]", "様", "様"}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        Record record = NumberedRecord();
        row.change(record);
        // An empty `fieldLines` stands for the unchanged fields "f0" to "f20".
        const QStringList fields = row.fieldLines.isEmpty() ? NumberedFieldLines() : row.fieldLines;
        const QStringList expected =
            QStringList{addressbook::window::PrintSelectionText(row.selection), "3"} + fields +
            row.rest;
        EXPECT_EQ(OutgoingRecordLines(row.selection, 3, record), expected);
    }
    // The rows build their first line with this same function and could not notice a wrong number,
    // so one value is checked against a literal.
    EXPECT_EQ(PrintSelectionText(PrintSelection::CheckedSortedEntries), "2");
}

// A one-line memo gives 2 + 21 + 1 + 1 + 2 = 27 lines: selection and group, fields 0 to 20, memo,
// end marker, titles. Three memo lines make it 29. The memo begins at index 23, after the 2
// leading lines and the 21 fields.
TEST(OutgoingRecord, AThreeLineMemoMakesTheFileTwoLinesLonger) {
    Record record = NumberedRecord();
    const qsizetype oneLine = OutgoingRecordLines(PrintSelection::ShownRecord, 0, record).size();
    record.fields[Record::Memo1] = "a\r\nb\r\nc";
    const QStringList lines = OutgoingRecordLines(PrintSelection::ShownRecord, 0, record);
    EXPECT_EQ(lines.size(), oneLine + 2);
    EXPECT_EQ(lines.mid(23, 4), (QStringList{"a", "b", "c", "[TextEnd]"}));
}

TEST(SortedSelection, HoldsTheCheckedEntriesInListOrderAndIsEmptyWithoutOne) {
    TempFolder folder;
    const QString path = folder.file("RupinaNList.sys");
    // Entries starting with "■" are kept, mark included; "□" or any other start, such as the "x"
    // here, leaves an entry out.
    ASSERT_TRUE(
        WriteSortedSelection(path, {"■  山田", "□  佐藤", "■  阿部   2", "x  鈴木"}).written);
    EXPECT_EQ(folder.read("RupinaNList.sys"), FileBytes({"■  山田", "■  阿部   2"}));
    // With nothing checked the file is emptied, not removed or left alone, so the two entries of
    // the first write do not linger as a stale selection.
    ASSERT_TRUE(WriteSortedSelection(path, {"□  佐藤"}).written);
    EXPECT_TRUE(QFileInfo::exists(path));
    EXPECT_EQ(folder.read("RupinaNList.sys"), QByteArray());
}

TEST(SelectedRecord, IsTheHistoryEntryAndTwoEmptyLines) {
    TempFolder folder;
    ASSERT_TRUE(WriteSelectedRecord(folder.file("pSelect.sys"), "山田太郎   [3:友人]").written);
    EXPECT_EQ(folder.read("pSelect.sys"), Cp932("山田太郎   [3:友人]\r\n\r\n\r\n"));
}

// An "add5r.sys" of fields "fn" up to field 20, then the given lines from memo 1 on.
QStringList IncomingLines(const QStringList& rest) {
    // An incoming file has one leading line and no group line, so field n is at index n + 1, where
    // an outgoing file has it at n + 2.
    return QStringList{"0"} + NumberedFieldLines() + rest;
}

// Leaves the titles as a new IncomingRecord has them, which is what rows without title lines
// expect.
IncomingRecord NumberedIncoming(const QString& memo1) {
    IncomingRecord record;
    for (int field = 0; field < Record::Memo1; ++field)
        record.fields[field] = QStringLiteral("f%1").arg(field);
    record.fields[Record::Memo1] = memo1;
    return record;
}

TEST(IncomingRecord, RowsOfFilesAndTheRecordsTheyGive) {
    struct Row {
        const char* what;
        QStringList lines;
        IncomingRecord expected;
    };
    // The parser turns "#$%&" back into a comma and joins the memo lines with CR LF: "a#$%&", "b",
    // "c" become "a,\r\nb\r\nc".
    IncomingRecord threeLineMemo = NumberedIncoming("a,\r\nb\r\nc");
    threeLineMemo.title1 = "様";
    threeLineMemo.title2 = "";
    IncomingRecord oneTitle = NumberedIncoming("m");
    oneTitle.title1 = "御中";
    // The first line, "x" in these rows, is skipped without a check. Fields for which the file has
    // no line stay empty.
    IncomingRecord shortFile;
    shortFile.fields[0] = "100-0001";
    shortFile.fields[1] = "東京都,千代田区";
    // An end marker among the field lines ends the fields early, and the lines after it are still
    // read as titles: "殿" is taken as it is, and the empty line gives "様".
    IncomingRecord earlyEnd = shortFile;
    earlyEnd.title1 = "殿";
    earlyEnd.title2 = "様";
    const Row rows[] = {
        {"three memo lines, titles empty and \"-\"",
         IncomingLines({"a#$%&", "b", "c", "[TextEnd]", "", "-"}), threeLineMemo},
        {"one title line: title 2 stays", IncomingLines({"m", "[TextEnd]", "御中"}), oneTitle},
        {"no end marker: memo to the end, titles stay", IncomingLines({"m"}),
         NumberedIncoming("m")},
        {"nothing after the end marker", IncomingLines({"m", "[TextEnd]"}), NumberedIncoming("m")},
        {"short file", {"x", "100-0001", "東京都#$%&千代田区"}, shortFile},
        {"end marker before field 21",
         {"x", "100-0001", "東京都#$%&千代田区", "[TextEnd]", "殿", ""},
         earlyEnd},
        {"first line only", {"x"}, IncomingRecord{}},
        {"empty file", {}, IncomingRecord{}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        EXPECT_EQ(ParseIncomingRecord(row.lines), row.expected);
    }
}

TEST(IncomingRecord, ReadsWhatTheOutgoingRecordWroteWithoutItsGroupLine) {
    TempFolder folder;
    Record record = NumberedRecord();
    record.fields[Record::Company] = QStringLiteral("株式会社,①");
    // The memo covers both conversions at once: its comma goes out as "#$%&" and its line breaks
    // as separate lines, and both must come back unchanged.
    record.fields[Record::Memo1] = QStringLiteral("一\r\n二,\r\n三");
    // An empty title is written as "-", since an empty line would be read back as "様".
    record.title1 = QString();
    record.title2 = QStringLiteral("先生");
    QStringList lines = OutgoingRecordLines(PrintSelection::ShownRecord, 7, record);
    // Removes the group line "7" at index 1, which turns the outgoing layout into the incoming
    // one.
    lines.removeAt(1);
    folder.write("add5r.sys", FileBytes(lines));

    const std::optional<IncomingRecord> read = ReadIncomingRecord(folder.file("add5r.sys"));
    ASSERT_TRUE(read);
    // The file has no memo 2, so the reader leaves that field empty and the expectation must do
    // the same.
    record.fields[Record::Memo2].clear();
    EXPECT_EQ(read->fields, record.fields);
    EXPECT_EQ(read->title1, QString());
    EXPECT_EQ(read->title2, QStringLiteral("先生"));
    // A missing file gives no record at all, unlike an empty list of lines, which parses to a new
    // record.
    EXPECT_EQ(ReadIncomingRecord(folder.file("missing.sys")), std::nullopt);
}

// A companion may write the record in UTF-8, with or without a byte-order mark; code page 932
// stays the rule for text that reads as it.
TEST(IncomingRecord, IsReadAsUtf8WhenItIsUtf8AndAsCodePage932Otherwise) {
    Record record = NumberedRecord();
    record.fields[Record::Name1] = QStringLiteral("山田太郎");
    record.fields[Record::Address1] = QStringLiteral("東京都港区①");
    // Half-width katakana take one byte each in code page 932 but three in UTF-8, so this field
    // tests the choice of encoding with quite different bytes.
    record.fields[Record::Company] = QStringLiteral("ﾔﾏﾀﾞ商店");
    record.fields[Record::Memo1] = QStringLiteral("一\r\n二");
    QStringList lines = OutgoingRecordLines(PrintSelection::ShownRecord, 7, record);
    lines.removeAt(1);
    const QString text = platform::text::JoinLinesCrLf(lines);
    const struct {
        const char* what;
        QByteArray bytes;
    } rows[] = {
        {"code page 932", Cp932(text)},
        {"UTF-8 with a byte-order mark", "\xEF\xBB\xBF" + text.toUtf8()},
        {"UTF-8 without one", text.toUtf8()},
        {"UTF-8 with LF line ends", QString(text).replace("\r\n", "\n").toUtf8()},
    };
    // The expected memo keeps its CR LF for the row with LF line ends too: the reader splits at
    // either line end and joins memo lines with CR LF.
    record.fields[Record::Memo2].clear();
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        TempFolder folder;
        folder.write("add5r.sys", row.bytes);
        const std::optional<IncomingRecord> read = ReadIncomingRecord(folder.file("add5r.sys"));
        ASSERT_TRUE(read);
        EXPECT_EQ(read->fields, record.fields);
        EXPECT_EQ(read->title1, QStringLiteral("様"));
    }
}

// The two lines are taken by position: a file without a second line gives an empty address, and an
// empty first line gives an empty postal code without moving the address up. No result at all is
// kept for a missing file.
TEST(LookupResult, ReadsPostalCodeAndAddressAndToleratesMissingLines) {
    TempFolder folder;
    folder.write("ynoC.sys", Cp932("100-0001\r\n東京都千代田区千代田\r\n"));
    EXPECT_EQ(ReadLookupResult(folder.file("ynoC.sys")),
              (LookupResult{"100-0001", "東京都千代田区千代田"}));
    folder.write("ynoC.sys", Cp932("100-0001"));
    EXPECT_EQ(ReadLookupResult(folder.file("ynoC.sys")), (LookupResult{"100-0001", ""}));
    folder.write("ynoC.sys", Cp932("\r\n大阪市北区\r\n"));
    EXPECT_EQ(ReadLookupResult(folder.file("ynoC.sys")), (LookupResult{"", "大阪市北区"}));
    EXPECT_EQ(ReadLookupResult(folder.file("missing.sys")), std::nullopt);
}

// Lines after the first are ignored. An empty file gives an empty text and a missing one gives
// nullopt, so a caller can tell the two apart.
TEST(FirstLine, IsTheCaptionOrEntryOfACalendarRequest) {
    TempFolder folder;
    folder.write("pSelectCW.sys", Cp932("ソラメ2[Kumohaneアプリ]\r\nrest\r\n"));
    EXPECT_EQ(ReadFirstLine(folder.file("pSelectCW.sys")),
              QStringLiteral("ソラメ2[Kumohaneアプリ]"));
    folder.write("pSelectCWreq.sys", QByteArray());
    EXPECT_EQ(ReadFirstLine(folder.file("pSelectCWreq.sys")), QString());
    EXPECT_EQ(ReadFirstLine(folder.file("missing.sys")), std::nullopt);
}

}  // namespace
