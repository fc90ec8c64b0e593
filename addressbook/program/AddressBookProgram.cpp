/*
 * Builds the parts of the address book around one main window and connects them to each other. The
 * constructor creates the parts in dependency order, then attaches the toolbar commands and signal
 * handlers; StartUp comes after that, runs the lifecycle and lays out the window. From then on,
 * control enters through toolbar buttons and signals, and the handlers set here pass it to the
 * sorter, search, history, mail, settings page or companion exchange. The handlers hold references
 * to these parts, so the program object has to outlive their use.
 */
#include "addressbook/program/AddressBookProgram.h"

#include <QCheckBox>
#include <QComboBox>

#include "addressbook/exchange/CompanionLaunch.h"
#include "addressbook/window/FormDesign.h"

namespace addressbook {

namespace button = window::design::button;

// Members are built in the order the class declares them, whatever the order written here, and
// several take earlier ones: sorter_ goes into settingsHost_, checkMarks_ into conditionCheck_,
// and the settings page into printJobs_ and lifecycle_. channel_ has no entry in this list but is
// declared before exchange_, so it exists when exchange_ receives it. Reordering the declarations
// could hand out a member that is not built yet. After the move the parameter early is empty,
// which is why lifecycle_ is given *early_.
AddressBookProgram::AddressBookProgram(std::unique_ptr<EarlyStart> early,
                                       platform::dialogs::Dialogs& dialogs,
                                       platform::system::SystemShell& shell,
                                       const QStringList& arguments,
                                       printing::PrintDevices printDevices)
    : early_(std::move(early)),
      window_(dialogs, shell, arguments),
      sorter_(window_.smallPanels(), window_.lists(), window_.recordOnScreen(), window_.surfaces(),
              window_.groupBox(), window_.recordFileChanges(), window_.recordOpening()),
      settingsHost_(window_.form(), window_.context(), window_.visibleList(), sorter_),
      settingsPage_(new printing::SettingsPage(window_.surfaces(), settingsHost_, dialogs, shell)),
      checkMarks_(window_.menus(), window_.lists(), window_.smallPanels(), dialogs,
                  window_.recordFileChanges(), window_.visibleList()),
      keywordSearch_(window_.searchRow(), window_.groupBox(), window_.surfaces(), dialogs,
                     window_.visibleList()),
      history_(window_.historyComboBox(), window_.groupBox(), window_.lists(), dialogs,
               window_.visibleList()),
      conditionCheck_(window_.smallPanels(), window_.lists(), window_.surfaces(), dialogs,
                      window_.recordFileChanges(), window_.visibleList(), checkMarks_),
      recordMail_(window_.recordOnScreen(), window_.surfaces(), window_.context(),
                  window_.recordList()),
      fieldLinks_(window_.recordOnScreen(), shell, dialogs),
      groups_(window_),
      pictures_(window_.pictureFrame(), window_.context(), window_.recordList(), window_.editing()),
      printJobs_(window_, *settingsPage_, printDevices),
      lifecycle_(*early_, window_.form(), window_.context(), window_.groupNames(),
                 window_.dataFieldNames(), *settingsPage_, settingsHost_),
      exchange_(window_, printJobs_, channel_) {
    // The handlers here and in the methods below capture local references. That binds them to the
    // objects named, not to the locals, so they still work after the method returns.
    window::RecordEditing& editing = window_.editing();
    // A ticked box means auto-save is off, hence the negation: toggled(true) leads to
    // setAutoSave(false).
    QObject::connect(settingsPage_->CheckAutoSave, &QCheckBox::toggled,
                     [&editing](bool autoSaveOff) { editing.setAutoSave(!autoSaveOff); });
    printing::SettingsPage* page = settingsPage_;
    QObject::connect(&window_.dataFieldNames(), &window::DataFieldNames::namesChanged, page,
                     &printing::SettingsPage::RebuildPrintItemList);
    addCommands();
    addFinding();
    addMailCommands();
    connectLayout();
    wireExchange(arguments);
}

StartUpResult AddressBookProgram::StartUp() {
    const StartUpResult result = lifecycle_.StartUp();
    // With any result other than Running the window is not laid out, and the caller gets the
    // result unchanged.
    if (result == StartUpResult::Running) window_.layout().LayoutWindow();
    return result;
}

// Sorting, search, history and the condition check: the sorter serves the visible list, every
// group shown is sorted again while the sorted list is shown, and the records a person opens
// or deletes go to or leave the history.
void AddressBookProgram::addFinding() {
    window::VisibleList& visible = window_.visibleList();
    visible.setSorting(&sorter_);
    QObject::connect(&window_.groupSelection(), &window::GroupSelection::groupShown, &sorter_,
                     [&visible] { visible.SortAgainIfShown(); });
    finding::RecordHistory& history = history_;
    // Shared by both ways of opening an entry, from the group selection and from the sorter. As
    // history_ is the receiver, Qt drops these connections when it is destroyed, which happens
    // before window_ goes.
    auto addToHistory = [&history](const QString& entry, int group) {
        history.UpdateHistory(entry, group);
    };
    QObject::connect(&window_.groupSelection(), &window::GroupSelection::entryOpened, &history_,
                     addToHistory);
    QObject::connect(&sorter_, &finding::RecordSorter::entryOpened, &history_, addToHistory);
    // The extra true marks a deletion, so the entry leaves the history instead of joining it.
    QObject::connect(
        &window_.editing(), &window::RecordEditing::recordDeleted, &history_,
        [&history](const QString& entry, int group) { history.UpdateHistory(entry, group, true); });

    window::ToolbarCommands& toolbar = window_.toolbar();
    finding::RecordSorter& sorter = sorter_;
    // The mouse button passed in is ignored, so the command is the same whichever button was
    // pressed.
    toolbar.setCommand(button::kSort, [&sorter](Qt::MouseButton) { sorter.OpenSortPanel(); });
    finding::KeywordSearch& search = keywordSearch_;
    toolbar.setCommand(button::kSearch, [&search](Qt::MouseButton) { search.FindNextFromBox(); });
}

void AddressBookProgram::addCommands() {
    window::ToolbarCommands& toolbar = window_.toolbar();
    printing::SettingsPage* page = settingsPage_;
    toolbar.setCommand(button::kSettings, [page](Qt::MouseButton) {
        page->show();
        // Showing alone does not change the stacking order; raising puts the page above its
        // sibling widgets.
        page->raise();
    });
    // The page is hidden, not deleted: printJobs_ and lifecycle_ still refer to it, and its
    // controls keep their values.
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
            // Entry 1 is side by side. Anything else is stacked, including the -1 that Qt sends
            // when the box is left with no selection.
            layout.setMemoLayout(entry == 1 ? window::WindowLayout::MemoLayout::SideBySide
                                            : window::WindowLayout::MemoLayout::Stacked);
        });
    QObject::connect(&layout, &window::WindowLayout::pagesResized, settingsPage_,
                     &printing::SettingsPage::LayOutPage);
}

// The window receives key messages from the single-instance check to the start of shutdown,
// and takes a handed-over record at start-up when a companion program started it for that.
void AddressBookProgram::wireExchange(const QStringList& arguments) {
    exchange::MessageHook& hook = exchange_.hook();
    // These connections are made from the constructor, so they are in place before StartUp can run
    // the lifecycle.
    QObject::connect(&lifecycle_, &Lifecycle::instanceClaimed,
                     [&hook] { hook.InstallMessageHook(); });
    QObject::connect(&lifecycle_, &Lifecycle::shuttingDown, [&hook] { hook.RemoveMessageHook(); });
    // The joined arguments must equal this word exactly, so no argument, or one more beside it,
    // ends the method here. The hook connections above are made for every start; only the reading
    // of a handed-over record depends on this test.
    if (arguments.join(u' ') != QStringLiteral("kapp5")) return;
    exchange::IncomingData& incoming = exchange_.incoming();
    QObject::connect(&lifecycle_, &Lifecycle::started,
                     [&incoming] { incoming.ReadIncomingRecord(); });
}

}  // namespace addressbook
