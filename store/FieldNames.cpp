/*
 * Supplies the entries for choosing a record field: default names, the user's names read from the
 * settings file, and three lists that put fixed entries before the ten data names. The list
 * builders take the names as an argument and read no file themselves.
 */
#include "store/FieldNames.h"

#include "platform/text/TextFile.h"
#include "store/DataFolders.h"

namespace store {
namespace {

// A list longer than ten names is cut; a shorter one is not filled up, so entries appended later
// move to lower positions.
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

QStringList StoredDataFieldNames(const QString& workFolder) {
    QStringList names = DefaultDataFieldNames();
    // Asks for 13 + 10 - 1 = 22 lines, the last one that holds a name.
    const std::optional<QStringList> lines = platform::text::ReadFirstCp932Lines(
        WorkFilePath(workFolder, kSettingsFileName), kFirstDataFieldNameLine + kDataFieldCount - 1);
    if (!lines) return names;
    for (int field = 0; field < kDataFieldCount; ++field) {
        const QString stored = lines->value(kFirstDataFieldNameLine - 1 + field);
        if (stored.size() > 1) names[field] = stored.mid(1);
    }
    return names;
}

QStringList PrintItemEntries(const QStringList& dataFieldNames) {
    QStringList entries = WithDataNames({QStringLiteral("データ項目を印刷しない")}, dataFieldNames);
    // With ten data names these two stand at positions 11 and 12.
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
