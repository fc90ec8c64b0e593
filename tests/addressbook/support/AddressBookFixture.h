#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

#include "addressbook/program/AddressBookProgram.h"
#include "store/Record.h"
#include "tests/support/FakePrinterSystem.h"
#include "tests/support/FakeSystemShell.h"
#include "tests/support/RecordingPageSurface.h"
#include "tests/support/ScopedVariable.h"
#include "tests/support/ScriptedDialogs.h"
#include "tests/support/TempFolder.h"

namespace testsupport {

// The address book's main form built on temporary folders with scripted dialogs and the
// recording shell, for tests that drive the form as a user does:
//
//   AddressBookFixture book;
//   book.writeRecord(0, "■  山田", record);      // before or after start()
//   ASSERT_EQ(book.start(), StartUpResult::Running);
//   book.select("■  山田");                       // loads the record into the fields
//   book.type(store::Record::Address1, "東京");   // auto-saves
//   book.dialogs.answer(Answer::Yes);            // the next question's answer
//   book.editing().RegisterRecord();
//   EXPECT_EQ(book.dialogs.messages().last().text, "...");
//   EXPECT_EQ(book.files(0), QStringList{...});
//
// The data root is the shell's drive root, the work folder lies in its application-data
// folder, the key-message sockets lie in `runtimeFolder`; the form is shown (offscreen) so that
// focus and keys behave as on screen.
class AddressBookFixture {
  public:
    AddressBookFixture();
    ~AddressBookFixture();

    // Builds the form and runs the start-up sequence; shows the form when it is running and
    // waits for the start-up's background work (waitForStartUpWork).
    addressbook::StartUpResult start(const QStringList& arguments = {});
    // The same start without the wait: the selected group's folder may still be read.
    addressbook::StartUpResult launch(const QStringList& arguments = {});
    // Handles events until the start-up's background work is done: the selected group's
    // entries are in the record list (and what waited for them has run) and the interrupted
    // writes are removed.
    void waitForStartUpWork();
    // Closes the window as the user does (the shutdown sequence runs).
    void close();
    // Ends this program and starts it again on the same folders; `relaunch` without waiting
    // for the start-up's background work.
    addressbook::StartUpResult restart(const QStringList& arguments = {});
    addressbook::StartUpResult relaunch(const QStringList& arguments = {});

    addressbook::window::AddressBook& book() { return program_->window(); }
    addressbook::AddressBookProgram& program() { return *program_; }
    addressbook::window::Form1& form() { return book().form(); }
    addressbook::window::RecordEditing& editing() { return book().editing(); }

    QString dataRoot() const { return shell.drive; }
    QString workFolder() const;
    QString groupFolder(int group) const;
    QString recordPath(int group, const QString& fileName) const;
    // A file under the data root ("Add_Data/addex.ini").
    QByteArray dataFile(const QString& relative) const;

    void writeRecord(int group, const QString& fileName, const store::Record& record) const;
    store::Record readRecord(int group, const QString& fileName) const;
    // The record files of a group folder, in name order.
    QStringList files(int group) const;

    // Chooses a group in the group box, an entry of the record list, or types a field's new
    // text.
    void selectGroup(int group);
    void select(const QString& entry);
    void type(int field, const QString& text);
    // Drags the file from outside onto the record's picture frame and drops it there.
    void dropOnPicture(const QString& path);
    // Opens the bulk-copy panel from the group menu and copies into `target` with the option
    // `option` chosen (-1: none); its question takes the next scripted answer.
    void bulkCopyInto(int target, int option);
    QString field(int field) const;
    QStringList listEntries() const;
    // The entries of the sorted list, in the order shown.
    QStringList sortedListEntries() const;
    QString countLine() const;

    // The last message shown, and every message text shown so far.
    platform::dialogs::Message lastMessage() const;

    TempFolder temp;
    FakeSystemShell shell;
    ScriptedDialogs dialogs;
    QString lockFilePath;
    // The printers and the page of the print jobs: by default a printer list of the test's own
    // and the recording surface; null members are the system's printers or printer surface.
    FakePrinterSystem printers{{QStringLiteral("Office"), QStringLiteral("Home")},
                               QStringLiteral("Home")};
    RecordingPageSurface surface;
    addressbook::printing::PrintDevices printDevices{&printers, &surface};
    // The key-message sockets of this address book, and of the companions a test starts.
    QString runtimeFolder() const { return runtimeDir_.path(); }

  private:
    // A short path, so that socket paths stay within the system's limit.
    QTemporaryDir runtimeDir_{QDir::tempPath() + QStringLiteral("/kmsg-XXXXXX")};
    ScopedVariable runtime_{"XDG_RUNTIME_DIR", QFile::encodeName(runtimeDir_.path())};
    std::unique_ptr<addressbook::AddressBookProgram> program_;
};

// The messages of the main window, titled with its caption.
platform::dialogs::Message Information(const QString& text);
platform::dialogs::Message Warning(const QString& text);
platform::dialogs::Message Question(const QString& text);

// A record with name 1 and, optionally, address line 1.
store::Record SampleRecord(const QString& name1, const QString& address1 = QString());

// The bytes of a code page 932 text file with CR LF after every line.
QByteArray Cp932Lines(const QStringList& lines);

}  // namespace testsupport
