#pragma once

#include <gtest/gtest.h>

#include <QList>

#include <array>

#include "addressbook/printing/LabelBatch.h"
#include "addressbook/printing/PrintJob.h"
#include "addressbook/printing/PrintRecordSource.h"
#include "addressbook/printing/PrintSettings.h"
#include "tests/support/RecordingPageSurface.h"
#include "tests/support/ScriptedDialogs.h"

namespace testsupport {

// The main window's lists as the print jobs see them.
class FakePrintRecords : public addressbook::printing::PrintRecordSource {
  public:
    struct Entry {
        bool checked;
        store::Record record;
    };

    addressbook::window::PrintSelection selection =
        addressbook::window::PrintSelection::ShownRecord;
    store::Record shown;
    QList<Entry> recordList;
    QList<Entry> sortedList;
    bool sortedListShown = false;
    QString group = QStringLiteral("得意先");
    int refreshes = 0;

    addressbook::window::PrintSelection printSelection() const override { return selection; }
    store::Record shownRecord() const override { return shown; }
    void refreshRecordList() override { ++refreshes; }
    int checkedRecordCount() override;
    QString groupName() const override { return group; }
    void forEachCheckedRecord(addressbook::printing::PrintList list,
                              const std::function<void(const store::Record&)>& print) override;
};

// A printer dialog that goes on or cancels as the test says.
class FakePrinterDialog : public addressbook::printing::PrinterDialog {
  public:
    bool goOn = true;
    int shown = 0;
    // When set, every showing draws the job's preview on it.
    platform::printing::PageSurface* preview = nullptr;
    bool ShowPrinterDialog(const addressbook::printing::PrintRendering& rendering) override {
        ++shown;
        if (preview) rendering(*preview);
        return goOn;
    }
};

// A batch question answered as the test says.
class FakeLabelBatchQuestion : public addressbook::printing::LabelBatchQuestion {
  public:
    // Nothing cancels.
    std::optional<addressbook::printing::LabelBatch> answer = addressbook::printing::LabelBatch{};
    // Columns, rows and records of each question.
    QList<std::array<int, 3>> asked;
    std::optional<addressbook::printing::LabelBatch> askLabelBatch(int columns, int rows,
                                                                   int records) override {
        asked.append({columns, rows, records});
        return answer;
    }
};

store::Record MakeRecord(const QString& name1, const QString& name2 = {});

// The jobs' services over a recording surface, scripted dialogs and the system's fonts.
class PrintJobTest : public ::testing::Test {
  protected:
    PrintJobTest();

    RecordingPageSurface surface;
    platform::printing::FontTextMeasurer measurer;
    ScriptedDialogs dialogs;
    FakePrinterDialog printerDialog;
    FakeLabelBatchQuestion batchQuestion;
    FakePrintRecords records;
    addressbook::printing::PrintSettings settings;
    addressbook::printing::PrintServices services{surface, measurer, dialogs, printerDialog,
                                                  QStringLiteral("ルピナ")};
};

}  // namespace testsupport
