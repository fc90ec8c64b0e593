#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "addressbook/exchange/PrintMenu.h"
#include "addressbook/finding/RecordSorter.h"
#include "addressbook/printing/FormPrt.h"
#include "addressbook/window/FileListBox.h"
#include "addressbook/window/Form1.h"
#include "addressbook/window/FormDesign.h"
#include "addressbook/window/PictureButton.h"
#include "converter/ActionIcon.h"
#include "converter/Converter.h"
#include "converter/Form1.h"
#include "platform/system/JapaneseFonts.h"
#include "store/Record.h"
#include "tests/addressbook/support/AddressBookFixture.h"
#include "tests/support/PdfWords.h"
#include "tests/support/UserInput.h"

using addressbook::StartUpResult;
using addressbook::printing::FormPrt;
using platform::dialogs::Answer;
using platform::dialogs::Message;
using store::Record;
using testsupport::AddressBookFixture;
using testsupport::Information;
using testsupport::MouseClick;
namespace button = addressbook::window::design::button;

namespace {

// A person's record: name, reading (data 1), postal code and address.
struct Person {
    QString name, reading, postalCode, address;
};

// Registered in this order; the readings mix the three kinds of kana.
const QList<Person> kPeople = {
    {u"山田太郎"_qs, u"ﾔﾏﾀﾞ"_qs, u"100-0001"_qs, u"東京都千代田区千代田1-1"_qs},
    {u"鈴木一郎"_qs, u"すずき"_qs, u"530-0001"_qs, u"大阪府大阪市北区梅田1-1"_qs},
    {u"佐藤花子"_qs, u"サトウ"_qs, u"060-0001"_qs, u"北海道札幌市中央区北一条西1"_qs},
};

constexpr int kData1Position = 5;  // in the sort panel's field box
constexpr int kTextSort = 1;       // the sort panel's option "文字列"
constexpr int kDataOrListEntry = 19;

// The whole way of a record through the suite, as a person goes it on the real windows of the
// address book and the converter: a record with a Japanese name is registered, found by a
// form of its reading, sorted with the others by reading, printed in a list to a PDF file, and
// exported to a CSV file.
class RecordJourney : public ::testing::Test {
  protected:
    RecordJourney() {
        platform::system::InstallJapaneseFontSubstitutions();
        book.printDevices.surface = nullptr;  // the real page surface: PDF files
    }

    void click(int buttonIndex) { MouseClick(book.form().CommandOp(buttonIndex)); }

    void registerPerson(const Person& person) {
        click(button::kClear);
        book.type(Record::Name1, person.name);
        book.type(Record::Data1, person.reading);
        book.type(Record::PostalCode, person.postalCode);
        book.type(Record::Address1, person.address);
        click(button::kSave);
    }

