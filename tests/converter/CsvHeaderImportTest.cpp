/*
 * Drops contact lists with the column headers of Google Contacts and Outlook on the import icon
 * and compares the stored record byte by byte. A test hands the file's bytes to importBytes, which
 * writes them to a temporary file, queues the Yes to the start question and drops the file; record
 * then reads the result from group 0. The first two tests also check the result message, which
 * lists the columns that went to each field.
 */
#include <QFile>

#include "converter/ActionIcon.h"
#include "tests/converter/ConverterFixture.h"

using namespace convertertest;
using platform::dialogs::Answer;

// Files of contacts programs import by the names of their columns; the converter's own files
// and files without a header keep the columns by position (CsvImportTest).
class CsvHeaderImportTest : public ConverterTest {
  protected:
    // The address book named data 1 "ふりがな".
    void SetUp() override {
        // Written before start(), so that the program comes up with the name; the phonetic columns
        // are expected in this field, and the result message calls it by that name.
        writeDataFieldNames({QStringLiteral("ふりがな")});
        start();
    }

    // The answer is queued before the drop because the question comes up during it. A failed
    // ASSERT_TRUE leaves this helper but not the test that called it.
    void importBytes(const QByteArray& bytes) {
        const QString path = temp.file(QStringLiteral("contacts.csv"));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        file.close();
        dialogs.answer(Answer::Yes);
        dropFile(form().Image1[3], path);
    }
    QByteArray record(const QString& fileName) const {
        return fileBytes(groupFolder(0) + u'/' + fileName);
    }
};

TEST_F(CsvHeaderImportTest, AGoogleContactsFileImportsByItsColumnNames) {
    // The second data row has 20 empty cells before its phone number, so it has no name and is the
    // one failure in the message.
    importBytes(QStringLiteral(
                    "First Name,Middle Name,Last Name,Phonetic First Name,Phonetic Middle Name,"
                    "Phonetic Last Name,Name Prefix,Name Suffix,Nickname,File As,"
                    "Organization Name,Organization Title,Organization Department,Birthday,Notes,"
                    "Photo,Labels,E-mail 1 - Label,E-mail 1 - Value,Phone 1 - Label,"
                    "Phone 1 - Value,Phone 2 - Label,Phone 2 - Value,Address 1 - Label,"
                    "Address 1 - Formatted,Address 1 - Street,Address 1 - City,Address 1 - PO Box,"
                    "Address 1 - Region,Address 1 - Postal Code,Address 1 - Country,"
                    "Address 1 - Extended Address,Website 1 - Label,Website 1 - Value\r\n"
                    "太郎,,山田,たろう,,やまだ,,,,,山田商店,店主,,1980-01-01,\"常連\r\n二行目\",,"
                    "* myContacts,Home,taro@example.jp,Mobile,090-1111-2222,Home,03-1111-2222,"
                    "Home,\"東京都千代田区千代田1-1\",千代田1-1,千代田区,,東京都,1000001,日本,,"
                    "Profile,https://example.jp/\r\n"
                    ",,,,,,,,,,,,,,,,,,,,03-0000-0000\r\n")
                    .toUtf8());
    EXPECT_EQ(recordFiles(0), QStringList{"■  山田　太郎"});
    // 1000001 gains its hyphen, the formatted address is taken without joining street, city and
    // region to it, and the family name comes first. Notes open the memo, and filled columns
    // without a field follow as labelled lines; empty ones such as Nickname leave no line.
    EXPECT_EQ(record(QStringLiteral("■  山田　太郎")),
              Cp932Lines(ImportedLines(
                  {"100-0001", "東京都千代田区千代田1-1", "", "山田商店 店主", "山田　太郎", "",
                   "090-1111-2222", "03-1111-2222", "taro@example.jp", "https://example.jp/",
                   "やまだ　たろう"},
                  {"常連", "二行目", "Birthday: 1980-01-01", "Labels: * myContacts", "国: 日本"})));
    ASSERT_EQ(dialogs.messages().size(), 2);
    // Message 0 is the start question. Columns are listed even when their cells are empty, as
    // Photo is, but label columns such as Phone 1 - Label are not named.
    EXPECT_EQ(dialogs.messages()[1].text,
              QStringLiteral(
                  "1件成功　1件失敗しました\r\n"
                  "文字コード：UTF-8のファイルとして読み込みました\r\n"
                  "列の対応: Address 1 - Postal Code→郵便番号、"
                  "Address 1 - Formatted・Address 1 - Street・Address 1 - City・Address 1 - "
                  "Region→住所１、"
                  "Address 1 - PO Box・Address 1 - Extended Address→住所２、"
                  "Organization Name・Organization Title・Organization Department→会社名など、"
                  "First Name・Middle Name・Last Name→氏名１、Phone 1 - Value→電話１、"
                  "Phone 2 - Value→電話２、E-mail 1 - Value→メール、Website 1 - Value→ＵＲＬ、"
                  "Phonetic First Name・Phonetic Middle Name・Phonetic Last Name→ふりがな、"
                  "Name Prefix・Name Suffix・Nickname・File As・Birthday・Notes・Photo・Labels・"
                  "Address 1 - Country→メモ１"));
}

