/*
 * Checks the texts googletest prints for Qt strings, byte arrays, records and dialog messages, so
 * that a failed comparison stays readable.
 */
#include <gtest/gtest.h>

#include "platform/dialogs/Dialogs.h"
#include "store/Record.h"

// A failed comparison shows the values that differ as texts and fields, not as object bytes.

TEST(ValuePrinters, TextsAreQuotedWithLineEndsAndQuotesEscaped) {
    EXPECT_EQ(testing::PrintToString(QStringLiteral("山田 \"様\"\r\n\t")),
              "\"山田 \\\"様\\\"\\r\\n\\t\"");
    EXPECT_EQ(testing::PrintToString(QStringList{"a", "日本"}), "{ \"a\", \"日本\" }");
    // Bytes are shown undecoded: 0x52 and 0x63 are printable and appear as R and c, the others as
    // hex. A CR is therefore \x0D here, but \r in a QString.
    EXPECT_EQ(testing::PrintToString(QByteArray("\x8E\x52\x93\x63 A\r\n", 8)),
              "\"\\x8ER\\x93c A\\x0D\\x0A\"");
}

TEST(ValuePrinters, RecordShowsItsFilledFieldsAndTitles) {
    store::Record record;
    record.fields[store::Record::PostalCode] = QStringLiteral("123-4567");
    record.fields[store::Record::Name1] = QStringLiteral("山田太郎");
    // Empty fields are left out of the output, while an empty title is still shown; title 1 was
    // not set and shows its default.
    record.title2.clear();
    EXPECT_EQ(testing::PrintToString(record),
              "Record{0: \"123-4567\", 4: \"山田太郎\", title1: \"様\", title2: \"\"}");
}

TEST(ValuePrinters, MessageShowsItsTextTitleIconAndButtons) {
    const platform::dialogs::Message message{
        QStringLiteral("削除しますか？"), QStringLiteral("ルピナ"),
        platform::dialogs::MessageIcon::Question, platform::dialogs::MessageButtons::YesNo,
        platform::dialogs::Answer::No};
    EXPECT_EQ(testing::PrintToString(message),
              "Message{text: \"削除しますか？\", title: \"ルピナ\", icon: Question, buttons: "
              "YesNo, default: No}");
}
