/*
 * Pins down the text layout of a record file from both sides: what is written for a record, and
 * what is read from whole, short, old and oddly marked files. RecordFileLines gives the lines that
 * WriteRecordFile stores, and ParseRecordText or ReadRecordFile turns text back into a Record. The
 * first 22 lines have fixed places; the memos after them vary in length and are bounded by marker
 * lines, with the titles behind the end marker. Tests that address later lines by number therefore
 * depend on one-line memos.
 */
#include <gtest/gtest.h>

#include "platform/text/TextLines.h"
#include "store/RecordFile.h"
#include "tests/support/TempFolder.h"

using namespace store;
using testsupport::Cp932;
using testsupport::TempFolder;

namespace {

Record SampleRecord() {
    Record record;
    // A text of its own in each field makes two swapped lines show up in the comparison.
    for (int field = 0; field < Record::kFieldCount; ++field)
        record.fields[field] = QStringLiteral("f%1").arg(field);
    // The commas and line breaks below sit where the layout has to encode them: inside a field, at
    // the end of a memo line, and alone on a memo's last line.
    record.fields[Record::Address1] = QStringLiteral("東京都千代田区1-2,3");
    record.fields[Record::Name1] = QStringLiteral("山田,太郎");
    record.fields[Record::Memo1] = QStringLiteral("一行目,\r\n二行目");
    record.fields[Record::Memo2] = QStringLiteral("メモ2\r\n,");
    record.title1 = QStringLiteral("御中");
    record.title2 = QString();
    return record;
}

QByteArray FileBytes(const QStringList& lines) {
    return Cp932(platform::text::JoinLinesCrLf(lines));
}

}  // namespace

TEST(RecordFile, WritesTheLayoutByteForByteAndReadsItBack) {
    TempFolder folder;
    const QString path = folder.file(QStringLiteral("□  山田"));
    const Record record = SampleRecord();
    ASSERT_TRUE(WriteRecordFile(path, record, platform::text::WritePolicy::ChosenByUser()).written);

    const QByteArray expected = FileBytes({"f0",
                                           "東京都千代田区1-2#$%&3",
                                           "f2",
                                           "f3",
                                           "山田#$%&太郎",
                                           "f5",
                                           "f6",
                                           "f7",
                                           "f8",
                                           "f9",
                                           "f10",
                                           "f11",
                                           "KumohaneAdd_Data File Ver4.0",
                                           "f12",
                                           "f13",
                                           "f14",
                                           "f15",
                                           "f16",
                                           "f17",
                                           "f18",
                                           "f19",
                                           "f20",
                                           "一行目#$%&",
                                           "二行目",
                                           "<ﾒﾓ2>",
                                           "メモ2",
                                           "#$%&",
                                           "[TextEnd]",
                                           "御中",
                                           "-",
                                           "",
                                           "",
                                           "",
                                           "",
                                           "",
                                           "",
                                           "",
                                           ""});
    EXPECT_EQ(folder.read(QStringLiteral("□  山田")), expected);
    EXPECT_EQ(ReadRecordFile(path), record);
}

TEST(RecordFile, SingleLineFieldsLoseTheirLineBreaksAndOneLineMemosTake36Lines) {
    Record record;
    // CR LF and a lone CR are taken out, but a lone LF stays, as it does not end a line in a file
    // with CR LF line ends.
    record.fields[Record::Address1] = QStringLiteral("a\r\nb\rc\nd");
    const QStringList lines = RecordFileLines(record);
    EXPECT_EQ(lines[1], QStringLiteral("abc\nd"));
    // 22 fixed lines, one line for each memo, the two markers and ten lines from title 1 on make
    // 36, which puts the titles at 26 and 27.
    EXPECT_EQ(lines.size(), 36);
    EXPECT_EQ(lines.mid(26, 2), (QStringList{"様", "様"}));
}

