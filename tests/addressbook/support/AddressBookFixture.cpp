/*
 * Runs the whole address book inside a test, on temporary folders and with the fixture's own
 * shell, dialogs and print devices. launch builds the program and starts it up, and start adds the
 * wait for background work; relaunch and restart do the same after ending the previous run. The
 * other members act through the window's controls or go straight to the files, so a test can do a
 * thing in the window and check it on disk, or the reverse. The window can be used once a program
 * has been launched.
 */
#include "tests/addressbook/support/AddressBookFixture.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDropEvent>
#include <QLabel>
#include <QListWidget>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QUrl>

#include <gtest/gtest.h>

#include "addressbook/groups/GroupMaintenance.h"
#include "addressbook/window/FileListBox.h"
#include "platform/system/SystemShell.h"
#include "platform/text/TextLines.h"
#include "store/DataFolders.h"
#include "store/RecordFile.h"

namespace testsupport {

using addressbook::AddressBookProgram;
using addressbook::StartUpResult;
using platform::system::JoinPath;

AddressBookFixture::AddressBookFixture()
    : shell(temp.file(QStringLiteral("root"))),
      lockFilePath(temp.file(QStringLiteral("rupina.lock"))) {}

AddressBookFixture::~AddressBookFixture() = default;

StartUpResult AddressBookFixture::start(const QStringList& arguments) {
    const StartUpResult result = launch(arguments);
    if (result == StartUpResult::Running) waitForStartUpWork();
    return result;
}

StartUpResult AddressBookFixture::launch(const QStringList& arguments) {
    // The assignment builds the new program before it deletes an old one, so a second launch needs
    // program_ emptied first, as relaunch does.
    program_ = std::make_unique<AddressBookProgram>(
        std::make_unique<addressbook::EarlyStart>(shell, lockFilePath), dialogs, shell, arguments,
        printDevices);
    const StartUpResult result = program_->StartUp();
    if (result == StartUpResult::Running) {
        form().show();
        QApplication::setActiveWindow(&form());
    }
    return result;
}

// With no event pending, processEvents blocks until one arrives, and then both conditions are
// tested again. Work that ended without posting an event would hang the test.
void AddressBookFixture::waitForStartUpWork() {
    // Each piece of background work posts an event when it ends.
    while (form().FileG->listing() || program_->lifecycle().removingInterruptedWrites())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

// Closes the window but keeps the program object until relaunch or the fixture's end, so a test
// can still look at it.
void AddressBookFixture::close() { form().close(); }

StartUpResult AddressBookFixture::restart(const QStringList& arguments) {
    const StartUpResult result = relaunch(arguments);
    if (result == StartUpResult::Running) waitForStartUpWork();
    return result;
}

StartUpResult AddressBookFixture::relaunch(const QStringList& arguments) {
    // The old run has to be gone before the next is built, as both use the same lock file and
    // folders.
    program_.reset();
    // A new run prints on the system's default printer until the printer dialog chooses.
    printers.setCurrentPrinter(printers.defaultPrinterName());
    return launch(arguments);
}

QString AddressBookFixture::workFolder() const {
    return JoinPath(shell.appData, QStringLiteral("program"));
}

QString AddressBookFixture::groupFolder(int group) const {
    return store::GroupFolderPath(dataRoot(), group);
}

QString AddressBookFixture::recordPath(int group, const QString& fileName) const {
    return JoinPath(groupFolder(group), fileName);
}

// A missing file and an empty one both give an empty array, so this cannot tell them apart.
QByteArray AddressBookFixture::dataFile(const QString& relative) const {
    QFile file(store::DataPath(dataRoot(), relative));
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll();
}

// The group folder is made first if need be, so a record can be placed before the program runs. A
// failed write marks the test as failed but does not stop it.
void AddressBookFixture::writeRecord(int group, const QString& fileName,
                                     const store::Record& record) const {
    QDir().mkpath(groupFolder(group));
    EXPECT_TRUE(store::WriteRecordFile(recordPath(group, fileName), record,
                                       platform::text::WritePolicy::ChosenByUser())
                    .written);
}

// A negative option leaves the panel's own choice standing. The target is an index into ComboGCopy
// and has to be set before the click that starts the copy.
void AddressBookFixture::bulkCopyInto(int target, int option) {
    addressbook::groups::BulkCopyPanel& copy = program().groups().bulkCopy();
    form().mGro[1]->trigger();
    if (option >= 0) copy.OptionGCopy[option]->setChecked(true);
    copy.ComboGCopy->setCurrentIndex(target);
    copy.CommandGCopy->click();
}

// Qt delivers a drop after a drag enter, so both are sent, in that order. sendEvent returns once
// the event is handled, so the local data outlives its use.
void AddressBookFixture::dropOnPicture(const QString& path) {
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(path)});
    QWidget* frame = form().PictureUser;
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(frame, &enter);
    QDropEvent dropped(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(frame, &dropped);
}

store::Record AddressBookFixture::readRecord(int group, const QString& fileName) const {
    return store::ReadRecordFile(recordPath(group, fileName));
}

// Reads the folder on disk, whereas listEntries gives what the window shows.
QStringList AddressBookFixture::files(int group) const {
    return store::ListRecordFiles(groupFolder(group)).toStringList();
}

// Choosing the group already selected emits no index change, so nothing that hangs on that signal
// runs again.
void AddressBookFixture::selectGroup(int group) { form().ComboG->setCurrentIndex(group); }

void AddressBookFixture::select(const QString& entry) {
    form().FileG->setSelectedIndex(form().FileG->indexOf(entry));
}

void AddressBookFixture::type(int field, const QString& text) { form().setFieldText(field, text); }

QString AddressBookFixture::field(int field) const {
    return program_->window().form().fieldText(field);
}

QStringList AddressBookFixture::listEntries() const {
    return program_->window().form().FileG->entries();
}

QStringList AddressBookFixture::sortedListEntries() const {
    const QListWidget& list = *program_->window().form().ListNarabi;
    QStringList entries;
    for (int row = 0; row < list.count(); ++row) entries.append(list.item(row)->text());
    return entries;
}

QString AddressBookFixture::countLine() const {
    return program_->window().form().LabelInfo->text();
}

// With no message recorded this gives a default one, so a comparison just fails, where last() on
// an empty list would be invalid.
platform::dialogs::Message AddressBookFixture::lastMessage() const {
    return dialogs.messages().isEmpty() ? platform::dialogs::Message{} : dialogs.messages().last();
}

platform::dialogs::Message Information(const QString& text) {
    return {text, addressbook::window::kMainCaption, platform::dialogs::MessageIcon::Information};
}

platform::dialogs::Message Warning(const QString& text) {
    return {text, addressbook::window::kMainCaption, platform::dialogs::MessageIcon::Exclamation};
}

// Unlike the two above, a question also sets its buttons, Yes and No, and Answer::Yes.
platform::dialogs::Message Question(const QString& text) {
    return {text, addressbook::window::kMainCaption, platform::dialogs::MessageIcon::Question,
            platform::dialogs::MessageButtons::YesNo, platform::dialogs::Answer::Yes};
}

store::Record SampleRecord(const QString& name1, const QString& address1) {
    store::Record record;
    record.fields[store::Record::Name1] = name1;
    record.fields[store::Record::Address1] = address1;
    return record;
}

QByteArray Cp932Lines(const QStringList& lines) {
    return Cp932(platform::text::JoinLinesCrLf(lines));
}

}  // namespace testsupport
