#include "converter/CsvLayout.h"

#include "store/RecordFile.h"

namespace converter {
namespace {

// A quoted memo is followed by empty cells up to the width the spreadsheet layout expects.
const QString kCommasAfterQuotedMemo = QStringLiteral(",,,,,,,,,,,,");

// Appends the text in double quotes, each of its double quotes doubled.
void AppendQuoted(QString& line, QStringView text) {
    line += u'"';
    for (qsizetype at = 0;;) {
        const qsizetype quote = text.indexOf(u'"', at);
        if (quote < 0) {
            line += text.sliced(at);
            break;
        }
        line += text.sliced(at, quote + 1 - at);
        line += u'"';
        at = quote + 1;
    }
    line += u'"';
}

// A cell holding a double quote, a line break, a comma or a TAB is quoted, so that a
// spreadsheet (and the import, which also takes TABs as separators) reads it as one cell; any
// other cell is written as it is.
void AppendCell(QString& line, const QString& text) {
    for (QChar c : text) {
        if (c == u'"' || c == u'\n' || c == u'\r' || c == u',' || c == u'\t') {
            AppendQuoted(line, text);
            return;
        }
    }
    line += text;
}

void AppendMemoColumn(QString& line, const store::Record& record) {
    const QString& memo1 = record.fields[store::Record::Memo1];
    const QString& memo2 = record.fields[store::Record::Memo2];
    if (!memo2.isEmpty()) {
        AppendQuoted(line, QString(memo1).remove(u'\r') + u'\n' + store::kMemo2Marker + u'\n' +
                               QString(memo2).remove(u'\r'));
        line += kCommasAfterQuotedMemo;
    } else if (memo1.contains(QStringLiteral("\r\n"))) {
        AppendQuoted(line, QString(memo1).remove(u'\r'));
        line += kCommasAfterQuotedMemo;
    } else {
        AppendCell(line, memo1);
    }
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

void AppendDataLine(QString& text, const store::Record& record) {
    for (int field = 0; field < store::Record::Memo1; ++field) {
        AppendCell(text, record.fields[field]);
        text += u',';
    }
    AppendMemoColumn(text, record);
}

}  // namespace converter
