// The export builds each CSV line from the record file's code page 932 bytes where they allow it;
// every line must be the bytes the line built from the decoded record encodes to.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QList>
#include <QRandomGenerator>

#include "converter/CsvLayout.h"
#include "converter/ExportRecordReader.h"
#include "platform/text/Cp932.h"
#include "tests/support/TempFolder.h"

namespace {

using converter::ExportRecordReader;
using platform::text::WritePolicy;

// ExportBothWays writes each test file under this one name, so a new case overwrites the file the
// last one left.
const QString kEntry = QStringLiteral("■  x");
// In the current layout this line stands at index 12, right after the twelve first fields. Both
// Current and the random test put it there.
const QByteArray kHeader = "KumohaneAdd_Data File Ver4.0";
const QByteArray kTextEnd = "[TextEnd]";

// The lines, each followed by `lineEnd`.
QByteArray File(const QList<QByteArray>& lines, const QByteArray& lineEnd = "\r\n") {
    // The last line gets a line end too, so an empty string at the end of the list still shows in
    // the file: {"a", ""} gives "a\r\n\r\n". Cases that need an unfinished last line chop the
    // bytes afterwards.
    QByteArray bytes;
    for (const QByteArray& line : lines) bytes += line + lineEnd;
    return bytes;
}

// A file of the current layout: fields 0 to 11 (missing ones empty), the header, fields 12 to 20
// empty but for `later`, the memo lines, the end marker and the two title lines.
QByteArray Current(QList<QByteArray> first, const QList<QByteArray>& memo,
                   QList<QByteArray> later = {}) {
    while (first.size() < 12) first.append(QByteArray());
    while (later.size() < 9) later.append(QByteArray());
    return File(first + QList{kHeader} + later + memo + QList<QByteArray>{kTextEnd, "", ""});
}

// The line built from the file's bytes, and the line of its decoded record encoded, each read
// from a folder of its own (an old-layout file is rewritten in both).
struct BothLines {
    // The two line members start empty, and fromText stays so when the record cannot be read. The
    // two file members hold the whole record file as it is after its reader has finished.
    QByteArray fromBytes;
    QByteArray fromText;
    QByteArray fileAfterBytes;
    QByteArray fileAfterText;
};

// One pair serves all files of a test, since every call of ExportBothWays overwrites the entry in
// both folders.
struct Folders {
    testsupport::TempFolder bytes;
    testsupport::TempFolder text;
};

// Gives the same file to two readers that share nothing: one appends the line straight from the
// bytes, the other decodes the record, builds the line as text and encodes that. With a single
// folder the second reader would meet the file as the first one had rewritten it, and the old
// layout would be tested only once.
BothLines ExportBothWays(const Folders& folders, const QByteArray& file) {
    const testsupport::TempFolder& bytesFolder = folders.bytes;
    const testsupport::TempFolder& textFolder = folders.text;
    bytesFolder.write(kEntry, file);
    textFolder.write(kEntry, file);
    BothLines lines;
    // Both readers are new in each call, so the byte counts compared below are those of this file
    // alone.
    ExportRecordReader bytesReader(bytesFolder.path(), WritePolicy::ChosenByUser());
    EXPECT_TRUE(bytesReader.appendCp932Line(kEntry, lines.fromBytes));
    ExportRecordReader textReader(textFolder.path(), WritePolicy::ChosenByUser());
    const std::optional<store::Record> record = textReader.read(kEntry);
    EXPECT_TRUE(record);
    // This is the reference line: built from decoded text, where a trail byte such as 0x5C can no
    // longer be taken for a character of its own.
    if (record) lines.fromText = platform::text::EncodeCp932(converter::DataLine(*record)).bytes;
    // The path taken must not change how many bytes a reader reports as read.
    EXPECT_EQ(bytesReader.bytesRead(), textReader.bytesRead());
    // Read only after both readers have run, so that a rewrite of the old layout is part of the
    // comparison.
    lines.fileAfterBytes = bytesFolder.read(kEntry);
    lines.fileAfterText = textFolder.read(kEntry);
    return lines;
}

}  // namespace

