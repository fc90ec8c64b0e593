#pragma once

#include <QObject>

#include <optional>

#include "addressbook/printing/LabelSheets.h"
#include "platform/printing/PrinterSystem.h"

namespace addressbook::window {
struct AppContext;
}

namespace addressbook::printing {

class SettingsPage;

// The settings page's "用紙を選ぶ": a sheet chosen from the catalogue or the user's sheets fills
// the six sheet boxes, its margins converted from the paper's corner to the current printer's
// printable area. The chosen sheet is remembered in the work folder, so that its label size is
// known (the test sheet draws the labels' outlines) while the boxes still hold its layout; its
// name is shown beside the button meanwhile.
class LabelSheetSetup : public QObject {
  public:
    LabelSheetSetup(SettingsPage& page, const window::AppContext& context,
                    platform::printing::PrinterSystem& printers);

    // Opens the sheet list and fills the boxes with the sheet chosen there.
    void ChooseSheet();
    // The sheet last chosen, while the boxes hold its counts and pitches.
    std::optional<LabelSheet> chosenSheet() const;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void showChosenSheet();

    SettingsPage& page_;
    const window::AppContext& context_;
    platform::printing::PrinterSystem& printers_;
};

}  // namespace addressbook::printing
