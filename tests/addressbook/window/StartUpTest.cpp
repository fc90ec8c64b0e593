/*
 * Starts, closes and restarts the whole program on a temporary folder tree and checks what it
 * leaves on disk, in the window and in its message boxes. Several tests first put files where the
 * program will look, so these must be in place before start() is called. The result of start()
 * tells whether the program runs at all; the files, the form and the recorded messages are
 * compared after it. What is remembered from one run to the next is tested with close() followed
 * by restart() on the same fixture, because the second start reads what the close has written.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QTimer>

#include "addressbook/printing/SettingsPage.h"
#include "addressbook/window/FileListBox.h"
#include "addressbook/window/PictureButton.h"
#include "platform/system/SingleInstanceLock.h"
#include "platform/text/TextFile.h"
#include "store/GroupNames.h"
#include "tests/addressbook/support/AddressBookFixture.h"

using addressbook::StartUpResult;
using platform::dialogs::MessageIcon;
using store::DefaultGroupNames;
using testsupport::AddressBookFixture;
using testsupport::Cp932Lines;
using testsupport::SampleRecord;

namespace {

// Serves both as the expected window title and as the expected title of the message boxes, so a
// change of caption has to reach both.
const QString kCaption = QStringLiteral("ルピナ[Kumohaneアプリ]");

// Builds the expected lines of addex.ini: the selected group's index first, then one name a line.
// With 7 and the 60 default names this gives 61 lines, the first of them "7".
QStringList GroupNamesFile(int selected, const QStringList& names) {
    QStringList lines{QString::number(selected)};
    return lines + names;
}

// Lists files and folders at all depths. Hidden entries are asked for because names with a leading
// dot, such as those of the temporary files, would otherwise go unseen. "." and ".." are left out,
// or an empty folder would not give an empty list.
QStringList EverythingUnder(const QString& folder) {
    QStringList found;
    QDirIterator walk(folder, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                      QDirIterator::Subdirectories);
    while (walk.hasNext()) found.append(walk.next());
    return found;
}

// Starts on an empty tree. The names file holds -1 as its selection although the window shows
// group 0: no selection has been stored yet, and it takes a close to write one.
TEST(StartUp, FirstStartCreatesTheFoldersAndDefaultGroupNames) {
    AddressBookFixture book;
    ASSERT_EQ(book.start(), StartUpResult::Running);

    EXPECT_TRUE(QFileInfo(book.workFolder()).isDir());
    // The first, a middle and the last of the 60 groups stand for the whole range 0 to 59.
    for (int group : {0, 29, 59}) EXPECT_TRUE(QFileInfo(book.groupFolder(group)).isDir());
    EXPECT_TRUE(QFileInfo(book.dataRoot() + QStringLiteral("Add_Data/Image")).isDir());
    EXPECT_EQ(book.dataFile(QStringLiteral("Add_Data/addex.ini")),
              Cp932Lines(GroupNamesFile(-1, DefaultGroupNames(60))));
    EXPECT_EQ(book.form().ComboG->count(), 60);
    EXPECT_EQ(book.form().ComboG->currentText(), QStringLiteral("ｸﾞﾙｰﾌﾟ 0"));
    EXPECT_EQ(book.form().FileG->path(), book.groupFolder(0));
    EXPECT_EQ(book.form().FileG->count(), 0);
    EXPECT_EQ(book.countLine(), QStringLiteral("0件(■0件 □0件)"));
    EXPECT_TRUE(book.dialogs.messages().isEmpty());
    // A start alone does not create the settings file; it appears when the program is closed.
    EXPECT_FALSE(QFileInfo::exists(book.workFolder() + QStringLiteral("/add13.ini")));
}

// The age of a temporary file decides whether it goes. The three leftovers lie in the data folder,
// in a group folder and in the program's own folder, so the clearing has to reach all these
// places.
TEST(StartUp, OldTemporaryFilesOfInterruptedWritesAreRemoved) {
    AddressBookFixture book;
    const QStringList leftovers{"root/drive/Add_Data/.00k3j9x0a1b2c",
                                "root/drive/Add_Data/Gro59/.00k3j9x0a1b2d",
                                "root/appdata/program/.00k3j9x0a1b2e"};
    for (const QString& file : leftovers) {
        book.temp.write(file, "half");
        // Without the changed time the file would look as fresh as the one below that has to stay.
        book.temp.makeOld(file, 2);
    }
    // This file keeps its present time, as one that is being written at this moment would.
    // Removing it would destroy a write in progress, so the start has to leave it alone.
    book.temp.write(QStringLiteral("root/drive/Add_Data/Gro0/.00k3j9x0a1b2f"), "being written");
    ASSERT_EQ(book.start(), StartUpResult::Running);
    for (const QString& file : leftovers) EXPECT_FALSE(QFileInfo::exists(book.temp.file(file)));
    EXPECT_TRUE(QFileInfo::exists(book.groupFolder(0) + QStringLiteral("/.00k3j9x0a1b2f")));
}

// A name under both marks at the start: a bulk copy stopped after its copy was on the disk and
// before the record under the other mark went, or two records an earlier release numbered so.
// Neither text is lost: the newer file, the copy, keeps the name, the older one takes the next
// free number under its own mark.
TEST(StartUp, ANameUnderBothMarksKeepsTheNewerFileAndTheOlderUnderTheNextNumber) {
    AddressBookFixture book;
    book.writeRecord(1, QStringLiteral("□  青木"), SampleRecord(QStringLiteral("青木"), "旧"));
    book.writeRecord(1, QStringLiteral("■  青木"), SampleRecord(QStringLiteral("青木"), "新"));
    // Both files were written just now, so their times could hardly tell them apart. Setting this
    // one back makes it clearly the older, which is the one that has to give up the name.
    book.temp.makeOld(book.recordPath(1, QStringLiteral("□  青木")), 1);
    ASSERT_EQ(book.start(), StartUpResult::Running);
    // The older record keeps its own mark □ and gets three spaces and the number 1 after the name.
    // The addresses read below prove that the texts stayed with their files and were not swapped.
    EXPECT_EQ(book.files(1),
              (QStringList{QStringLiteral("■  青木"), QStringLiteral("□  青木   1")}));
    EXPECT_EQ(book.readRecord(1, QStringLiteral("■  青木")).fields[store::Record::Address1],
              QStringLiteral("新"));
    EXPECT_EQ(book.readRecord(1, QStringLiteral("□  青木   1")).fields[store::Record::Address1],
              QStringLiteral("旧"));
}

TEST(StartUp, TheWindowShowsItsDesignCaptionsAndVersion) {
    AddressBookFixture book;
    ASSERT_EQ(book.start(), StartUpResult::Running);
    auto& form = book.form();
    EXPECT_EQ(form.windowTitle(), kCaption);
    // The trailing spaces belong to the expected text; the comparison fails without them.
    EXPECT_EQ(form.LabelVVer(0)->text(), QStringLiteral("Ver. 27.00     "));
    EXPECT_EQ(form.palette().color(QPalette::Window), QColor(0xE0, 0xFF, 0xE0));
    EXPECT_EQ(form.CommandOp(10)->toolTip(), QStringLiteral("保存"));
    EXPECT_EQ(form.CommandOp(10)->geometry(), QRect(480, 16, 48, 48));
    EXPECT_TRUE(form.CommandOp(15)->toolTip().isEmpty());
    // Labels 13 to 22 belong to the ten data fields, so data field n has label n + 12. The number
    // is padded to two places: "データ 1" has a space where "データ10" has a digit.
    EXPECT_EQ(form.Label1(13)->text(), QStringLiteral("データ 1"));
    EXPECT_EQ(form.Label1(22)->text(), QStringLiteral("データ10"));
    EXPECT_EQ(form.Label1(17)->toolTip(),
              QStringLiteral("ダブルクリックすると、この項目名称を変更できます"));
    EXPECT_EQ(form.ComboG->geometry().topLeft(), QPoint(72, 104));
    EXPECT_EQ(form.ComboG->width(), 143);
    EXPECT_EQ(form.ComboRireki->geometry().topLeft(), QPoint(368, 72));
    // The window system appends an application's display name to every window title; the
    // message boxes carry the titles they are given.
    EXPECT_EQ(QGuiApplication::applicationDisplayName(), QCoreApplication::applicationName());
    // The picture frame without a picture shows no text of its own.
    EXPECT_TRUE(form.PictureUser->text().isEmpty());
}

// The file dialogs are Qt's own, which speak Japanese whatever the desktop's language.
TEST(StartUp, FileDialogsAreQtsOwn) {
    platform::dialogs::QtDialogs dialogs;
    for (const bool save : {false, true}) {
        bool own = false;
        // The call that opens the dialog does not return until the dialog is closed, so the check
        // is queued beforehand. It runs in the dialog's own event loop, and reject() then lets the
        // blocked call return. For the same reason the captured `own` is still alive when the
        // lambda runs.
        QTimer::singleShot(0, [&own] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            // A failed assertion leaves just the lambda, not the test. `own` then stays false, and
            // the expectation after the call fails as well.
            ASSERT_NE(dialog, nullptr);
            own = dialog->testOption(QFileDialog::DontUseNativeDialog);
            dialog->reject();
        });
        if (save)
            dialogs.chooseFileToSave(QStringLiteral("保存"), QDir::tempPath(), {});
        else
            dialogs.chooseFileToOpen(QStringLiteral("開く"), QDir::tempPath(), {});
        EXPECT_TRUE(own) << (save ? "save" : "open");
    }
}

// The check for another copy has to come before the start makes folders or files. Both the drive
// and the application data folder are therefore searched for new entries, hidden ones included.
TEST(StartUp, ASecondCopyOpensNothingAndWritesNothing) {
    AddressBookFixture book;
    // Stands for the copy that is already running. It must hold the lock before start() and keep
    // it to the end of the test, which its scope ensures.
    platform::system::SingleInstanceLock running(book.lockFilePath);
    ASSERT_TRUE(running.tryAcquire());

    EXPECT_EQ(book.start(), StartUpResult::AnotherCopyRunning);
    EXPECT_FALSE(book.form().isVisible());
    EXPECT_TRUE(EverythingUnder(book.shell.drive).isEmpty());
    EXPECT_TRUE(EverythingUnder(book.shell.appData).isEmpty());
    EXPECT_TRUE(book.dialogs.messages().isEmpty());
}

TEST(StartUp, AFolderThatCannotBeMadeIsReportedAndEndsTheProgram) {
    AddressBookFixture book;
    // A plain file takes the name of the data folder, so the folder cannot be created.
    book.temp.write(QStringLiteral("root/drive/Add_Data"), "not a folder");

    EXPECT_EQ(book.start(), StartUpResult::FolderFailure);
    // Stops here if there is no message, because the lines below read the last one.
    ASSERT_EQ(book.dialogs.messages().size(), 1);
    const auto message = book.lastMessage();
    EXPECT_EQ(message.title, kCaption);
    EXPECT_EQ(message.icon, MessageIcon::Critical);
    // The folder in the system's own writing (backslashes on Windows).
    EXPECT_TRUE(message.text.startsWith(QStringLiteral("フォルダを作成できませんでした。\r\n") +
                                        QDir::toNativeSeparators(book.dataRoot() + "Add_Data")))
        << message.text.toStdString();
    EXPECT_TRUE(message.text.endsWith(QStringLiteral("\r\nルピナを終了します。")));
    EXPECT_FALSE(book.form().isVisible());
}

// The selection goes from the group box to addex.ini at the close and back to the box at the next
// start. Here the first line of the file becomes 7, and the names stay as they were.
TEST(StartUp, ClosingWritesTheSelectedGroupAndTheNextStartSelectsIt) {
    AddressBookFixture book;
    ASSERT_EQ(book.start(), StartUpResult::Running);
    // Written before the group is selected, so that the list built for group 7 finds the file.
    book.writeRecord(7, QStringLiteral("■  山田"), SampleRecord(QStringLiteral("山田")));
    book.selectGroup(7);
    EXPECT_EQ(book.listEntries(), QStringList{QStringLiteral("■  山田")});
    book.close();
    EXPECT_EQ(book.dataFile(QStringLiteral("Add_Data/addex.ini")),
              Cp932Lines(GroupNamesFile(7, DefaultGroupNames(60))));

    ASSERT_EQ(book.restart(), StartUpResult::Running);
    EXPECT_EQ(book.form().ComboG->currentIndex(), 7);
    EXPECT_EQ(book.countLine(), QStringLiteral("1件(■1件 □0件)"));
}

// Typed text alone does not make a record: the close neither writes a file nor shows a message
// about the unsaved fields.
TEST(StartUp, ClosingAfterTypingANewRecordWritesNoRecord) {
    AddressBookFixture book;
    ASSERT_EQ(book.start(), StartUpResult::Running);
    book.type(store::Record::Name1, QStringLiteral("新規"));
    book.type(store::Record::Address1, QStringLiteral("東京都"));
    book.close();
    EXPECT_TRUE(book.files(0).isEmpty());
    EXPECT_TRUE(book.dialogs.messages().isEmpty());
}

// Follows a renamed field and a switched-off option through add13.ini into the next run. The new
// name must come back in the label and also in the boxes that offer the fields by name.
TEST(StartUp, ClosingWritesTheSettingsFileAndTheNextStartAppliesIt) {
    AddressBookFixture book;
    ASSERT_EQ(book.start(), StartUpResult::Running);
    // Label 15 belongs to the third data field, which is why the name is looked for at index 3 of
    // ComboD after the restart.
    book.form().Label1(15)->setText(QStringLiteral("顧客番号"));
    book.program().settingsPage().CheckAutoSave->click();
    // Drops the messages shown so far, so that the empty list expected after the close speaks for
    // the close alone.
    book.dialogs.clear();
    book.close();

    const QString settingsPath = book.workFolder() + QStringLiteral("/add13.ini");
    const std::optional<QStringList> lines = platform::text::ReadCp932Lines(settingsPath);
    ASSERT_TRUE(lines.has_value());
    EXPECT_EQ(lines->size(), 42);
    // The label's text is stored with ">" in front. The mark is not part of the name: after the
    // restart the label shows the text without it.
    EXPECT_EQ(lines->at(14), QStringLiteral(">顧客番号"));
    EXPECT_EQ(lines->at(22), QStringLiteral("1"));
    EXPECT_TRUE(book.dialogs.messages().isEmpty());

    ASSERT_EQ(book.restart(), StartUpResult::Running);
    EXPECT_EQ(book.form().Label1(15)->text(), QStringLiteral("顧客番号"));
    EXPECT_EQ(book.program().settingsPage().ComboD->itemText(3), QStringLiteral("顧客番号"));
    // The sort-key and condition-check boxes offer the data fields under their new names too.
    EXPECT_NE(book.form().ComboNarabi->findText(QStringLiteral("顧客番号")), -1);
    EXPECT_NE(book.form().ComboSearchCheck->findText(QStringLiteral("顧客番号")), -1);
    EXPECT_FALSE(book.editing().autoSaveOn());
    // The list was empty after the close, so this message comes from the restart, which tells the
    // user that automatic saving is off.
    ASSERT_EQ(book.dialogs.messages().size(), 1);
    EXPECT_TRUE(book.lastMessage().text.startsWith(QStringLiteral("自動保存機能：OFF")));
}

// Names taken over from add.ini must survive in memory when addex.ini cannot be written. The start
// goes on with a warning, and the close makes up for the failed write.
TEST(GroupNames, AFirstStartOnAFullDiskKeepsTheImportedNamesForTheClose) {
    AddressBookFixture book;
    QStringList oldNames;
    for (int group = 0; group < 30; ++group) oldNames.append(QStringLiteral("旧%1").arg(group));
    // The older file has 30 names first and a number on its last line, while addex.ini starts with
    // its number and has 60 names.
    book.temp.write(QStringLiteral("root/drive/Add_Data/add.ini"),
                    Cp932Lines(QStringList(oldNames) << QStringLiteral("0")));
    // Writing through the link fails as on a full disk.
    const QString namesPath = book.dataRoot() + QStringLiteral("Add_Data/addex.ini");
    // The link needs the folder Add_Data, which exists by now because add.ini was written into it
    // just before.
    ASSERT_TRUE(QFile::link(book.temp.file(QStringLiteral("full/x")), namesPath));

    ASSERT_EQ(book.start(), StartUpResult::Running);
    const platform::dialogs::Message warning{
        QStringLiteral("グループ名称の保存ファイルを書き込めませんでした。\r\n") + namesPath,
        kCaption, MessageIcon::Exclamation};
    EXPECT_EQ(book.dialogs.messages(), QList<platform::dialogs::Message>{warning});
    // Entry 29 is the last imported name; from entry 30 on the default names fill the box up to
    // 60.
    EXPECT_EQ(book.form().ComboG->itemText(29), QStringLiteral("旧29"));
    EXPECT_EQ(book.form().ComboG->itemText(30), QStringLiteral("ｸﾞﾙｰﾌﾟ 30"));

    // Removes the link itself, so the close can create an ordinary file in its place.
    QFile::remove(namesPath);  // space is back
    book.close();
    EXPECT_EQ(book.dataFile(QStringLiteral("Add_Data/addex.ini")),
              Cp932Lines(GroupNamesFile(0, oldNames + DefaultGroupNames(60).mid(30))));
}

// A names file that ends too early does not stop the start. The names it has and its selection are
// used, the rest is filled in, and one warning asks the user to set the names again.
TEST(GroupNames, AShortFileIsWarnedAboutOnceAndFilled) {
    AddressBookFixture book;
    QStringList names;
    for (int group = 0; group < 25; ++group) names.append(QStringLiteral("名前%1").arg(group));
    book.temp.write(QStringLiteral("root/drive/Add_Data/addex.ini"),
                    Cp932Lines(GroupNamesFile(3, names)));

    ASSERT_EQ(book.start(), StartUpResult::Running);
    ASSERT_EQ(book.dialogs.messages().size(), 1);
    EXPECT_EQ(book.lastMessage(),
              (platform::dialogs::Message{
                  QStringLiteral("グループ名称の保存ファイルが破損している可能性があります\r\n"
                                 "グループ名称を再度設定し直して下さい"),
                  kCaption, MessageIcon::Exclamation}));
    auto* box = book.form().ComboG;
    ASSERT_EQ(box->count(), 60);
    EXPECT_EQ(box->itemText(24), QStringLiteral("名前24"));
    // Two kinds of filling meet here. With 25 names read, entries 25 to 29 get the placeholder
    // with "*", while entries from 30 on get their numbered default names.
    EXPECT_EQ(box->itemText(25), QStringLiteral("ｸﾞﾙｰﾌﾟ *"));
    EXPECT_EQ(box->itemText(29), QStringLiteral("ｸﾞﾙｰﾌﾟ *"));
    EXPECT_EQ(box->itemText(30), QStringLiteral("ｸﾞﾙｰﾌﾟ 30"));
    EXPECT_EQ(box->currentIndex(), 3);
}

}  // namespace
