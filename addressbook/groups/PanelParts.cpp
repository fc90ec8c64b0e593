/*
 * Creates the controls of the group panels and brings a panel to the front. Each control is a
 * child of the panel it is given, so Qt deletes it together with the panel and callers need not
 * keep the pointer. Positions and sizes come in twips and are converted here.
 */
#include "addressbook/groups/PanelParts.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "platform/widgets/Twips.h"

namespace addressbook::groups {

using platform::widgets::TwipsRect;

QLabel* AddCaption(QWidget* panel, int left, int top, int width, const QString& caption) {
    auto* label = new QLabel(caption, panel);
    label->setGeometry(TwipsRect(left, top, width, 270));
    return label;
}

QRadioButton* AddOption(QWidget* panel, const QString& name, int top, const QString& caption) {
    auto* option = new QRadioButton(caption, panel);
    option->setObjectName(name);
    option->setGeometry(TwipsRect(kPanelLeft, top, kPanelInnerWidth, 300));
    return option;
}

// The QRect only carries four numbers in twips; it is not a pixel rectangle and must not be passed
// to setGeometry directly.
QPushButton* AddButton(QWidget* panel, const QString& name, const QRect& twips,
                       const QString& caption) {
    auto* button = new QPushButton(caption, panel);
    button->setObjectName(name);
    button->setGeometry(TwipsRect(twips.x(), twips.y(), twips.width(), twips.height()));
    return button;
}

void ShowPanel(QWidget* panel) {
    panel->show();
    // Showing a widget does not change its place among its siblings, so it is raised as well.
    panel->raise();
}

}  // namespace addressbook::groups
