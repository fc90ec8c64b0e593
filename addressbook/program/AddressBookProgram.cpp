#include "addressbook/program/AddressBookProgram.h"

#include <QCheckBox>
#include <QComboBox>

#include "addressbook/exchange/CompanionLaunch.h"

namespace addressbook {

namespace button = window::design::button;

AddressBookProgram::AddressBookProgram(platform::dialogs::Dialogs& dialogs,
                                       platform::system::SystemShell& shell,
                                       const QStringList& arguments, const QString& lockFilePath)
    : window_(dialogs, shell, arguments, lockFilePath),
      settingsHost_(window_.form(), window_.context(), window_.visibleList()),
      settingsPage_(new printing::SettingsPage(window_.form(), settingsHost_, dialogs, shell)),
      checkMarks_(window_.form(), dialogs, window_.recordList(), window_.visibleList(),
                  window_.editing()),
      recordMail_(window_.form(), window_.context(), window_.recordList()),
      fieldLinks_(window_.form(), shell),
      lifecycle_(window_.form(), window_.context(), window_.groupNames(), window_.dataFieldNames(),
                 *settingsPage_, settingsHost_) {
    window::RecordEditing& editing = window_.editing();
    QObject::connect(settingsPage_->CheckAutoSave, &QCheckBox::toggled,
                     [&editing](bool autoSaveOff) { editing.setAutoSave(!autoSaveOff); });
    printing::SettingsPage* page = settingsPage_;
    QObject::connect(&window_.dataFieldNames(), &window::DataFieldNames::namesChanged, page,
                     &printing::SettingsPage::RebuildPrintItemList);
    addCommands();
    addMailCommands();
    connectLayout();
}

StartUpResult AddressBookProgram::StartUp() {
    const StartUpResult result = lifecycle_.StartUp();
    if (result == StartUpResult::Running) window_.layout().LayoutWindow();
    return result;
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

void AddressBookProgram::addMailCommands() {
    window::ToolbarCommands& toolbar = window_.toolbar();
    mail::RecordMail& recordMail = recordMail_;
    toolbar.setCommand(button::kBulkMail,
                       [&recordMail](Qt::MouseButton) { recordMail.MailCheckedRecords(); });
    toolbar.setCommand(button::kMailRecord,
                       [&recordMail](Qt::MouseButton) { recordMail.MailShownRecord(); });
    mail::FieldLinks& links = fieldLinks_;
    toolbar.setCommand(button::kOpenUrl, [&links](Qt::MouseButton) { links.OpenRecordUrl(); });
    toolbar.setCommand(button::kManual, [&links](Qt::MouseButton) { links.OpenManual(); });
    toolbar.setCommand(button::kHomePage, [&links](Qt::MouseButton) { links.OpenHomePage(); });
}

// The memo layout is chosen on the settings page; the page lays out its panel and back button
// in the size the window gives it.
void AddressBookProgram::connectLayout() {
    window::WindowLayout& layout = window_.layout();
    QObject::connect(
        settingsPage_->ComboML, &QComboBox::currentIndexChanged, &layout, [&layout](int entry) {
            layout.setMemoLayout(entry == 1 ? window::WindowLayout::MemoLayout::SideBySide
                                            : window::WindowLayout::MemoLayout::Stacked);
        });
    QObject::connect(&layout, &window::WindowLayout::pagesResized, settingsPage_,
                     &printing::SettingsPage::LayOutPage);
}

}  // namespace addressbook
