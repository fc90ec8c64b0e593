/*
 * Checks reading, importing and exporting vCards, with python3-vobject as a second opinion on what
 * a card says. The reader tests bring both parsers' results into the same JSON form and compare
 * them. The import tests queue the dialog answers, drop a card file on the form and then look at
 * the record files, pictures and messages it left. The export tests go round in a circle: group 0
 * is filled and exported, the file is read by the independent parser, and importing it into
 * another group must give the same records. The names of the data fields have to be written before
 * the form is started, because the choice of the reading field depends on them.
 */
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>

#include "converter/ActionIcon.h"
#include "converter/VCard.h"
#include "platform/pictures/PictureFile.h"
#include "store/PicturePath.h"
#include "store/RecordFile.h"
#include "tests/converter/ConverterFixture.h"

using namespace convertertest;
using converter::ReadVCards;
using converter::VCard;
using converter::VCardProperty;
using platform::dialogs::Answer;
using store::Record;

namespace {

// Ends in a slash, so CardFile only has to append the file name.
const QString kCardFolder = QStringLiteral(CONVERTER_TEST_SOURCE_DIR "/vcards/");

QString CardFile(const QString& name) { return kCardFolder + name; }

// A file that cannot be opened gives the same empty result as an empty one, so a test that
// compares such bytes needs another check that there was content.
QByteArray FileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The cards of a file as the independent parser (python3-vobject) reads them.
QJsonArray IndependentReading(const QString& path) {
    // Runs the script and waits for it. Failures are recorded without stopping the caller, which
    // then gets an empty array; the callers therefore check the number of cards themselves.
    QProcess python;
    python.start(QStringLiteral(SYSTEM_PYTHON3),
                 {QStringLiteral(CONVERTER_TEST_SOURCE_DIR "/vcard_fields.py"), path});
    // Also false when the interpreter could not be started at all, not just after the 60 seconds.
    EXPECT_TRUE(python.waitForFinished(60000));
    EXPECT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
    // Output that is not a JSON array ends up as an empty array here.
    return QJsonDocument::fromJson(python.readAllStandardOutput()).array();
}

// Gives the values in the order of the card and an empty list when the property is missing, so
// that value(0) on the result is then an empty string. The name has to match in case as well.
QStringList ValuesOf(const VCard& card, QStringView name) {
    QStringList values;
    for (const VCardProperty& property : card.properties) {
        if (property.name == name) values.append(property.value());
    }
    return values;
}

// Returns the first match, or null when there is none. The pointer leads into the card's own list
// and is good only while the card lives unchanged.
const VCardProperty* PropertyOf(const VCard& card, QStringView name) {
    for (const VCardProperty& property : card.properties) {
        if (property.name == name) return &property;
    }
    return nullptr;
}

// Line breaks in our values are CR LF, as the escape test below shows for "\n" in a NOTE.
// Comparisons with the other parser are made with LF on both sides.
QString WithLf(QString text) { return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")); }

// The fields the independent parser reports, of a card as our reader reads it.
QJsonObject OurReading(const VCard& card) {
    // The keys and the shape of each value must be those the Python script prints, since the two
    // arrays are compared as a whole.
    QJsonObject entry;
    entry[QStringLiteral("fn")] = ValuesOf(card, u"FN").value(0);
    // Only the first two components, family and given name, are compared. A missing second one
    // becomes an empty string, and a card without N gets no "n" key.
    if (const VCardProperty* name = PropertyOf(card, u"N")) {
        const QStringList parts = name->components();
        entry[QStringLiteral("n")] = QJsonArray{parts.value(0), parts.value(1)};
    }
    // Stays an empty array when the card has neither the phonetic properties nor SOUND. Other
    // places a reading could come from are not looked at here.
    QJsonArray reading;
    const QString family = ValuesOf(card, u"X-PHONETIC-LAST-NAME").value(0);
    const QString given = ValuesOf(card, u"X-PHONETIC-FIRST-NAME").value(0);
    // One of the two is enough, the other is then an empty string. SOUND counts only when both are
    // empty.
    if (!family.isEmpty() || !given.isEmpty()) {
        reading = {family, given};
    } else if (const VCardProperty* sound = PropertyOf(card, u"SOUND")) {
        // SOUND is split like N, with the family name's reading first.
        reading = {sound->components().value(0), sound->components().value(1)};
    }
    entry[QStringLiteral("reading")] = reading;
    // All numbers in the order of the card, without their types. The comparison is therefore
    // sensitive to order.
    entry[QStringLiteral("tel")] = QJsonArray::fromStringList(ValuesOf(card, u"TEL"));
    entry[QStringLiteral("email")] = QJsonArray::fromStringList(ValuesOf(card, u"EMAIL"));
    QJsonArray addresses;
    // Each ADR becomes an array of its own, so two addresses cannot run into each other. More than
    // seven components are cut off, fewer are not filled up.
    for (const VCardProperty& property : card.properties) {
        if (property.name == u"ADR")
            addresses.append(QJsonArray::fromStringList(property.components().mid(0, 7)));
    }
    entry[QStringLiteral("adr")] = addresses;
    // Only the first NOTE counts, and a card without one gets an empty string rather than no key.
    entry[QStringLiteral("note")] = WithLf(ValuesOf(card, u"NOTE").value(0));
    return entry;
}

// Keeps the order of the cards in the file, which the comparison relies on.
QJsonArray OurReadingOfFile(const QString& path) {
    QJsonArray cards;
    for (const VCard& card : ReadVCards(FileBytes(path))) cards.append(OurReading(card));
    return cards;
}

// Brings the other parser's notes to the form OurReading uses. A card without a note gets an empty
// one, as it does there.
QJsonArray WithLfNotes(QJsonArray cards) {
    for (qsizetype i = 0; i < cards.size(); ++i) {
        QJsonObject card = cards[i].toObject();
        card[QStringLiteral("note")] = WithLf(card[QStringLiteral("note")].toString());
        // The object taken from the array is a copy, so the changed card has to be put back.
        cards[i] = card;
    }
    return cards;
}

}  // namespace

// The reader gives the same names, readings, phones, mail addresses, addresses and notes as an
// independent parser, for the examples of the two RFCs and for the cards of phones.
TEST(VCardReaderTest, ReadsCardsAsAnIndependentParserDoes) {
    for (const QString& file :
         {QStringLiteral("rfc2426-example.vcf"), QStringLiteral("rfc6350-example.vcf"),
          QStringLiteral("phone-2.1-sjis.vcf"), QStringLiteral("android-3.0.vcf"),
          QStringLiteral("sort-as-4.0.vcf")}) {
        SCOPED_TRACE(file.toStdString());
        const QJsonArray independent = WithLfNotes(IndependentReading(CardFile(file)));
        // If the script failed and our reader found nothing either, two empty arrays would be
        // equal and the test would pass without comparing a card.
        ASSERT_FALSE(independent.isEmpty());
        EXPECT_EQ(OurReadingOfFile(CardFile(file)), independent);
    }
}

// Covers both meanings of the byte 0x5C in one card: second half of a character in ORG, escape
// sign in NOTE.
TEST(VCardReaderTest, UndoesEscapesAndKeepsShiftJisTrailBytesThatLookLikeBackslashes) {
    // "ソ" is 0x83 0x5C in Shift-JIS: its second byte is no escape.
    QByteArray bytes = "BEGIN:VCARD\r\nVERSION:2.1\r\nORG;CHARSET=SHIFT_JIS:";
    // Encodes to 83 5C 3B 95 5C. Were the first 5C taken as an escape of the semicolon after it,
    // ORG would come out as one component instead of two.
    bytes += platform::text::EncodeCp932(u"ソ;表").bytes;
    // In the file the note reads a\,b\;c\nd\\e, which becomes "a,b;c", a CR LF and "d\e".
    bytes += "\r\nNOTE:a\\,b\\;c\\nd\\\\e\r\nEND:VCARD\r\n";
    const QList<VCard> cards = ReadVCards(bytes);
    // Stops the test here, because the lines below index the first card.
    ASSERT_EQ(cards.size(), 1);
    EXPECT_EQ(PropertyOf(cards[0], u"ORG")->components(), (QStringList{"ソ", "表"}));
    EXPECT_EQ(ValuesOf(cards[0], u"NOTE"), QStringList{"a,b;c\r\nd\\e"});
    EXPECT_EQ(cards[0].version, QStringLiteral("2.1"));
}

// Starts the program with one data field named as a reading, so that readings go to data 1 unless
// a test sets up other names.
class VCardImportTest : public ConverterTest {
  protected:
    // The address book named data 1 "ふりがな".
    void SetUp() override {
        // Has to come before start(): the form picks its default reading field from the names it
        // finds then.
        writeDataFieldNames({QStringLiteral("ふりがな")});
        start();
    }