    AddressBookFixture book;
};

TEST_F(RecordJourney, ARecordIsRegisteredFoundSortedPrintedAndExported) {
    ASSERT_EQ(book.start(), StartUpResult::Running);

    // Registered: each under its checked name, its file in code page 932.
    QList<Message> registered;
    for (const Person& person : kPeople) {
        registerPerson(person);
        registered.append(Information(u"■  "_qs + person.name + u"として登録します"_qs));
    }
    EXPECT_EQ(book.dialogs.messages(), registered);
    EXPECT_EQ(book.listEntries(),
              (QStringList{u"■  佐藤花子"_qs, u"■  山田太郎"_qs, u"■  鈴木一郎"_qs}));
    QFile yamadaFile(book.recordPath(0, u"■  山田太郎"_qs));
    ASSERT_TRUE(yamadaFile.open(QIODevice::ReadOnly));
    QStringList yamadaLines{u"100-0001"_qs, u"東京都千代田区千代田1-1"_qs, {}, {}, u"山田太郎"_qs};
    yamadaLines << QStringList(5) << u"ﾔﾏﾀﾞ"_qs << QString() << u"KumohaneAdd_Data File Ver4.0"_qs
                << QStringList(10) << u"<ﾒﾓ2>"_qs << QString() << u"[TextEnd]"_qs << u"様"_qs
                << u"様"_qs << QStringList(8);
    EXPECT_EQ(yamadaFile.readAll(), testsupport::Cp932Lines(yamadaLines));

    // Found: the katakana keyword finds the reading in half-width katakana.
    book.select(u"■  佐藤花子"_qs);
    book.form().TextKensaku->setText(u"ヤマダ"_qs);
    MouseClick(book.form().CommandOp(button::kSearch));
    EXPECT_EQ(book.listEntries().value(book.form().FileG->selectedIndex()), u"■  山田太郎"_qs);
    EXPECT_EQ(book.field(Record::Name1), u"山田太郎"_qs);
    EXPECT_EQ(book.dialogs.messages().size(), kPeople.size());

    // Sorted by the reading as text: さ, す, や.
    addressbook::finding::RecordSorter& sorter = book.program().sorter();
    click(button::kSort);
    book.form().ComboNarabi->setCurrentIndex(kData1Position);
    sorter.OptionNarabi[kTextSort]->setChecked(true);
    sorter.CommandNarabi[0]->click();
    EXPECT_EQ(book.sortedListEntries(),
              (QStringList{u"■  佐藤花子"_qs, u"■  鈴木一郎"_qs, u"■  山田太郎"_qs}));
    EXPECT_EQ(sorter.LabelNarabi->text(), u"並べ替え：データ 1(文字列)"_qs);

    // Printed: the list of the checked records in the sorted order, into a PDF file.
    const QString pdf = book.temp.file(u"住所録.pdf"_qs);
    click(button::kPrint);
    book.dialogs.answer(Answer::Yes);  // the checked records
    book.dialogs.handleModal([](QDialog& dialog) {
        auto& printer = dynamic_cast<FormPrt&>(dialog);
        printer.ComboPrt->setCurrentIndex(printer.ComboPrt->findText(FormPrt::kPdfEntry));
        printer.CommandPrt[0]->click();
        return dialog.result();
    });
    book.dialogs.chooseFile(pdf);
    MouseClick(book.program().exchange().printMenu().CommandNApp(kDataOrListEntry));
    EXPECT_TRUE(book.dialogs.allAnswersUsed());
    const auto words = testsupport::ReadPdfWords(pdf);
    ASSERT_TRUE(words) << "pdftotext is missing (Debian package poppler-utils)";
    QStringList texts;
    for (const testsupport::PdfWord& word : *words) texts.append(word.text);
    EXPECT_EQ(texts, (QStringList{u"ｸﾞﾙｰﾌﾟ"_qs, u"0"_qs, u"(1)ページ"_qs, u"佐藤花子"_qs, u"様"_qs,
                                  u"〒060-0001"_qs, u"北海道札幌市中央区北一条西1"_qs,
                                  u"鈴木一郎"_qs, u"様"_qs, u"〒530-0001"_qs,
                                  u"大阪府大阪市北区梅田1-1"_qs, u"山田太郎"_qs, u"様"_qs,
                                  u"〒100-0001"_qs, u"東京都千代田区千代田1-1"_qs}));

    // Exported by the converter: the group in file-name order.
    book.close();
    testsupport::ScriptedDialogs converterDialogs;
    converter::Converter towaro(book.shell, converterDialogs, *QGuiApplication::clipboard());
    ASSERT_EQ(towaro.start(), QString());
    const QString csv = book.temp.file(u"住所録.csv"_qs);
    MouseClick(towaro.form().Image1[1]);
    towaro.form().OptionOutput[0]->click();
    converterDialogs.chooseFile(csv);
    towaro.form().CommandOutPut[0]->click();
    EXPECT_EQ(converterDialogs.messageTexts(), QStringList{csv + u"\r\nエクスポート完了"_qs});
    QFile exported(csv);
    ASSERT_TRUE(exported.open(QIODevice::ReadOnly));
    EXPECT_EQ(
        exported.readAll(),
        testsupport::Cp932(
            u"郵便番号,住所１,住所２,会社名など,氏名１,氏名２,電話１,電話２,メール,ＵＲＬ,"
            "データ１,データ２,データ３,データ４,データ５,データ６,データ７,データ８,データ９,"
            "データ１０,記号,メモ,\r\n"
            "060-0001,北海道札幌市中央区北一条西1,,,佐藤花子,,,,,,サトウ,,,,,,,,,,,\r\n"
            "100-0001,東京都千代田区千代田1-1,,,山田太郎,,,,,,ﾔﾏﾀﾞ,,,,,,,,,,,\r\n"
            "530-0001,大阪府大阪市北区梅田1-1,,,鈴木一郎,,,,,,すずき,,,,,,,,,,,\r\n"_qs));
}

}  // namespace
