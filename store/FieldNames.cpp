#include "store/FieldNames.h"

namespace store {
namespace {

QStringList WithDataNames(QStringList entries, const QStringList& dataFieldNames) {
    entries += dataFieldNames.mid(0, kDataFieldCount);
    return entries;
}

}  // namespace

QStringList DefaultDataFieldNames() {
    QStringList names;
    for (int i = 1; i <= kDataFieldCount; ++i)
        names.append(QStringLiteral("データ") + QStringLiteral("%1").arg(i, 2));
    return names;
}

QStringList PrintItemEntries(const QStringList& dataFieldNames) {
    QStringList entries = WithDataNames({QStringLiteral("データ項目を印刷しない")}, dataFieldNames);
    entries << QStringLiteral("電話(1)") << QStringLiteral("電話(2)");
    return entries;
}

QStringList SortFieldEntries(const QStringList& dataFieldNames) {
    return WithDataNames(
        {QStringLiteral("Index"), QStringLiteral("郵便番号"), QStringLiteral("住所"),
         QStringLiteral("電話"), QStringLiteral("メールアドレス")},
        dataFieldNames);
}

QStringList ConditionFieldEntries(const QStringList& dataFieldNames) {
    return WithDataNames(
        {QStringLiteral("すべての項目"), QStringLiteral("Index"), QStringLiteral("郵便番号"),
         QStringLiteral("住所"), QStringLiteral("会社名など"), QStringLiteral("氏名１"),
         QStringLiteral("氏名２"), QStringLiteral("電話"), QStringLiteral("メールアドレス"),
         QStringLiteral("URL"), QStringLiteral("メモ１"), QStringLiteral("メモ２")},
        dataFieldNames);
}

}  // namespace store
