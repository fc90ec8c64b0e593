#include "converter/CsvLayout.h"

#include "store/RecordFile.h"

namespace converter {
namespace {

// A quoted memo is followed by empty cells up to the width the spreadsheet layout expects.
const QString kCommasAfterQuotedMemo = QStringLiteral(",,,,,,,,,,,,");

QString Quoted(QString text) {
    text.replace(u'"', QStringLiteral("\"\""));
    return u'"' + text + u'"';
}

// A cell holding a double quote, a line break, a comma or a TAB is quoted, so that a
// spreadsheet (and the import, which also takes TABs as separators) reads it as one cell; any
// other cell is written as it is.
QString Cell(const QString& text) {
    for (QChar c : text) {
        if (c == u'"' || c == u'\n' || c == u'\r' || c == u',' || c == u'\t') return Quoted(text);
    }
    return text;
}

QString MemoColumn(const store::Record& record) {
    const QString memo1 = QString(record.fields[store::Record::Memo1]).remove(u'\r');
    const QString memo2 = QString(record.fields[store::Record::Memo2]).remove(u'\r');
    if (!memo2.isEmpty())
        return Quoted(memo1 + u'\n' + store::kMemo2Marker + u'\n' + memo2) + kCommasAfterQuotedMemo;
    if (record.fields[store::Record::Memo1].contains(QStringLiteral("\r\n")))
        return Quoted(memo1) + kCommasAfterQuotedMemo;
    return Cell(record.fields[store::Record::Memo1]);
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
    for (int field = 0; field < store::Record::Memo1; ++field) {
        line += Cell(record.fields[field]);
        line += u',';
    }
    return line + MemoColumn(record);
}

}  // namespace converter
