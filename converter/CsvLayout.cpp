#include "converter/CsvLayout.h"

#include <cstdint>

#include "converter/ExportMarks.h"

namespace converter {
namespace {

// A quoted memo is followed by empty cells up to the width the spreadsheet layout expects.
constexpr const char* kCommasAfterQuotedMemo = ",,,,,,,,,,,,";

// The line is built the same way from UTF-16 text and from code page 932 bytes that pass
// platform::text::KeepsCp932Bytes: it looks only for ASCII characters below 0x40, which such
// bytes never hold inside another character.
template <class Text, class View = typename ExportMarks<Text>::View>
void AppendQuoted(Text& line, View text) {
    line += Ascii<Text>('"');
    for (qsizetype at = 0;;) {
        const qsizetype quote = text.indexOf(Ascii<Text>('"'), at);
        if (quote < 0) {
            line += text.sliced(at);
            break;
        }
        line += text.sliced(at, quote + 1 - at);
        line += Ascii<Text>('"');
        at = quote + 1;
    }
    line += Ascii<Text>('"');
}

// The characters that make a cell quoted: a double quote, a line break, a comma or a TAB, so
// that a spreadsheet (and the import, which also takes TABs as separators) reads it as one cell.
constexpr std::uint64_t kQuotedCharacters =
    1ULL << '"' | 1ULL << '\n' | 1ULL << '\r' | 1ULL << ',' | 1ULL << '\t';

unsigned Code(QChar c) { return c.unicode(); }
unsigned Code(char c) { return static_cast<unsigned char>(c); }

// A cell holding one of those characters is quoted; any other cell is written as it is.
template <class Text>
void AppendCell(Text& line, const Text& text) {
    for (const auto c : text) {
        const unsigned code = Code(c);
        if (code < 64 && (kQuotedCharacters >> code & 1) != 0) {
            AppendQuoted<Text>(line, text);
            return;
        }
    }
    line += text;
}

template <class Text>
Text WithoutCr(Text text) {
    text.removeIf([](auto c) { return c == Ascii<Text>('\r'); });
    return text;
}

template <class Text>
void AppendMemoColumn(Text& line, const Text& memo1, const Text& memo2) {
    if (!memo2.isEmpty()) {
        Text memo = WithoutCr(memo1);
        memo += Ascii<Text>('\n');
        memo += ExportMarks<Text>::memo2();
        memo += Ascii<Text>('\n');
        memo += WithoutCr(memo2);
        AppendQuoted<Text>(line, memo);
        line += Ascii<Text>(kCommasAfterQuotedMemo);
    } else if (IndexOfMark(typename ExportMarks<Text>::View(memo1), Ascii<Text>("\r\n")) >= 0) {
        AppendQuoted<Text>(line, WithoutCr(memo1));
        line += Ascii<Text>(kCommasAfterQuotedMemo);
    } else {
        AppendCell(line, memo1);
    }
}

template <class Text>
void AppendLine(Text& line, const std::array<Text, store::Record::kFieldCount>& fields) {
    for (int field = 0; field < store::Record::Memo1; ++field) {
        AppendCell(line, fields[std::size_t(field)]);
        line += Ascii<Text>(',');
    }
    AppendMemoColumn(line, fields[store::Record::Memo1], fields[store::Record::Memo2]);
}

}  // namespace

const QStringList& ColumnNames() {
    static const QStringList names{
        QStringLiteral("郵便番号"),   QStringLiteral("住所１"),     QStringLiteral("住所２"),
        QStringLiteral("会社名など"), QStringLiteral("氏名１"),     QStringLiteral("氏名２"),
        QStringLiteral("電話１"),     QStringLiteral("電話２"),     QStringLiteral("メール"),
        QStringLiteral("ＵＲＬ"),     QStringLiteral("データ１"),   QStringLiteral("データ２"),
        QStringLiteral("データ３"),   QStringLiteral("データ４"),   QStringLiteral("データ５"),
        QStringLiteral("データ６"),   QStringLiteral("データ７"),   QStringLiteral("データ８"),
        QStringLiteral("データ９"),   QStringLiteral("データ１０"), QStringLiteral("記号"),
        QStringLiteral("メモ")};
    return names;
}

QString HeaderLine() { return ColumnNames().join(u',') + u','; }

QString DataLine(const store::Record& record) {
    QString line;
    AppendDataLine(line, record);
    return line;
}

void AppendDataLine(QString& text, const store::Record& record) { AppendLine(text, record.fields); }

void AppendDataLine(QByteArray& bytes, const RecordBytes& fields) { AppendLine(bytes, fields); }

}  // namespace converter
