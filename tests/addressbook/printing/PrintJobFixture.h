#pragma once

#include <gtest/gtest.h>

#include <QList>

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

    QString selection = QStringLiteral("0");
    store::Record shown;
    QList<Entry> recordList;
    QList<Entry> sortedList;
    bool sortedListShown = false;
    QString group = QStringLiteral("得意先");
    int refreshes = 0;

    QString printSelection() const override { return selection; }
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
    bool ShowPrinterDialog(const addressbook::printing::PrintRendering&) override {
        ++shown;
        return goOn;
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
    FakePrintRecords records;
    addressbook::printing::PrintSettings settings;
    addressbook::printing::PrintServices services{surface, measurer, dialogs, printerDialog,
                                                  QStringLiteral("ルピナ")};
};

}  // namespace testsupport