TEST_F(CsvHeaderImportTest, AnOutlookFileWithJapaneseHeadersImportsByItsColumnNames) {
    importBytes(Cp932Lines(
        {QStringLiteral(
             "姓,名,ミドル ネーム,敬称,姓 (ふりがな),名 (ふりがな),会社名,部署,役職,"
             "勤務先番地,勤務先番地 2,勤務先市区町村,勤務先都道府県,勤務先郵便番号,"
             "勤務先国,自宅番地,自宅市区町村,自宅都道府県,自宅郵便番号,会社電話,自宅電話,"
             "携帯電話,勤務先ファックス,電子メール アドレス,電子メールの種類,メモ,"
             "Web ページ,誕生日"),
         QStringLiteral("佐藤,花子,,様,さとう,はなこ,佐藤工業,総務部,部長,丸の内2-2,丸の内ビル3F,"
                        "千代田区,東京都,100-0005,日本,梅田3-3,大阪市北区,大阪府,530-0001,"
                        "03-2222-3333,06-1111-2222,080-1111-2222,03-2222-3334,"
                        "hanako@example.co.jp,SMTP,メモです,https://example.co.jp/,1985/5/5")}));
    // The home address fills the address fields, so the business address goes to the memo as one
    // line. Home and mobile phone take the two phone fields and the other numbers become memo
    // lines.
    EXPECT_EQ(
        record(QStringLiteral("■  佐藤　花子")),
        Cp932Lines(ImportedLines(
            {"530-0001", "大阪府大阪市北区梅田3-3", "", "佐藤工業 総務部 部長", "佐藤　花子", "",
             "06-1111-2222", "080-1111-2222", "hanako@example.co.jp", "https://example.co.jp/",
             "さとう　はなこ"},
            {"メモです", "敬称: 様", "誕生日: 1985/5/5", "電話: 03-2222-3333", "電話: 03-2222-3334",
             "住所: 〒100-0005 東京都千代田区丸の内2-2 丸の内ビル3F 日本"})));
    ASSERT_EQ(dialogs.messages().size(), 2);
    // Both postal code columns are listed for the field although the home one filled it. A code
    // page 932 file gets no line about its encoding.
    EXPECT_EQ(
        dialogs.messages()[1].text,
        QStringLiteral("1件成功　0件失敗しました\r\n"
                       "列の対応: 勤務先郵便番号・自宅郵便番号→郵便番号、"
                       "勤務先番地・勤務先市区町村・勤務先都道府県・自宅番地・自宅市区町村・"
                       "自宅都道府県→住所１、勤務先番地 2→住所２、会社名・部署・役職→会社名など、"
                       "姓・名・ミドル ネーム→氏名１、自宅電話→電話１、携帯電話→電話２、"
                       "電子メール アドレス→メール、Web ページ→ＵＲＬ、"
                       "姓 (ふりがな)・名 (ふりがな)→ふりがな、"
                       "敬称・勤務先国・メモ・誕生日・会社電話・勤務先ファックス→メモ１"));
}

TEST_F(CsvHeaderImportTest, AnOutlookFileInEnglishAndItsNamesInTheOwnLayoutStaySeparate) {
    // Outlook in English: the business address is taken when there is no home address.
    importBytes(Cp932Lines({QStringLiteral("First Name,Last Name,Company,Business Street,"
                                           "Business City,Business State,Business Postal Code,"
                                           "Business Phone,Mobile Phone,E-mail Address"),
                            QStringLiteral("John,Smith,ACME,1 Main St,Springfield,IL,62701,"
                                           "+1-217-555-0100,+1-217-555-0199,john@example.com")}));
    // The address parts are joined from state to street with spaces between them, unlike the
    // Japanese ones. The mobile number takes phone 1 ahead of the business number, although its
    // column comes later.
    EXPECT_EQ(
        record(QStringLiteral("■  Smith　John")),
        Cp932Lines(ImportedLines({"62701", "IL Springfield 1 Main St", "", "ACME", "Smith　John",
                                  "", "+1-217-555-0199", "+1-217-555-0100", "john@example.com"})));
}
