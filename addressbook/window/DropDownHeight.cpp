#include "addressbook/window/DropDownHeight.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QProxyStyle>

namespace addressbook::window {
namespace {

// The box's own style, except that its list is a scrolling list rather than a menu.
class ListDropDownStyle : public QProxyStyle {
  public:
    using QProxyStyle::QProxyStyle;

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override {
        if (hint == SH_ComboBox_Popup) return 0;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

}  // namespace

void SetDropDownHeight(QComboBox& box, int height) {
    auto* style = new ListDropDownStyle();
    style->setParent(&box);
    box.setStyle(style);
    const int rowHeight = qMax(1, box.fontMetrics().height() + 4);
    box.setMaxVisibleItems(qMax(1, height / rowHeight));
    // The list's window never grows past the height, whatever its rows measure.
    box.view()->window()->setMaximumHeight(height);
}

}  // namespace addressbook::window
