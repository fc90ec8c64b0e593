#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QPushButton>
#include <QRadioButton>

#include "converter/ActionIcon.h"
#include "tests/converter/ConverterFixture.h"

// CSV files as data rows: tests/data/csv/<row>.csv is dropped on the import icon of an empty
// group and the group is exported again; the exported file must be <row>.out.csv byte for byte,
// or the input itself when a row has no .out.csv (a file in the converter's own layout).

using namespace convertertest;

namespace {

struct CsvRow {
    QString input;
    QString expected;
};

void PrintTo(const CsvRow& row, std::ostream* out) { *out << row.input.toStdString(); }

std::vector<CsvRow> CsvRows() {
    std::vector<CsvRow> rows;
    const QDir folder(QStringLiteral(CSV_DATA_FOLDER));
    for (const QFileInfo& file : folder.entryInfoList({"*.csv"}, QDir::Files, QDir::Name)) {
        if (file.completeBaseName().endsWith(QStringLiteral(".out"))) continue;
        const QString out = folder.filePath(file.completeBaseName() + QStringLiteral(".out.csv"));
        rows.push_back({file.filePath(), QFileInfo::exists(out) ? out : file.filePath()});
    }
    return rows;
}

std::string CsvRowName(const testing::TestParamInfo<CsvRow>& info) {
    QString name = QFileInfo(info.param.input).completeBaseName();
    for (QChar& c : name)
        if (!c.isLetterOrNumber() || c.unicode() > 0x7F) c = u'_';
    return name.toStdString();
}

class CsvRoundTrip : public ConverterTest, public testing::WithParamInterface<CsvRow> {};

}  // namespace

TEST_P(CsvRoundTrip, ImportedAndExportedGivesTheExpectedFile) {
    start();
    form().ComboG->setCurrentIndex(1);
    dialogs.answer(platform::dialogs::Answer::Yes);
    dropFile(form().Image1[3], GetParam().input);
    ASSERT_FALSE(recordFiles(1).isEmpty()) << messages().join(u'\n').toStdString();

    const QString exported = temp.file(QStringLiteral("exported.csv"));
    click(form().Image1[1]);
    form().OptionOutput[0]->click();
    dialogs.chooseFile(exported);
    form().CommandOutPut[0]->click();
    EXPECT_EQ(fileBytes(exported), fileBytes(GetParam().expected));
}

INSTANTIATE_TEST_SUITE_P(Files, CsvRoundTrip, testing::ValuesIn(CsvRows()), CsvRowName);
