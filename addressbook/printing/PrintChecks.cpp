#include "addressbook/printing/PrintChecks.h"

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

}  // namespace addressbook::printing
