#include "addressbook/program/AddressBookProgram.h"

#include <QCheckBox>

#include "addressbook/exchange/CompanionLaunch.h"

namespace addressbook {

namespace button = window::design::button;

namespace {

// The print page's internal entries until the printing subsystem's jobs are wired here.
class PendingPrintJobs final : public window::PrintJobs {
  public:
    void PrintLabelSheet() override {}
    void PrintA4Address() override {}
    void PrintDataSheet() override {}
    void PrintRecordList(window::PrintSelection) override {}
};

window::PrintJobs& PrintJobsForMenu() {
    static PendingPrintJobs jobs;
    return jobs;
}

}  // namespace

AddressBookProgram::AddressBookProgram(platform::dialogs::Dialogs& dialogs,
                                       platform::system::SystemShell& shell,
                                       const QStringList& arguments, const QString& lockFilePath)
    : window_(dialogs, shell, arguments, lockFilePath),
      settingsHost_(window_.form(), window_.context(), window_.visibleList()),
      settingsPage_(new printing::SettingsPage(window_.form(), settingsHost_, dialogs, shell)),
      checkMarks_(window_.form(), dialogs, window_.recordList(), window_.visibleList(),
                  window_.editing()),
      lifecycle_(window_.form(), window_.context(), window_.groupNames(), window_.dataFieldNames(),
                 *settingsPage_, settingsHost_),
      exchange_(window_, PrintJobsForMenu(), channel_) {
    window::RecordEditing& editing = window_.editing();
    QObject::connect(settingsPage_->CheckAutoSave, &QCheckBox::toggled,
                     [&editing](bool autoSaveOff) { editing.setAutoSave(!autoSaveOff); });
    printing::SettingsPage* page = settingsPage_;
    QObject::connect(&window_.dataFieldNames(), &window::DataFieldNames::namesChanged, page,
                     &printing::SettingsPage::RebuildPrintItemList);
    addCommands();
    wireExchange(arguments);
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

// The window receives key messages from the single-instance check to the start of shutdown,
// and takes a handed-over record at start-up when a companion program started it for that.
void AddressBookProgram::wireExchange(const QStringList& arguments) {
    exchange::MessageHook& hook = exchange_.hook();
    QObject::connect(&lifecycle_, &Lifecycle::instanceClaimed,
                     [&hook] { hook.InstallMessageHook(); });
    QObject::connect(&lifecycle_, &Lifecycle::shuttingDown, [&hook] { hook.RemoveMessageHook(); });
    if (arguments.join(u' ') != QStringLiteral("kapp5")) return;
    exchange::IncomingData& incoming = exchange_.incoming();
    QObject::connect(&lifecycle_, &Lifecycle::started,
                     [&incoming] { incoming.ReadIncomingRecord(); });
}

}  // namespace addressbook
