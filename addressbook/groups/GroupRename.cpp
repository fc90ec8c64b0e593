/*
 * Builds the rename panel and gives the current group a new display name. Opening the panel fills
 * both boxes from the group box; the button then converts the typed text, checks that it can be
 * stored, and hands it back to the group box. A refused name leaves the panel open, an accepted
 * one closes it.
 */
#include "addressbook/groups/GroupRename.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "addressbook/groups/PanelParts.h"
#include "addressbook/window/FormDesign.h"
#include "addressbook/window/GroupBox.h"
#include "addressbook/window/SmallPanels.h"
#include "addressbook/window/WindowFront.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/text/Cp932.h"
#include "platform/widgets/Twips.h"
#include "store/RecordName.h"

namespace addressbook::groups {

using platform::widgets::TwipsRect;

GroupRename::GroupRename(window::GroupBox& groups, window::SmallPanels& panels,
                         platform::dialogs::Dialogs& dialogs)
    : groups_(groups), panels_(panels), dialogs_(dialogs) {
    QWidget* panel = panels_.PictureGSubMenu(window::design::panel::kGroupRename);
    AddCaption(panel, kPanelLeft, 840, kPanelInnerWidth, QStringLiteral("現在のグループ名称"));
    LabelGName = new QLabel(panel);
    LabelGName->setObjectName(QStringLiteral("LabelGName"));
    LabelGName->setFrameShape(QFrame::Box);
    LabelGName->setGeometry(TwipsRect(kPanelLeft, 1110, kPanelInnerWidth, 330));
    AddCaption(panel, kPanelLeft, 1560, kPanelInnerWidth, QStringLiteral("変更するグループ名称"));
    TextGName = new QLineEdit(panel);
    TextGName->setObjectName(QStringLiteral("TextGName"));
    TextGName->setGeometry(TwipsRect(kPanelLeft, 1830, kPanelInnerWidth, 330));
    CommandGName = AddButton(panel, QStringLiteral("CommandGName"),
                             QRect(kPanelLeft, 2340, 1200, 400), QStringLiteral("変　更"));
    connect(CommandGName, &QPushButton::clicked, this, &GroupRename::RenameGroup);
}

void GroupRename::OpenRenamePanel() {
    const QString name = groups_.groupName(groups_.currentGroup());
    LabelGName->setText(name);
    TextGName->setText(name);
    TextGName->selectAll();
    ShowPanel(panels_.PictureGSubMenu(window::design::panel::kGroupRename));
    TextGName->setFocus();
}

void GroupRename::RenameGroup() {
    // The converted text goes back into the box first, so that the name checked and stored below
    // is the one the user sees.
    TextGName->setText(store::FullWidthIfNotFileNameSafe(TextGName->text()));
    const QString name = TextGName->text();
    // Stored as "?", such a character would lose the name, and "?" is no character of a name.
    QList<platform::text::UnmappableCharacter> unmappable;
    // Only the list of characters that cannot be stored is wanted here; the converted text itself
    // is dropped.
    platform::text::StorableCp932Text(name, &unmappable);
    if (!unmappable.isEmpty()) {
        QStringList shown;
        for (const platform::text::UnmappableCharacter& character : unmappable) {
            // Built from the whole code point, so that a character beyond U+FFFF, which takes two
            // QChars, is shown as one. A character that occurs several times in the name is listed
            // once.
            const QString text = QString::fromUcs4(&character.character, 1);
            if (!shown.contains(text)) shown.append(text);
        }
        dialogs_.warn(QStringLiteral("次の文字はShift-JISで保存できないため、グループ名に使えま"
                                     "せん。\r\n%1")
                          .arg(shown.join(u' ')),
                      window::kMainCaption);
        // The panel stays open with the refused text, ready to be corrected.
        TextGName->setFocus();
        return;
    }
    const int position = groups_.currentGroup();
    // A negative position means that no group is current: nothing is renamed and the panel just
    // closes.
    if (position >= 0) groups_.renameGroup(position, name);
    panels_.PictureGSubMenu(window::design::panel::kGroupRename)->hide();
}

}  // namespace addressbook::groups