    // The answer is queued first because the question is asked while the file is being dropped.
    // Each import therefore uses up one Yes before any question about same names.
    void importFile(const QString& path) {
        dialogs.answer(Answer::Yes);
        dropFile(form().Image1[3], path);
    }

    // Groups are counted from 0, and the file name is the whole entry name, mark and spaces
    // included.
    QString recordPath(int group, const QString& fileName) const {
        return groupFolder(group) + u'/' + fileName;
    }
};

// Each file imports to the expected record files, byte for byte; properties the record has no
// place for are listed in memo 1 and counted in the result.
TEST_F(VCardImportTest, CardsOfPhonesAndOfTheRfcsImportToTheExpectedRecordFiles) {
    // One card file with the entry names and lines it must give, and the text of the closing
    // message.
    struct Case {
        QString file;
        QList<std::pair<QString, QStringList>> records;
        QString result;
    };
    // The memo holds the card's own note first and then one line for each property without a
    // field. The message counts those lines over all cards of the file: in the RFC 2426 example
    // two for Frank Dawson and one for Tim Howes make the 3 it reports.
    const QList<Case> cases{
        {QStringLiteral("phone-2.1-sjis.vcf"),
         {{QStringLiteral("■  山田　太郎"),
           ImportedLines({"100-0001", "東京都千代田区千代田1-1", "", "", "山田　太郎", "",
                          "03-1111-2222", "090-1111-2222", "taro@example.jp", "", "ﾔﾏﾀﾞ　ﾀﾛｳ"},
                         {"一行目", "二行目", "電話(勤務先): 03-9999-0000", "誕生日: 19800101"})},
          {QStringLiteral("■  佐藤　花子"),
           ImportedLines({"", "", "", "ソフト開発", "佐藤　花子", "", "0120-000-000", "", "", "",
                          "ｻﾄｳ　ﾊﾅｺ"})}},
         QStringLiteral("vCardの連絡先2件のうち2件を登録しました\r\n"
                        "登録先のない項目2件をメモ１に入れました")},
        {QStringLiteral("android-3.0.vcf"),
         {{QStringLiteral("■  鈴木　一郎"),
           ImportedLines({"530-0001", "大阪府大阪市北区梅田3-3", "マンション101",
                          "鈴木商事 営業部 課長", "鈴木　一郎", "", "090-2222-3333", "03-2222-3333",
                          "ichiro@example.com", "https://example.com/", "すずき　いちろう"},
                         {"カンマ, セミコロン; 改行", "次の行",
                          "X-ANDROID-CUSTOM: vnd.android.cursor.item/nickname イチ 1",
                          "住所(勤務先): 〒100-0005 東京都千代田区丸の内2-2 日本"})}},
         QStringLiteral("vCardの連絡先1件のうち1件を登録しました\r\n"
                        "登録先のない項目2件をメモ１に入れました")},
        {QStringLiteral("sort-as-4.0.vcf"),
         {{QStringLiteral("■  田中　花子"),
           ImportedLines({"", "", "", "", "田中　花子", "", "+81-90-4444-5555", "",
                          "hanako@example.org", "", "タナカ　ハナコ"},
                         {"GENDER: F"})}},
         QStringLiteral("vCardの連絡先1件のうち1件を登録しました\r\n"
                        "登録先のない項目1件をメモ１に入れました")},
        {QStringLiteral("rfc2426-example.vcf"),
         {{QStringLiteral("■  Frank Dawson"),
           ImportedLines(
               {"27613-3502", "NC Raleigh 6544 Battleford Drive", "",
                "Lotus Development Corporation", "Frank Dawson", "", "+1-919-676-9515",
                "+1-919-676-9564", "Frank_Dawson@Lotus.com", "http://home.earthlink.net/~fdawson"},
               {"メール: fdawson@earthlink.net", "国: U.S.A."})},
          {QStringLiteral("■  Tim Howes"),
           ImportedLines({"94043", "CA Mountain View 501 E. Middlefield Rd.", "",
                          "Netscape Communications Corp.", "Tim Howes", "", "+1-415-937-3419",
                          "+1-415-528-4164", "howes@netscape.com"},
                         {"国: U.S.A."})}},
         QStringLiteral("vCardの連絡先2件のうち2件を登録しました\r\n"
                        "登録先のない項目3件をメモ１に入れました")},
        {QStringLiteral("rfc6350-example.vcf"),
         {{QStringLiteral("■  Perreault　Simon"),
           ImportedLines({"G1V 2M2", "QC Quebec 2875 Laurier", "Suite D2-630", "Viagenie",
                          "Perreault　Simon", "", "+1-418-656-9254;ext=102", "+1-418-262-6501",
                          "simon.perreault@viagenie.ca", "http://nomis80.org"},
                         {"誕生日: --0203", "記念日: 20090808T1430-0500", "GENDER: M", "LANG: fr",
                          "LANG: en", "GEO(勤務先): geo:46.772673,-71.282945",
                          "KEY(勤務先): http://www.viagenie.ca/simon.perreault/simon.asc",
                          "TZ: -0500", "名前(その他): ing. jr,M.Sc.", "国: Canada"})}},
         QStringLiteral("vCardの連絡先1件のうち1件を登録しました\r\n"
                        "登録先のない項目10件をメモ１に入れました")},
    };
    // Every file goes into a group of its own, so the list of stored files can be compared in full
    // and no name meets an earlier one.
    int group = 0;
    for (const Case& test : cases) {
        SCOPED_TRACE(test.file.toStdString());
        form().ComboG->setCurrentIndex(group);
        // The checks below index the messages from 0, so those of the previous file must be gone.
        dialogs.clear();
        importFile(CardFile(test.file));
        QStringList names;
        for (const auto& [name, lines] : test.records) {
            names.append(name);
            const QByteArray bytes = fileBytes(recordPath(group, name));
            // Compares decoded text first, only to make a failure readable. The comparison of the
            // bytes after it is the strict one.
            EXPECT_EQ(platform::text::DecodeCp932(bytes).toStdString(),
                      platform::text::DecodeCp932(Cp932Lines(lines)).toStdString());
            EXPECT_EQ(bytes, Cp932Lines(lines)) << name.toStdString();
        }
        // Both lists are sorted because the order in which the entries are listed is not what is
        // tested. An extra or missing file still shows.
        std::sort(names.begin(), names.end());
        QStringList stored = recordFiles(group);
        std::sort(stored.begin(), stored.end());
        EXPECT_EQ(stored, names);
        // The question before the import and the result after it. A third message would mean an
        // unexpected question.
        ASSERT_EQ(dialogs.messages().size(), 2);
        EXPECT_EQ(dialogs.messages()[1].text.toStdString(), test.result.toStdString());
        EXPECT_EQ(dialogs.messages()[1].title, QStringLiteral("インポート"));
        ++group;
    }
}

// Follows the embedded photo from the card through cropping and scaling to the stored picture.
TEST_F(VCardImportTest, TheBase64PhotoBecomesTheRecordsSquarePicture) {
    importFile(CardFile(QStringLiteral("android-3.0.vcf")));
    // The card's picture is 40 × 20, red on the left half and blue on the right: its centred
    // square keeps both halves.
    const std::optional<QImage> stored = platform::pictures::ReadStoredPicture(
        store::PicturePath(dataRoot(), 0, QStringLiteral("■  鈴木　一郎")));
    // The picture is used through the optional below, so the test cannot go on without it.
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->size(), QSize(97, 97));
    // The centred 20 × 20 square has its colour change in the middle, which is near x = 48 after
    // scaling to 97. The points at 10 and 86 lie equally far from the edges and well away from the
    // blended middle.
    EXPECT_EQ(stored->pixelColor(10, 48), QColor(Qt::red));
    EXPECT_EQ(stored->pixelColor(86, 48), QColor(Qt::blue));
}

