#pragma once

#include <QRect>
#include <QString>

class QLabel;
class QPushButton;
class QRadioButton;
class QWidget;

namespace addressbook::groups {

// Controls of the group panels, named as the design names them and placed in twips.
QLabel* AddCaption(QWidget* panel, int left, int top, int width, const QString& caption);
QRadioButton* AddOption(QWidget* panel, const QString& name, int top, const QString& caption);
QPushButton* AddButton(QWidget* panel, const QString& name, const QRect& twips,
                       const QString& caption);
// Shows a panel over the record list.
void ShowPanel(QWidget* panel);

// The panels' inner width in twips, from the left margin.
inline constexpr int kPanelLeft = 120;
inline constexpr int kPanelInnerWidth = 3000;

}  // namespace addressbook::groups
