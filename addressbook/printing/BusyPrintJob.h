#pragma once

#include "addressbook/printing/PrintJob.h"

namespace addressbook::printing {

// Draws a whole job on `surface` with the busy pointer over every window of the program, the
// windows repainted after a page now and then. Nothing else runs meanwhile: what the user does
// (keys, clicks, closing a window) waits until the job has ended, so no second job starts and
// nothing is edited in the middle of one.
void RenderWhileBusy(platform::printing::PageSurface& surface, const PrintRendering& render);

}  // namespace addressbook::printing
