/*
 * Starts the main window's print jobs: each method builds a short-lived job from the current
 * settings and the shared services, then runs it to its end. The printer dialog is made on the
 * first call of services() and handed to every later job, so its choices carry over. The two extra
 * actions, test sheet and position correction, are started by buttons of the settings page.
 */
#include "addressbook/printing/FormPrintJobs.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <QPushButton>

#include "addressbook/printing/FormHosei.h"
#include "addressbook/printing/FormPrt.h"
#include "addressbook/printing/PositionCorrections.h"
#include "addressbook/printing/PrintA4Address.h"
#include "addressbook/printing/PrintDataSheet.h"
#include "addressbook/printing/PrintLabelSheet.h"
#include "addressbook/printing/PrintRecordList.h"
#include "addressbook/printing/PrintTestSheet.h"
#include "addressbook/printing/PrinterChoiceFile.h"
#include "addressbook/printing/SettingsPage.h"
#include "addressbook/window/AddressBook.h"
#include "platform/printing/PrinterPageSurface.h"

namespace addressbook::printing {

namespace {

// Returns the caller's object, or makes one and keeps it in own. The constructor calls this from
// its initializer list, so the owning pointers must stay declared before the references in the
// class; otherwise they would not be constructed yet when this assigns to them.
template <typename Owned, typename Base>
Base& GivenOrOwn(Base* given, std::unique_ptr<Base>& own) {
    if (given) return *given;
    own = std::make_unique<Owned>();
    return *own;
}

}  // namespace

FormPrintJobs::FormPrintJobs(window::AddressBook& window, SettingsPage& settingsPage,
                             PrintDevices devices)
    : window_(window),
      settingsPage_(settingsPage),
      printers_(GivenOrOwn<platform::printing::SystemPrinters>(devices.printers, systemPrinters_)),
      surface_(
          GivenOrOwn<platform::printing::PrinterPageSurface>(devices.surface, printerSurface_)),
      records_(window),
      batchQuestion_(window.context().dialogs, &window.surfaces().windowSurface()),
      sheetSetup_(settingsPage, window.context(), printers_) {
    // Neither connection names a receiver object, so both last as long as the buttons do. This
    // object must still exist whenever one of them is clicked.
    QObject::connect(settingsPage.CommandTestPrint, &QPushButton::clicked,
                     [this] { PrintTestSheet(); });
    QObject::connect(settingsPage.CommandHosei, &QPushButton::clicked,
                     [this] { CorrectPosition(); });
}

// Defined here because the header only forward-declares FormPrt, and destroying the unique_ptr
// needs the complete type.
FormPrintJobs::~FormPrintJobs() = default;

PrintServices FormPrintJobs::services() {
    window::AppContext& context = window_.context();
    if (!printerDialog_) {
        // The choice file lies in the work folder, which start-up fixes.
        const QString executable = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
        // The dialog keeps references to the printers and the surface and copies of both paths, so
        // it must not outlive this object's devices.
        printerDialog_ = std::make_unique<FormPrt>(
            printers_, surface_, context.dialogs,
            PrinterChoiceFilePath(context.workFolder, executable),
            PositionCorrectionsPath(context.workFolder), &window_.surfaces().windowSurface());
    }
    return {surface_, measurer_, context.dialogs, *printerDialog_, window::kMainCaption};
}

void FormPrintJobs::PrintLabelSheet() {
    // The namespace is spelled out because inside this method the bare name means the method
    // itself, not the job class.
    printing::PrintLabelSheet(services(), settingsPage_.printSettings(), records_,
                              window_.sheetPosition(), batchQuestion_)
        .run();
}

void FormPrintJobs::PrintA4Address() {
    printing::PrintA4Address(services(), settingsPage_.printSettings(), records_).run();
}

void FormPrintJobs::PrintDataSheet() {
    printing::PrintDataSheet(services(), settingsPage_.printSettings(), records_).run();
}

void FormPrintJobs::PrintTestSheet() {
    const PrintSettings settings = settingsPage_.printSettings();
    const std::optional<LabelSheet> sheet = sheetSetup_.chosenSheet();
    // The crosses follow the label size of the chosen sheet; with no sheet chosen, the pitches
    // from the settings take its place.
    const QSizeF size = sheet ? QSizeF(sheet->labelWidth, sheet->labelHeight)
                              : QSizeF(settings.pitchAcross, settings.pitchDown);
    printing::PrintTestSheet(services(), settings, size).run();
}

void FormPrintJobs::CorrectPosition() {
    window::AppContext& context = window_.context();
    // This does not go through services(), so correcting a position never loads the printer
    // dialog. Both use the same corrections path, and the dialog reads it again at each showing.
    FormHosei form(printers_, PositionCorrectionsPath(context.workFolder), context.dialogs,
                   &window_.surfaces().windowSurface());
    context.dialogs.runModal(form);
}

void FormPrintJobs::PrintRecordList(window::PrintSelection selection) {
    printing::PrintRecordList(services(), settingsPage_.printSettings(), records_, selection).run();
}

}  // namespace addressbook::printing
