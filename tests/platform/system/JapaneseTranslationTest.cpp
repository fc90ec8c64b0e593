/*
 * Checks that once Qt's Japanese translation is installed, a message box shows its standard
 * buttons with Japanese captions, Yes and No keeping Y and N as access keys.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QMessageBox>

#include "platform/system/JapaneseTranslation.h"

namespace {

TEST(JapaneseTranslation, StandardButtonsOfAQuestionBoxReadInJapanese) {
    // Comes before the box is built, so that the button texts are looked up with the translation
    // in place.
    ASSERT_TRUE(platform::system::InstallQtJapaneseTranslation());
    QMessageBox box(QMessageBox::Question, QStringLiteral("ルピナ"),
                    QStringLiteral("削除しますか？"),
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Ok | QMessageBox::Cancel);
    box.show();
    EXPECT_EQ(box.button(QMessageBox::Yes)->text(), QStringLiteral("はい(&Y)"));
    EXPECT_EQ(box.button(QMessageBox::No)->text(), QStringLiteral("いいえ(&N)"));
    EXPECT_EQ(box.button(QMessageBox::Ok)->text(), QStringLiteral("OK"));
    EXPECT_EQ(box.button(QMessageBox::Cancel)->text(), QStringLiteral("キャンセル"));
}

}  // namespace