// Imports the same two cards twice, so that both names are taken in the second run.
TEST_F(VCardImportTest, SameNamesAreAskedAsInTheCsvImportWithTheAnswerForAll) {
    importFile(CardFile(QStringLiteral("phone-2.1-sjis.vcf")));
    // Drops the messages of the first import, so that the indexes below belong to the second.
    dialogs.clear();
    dialogs.answer(Answer::Yes);
    // Yes starts the import, and this second answer meets the question about the first name. It
    // holds for the other name too, which is why only two answers are queued.
    dialogs.answer(Answer::NoToAll);
    dropFile(form().Image1[3], CardFile(QStringLiteral("phone-2.1-sjis.vcf")));
    // Start question, one question about a name, and the result. Without the answer for all there
    // would be a fourth.
    ASSERT_EQ(dialogs.messages().size(), 3);
    EXPECT_EQ(dialogs.messages()[1].text,
              QStringLiteral(
                  "山田　太郎 は既に登録されています。\r\n'■  山田　太郎' に上書き保存しますか？"));
    EXPECT_EQ(dialogs.messages()[1].buttons, platform::dialogs::MessageButtons::YesNoToAll);
    // Entries stored under a number count as registered, so the first line still says 2 of 2.
    EXPECT_EQ(dialogs.messages()[2].text,
              QStringLiteral("vCardの連絡先2件のうち2件を登録しました\r\n"
                             "登録先のない項目2件をメモ１に入れました\r\n"
                             "2件は同名の登録があるため番号を付けて登録しました"));
    // The number follows the name after three spaces, and the entries of the first import stay
    // beside the new ones.
    QStringList files = recordFiles(0);
    std::sort(files.begin(), files.end());
    EXPECT_EQ(files, (QStringList{"■  佐藤　花子", "■  佐藤　花子   1", "■  山田　太郎",
                                  "■  山田　太郎   1"}));
}

