#include "platform/printing/PrinterProperties.h"

#include <windows.h>

// shlobj.h needs the types of windows.h, so it comes after it.
#include <shlobj.h>

namespace platform::printing {

void OpenPrinterProperties(QWidget& owner, const QString& printerName, QPageLayout& layout,
                           platform::dialogs::Dialogs& dialogs) {
    Q_UNUSED(layout);
    Q_UNUSED(dialogs);
    // The shell's own sheet, modal: the call returns when the user closes it.
    SHInvokePrinterCommandW(reinterpret_cast<HWND>(owner.window()->winId()), PRINTACTION_PROPERTIES,
                            reinterpret_cast<const wchar_t*>(printerName.utf16()), nullptr, TRUE);
}

}  // namespace platform::printing