// Each row is one hand-written file with a name for the failure message. Rows whose bytes are not
// kept must give the right line as well, just not from the bytes.
TEST(ExportLineBytes, EveryKindOfRecordGivesTheLineOfItsDecodedRecord) {
    const struct {
        const char* what;
        QByteArray file;
        // Whether the bytes come back unchanged from decoding and encoding, so that the line
        // can be built from them.
        bool kept;
    } cases[] = {
        {"trail bytes 0x5C and 0x7C (ソ, 表, ポ) and ASCII \\ and |",
         Current({"\x83\x5C\x95\x5C", "\x83\x7C\\|", "\x83\x5C\""}, {"\x95\x5C\x83\x5C"}), true},
        {"quotes", Current({"\"", "a\"b\"\"", "\x83\x5C\"\x94\x5C\""}, {"\"\x83\x5C\""}), true},
        {"comma markers, whole, split, doubled and raw",
         Current({"\x93\x8C#$%&\x8B\x9E", "#$%&", "#$%", "#$#$%&", "#$%&#$%&", "a,b", "#"},
                 {"#$%&x", "y#$%&"}, {"#$%&"}),
         true},
        {"every field empty", Current({}, {""}), true},
        {"TABs, full-width space, half-width katakana and the Windows single bytes",
         Current({"a\tb", "\x81\x40", "\xB1\xB2\xDF", "\x80\xA0\xFD\xFE\xFF"}, {"\t"}), true},
        {"memo of one line", Current({}, {"\x83\x81\x83\x82"}), true},
        {"memo of three lines, one empty", Current({}, {"a", "", "\"b\""}), true},
        {"memo 2 after a marker line",
         Current({}, {"a", "b",
                      "<\xD2\xD3"
                      "2>",
                      "c", "d"}),
         true},
        {"memo 2 marker inside lines, twice, and nested",
         Current({}, {"a<\xD2\xD3"
                      "2>b",
                      "<\xD2<\xD2\xD3"
                      "2>\xD3"
                      "2>",
                      "<\xD2\xD3"
                      "2>"}),
         true},
        {"memo 2 marker alone, then an empty line",
         Current({}, {"<\xD2\xD3"
                      "2>",
                      "", "x"}),
         true},
        {"memo 2 marker as the whole memo",
         Current({}, {"<\xD2\xD3"
                      "2>"}),
         true},
        {"a lone LF inside a line of a CR LF file", Current({"a\nb", "\n"}, {"m\nn", "o"}), true},
        {"LF line ends",
         File({"p", "", "", "", "n", "", "", "", "", "",   "",   "",      kHeader,
               "",  "", "", "", "",  "", "", "", "", "m1", "m2", kTextEnd},
              "\n"),
         true},
        {"lone CR line ends",
         File({"p", "", "", "", "n", "", "", "", "", "",   "",   "",      kHeader,
               "",  "", "", "", "",  "", "", "", "", "m1", "m2", kTextEnd},
              "\r"),
         true},
        {"cut off before the end marker, no last line end",
         File({"p",     "", "", "", "n", "", "", "", "", "", "",   "",
               kHeader, "", "", "", "",  "", "", "", "", "", "m1", "m2"})
             .chopped(2),
         true},
        {"end marker and header inside fields and memo",
         Current({kTextEnd, kHeader}, {"x", "[TextEnd] ", kHeader}, {kTextEnd}), true},
        {"a longer file without the header", File(QList<QByteArray>(15, "l\x83\x5C")), true},
        {"the old layout of twelve lines",
         File({"100", "\x91\xE5\x8D\xE3#$%&", "", "", "\x8C\xC3", "", "", "", "", "", "m", "x;y"}),
         true},
        {"an unassigned code",
         Current({"a\x85\x40"
                  "b"},
                 {"m"}),
         false},
        {"a lead byte before a quote and a comma", Current({"\x82\"x", "\x82,"}, {"m"}), false},
        {"a lead byte before a line end", Current({"a\x82"}, {"m"}), false},
        {"a lead byte at the end of the file", Current({}, {"m"}) + "\x82", false},
        {"NEC and IBM duplicates", Current({"\x87\x90", "\xED\x40", "\xFA\x4A"}, {"\xFA\x55"}),
         false},
        {"the user-defined area", Current({"\xF0\x40", "\xF9\xFC"}, {"m"}), true},
        {"an old-layout file that does not decode", File({"\x85\x40", "\x82"}), false},
    };
    // Created once and reused by every case below.
    const Folders folders;
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.what);
        // Checked on its own because the lines alone would not show a file that moved to the other
        // path: both ways give equal lines, and the case would quietly stop testing what it is
        // meant for.
        EXPECT_EQ(platform::text::KeepsCp932Bytes(testCase.file), testCase.kept);
        const BothLines lines = ExportBothWays(folders, testCase.file);
        // Two empty lines would also be equal, so this makes sure that there was something to
        // compare.
        EXPECT_FALSE(lines.fromBytes.isEmpty());
        EXPECT_EQ(lines.fromBytes, lines.fromText);
        EXPECT_EQ(lines.fileAfterBytes, lines.fileAfterText);
    }
}

