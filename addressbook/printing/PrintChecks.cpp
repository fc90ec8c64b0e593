/*
 * Decides whether a print job may go on, telling the user why when it may not. The first two tests
 * need just the record count or the settings, so a job can run them before its printer dialog. The
 * fit test reads the surface's printable size and belongs after the dialog, once the printer is
 * chosen.
 */
#include "addressbook/printing/PrintChecks.h"

#include "addressbook/printing/PrintLabelSheet.h"

#include <QStringList>

#include <cmath>

namespace addressbook::printing {

bool HasCheckedRecords(const PrintServices& services, int checkedRecords) {
    if (checkedRecords > 0) return true;
    services.dialogs.inform(QStringLiteral("■（チェックON）のデータがないため、印刷できません"),
                            services.windowCaption);
    return false;
}

bool HasLabelSheetLayout(const PrintServices& services, const PrintSettings& settings) {
    if (settings.columns >= 1 && settings.columns <= kMaxLabelColumns && settings.rows >= 1 &&
        settings.rows <= kMaxLabelRows)
        return true;
    services.dialogs.warn(QStringLiteral("ラベルの数は横1～%1個、縦1～%2個で設定して下さい\r\n"
                                         "（今の設定：横%3個、縦%4個）")
                              .arg(kMaxLabelColumns)
                              .arg(kMaxLabelRows)
                              .arg(settings.columns)
                              .arg(settings.rows),
                          services.windowCaption);
    return false;
}

// The overflow is the far edge of the last column or row, less the inset and the printable size. A
// left margin of 5 mm and 3 columns of 70 mm on a printable width of 200 give 5 + 210 - 5 - 200 =
// 10 mm.
bool LabelSheetFitsOrIsAccepted(const PrintServices& services, const PrintSettings& settings) {
    // Labels print their text inside an inset, so a sheet that covers the whole paper (its
    // outer edges in the printer's unprintable border) still prints whole.
    const double across = settings.sheetLeftMargin + settings.columns * settings.pitchAcross -
                          kLabelTextInset - services.surface.printableWidth();
    const double down = settings.sheetTopMargin + settings.rows * settings.pitchDown -
                        kLabelTextInset - services.surface.printableHeight();
    // Tenths of a millimetre, as the sizes are shown; less is no overflow.
    const auto shown = [](double millimetres) { return std::round(millimetres * 10) / 10; };
    QStringList beyond;
    // Rounded before the test: 0.04 mm becomes 0 and passes, while 0.06 becomes 0.1 and is
    // reported. A negative value, room to spare, passes too.
    if (shown(across) > 0) beyond << QStringLiteral("横に%1 mm").arg(shown(across));
    if (shown(down) > 0) beyond << QStringLiteral("縦に%1 mm").arg(shown(down));
    if (beyond.isEmpty()) return true;
    const QString text = QStringLiteral(
                             "ラベル用紙の端のラベルがプリンタの印刷できる範囲から%1はみ出すため、"
                             "欠けて印刷されます。\r\n印刷しますか？")
                             .arg(beyond.join(QStringLiteral("、")));
    // Anything but Yes stops the job.
    return services.dialogs.showMessage(
               {text, services.windowCaption, platform::dialogs::MessageIcon::Exclamation,
                platform::dialogs::MessageButtons::YesNo, platform::dialogs::Answer::No}) ==
           platform::dialogs::Answer::Yes;
}

}  // namespace addressbook::printing