TEST(RecordFile, TitlesReadBackAsWrittenWithDashAndEmptyLineRules) {
    Record record;
    // A dash is the stored form of an empty title, so a title that really is a dash cannot survive
    // the round trip and reads back empty.
    record.title1 = QStringLiteral("-");
    record.title2 = QStringLiteral("殿");
    Record read = ParseRecordText(platform::text::JoinLinesCrLf(RecordFileLines(record)));
    EXPECT_EQ(read.title1, QString());
    EXPECT_EQ(read.title2, QStringLiteral("殿"));

    QStringList lines = RecordFileLines(Record{});
    lines[26] = QString();  // empty title line
    // An empty line is not an empty title: it gives the default title, which is why an empty title
    // needs the dash.
    EXPECT_EQ(ParseRecordText(platform::text::JoinLinesCrLf(lines)).title1, QStringLiteral("様"));
}

TEST(RecordFile, TitleWithLineBreaksStaysOnItsLine) {
    Record record;
    record.title1 = QStringLiteral("御\r\n中\r");
    record.title2 = QStringLiteral("殿");
    const QStringList lines = RecordFileLines(record);
    EXPECT_EQ(lines.mid(26), (QStringList{"御中", "殿", "", "", "", "", "", "", "", ""}));
    const Record read = ParseRecordText(platform::text::JoinLinesCrLf(lines));
    EXPECT_EQ(read.title1, QStringLiteral("御中"));
    EXPECT_EQ(read.title2, QStringLiteral("殿"));

    record.title1 = QStringLiteral("\r\n");
    // Breaks are removed before the test for an empty title; in the other order this title would
    // leave an empty line and read back as the default.
    EXPECT_EQ(RecordFileLines(record)[26], QStringLiteral("-"));
}

TEST(RecordFile, MemoMarkersInMemoTextSplitAndRestartMemo2) {
    QStringList head = RecordFileLines(Record{}).mid(0, 22);
    auto parse = [&](const QStringList& tail) {
        return ParseRecordText(platform::text::JoinLinesCrLf(head + tail));
    };
    // The full-width spelling of the marker counts too, so a memo 1 line with this text ends memo
    // 1.
    Record split = parse({"m1", "＜メモ２＞", "after", "more", "[TextEnd]"});
    EXPECT_EQ(split.fields[Record::Memo1], QStringLiteral("m1"));
    EXPECT_EQ(split.fields[Record::Memo2], QStringLiteral("after\r\nmore"));

    // A second marker throws away what memo 2 had so far: "old" is lost and "new" is kept.
    Record restarted = parse({"m1", "<ﾒﾓ2>", "old", "<ﾒﾓ2>", "new", "[TextEnd]", "殿", "宛"});
    EXPECT_EQ(restarted.fields[Record::Memo2], QStringLiteral("new"));
    EXPECT_EQ(restarted.title2, QStringLiteral("宛"));

    // The line after a marker is memo 2's first line even when it is the end marker.
    Record late = parse({"m1", "<ﾒﾓ2>", "[TextEnd]", "x", "[TextEnd]"});
    EXPECT_EQ(late.fields[Record::Memo2], QStringLiteral("[TextEnd]\r\nx"));

    // An end marker inside memo 1 ends the memos at once, and the next line is already title 1.
    Record early = parse({"m1", "[TextEnd]", "rest", "<ﾒﾓ2>", "[TextEnd]"});
    EXPECT_EQ(early.fields[Record::Memo1], QStringLiteral("m1"));
    EXPECT_EQ(early.title1, QStringLiteral("rest"));
}

