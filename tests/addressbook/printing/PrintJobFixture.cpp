/*
 * Gives the print jobs a record source made of plain lists, ready-made records and Japanese font
 * substitutions. Jobs walk the checked entries of one of two lists, and the walk also moves the
 * shown record along.
 */
#include "tests/addressbook/printing/PrintJobFixture.h"

#include "platform/system/JapaneseFonts.h"

namespace testsupport {

using addressbook::printing::PrintList;

int FakePrintRecords::checkedRecordCount() {
    // Counting raises the same counter as refreshRecordList, so a test sees a refresh whichever
    // call caused it.
    ++refreshes;
    return int(std::count_if(recordList.begin(), recordList.end(),
                             [](const Entry& entry) { return entry.checked; }));
}

void FakePrintRecords::forEachCheckedRecord(
    PrintList list, const std::function<void(const store::Record&)>& print) {
    // SortedList takes the sorted list in any case; Visible takes it only while sortedListShown is
    // set, and otherwise the record list is walked.
    const bool sorted =
        list == PrintList::SortedList || (list == PrintList::Visible && sortedListShown);
    for (const Entry& entry : sorted ? sortedList : recordList) {
        if (!entry.checked) continue;
        // Set before the callback, so shownRecord already agrees with the record being printed,
        // and the last one stays shown after the walk.
        shown = entry.record;
        print(entry.record);
    }
}

store::Record MakeRecord(const QString& name1, const QString& name2) {
    store::Record record;
    record.fields[store::Record::PostalCode] = QStringLiteral("100-0001");
    record.fields[store::Record::Address1] = QStringLiteral("東京都千代田区千代田1-1");
    record.fields[store::Record::Address2] = QStringLiteral("千代田ビル3階");
    record.fields[store::Record::Company] = QStringLiteral("千代田商事");
    record.fields[store::Record::Name1] = name1;
    record.fields[store::Record::Name2] = name2;
    record.fields[store::Record::Phone1] = QStringLiteral("03-1234-5678");
    record.fields[store::Record::Phone2] = QStringLiteral("090-1111-2222");
    return record;
}

// Runs before the body of each test, so text is measured with the substituted fonts from the
// start.
PrintJobTest::PrintJobTest() { platform::system::InstallJapaneseFontSubstitutions(); }

}  // namespace testsupport