// The first card has only a phone number and is left out. The second has no personal name either,
// but its organisation serves as the name.
TEST_F(VCardImportTest, ACardWithoutAnyNameIsNotStoredAndCounted) {
    const QString path = temp.file(QStringLiteral("nameless.vcf"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(
        "BEGIN:VCARD\r\nVERSION:3.0\r\nTEL:03-1234-5678\r\nEND:VCARD\r\n"
        "BEGIN:VCARD\r\nVERSION:3.0\r\nORG:株式会社テスト\r\nEND:VCARD\r\n");
    // Closing writes out what is still buffered, so the import finds the whole file.
    file.close();
    importFile(path);
    EXPECT_EQ(recordFiles(0), QStringList{"■  株式会社テスト"});
    // The message counts both cards as found and names the skipped one in a line of its own.
    EXPECT_EQ(dialogs.messages().last().text,
              QStringLiteral("vCardの連絡先2件のうち1件を登録しました\r\n"
                             "1件は名前がないため登録しませんでした"));
}

TEST_F(VCardImportTest, TheReadingFieldDefaultsToTheFuriganaFieldElseMemo1AndIsTheUsersChoice) {
    // Set up with data 1 named "ふりがな".
    EXPECT_EQ(form().ComboReading->currentText(), QStringLiteral("ふりがな"));
    // Ten data fields at indexes 0 to 9, then memo 1 at index 10.
    EXPECT_EQ(form().ComboReading->count(), 11);
    EXPECT_EQ(form().ComboReading->itemText(10), QStringLiteral("メモ１"));

    // The name is written in katakana this time and stands third, so the default must be found by
    // its text and not by its position.
    writeDataFieldNames({"会社", "誕生日", "フリガナ"});
    // Starting again makes the form take up the names just written.
    start();
    EXPECT_EQ(form().ComboReading->currentIndex(), 2);
    EXPECT_EQ(form().ComboReading->itemText(1), QStringLiteral("誕生日"));

    // With no field names there is nothing to match, and the choice falls back to memo 1.
    writeDataFieldNames({});
    start();
    EXPECT_EQ(form().ComboReading->currentText(), QStringLiteral("メモ１"));
    importFile(CardFile(QStringLiteral("sort-as-4.0.vcf")));
    // With memo 1 as the target, the reading becomes a labelled memo line ahead of the properties
    // that have no field.
    EXPECT_EQ(fileBytes(recordPath(0, QStringLiteral("■  田中　花子"))),
              Cp932Lines(ImportedLines(
                  {"", "", "", "", "田中　花子", "", "+81-90-4444-5555", "", "hanako@example.org"},
                  {"読み: タナカ　ハナコ", "GENDER: F"})));

    // The user's choice: data 5.
    form().ComboReading->setCurrentIndex(4);
    // Group 0 already holds this name from the import above. A fresh group avoids the question
    // about it.
    form().ComboG->setCurrentIndex(1);
    importFile(CardFile(QStringLiteral("sort-as-4.0.vcf")));
    // In a data field the reading is stored bare, without the label it gets in the memo.
    EXPECT_EQ(store::ReadRecordFile(recordPath(1, QStringLiteral("■  田中　花子")))
                  .fields[Record::Data1 + 4],
              QStringLiteral("タナカ　ハナコ"));
}

// Builds on the import fixture because the records to export come from card files, and the
// exported files are imported again.
class VCardExportTest : public VCardImportTest {
  protected:
    // Exports group 0 in the type `filter` of the save dialog to `path`.
    void exportTo(const QString& path, int filter) {
        // The order matters: the export page is opened, the answer to the save dialog is queued,
        // and only then is the button clicked that asks for it. The filter counts from 0 in the
        // dialog's list, so 2 is vCard 3.0 and 3 is vCard 2.1.
        click(form().Image1[1]);
        dialogs.chooseFileAndType(path, filter);
        form().CommandOutPut[0]->click();
    }

    // Group 0 with the records of a phone's and of an Android card file, one with a picture,
    // and one record of the address book with every field.
    void fillGroup() {
        // Two cards from this file, one from the next and the record written below make the four
        // cards the export test expects.
        importFile(CardFile(QStringLiteral("phone-2.1-sjis.vcf")));
        importFile(CardFile(QStringLiteral("android-3.0.vcf")));
        Record full;
        // Every field gets a different value, so two fields swapped on the way would be noticed.
        // The fields set afterwards need a certain form or hold characters that a vCard has to
        // escape.
        for (int field = 0; field < Record::kFieldCount; ++field)
            full.fields[field] = QStringLiteral("値%1").arg(field);
        // The full-width space is where the export divides family and given name, which the test
        // checks through N.
        full.fields[Record::Name1] = QStringLiteral("全項目　あり");
        full.fields[Record::Data1] = QStringLiteral("ぜんこうもく　あり");
        full.fields[Record::PostalCode] = QStringLiteral("123-4567");
        // Comma, semicolon and line break all need escaping in a NOTE, and memo 2 adds a backslash
        // at its very end.
        full.fields[Record::Memo1] = QStringLiteral("一行目, カンマ\r\n二行目; セミコロン");
        full.fields[Record::Memo2] = QStringLiteral("メモ2\\");
        ASSERT_TRUE(store::WriteRecordFile(recordPath(0, QStringLiteral("□  全項目　あり")), full,
                                           platform::text::WritePolicy::ChosenByUser())
                        .written);
        // The record was written straight to its file, past the program, so the summary of the
        // groups has to be brought up to date before the export.
        program().groups().RefreshGroupSummary();
        dialogs.clear();
    }
};

TEST_F(VCardExportTest, TheSaveDialogOffersVCardsBesideTheCsvTypes) {
    fillGroup();
    exportTo(QString(), 0);
    // The dialog was opened exactly once, so the list read below belongs to this export.
    ASSERT_EQ(dialogs.fileTypeChoices().size(), 1);
    QStringList types;
    for (const platform::dialogs::FileFilter& filter : dialogs.fileTypeChoices()[0])
        types.append(filter.description + u'|' + filter.patterns);
    // The order is fixed as well, since exportTo picks a type by its position.
    EXPECT_EQ(types, (QStringList{"CSV (Shift-JIS)|*.csv", "CSV UTF-8 (BOM付き)|*.csv",
                                  "vCard 3.0 (UTF-8)|*.vcf",
                                  "vCard 2.1 (Shift-JIS・携帯電話向け)|*.vcf"}));
}

// Both versions, read back by the independent parser, give the names, readings, phones,
// addresses and mail addresses of the records; imported again they give the same record files
// and pictures.
TEST_F(VCardExportTest, ExportedCardsReadBackAndImportToTheSameRecords) {
    fillGroup();
    struct Case {
        int filter;
        QString name;
        QString version;
    };
    // Group 0 stays the source of both exports. Version 3.0 is imported into group 1 and version
    // 2.1 into group 2, so no import meets a name already stored.
    int group = 1;
    for (const Case& test : {Case{2, QStringLiteral("cards30"), QStringLiteral("3.0")},
                             Case{3, QStringLiteral("cards21"), QStringLiteral("2.1")}}) {
        SCOPED_TRACE(test.version.toStdString());
        // The round before leaves its import group selected, so the source has to be chosen again.
        form().ComboG->setCurrentIndex(0);
        dialogs.clear();
        exportTo(temp.file(test.name), test.filter);
        // ".vcf" is added to a name without an extension.
        const QString path = temp.file(test.name + QStringLiteral(".vcf"));
        ASSERT_EQ(dialogs.messageTexts(),
                  QStringList{path + QStringLiteral("\r\nエクスポート完了")});
        const QByteArray bytes = FileBytes(path);
        EXPECT_TRUE(bytes.contains("VERSION:" + test.version.toLatin1()));
        if (test.version == u"2.1") {
            // Only ASCII: the Shift-JIS text is quoted-printable.
            EXPECT_TRUE(std::all_of(bytes.begin(), bytes.end(), [](char c) { return c > 0; }));
            // The 2.1 file carries the reading in this form of SOUND, the property OurReading
            // falls back to as well.
            EXPECT_TRUE(
                bytes.contains("SOUND;X-IRMC-N;CHARSET=SHIFT_JIS;ENCODING=QUOTED-PRINTABLE:"));
        }

        const QJsonArray cards = IndependentReading(path);
        // The records of group 0, with none left out and none doubled.
        ASSERT_EQ(cards.size(), 4);
        // Looked up by full name, so the order of the cards in the file does not matter. A missing
        // name gives an empty object, and the checks on it fail without a crash.
        QMap<QString, QJsonObject> byName;
        for (const QJsonValue& card : cards)
            byName[card[QStringLiteral("fn")].toString()] = card.toObject();
        const QJsonObject suzuki = byName.value(QStringLiteral("鈴木　一郎"));
        EXPECT_EQ(suzuki[QStringLiteral("n")], (QJsonArray{"鈴木", "一郎"}));
        EXPECT_EQ(suzuki[QStringLiteral("reading")], (QJsonArray{"すずき", "いちろう"}));
        EXPECT_EQ(suzuki[QStringLiteral("tel")], (QJsonArray{"090-2222-3333", "03-2222-3333"}));
        EXPECT_EQ(suzuki[QStringLiteral("email")], QJsonArray{"ichiro@example.com"});
        // A record keeps region, city and street as one text, so the export cannot divide them
        // again: the whole address is the street component, the second address line the extended
        // one, and the postal code stands at index 5.
        EXPECT_EQ(suzuki[QStringLiteral("adr")],
                  (QJsonArray{QJsonArray{"", "マンション101", "大阪府大阪市北区梅田3-3", "", "",
                                         "530-0001", ""}}));
        const QJsonObject yamada = byName.value(QStringLiteral("山田　太郎"));
        EXPECT_EQ(yamada[QStringLiteral("reading")], (QJsonArray{"ﾔﾏﾀﾞ", "ﾀﾛｳ"}));
        const QJsonObject full = byName.value(QStringLiteral("全項目　あり"));
        EXPECT_EQ(full[QStringLiteral("n")], (QJsonArray{"全項目", "あり"}));
        // A vCard has one note for both memos: memo 2 follows memo 1 after a marker line, which
        // lets the import separate them again.
        EXPECT_EQ(WithLf(full[QStringLiteral("note")].toString()),
                  QStringLiteral("一行目, カンマ\n二行目; セミコロン\n<ﾒﾓ2>\nメモ2\\"));

        // Here the circle closes: the file just checked is imported into an empty group and
        // compared with group 0.
        dialogs.clear();
        form().ComboG->setCurrentIndex(group);
        importFile(path);
        QStringList files = recordFiles(group);
        std::sort(files.begin(), files.end());
        EXPECT_EQ(files, (QStringList{"■  佐藤　花子", "■  全項目　あり", "■  山田　太郎",
                                      "■  鈴木　一郎"}));
        // These three came from an import in the first place, so a second pass must reproduce
        // their files exactly.
        for (const QString& file :
             {QStringLiteral("■  佐藤　花子"), QStringLiteral("■  山田　太郎"),
              QStringLiteral("■  鈴木　一郎")})
            EXPECT_EQ(fileBytes(recordPath(group, file)), fileBytes(recordPath(0, file)))
                << file.toStdString();
        // The record of the address book comes back with every field, memo 2 included.
        Record expected = store::ReadRecordFile(recordPath(0, QStringLiteral("□  全項目　あり")));
        EXPECT_EQ(store::ReadRecordFile(recordPath(group, QStringLiteral("■  全項目　あり"))),
                  expected);
        // Bytes and not pixels are compared, so exporting and importing must leave the stored
        // picture file exactly as it was.
        EXPECT_EQ(fileBytes(store::PicturePath(dataRoot(), group, QStringLiteral("■  鈴木　一郎"))),
                  fileBytes(store::PicturePath(dataRoot(), 0, QStringLiteral("■  鈴木　一郎"))));
        ++group;
    }
}
