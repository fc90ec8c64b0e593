#include "addressbook/window/AddressBook.h"

#include <QCheckBox>

#include "addressbook/printing/SettingsPage.h"

namespace addressbook::window {

AddressBook::AddressBook(platform::dialogs::Dialogs& dialogs, platform::system::SystemShell& shell,
                         const QStringList& arguments, const QString& lockFilePath)
    : context_{dialogs, shell, arguments, lockFilePath, {}, {}, {}},
      list_(form_, context_),
      editing_(form_, context_, list_),
      selection_(form_, context_, list_, editing_),
      groupNames_(form_, context_),
      settingsHost_(form_, context_),
      lifecycle_(form_, context_, groupNames_, settingsHost_) {
    form_.PictureLPO = new printing::SettingsPage(settingsHost_, dialogs, shell, &form_);
    form_.PictureLPO->setObjectName(QStringLiteral("PictureLPO"));
    form_.PictureLPO->hide();
    form_.createHighlightShape(2, form_.PictureLPO);
    const printing::SettingsPage* page = form_.PictureLPO;
    editing_.setAutoSaveOffSource([page] { return page->CheckAutoSave->isChecked(); });
}

}  // namespace addressbook::window
