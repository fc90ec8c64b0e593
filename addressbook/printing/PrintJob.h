#pragma once

#include <QString>

#include <functional>

#include "platform/dialogs/Dialogs.h"
#include "platform/printing/PageSurface.h"
#include "platform/printing/TextMeasurer.h"

namespace addressbook::printing {

// Draws a whole job on a surface: the job's pages and its end.
using PrintRendering = std::function<void(platform::printing::PageSurface&)>;

// The printer dialog every job shows before it prints.
class PrinterDialog {
  public:
    virtual ~PrinterDialog() = default;
    // Shows the dialog modally; false when the job is cancelled. `preview` draws the job for the
    // dialog's print preview. On return the current printer and the surface's output are the
    // ones chosen.
    virtual bool ShowPrinterDialog(const PrintRendering& preview) = 0;
};

// What every print job works with.
struct PrintServices {
    platform::printing::PageSurface& surface;
    const platform::printing::TextMeasurer& measurer;
    platform::dialogs::Dialogs& dialogs;
    PrinterDialog& printerDialog;
    // Title of the jobs' messages.
    QString windowCaption;
};

}  // namespace addressbook::printing
