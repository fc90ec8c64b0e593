/*
 * Connects the settings page's sheet boxes with the sheet list. ChooseSheet() runs the list
 * dialog, stores the picked sheet in the work folder and fills the boxes from it. chosenSheet()
 * later reads that file back and returns the sheet only while the page's counts and pitches still
 * agree with it. showChosenSheet() repeats this test whenever one of those four boxes changes or
 * the page is shown, and sets or clears the name on the page.
 */
#include "addressbook/printing/LabelSheetSetup.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <cmath>

#include "addressbook/printing/FormYoushi.h"
#include "addressbook/printing/PrintLabelSheet.h"
#include "addressbook/printing/SettingsPage.h"
#include "addressbook/window/AppContext.h"
#include "platform/text/Numbers.h"

namespace addressbook::printing {
namespace {

// The boxes carry two decimals, so the tolerance is half of the last one: 16.07 and 16.08 count as
// different, while floating-point noise does not.
bool SameLength(double a, double b) { return std::abs(a - b) < 0.005; }

}  // namespace

// Keeps references to all three arguments, so they must outlive this object. The margin boxes are
// not watched because chosenSheet() does not compare margins.
LabelSheetSetup::LabelSheetSetup(SettingsPage& page, const window::AppContext& context,
                                 platform::printing::PrinterSystem& printers)
    : page_(page), context_(context), printers_(printers) {
    connect(page_.CommandYoushi, &QPushButton::clicked, this, [this] { ChooseSheet(); });
    for (QLineEdit* box :
         {page_.TextLSuu[0], page_.TextLSuu[1], page_.TextLNaga[0], page_.TextLNaga[1]})
        connect(box, &QLineEdit::textChanged, this, [this] { showChosenSheet(); });
    page_.installEventFilter(this);
}

// Returns false so that the page still receives its events.
bool LabelSheetSetup::eventFilter(QObject* watched, QEvent* event) {
    // The boxes may hold the chosen sheet from the start, when no text changes.
    if (watched == &page_ && event->type() == QEvent::Show) showChosenSheet();
    return false;
}

// Margins are left out of the comparison, so they can be adjusted, or belong to another printer,
// without the sheet being lost. The file is read anew on each call, and only its first sheet
// counts.
std::optional<LabelSheet> LabelSheetSetup::chosenSheet() const {
    if (context_.workFolder.isEmpty()) return std::nullopt;
    const QList<LabelSheet> chosen = ReadLabelSheets(ChosenSheetPath(context_.workFolder));
    if (chosen.isEmpty()) return std::nullopt;
    const PrintSettings settings = page_.printSettings();
    // Uses the same conversion that fills the boxes, so its rounding and its substitute for a
    // missing pitch apply on both sides. A single column 210 mm wide with pitch 0 puts "210" in
    // the box and is compared as 210. The empty offset affects only the margins, which are not
    // used.
    const SheetBoxTexts boxes = SheetBoxesFor(chosen.first(), {});
    using platform::text::LeadingNumber;
    if (settings.columns != chosen.first().columns || settings.rows != chosen.first().rows ||
        !SameLength(settings.pitchAcross, LeadingNumber(boxes.pitchAcross)) ||
        !SameLength(settings.pitchDown, LeadingNumber(boxes.pitchDown)))
        return std::nullopt;
    return chosen.first();
}

void LabelSheetSetup::showChosenSheet() {
    const std::optional<LabelSheet> sheet = chosenSheet();
    page_.LabelYoushi->setText(sheet ? QStringLiteral("用紙：%1 %2（%3）")
                                           .arg(sheet->brand, sheet->part, LabelSizeText(*sheet))
                                     : QString());
}

// The printable offset is fetched once, so the note in the dialog, the margins and the closing
// cut-off warning all rest on the same values. An unreadable catalogue or a failed write is
// reported but does not stop the choice.
void LabelSheetSetup::ChooseSheet() {
    const QString printer = printers_.currentPrinterName();
    const platform::printing::PrintableOffset printable = printers_.printableOffset(printer);
    const QString cataloguePath = SheetCataloguePath(context_.shell.programFolder());
    const QList<LabelSheet> catalogue = ReadLabelSheets(cataloguePath);
    if (catalogue.isEmpty())
        context_.dialogs.warn(QStringLiteral("用紙の一覧が読めません：\r\n%1\r\n"
                                             "ユーザー定義の用紙だけを表示します")
                                  .arg(cataloguePath),
                              QStringLiteral("用紙を選ぶ"));
    FormYoushi form(catalogue, UserSheetsPath(context_.workFolder), printer, printable,
                    context_.dialogs, chosenSheet().value_or(LabelSheet{}), &page_);
    if (context_.dialogs.runModal(form) != QDialog::Accepted || !form.chosenSheet()) return;
    const LabelSheet& sheet = *form.chosenSheet();
    const SheetBoxTexts boxes = SheetBoxesFor(sheet, printable);
    // Written before the boxes are filled, because each changed box makes showChosenSheet() read
    // this file again.
    if (!WriteLabelSheets(ChosenSheetPath(context_.workFolder), {sheet}))
        context_.dialogs.warn(QStringLiteral("選んだ用紙を覚えておけませんでした。\r\n"
                                             "テスト印刷ではラベルの枠をピッチの大きさで描きます"),
                              QStringLiteral("用紙を選ぶ"));
    page_.TextLSuu[0]->setText(boxes.columns);
    page_.TextLSuu[1]->setText(boxes.rows);
    page_.TextLNaga[0]->setText(boxes.pitchAcross);
    page_.TextLNaga[1]->setText(boxes.pitchDown);
    page_.TextLIchi[0]->setText(boxes.topMargin);
    page_.TextLIchi[1]->setText(boxes.leftMargin);
    // The boxes send no signal when their texts stay the same, as when the new sheet shares its
    // counts and pitches with the old one; the name still has to change then.
    showChosenSheet();
    // Addresses that would begin in the printer's unprintable border are cut off.
    if (sheet.left + kLabelTextInset < printable.left ||
        sheet.top + kLabelTextInset < printable.top)
        context_.dialogs.warn(
            QStringLiteral("この用紙の端のラベルは、プリンタ「%1」の印刷できる範囲の外から宛名が"
                           "始まるので、宛名の一部が印刷されません")
                .arg(printer),
            QStringLiteral("用紙を選ぶ"));
}

}  // namespace addressbook::printing
