#include "addressbook/program/AddressBookProgram.h"

#include <QCheckBox>

#include "addressbook/exchange/CompanionLaunch.h"

namespace addressbook {

namespace button = window::design::button;

AddressBookProgram::AddressBookProgram(platform::dialogs::Dialogs& dialogs,
                                       platform::system::SystemShell& shell,
                                       const QStringList& arguments, const QString& lockFilePath,
                                       printing::PrintDevices printDevices)
    : window_(dialogs, shell, arguments, lockFilePath),
      settingsHost_(window_.form(), window_.context(), window_.visibleList()),
      settingsPage_(new printing::SettingsPage(window_.form(), settingsHost_, dialogs, shell)),
      checkMarks_(window_.form(), dialogs, window_.recordList(), window_.visibleList(),
                  window_.editing()),
      printJobs_(window_, *settingsPage_, printDevices),
      lifecycle_(window_.form(), window_.context(), window_.groupNames(), window_.dataFieldNames(),
                 *settingsPage_, settingsHost_) {
    window::RecordEditing& editing = window_.editing();
    QObject::connect(settingsPage_->CheckAutoSave, &QCheckBox::toggled,
                     [&editing](bool autoSaveOff) { editing.setAutoSave(!autoSaveOff); });
    printing::SettingsPage* page = settingsPage_;
    QObject::connect(&window_.dataFieldNames(), &window::DataFieldNames::namesChanged, page,
                     &printing::SettingsPage::RebuildPrintItemList);
    addCommands();
}

void AddressBookProgram::addCommands() {
    window::ToolbarCommands& toolbar = window_.toolbar();
    printing::SettingsPage* page = settingsPage_;
    toolbar.setCommand(button::kSettings, [page](Qt::MouseButton) {
        page->show();
        page->raise();
    });
    toolbar.setCommand(button::kSettingsBack, [page](Qt::MouseButton) { page->hide(); });
    window::AppContext& context = window_.context();
    toolbar.setCommand(button::kConverter, [&context](Qt::MouseButton) {
        exchange::LaunchConverter(context.shell, context.dialogs, window::kMainCaption);
    });
}

}  // namespace addressbook
