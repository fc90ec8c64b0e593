#include "addressbook/window/AddressBook.h"

#include <QCheckBox>

#include "addressbook/printing/SettingsPage.h"

namespace addressbook::window {
namespace {

// The settings page exists before the field names fill its print-item box.
printing::SettingsPage* CreateSettingsPage(Form1& form, printing::SettingsHost& host,
                                           platform::dialogs::Dialogs& dialogs,
                                           platform::system::SystemShell& shell) {
    form.PictureLPO = new printing::SettingsPage(host, dialogs, shell, &form);
    form.PictureLPO->setObjectName(QStringLiteral("PictureLPO"));
    form.PictureLPO->hide();
    form.createHighlightShape(2, form.PictureLPO);
    return form.PictureLPO;
}

}  // namespace

AddressBook::AddressBook(platform::dialogs::Dialogs& dialogs, platform::system::SystemShell& shell,
                         const QStringList& arguments, const QString& lockFilePath)
    : context_{dialogs, shell, arguments, lockFilePath, {}, {}, {}},
      list_(form_, context_),
      editing_(form_, context_, list_),
      selection_(form_, context_, list_, editing_),
      groupNames_(form_, context_),
      settingsHost_(form_, context_),
      settingsPage_(CreateSettingsPage(form_, settingsHost_, dialogs, shell)),
      dataFieldNames_(form_, dialogs),
      lifecycle_(form_, context_, groupNames_, settingsHost_, dataFieldNames_),
      toolbar_(form_, shell, list_, editing_) {
    const printing::SettingsPage* page = settingsPage_;
    editing_.setAutoSaveOffSource([page] { return page->CheckAutoSave->isChecked(); });
}

}  // namespace addressbook::window