TEST(RecordFile, ShortAndCutOffFilesReadWithoutHanging) {
    Record five = ParseRecordText(u"a\r\nb\r\nc\r\nd\r\ne\r\n");
    EXPECT_EQ(five.fields[4], QStringLiteral("e"));
    // Memo 1 is made as in the old layout, from fields 10 and 11 with a CR LF between them; both
    // are empty here, so the break alone is left.
    EXPECT_EQ(five.fields[Record::Memo1], QStringLiteral("\r\n"));
    EXPECT_EQ(five.title1, QStringLiteral("様"));

    // Cut off inside memo 1: what was read stays, titles are the default.
    QStringList cut = RecordFileLines(SampleRecord()).mid(0, 23);
    Record partial = ParseRecordText(platform::text::JoinLinesCrLf(cut));
    EXPECT_EQ(partial.fields[Record::Memo1], QStringLiteral("一行目,"));
    EXPECT_EQ(partial.fields[Record::Memo2], QString());
    EXPECT_EQ(partial.title1, QStringLiteral("様"));

    // The converter's import ends at the end marker.
    QStringList imported = RecordFileLines(Record{}).mid(0, 23);
    imported << "<ﾒﾓ2>"
             << "m2"
             << "[TextEnd]";
    // The text stops right at the end marker, so no title lines exist and both titles take their
    // default.
    Record fromImport = ParseRecordText(platform::text::JoinLinesCrLf(imported));
    EXPECT_EQ(fromImport.fields[Record::Memo2], QStringLiteral("m2"));
    EXPECT_EQ(fromImport.title1, QStringLiteral("様"));
    EXPECT_EQ(fromImport.title2, QStringLiteral("様"));

    // A file that cannot be read gives a default record with no sign of the failure in it.
    EXPECT_EQ(ReadRecordFile(QStringLiteral("/nonexistent/record")), Record{});
}

TEST(RecordFile, OldLayoutMakesMemo1FromFields10And11) {
    QStringList lines;
    for (int i = 0; i < 10; ++i) lines.append(QStringLiteral("f%1").arg(i));
    // Twelve lines without a version line. The plain comma in field 10 stays as it is and the
    // marker becomes a second one: "note,x,".
    lines << "note,x#$%&"
          << "first;second";
    Record old = ParseRecordText(platform::text::JoinLinesCrLf(lines));
    EXPECT_EQ(old.fields[10], QStringLiteral("note,x,"));
    EXPECT_EQ(old.fields[11], QStringLiteral("first;second"));
    // Field 10 comes first, then field 11 with its semicolon turned into a line break; both fields
    // also keep their own text.
    EXPECT_EQ(old.fields[Record::Memo1], QStringLiteral("note,x,\r\nfirst\r\nsecond"));
    EXPECT_EQ(old.fields[12], QString());
    EXPECT_EQ(old.title1, QStringLiteral("様"));
}

TEST(RecordFile, AFileWithLfLineEndsReadsAsItsCrLfForm) {
    TempFolder folder;
    const QString path = folder.file(QStringLiteral("□  山田"));
    const Record record = SampleRecord();
    ASSERT_TRUE(WriteRecordFile(path, record, platform::text::WritePolicy::ChosenByUser()).written);
    const QByteArray crLf = folder.read(QStringLiteral("□  山田"));
    folder.write(QStringLiteral("□  山田"), QByteArray(crLf).replace("\r\n", "\n"));
    // Memo line breaks come back as CR LF although the file now has LF alone, otherwise the
    // records would differ.
    EXPECT_EQ(ReadRecordFile(path), record);

    // A lone LF in a memo of a CR LF file stays in the memo.
    folder.write(QStringLiteral("□  山田"),
                 QByteArray(crLf).replace(Cp932("二行目"), Cp932("二\n行目")));
    EXPECT_EQ(ReadRecordFile(path).fields[Record::Memo1], QStringLiteral("一行目,\r\n二\n行目"));
}

TEST(RecordFile, CommaMarkersAreGivenBackAndOtherHashesStay) {
    // Only the full four characters stand for a comma. In "#$%#$%&" the first three begin a marker
    // that breaks off, so they stay and the search must take up again at the second #. In
    // "##$%&x#$%&&#" the first # and the final &# are plain text.
    const std::pair<QString, QString> cases[] = {
        {"", ""},
        {"#", "#"},
        {"a#$%b#$%", "a#$%b#$%"},
        {"#$%#$%&", "#$%,"},
        {"##$%&x#$%&&#", "#,x,&#"},
        {"#$%&#$%&", ",,"},
    };
    for (const auto& [stored, expected] : cases) {
        EXPECT_EQ(UnescapeCommas(stored), expected) << stored.toStdString();
        // Text already in the target must stay in front, so the append is tried on a string that
        // is not empty.
        QString memo = QStringLiteral("前");
        AppendUnescapingCommas(memo, stored);
        EXPECT_EQ(memo, QStringLiteral("前") + expected) << stored.toStdString();
    }
}
