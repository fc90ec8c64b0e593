#include "addressbook/program/Lifecycle.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>

#include "addressbook/printing/PrintingFonts.h"
#include "addressbook/printing/SettingsFile.h"
#include "addressbook/printing/SettingsPage.h"
#include "addressbook/program/EarlyStart.h"
#include "addressbook/window/AppContext.h"
#include "addressbook/window/BackgroundListing.h"
#include "addressbook/window/DataFieldNames.h"
#include "addressbook/window/DropDownHeight.h"
#include "addressbook/window/FileListBox.h"
#include "addressbook/window/Form1.h"
#include "addressbook/window/GroupNamesBox.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/system/ThreadPriority.h"
#include "store/DataFolders.h"
#include "store/GroupNames.h"
#include "store/Record.h"

namespace addressbook {
namespace {

using window::Form1;
using window::kMainCaption;

constexpr int kDropDownHeight = 385;

// A drop-down box keeps its place and width; its list opens `kDropDownHeight` pixels tall.
void SetDropDown(QComboBox& box, int left, int top, int width) {
    box.setGeometry(left, top, width, box.height());
    window::SetDropDownHeight(box, kDropDownHeight);
}

void CentreOver(QWidget& panel, const QWidget& over) {
    panel.move(over.x() + (over.width() - panel.width()) / 2,
               over.y() + (over.height() - panel.height()) / 2);
}

}  // namespace

Lifecycle::Lifecycle(EarlyStart& early, Form1& form, window::AppContext& context,
                     window::GroupNamesBox& groupNames, window::DataFieldNames& dataFieldNames,
                     printing::SettingsPage& settingsPage, printing::SettingsHost& settingsHost)
    : early_(early),
      form_(form),
      context_(context),
      groupNames_(groupNames),
      dataFieldNames_(dataFieldNames),
      settingsPage_(settingsPage),
      settingsHost_(settingsHost) {
    connect(&form_, &Form1::closing, this, &Lifecycle::ShutDown);
    // What the background work has left undone is done at the next start.
    if (const QCoreApplication* application = QCoreApplication::instance())
        connect(application, &QCoreApplication::aboutToQuit, this,
                [this] { interruptedWrites_.request_stop(); });
}

Lifecycle::~Lifecycle() = default;

StartUpResult Lifecycle::StartUp() {
    if (!early_.claimed()) return StartUpResult::AnotherCopyRunning;
    emit instanceClaimed();

    const store::FolderResult& workFolder = early_.workFolder();
    if (!workFolder.ok()) {
        reportFolderFailure(workFolder.error);
        return StartUpResult::FolderFailure;
    }
    context_.workFolder = workFolder.path;

    prepareControls();
    context_.dataRoot = early_.dataRoot();
    printing::SettingsPage& settingsPage = settingsPage_;
    settingsPage.FillFontList(printing::InstalledPrintingFonts(),
                              form_.LabelName2->font().family());

    // No display name of the application: the window system would append it to the title of
    // every message box, whose title is the one given.
    form_.setWindowTitle(kMainCaption);

    settingsPage.move(0, 0);
    form_.Picture1->move(0, 0);
    for (QWidget* surface : {form_.Picture2, form_.Picture3, form_.Picture4}) {
        surface->setPalette(form_.Picture1->palette());
        surface->setAutoFillBackground(true);
    }

    context_.settingsFilePath = printing::SettingsFilePath(context_.workFolder);

    for (int panel = 1; panel <= Form1::kSmallPanelCount; ++panel)
        CentreOver(*form_.PictureGSubMenu(panel), *form_.FileG);
    for (int label = window::design::label::kFirstData; label <= window::design::label::kLastData;
         ++label)
        form_.Label1(label)->setToolTip(
            QStringLiteral("ダブルクリックすると、この項目名称を変更できます"));

    if (const QString& folderError = early_.dataFolderError(); !folderError.isEmpty()) {
        reportFolderFailure(folderError);
        return StartUpResult::FolderFailure;
    }
    groupNames_.FillGroupBox(early_.groups(), early_.takeStartListing());
    // After the group shown at start: its listing does the upkeep of its folder.
    removeInterruptedWritesInBackground();
    settingsPage.RebuildPrintItemList(dataFieldNames_.names());
    dataFieldNames_.RebuildFieldLists();
    printing::LoadSettings(settingsPage, settingsHost_, context_.settingsFilePath);
    // The field lists carry the names the settings file gave the data fields.
    dataFieldNames_.RebuildFieldLists();
    started_ = true;
    emit started();
    return StartUpResult::Running;
}

// Drop-down heights (the window layout keeps the design geometry it starts from).
void Lifecycle::prepareControls() {
    SetDropDown(*form_.ComboG, 72, 104, 143);
    SetDropDown(*form_.ComboRireki, 368, 72, 289);
}

// The search reads every group folder once more; on a thread of its own it does not hold up
// the window. It removes only files too old to belong to a write of this run.
void Lifecycle::removeInterruptedWritesInBackground() {
    removingInterruptedWrites_ = true;
    interruptedWrites_ =
        std::jthread([this, dataRoot = context_.dataRoot, workFolder = context_.workFolder,
                      listed = form_.FileG->path()](std::stop_token stop) {
            platform::system::LowerThisThreadsPriority();
            store::RemoveInterruptedWritesGoingOn(dataRoot, workFolder, stop, listed);
            if (stop.stop_requested()) return;
            QMetaObject::invokeMethod(
                this, [this] { removingInterruptedWrites_ = false; }, Qt::QueuedConnection);
        });
}

void Lifecycle::reportFolderFailure(const QString& error) {
    context_.dialogs.showMessage({error + QStringLiteral("\r\nルピナを終了します。"), kMainCaption,
                                  platform::dialogs::MessageIcon::Critical,
                                  platform::dialogs::MessageButtons::Ok,
                                  platform::dialogs::Answer::Ok});
}

void Lifecycle::ShutDown() {
    if (!started_ || shutDown_) return;
    shutDown_ = true;
    emit shuttingDown();
    if (!groupNames_.SaveGroupNames())
        context_.dialogs.warn(QStringLiteral("グループ名称を保存できませんでした。\r\n%1")
                                  .arg(store::DataPath(context_.dataRoot, store::kGroupNamesFile)),
                              kMainCaption);
    printing::SaveSettings(settingsPage_, settingsHost_, context_.settingsFilePath,
                           context_.dialogs);
    QCoreApplication::quit();
}

}  // namespace addressbook
