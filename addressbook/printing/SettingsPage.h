#pragma once

#include <QSize>
#include <QString>
#include <QStringList>
#include <QWidget>

#include "addressbook/printing/PrintSettings.h"
#include "addressbook/printing/SettingsHost.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/system/SystemShell.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace addressbook::window {
class PictureButton;
class WindowSurfaces;
}  // namespace addressbook::window

namespace addressbook::printing {

class SheetDiagram;

// The settings page PictureLPO: a page drawn over the main window with the inner panel
// PictureLPO2, which holds the label-sheet geometry, the printing font and size, the item
// printed on labels, the data-print switches and margins, the auto-save switch, the memo layout
// and the desktop-shortcut toggle. Printing reads the controls when it runs, so there is no
// apply step. The page is built on the main window's surfaces, which own it; its two buttons,
// the converter `CommandOp(3)` and back `CommandOp(4)`, are in the window's command-button
// array.
class SettingsPage : public QWidget {
    Q_OBJECT

  public:
    SettingsPage(window::WindowSurfaces& surfaces, SettingsHost& host,
                 platform::dialogs::Dialogs& dialogs, platform::system::SystemShell& shell);

    // Title bar across the top of the page.
    QLabel* LabelVVer2;
    QWidget* PictureLPO2;
    // Diagram of the top left corner of a label sheet; the six geometry boxes sit on it.
    SheetDiagram* ImageYoushi;
    QLineEdit* TextLSuu[2];   // labels across, labels down
    QLineEdit* TextLNaga[2];  // horizontal pitch, vertical pitch (mm)
    QLineEdit* TextLIchi[4];  // sheet top and left margin, data-print top and left margin (mm)
    QComboBox* ComboFont;
    QComboBox* TextLFS;
    QComboBox* ComboD;
    QCheckBox* CheckDPOp;
    QCheckBox* CheckAutoSave;
    QComboBox* ComboML;
    QPushButton* CheckSC[1];
    // The label sheet: choosing a sheet of the catalogue ("用紙を選ぶ"), the test sheet
    // ("テスト印刷") and the printer's position correction ("位置の補正"); the name of the chosen
    // sheet beside them.
    QPushButton* CommandYoushi;
    QPushButton* CommandTestPrint;
    QPushButton* CommandHosei;
    QLabel* LabelYoushi;

    // The printing values of the page as they stand, read by every print job when it starts.
    PrintSettings printSettings() const;

    // Refills ComboD with no item, data 1 to data 10 and the two phones, keeping the selected
    // position (0 when none was selected).
    void RebuildPrintItemList(const QStringList& dataFieldNames);

    // Fills the font box once at start-up, in sorted order, and shows `shownFont` when listed.
    void FillFontList(const QStringList& families, const QString& shownFont);

    // Places the page's own parts for a window inner size: the title bar takes the width, the
    // inner panel is centred below it, and the back button moves to the right edge when the
    // window is wide enough (`backButtonAtRightEdge`).
    void LayOutPage(QSize innerSize, bool backButtonAtRightEdge);

  private:
    void ShowAutoSaveNotice(bool autoSaveOff);
    void ToggleDesktopShortcut(bool create);

    SettingsHost& host_;
    platform::dialogs::Dialogs& dialogs_;
    platform::system::SystemShell& shell_;
    window::PictureButton* backButton_;
};

}  // namespace addressbook::printing
