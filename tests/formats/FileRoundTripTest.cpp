#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>

#include <functional>
#include <map>
#include <vector>

#include "addressbook/exchange/ExchangeFiles.h"
#include "addressbook/printing/PrinterChoiceFile.h"
#include "platform/text/Cp932.h"
#include "platform/text/TextFile.h"
#include "platform/text/TextLines.h"
#include "store/GroupNames.h"
#include "store/RecordFile.h"
#include "tests/support/TempFolder.h"

// Every file kind the suite writes, as data rows: tests/data/files/<kind>/<row>.in is read (or
// taken as what the program starts from), written again the way the programs write it, and compared
// byte for byte with <row>.out, or with the input itself when a row has no .out file.

using testsupport::TempFolder;

namespace {

QByteArray Cp932Lines(const QStringList& lines) {
    return platform::text::EncodeCp932(platform::text::JoinLinesCrLf(lines)).bytes;
}

QStringList InputLines(const QByteArray& input) {
    return platform::text::SplitLines(platform::text::DecodeCp932(input));
}

// The bytes a program writes for the input of a row; the folder is the row's own.
using Conversion = std::function<QByteArray(const QByteArray& input, const TempFolder& folder)>;

// A record file read and written again.
QByteArray RecordFile(const QByteArray& input, const TempFolder& folder) {
    folder.write(QStringLiteral("in"), input);
    const store::Record record = store::ReadRecordFile(folder.file(QStringLiteral("in")));
    const QString out = folder.file(QStringLiteral("out"));
    const auto policy = platform::text::WritePolicy::InsideFolder(folder.path());
    EXPECT_TRUE(store::WriteRecordFile(out, record, policy).written);
    return folder.read(QStringLiteral("out"));
}

// "addex.ini" loaded by the address book (60 group folders) and saved at its close.
QByteArray GroupNamesFile(const QByteArray& input, const TempFolder& folder) {
    for (int group = 0; group < store::GroupCount(); ++group)
        folder.makeFolder(QStringLiteral("Add_Data/Gro%1").arg(group));
    folder.write(store::kGroupNamesFile, input);
    const QString dataRoot = folder.path() + u'/';
    const store::GroupList list = store::LoadGroupNames(dataRoot);
    EXPECT_TRUE(store::SaveGroupNames(dataRoot, list.names, list.selected));
    return folder.read(store::kGroupNamesFile);
}

// The printer choice file read at start and written when a printer is chosen.
QByteArray PrinterChoiceFile(const QByteArray& input, const TempFolder& folder) {
    folder.write(QStringLiteral("in"), input);
    const QString printer = addressbook::printing::ReadPrinterChoice(folder.file("in"));
    EXPECT_TRUE(addressbook::printing::WritePrinterChoice(folder.file("out"), printer));
    return folder.read(QStringLiteral("out"));
}

// "add5.sys" for the record of the input record file, handed over as the checked records of
// group 12.
QByteArray OutgoingRecordFile(const QByteArray& input, const TempFolder& folder) {
    folder.write(QStringLiteral("in"), input);
    const store::Record record = store::ReadRecordFile(folder.file(QStringLiteral("in")));
    return Cp932Lines(addressbook::exchange::OutgoingRecordLines(
        addressbook::window::PrintSelection::CheckedRecords, 12, record));
}

// "RupinaNList.sys" for the sorted list whose entries are the lines of the input.
QByteArray SortedSelectionFile(const QByteArray& input, const TempFolder&) {
    return Cp932Lines(addressbook::exchange::SortedSelectionLines(InputLines(input)));
}

// "pSelect.sys" for the history entry on the first line of the input.
QByteArray SelectedRecordFile(const QByteArray& input, const TempFolder&) {
    return Cp932Lines(addressbook::exchange::SelectedRecordLines(InputLines(input).value(0)));
}

// "add5r.sys" from a companion, as the record file it becomes (a title the file lacks stays
// the default one).
QByteArray IncomingRecordFile(const QByteArray& input, const TempFolder&) {
    const addressbook::exchange::IncomingRecord incoming =
        addressbook::exchange::ParseIncomingRecord(InputLines(input));
    store::Record record;
    record.fields = incoming.fields;
    record.title1 = incoming.title1.value_or(record.title1);
    record.title2 = incoming.title2.value_or(record.title2);
    return Cp932Lines(store::RecordFileLines(record));
}

const std::map<QString, Conversion>& Conversions() {
    static const std::map<QString, Conversion> conversions{
        {QStringLiteral("record"), RecordFile},
        {QStringLiteral("group-names"), GroupNamesFile},
        {QStringLiteral("printer-choice"), PrinterChoiceFile},
        {QStringLiteral("add5.sys"), OutgoingRecordFile},
        {QStringLiteral("RupinaNList.sys"), SortedSelectionFile},
        {QStringLiteral("pSelect.sys"), SelectedRecordFile},
        {QStringLiteral("add5r.sys"), IncomingRecordFile},
    };
    return conversions;
}

struct Row {
    QString kind;
    QString input;     // the .in file
    QString expected;  // the .out file, or the input
};

void PrintTo(const Row& row, std::ostream* out) { *out << row.input.toStdString(); }

std::vector<Row> Rows() {
    std::vector<Row> rows;
    const QDir data(QStringLiteral(FORMAT_DATA_FOLDER));
    for (const QString& kind : data.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        const QDir folder(data.filePath(kind));
        for (const QFileInfo& input : folder.entryInfoList({"*.in"}, QDir::Files, QDir::Name)) {
            const QString out = folder.filePath(input.completeBaseName() + QStringLiteral(".out"));
            rows.push_back(
                {kind, input.filePath(), QFileInfo::exists(out) ? out : input.filePath()});
        }
    }
    return rows;
}

std::string RowName(const testing::TestParamInfo<Row>& info) {
    QString name = info.param.kind + u'_' + QFileInfo(info.param.input).completeBaseName();
    for (QChar& c : name)
        if (!c.isLetterOrNumber() || c.unicode() > 0x7F) c = u'_';
    return name.toStdString();
}

QByteArray FileBytes(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll();
}

class FileRoundTrip : public testing::TestWithParam<Row> {};

}  // namespace

TEST_P(FileRoundTrip, WritesTheExpectedBytes) {
    const Row& row = GetParam();
    const auto conversion = Conversions().find(row.kind);
    ASSERT_NE(conversion, Conversions().end()) << "no conversion for " << row.kind.toStdString();
    TempFolder folder;
    EXPECT_EQ(conversion->second(FileBytes(row.input), folder), FileBytes(row.expected));
}

INSTANTIATE_TEST_SUITE_P(Files, FileRoundTrip, testing::ValuesIn(Rows()), RowName);

// Every kind has rows and every folder of rows a kind, so that no kind goes untested.
TEST(FileRoundTripRows, CoverEveryKind) {
    QStringList withRows;
    for (const Row& row : Rows())
        if (!withRows.contains(row.kind)) withRows << row.kind;
    QStringList kinds;
    for (const auto& [kind, conversion] : Conversions()) kinds << kind;
    withRows.sort();
    kinds.sort();
    EXPECT_EQ(withRows, kinds);
}