// Builds up to 400 files from random pieces and compares both ways for each, to reach combinations
// that the table above does not list.
TEST(ExportLineBytes, RecordsOfMixedPiecesGiveTheLinesOfTheirDecodedRecords) {
    // Pieces that the line's rules look at, and three that keep a file off the byte path.
    const QList<QByteArray> pieces{
        "",
        "a",
        "\x83\x5C",
        "\x83\x7C",
        "\x95\x5C",
        "\\",
        "|",
        "\"",
        ",",
        "#$%&",
        "#$%",
        "#",
        "\t",
        "\x81\x40",
        "<\xD2\xD3"
        "2>",
        "<\xD2",
        "\xB1",
        "\n",
        "\r",
        "\r\n",
        "[TextEnd]",
        "\x85\x40",
        "\x87\x90",
        "\x82",
    };
    // Counts on the last three pieces being the ones that keep a file off the byte path. A new
    // ordinary piece has to go before them, or it is drawn from the wrong range.
    const qsizetype decodable = pieces.size() - 3;
    // The fixed seed gives the same files on each run, so a failure can be repeated.
    QRandomGenerator random(2);
    // Joins none to three pieces. As some pieces hold line ends, one such text can become several
    // lines of the file.
    const auto line = [&] {
        QByteArray text;
        for (int n = random.bounded(4); n > 0; --n) text += pieces[random.bounded(decodable)];
        return text;
    };
    // Shared by all rounds, like the folders of the table test.
    const Folders folders;
    int fromBytes = 0;
    for (int round = 0; round < 400; ++round) {
        QList<QByteArray> lines;
        // Draws 0 to 29 lines.
        for (int n = random.bounded(30); n > 0; --n) lines.append(line());
        // Four out of five files with more than twelve lines get the header at index 12, and the
        // others go through without it. A CR LF piece in an earlier line still moves the header
        // further down.
        if (lines.size() > 12 && random.bounded(5) != 0) lines[12] = kHeader;
        // About one file in six has LF line ends instead of CR LF.
        QByteArray file = File(lines, random.bounded(6) == 0 ? "\n" : "\r\n");
        // Now and then a piece that does not decode.
        if (random.bounded(8) == 0)
            file.insert(random.bounded(file.size() + 1),
                        pieces[random.bounded(decodable, pieces.size())]);
        // Happens when no line was drawn and no piece was inserted, since a single line already
        // brings its line end.
        if (file.isEmpty()) continue;
        // Counts the files that can take the byte path, for the check after the loop.
        if (platform::text::KeepsCp932Bytes(file)) ++fromBytes;
        // The pieces hold control and non-ASCII bytes, so a failing file is shown as hex.
        SCOPED_TRACE(file.toHex(' ').toStdString());
        const BothLines both = ExportBothWays(folders, file);
        EXPECT_EQ(both.fromBytes, both.fromText);
        EXPECT_EQ(both.fileAfterBytes, both.fileAfterText);
    }
    // Guards the test itself. About one file in eight gets a piece that does not decode, which
    // leaves some 350 of 400 before the empty ones are skipped. A much lower count would mean that
    // the byte path is hardly tested any more.
    EXPECT_GT(fromBytes, 250);
}
