#pragma once

#include <QPointF>

#include <functional>

#include "addressbook/printing/AddressBlock.h"
#include "addressbook/printing/LabelBatch.h"
#include "addressbook/printing/PrintJob.h"
#include "addressbook/printing/PrintRecordSource.h"
#include "addressbook/printing/PrintSettings.h"
#include "addressbook/window/PrintJobs.h"

namespace addressbook::printing {

using window::SheetPosition;

// The address block begins this many millimetres inside the label's top left corner.
inline constexpr double kLabelTextInset = 5;

// The top left corner of the label in `row` and `column` (from 1) of the settings' sheet, in
// millimetres from the printable area's corner.
QPointF LabelCorner(const PrintSettings& settings, int row, int column);

// Prints address labels on a sheet of labels: for the record on screen, at the position the
// user gives (0 fills the sheet), otherwise the labels of every checked record, as many as the
// batch's copies, from the batch's start position on.
class PrintLabelSheet {
  public:
    PrintLabelSheet(const PrintServices& services, const PrintSettings& settings,
                    PrintRecordSource& records, SheetPosition& position,
                    LabelBatchQuestion& batchQuestion);

    void run();

    // Draws one label of the record at the sheet position; with `advance` the position first
    // moves to the next label, on a new page when the sheet is full.
    void DrawLabel(platform::printing::PageSurface& surface, const store::Record& record,
                   bool advance);

  private:
    void drawShownRecord(platform::printing::PageSurface& surface, int position);
    void drawCheckedRecords(platform::printing::PageSurface& surface, const LabelBatch& batch);
    void setUp(platform::printing::PageSurface& surface) const;
    // Draws `draw` for the print preview: every sheet also shows its labels' places.
    void drawPreview(const std::function<void()>& draw);
    void drawSheetGuide(platform::printing::PageSurface& surface) const;
    int labelsPerSheet() const;

    PrintServices services_;
    PrintSettings settings_;
    PrintRecordSource& records_;
    SheetPosition& position_;
    LabelBatchQuestion& batchQuestion_;
    bool sheetGuide_ = false;
};

}  // namespace addressbook::printing
