#pragma once

#include <memory>

#include "addressbook/printing/FormLabelBatch.h"
#include "addressbook/printing/LabelSheetSetup.h"
#include "addressbook/printing/PrintJob.h"
#include "addressbook/printing/WindowPrintRecords.h"
#include "addressbook/window/PrintJobs.h"
#include "platform/printing/PageSurface.h"
#include "platform/printing/PrinterSystem.h"
#include "platform/printing/TextMeasurer.h"

namespace addressbook::window {
class AddressBook;
}

namespace addressbook::printing {

class FormPrt;
class SettingsPage;

// The printers and the page the print jobs draw on. What is left null is the system's: its
// printers, and a page surface on the current printer.
struct PrintDevices {
    platform::printing::PrinterSystem* printers = nullptr;
    platform::printing::PageSurface* surface = nullptr;
};

// The print jobs of the main window: each job reads the settings page and the print selection
// when it starts, walks the window's lists and prints through the one printer dialog of the
// run, which is made and loaded at the first job.
class FormPrintJobs : public window::PrintJobs {
  public:
    FormPrintJobs(window::AddressBook& window, SettingsPage& settingsPage,
                  PrintDevices devices = {});
    ~FormPrintJobs() override;

    void PrintLabelSheet() override;
    void PrintA4Address() override;
    void PrintDataSheet() override;
    void PrintRecordList(window::PrintSelection selection) override;
    // The settings page's test sheet and position correction of the current printer.
    void PrintTestSheet();
    void CorrectPosition();

  private:
    PrintServices services();

    window::AddressBook& window_;
    SettingsPage& settingsPage_;
    std::unique_ptr<platform::printing::PrinterSystem> systemPrinters_;
    std::unique_ptr<platform::printing::PageSurface> printerSurface_;
    platform::printing::PrinterSystem& printers_;
    platform::printing::PageSurface& surface_;
    platform::printing::FontTextMeasurer measurer_;
    WindowPrintRecords records_;
    std::unique_ptr<FormPrt> printerDialog_;
    FormLabelBatchQuestion batchQuestion_;
    LabelSheetSetup sheetSetup_;
};

}  // namespace addressbook::printing
