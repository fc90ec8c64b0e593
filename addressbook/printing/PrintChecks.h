#pragma once

#include "addressbook/printing/PrintJob.h"
#include "addressbook/printing/PrintSettings.h"

namespace addressbook::printing {

// The most labels across and down that a sheet of labels has.
inline constexpr int kMaxLabelColumns = 10;
inline constexpr int kMaxLabelRows = 50;

// What a job checks before it shows any dialog; each says why when it refuses.

// A job of the checked records needs one checked record at least.
bool HasCheckedRecords(const PrintServices& services, int checkedRecords);

// The label sheet needs a count across and down that a sheet of labels has.
bool HasLabelSheetLayout(const PrintServices& services, const PrintSettings& settings);

// A label sheet whose outer labels' printed part reaches past the printable area of the printer
// chosen for the job prints them cut: the user is told by how much and prints only when agreeing.
bool LabelSheetFitsOrIsAccepted(const PrintServices& services, const PrintSettings& settings);

}  // namespace addressbook::printing
