/*
 * Checks that the lists built for printing, sorting and conditions take the data field names they
 * are handed, each list at its own offset.
 */
#include <gtest/gtest.h>

#include "store/FieldNames.h"

using namespace store;

TEST(FieldNames, ListsCarryTheDataNamesAtTheirPositions) {
    QStringList names = DefaultDataFieldNames();
    EXPECT_EQ(names.first(), QStringLiteral("データ 1"));
    EXPECT_EQ(names.last(), QStringLiteral("データ10"));
    // Data name 2 must turn up behind the fixed entries of each list: at 1 + 2 = 3 for printing, 5
    // + 2 = 7 for sorting and 12 + 2 = 14 for conditions.
    names[2] = QStringLiteral("顧客番号");

    const QStringList print = PrintItemEntries(names);
    ASSERT_EQ(print.size(), 13);
    EXPECT_EQ(print[0], QStringLiteral("データ項目を印刷しない"));
    EXPECT_EQ(print[3], QStringLiteral("顧客番号"));
    EXPECT_EQ(print.mid(11), (QStringList{"電話(1)", "電話(2)"}));

    const QStringList sort = SortFieldEntries(names);
    ASSERT_EQ(sort.size(), 15);
    EXPECT_EQ(sort.mid(0, 5), (QStringList{"Index", "郵便番号", "住所", "電話", "メールアドレス"}));
    EXPECT_EQ(sort[7], QStringLiteral("顧客番号"));

    const QStringList condition = ConditionFieldEntries(names);
    ASSERT_EQ(condition.size(), 22);
    EXPECT_EQ(condition[0], QStringLiteral("すべての項目"));
    EXPECT_EQ(condition[11], QStringLiteral("メモ２"));
    EXPECT_EQ(condition[14], QStringLiteral("顧客番号"));
}
