/*
 * Checks the group menu and two of its commands: renaming a group and refreshing the list. The
 * menu, the refresh and the lasting effect of a rename are tried on a started address book, while
 * the rules for a new name run on the rename panel alone, set on the test window's ports. A rename
 * goes from the panel's text box to the group box at once and reaches the names file when the
 * program closes, so the tests that read the file or restart close the book first.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>

#include "addressbook/groups/GroupMaintenance.h"
#include "addressbook/window/FileListBox.h"
#include "addressbook/window/Form1.h"
#include "addressbook/window/PictureButton.h"
#include "addressbook/window/RecordSorting.h"
#include "platform/text/TextFile.h"
#include "store/DataFolders.h"
#include "store/GroupNames.h"
#include "store/PicturePath.h"
#include "tests/addressbook/groups/GroupsOnPorts.h"
#include "tests/addressbook/support/AddressBookFixture.h"

using addressbook::StartUpResult;
using addressbook::groups::GroupRename;
using testsupport::AddressBookFixture;
using testsupport::SampleRecord;

namespace {

class GroupMenuTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_EQ(book.start(), StartUpResult::Running);
        // Points into the program started here. The one test that restarts the book uses it only
        // before the close.
        rename = &book.program().groups().rename();
    }

    void rightPress(QWidget* target) {
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5),
                          target->mapToGlobal(QPointF(5, 5)), Qt::RightButton, Qt::RightButton,
                          Qt::NoModifier);
        // Delivers the press directly and returns once it has been handled, so the event may live
        // on the stack and the menu can be checked straight away.
        QApplication::sendEvent(target, &press);
    }

    AddressBookFixture book;
    GroupRename* rename = nullptr;
};

TEST_F(GroupMenuTest, TheMenuHoldsItsEntriesInOrderAndPopsUpFromTheButtonAndBothLists) {
    QStringList captions;
    for (QAction* action : book.form().menuGroup->actions())
        captions.append(action->isSeparator() ? QStringLiteral("-") : action->text());
    EXPECT_EQ(captions,
              (QStringList{"並べ替え", "敬称", "-", "グループ名称変更", "他グループへ一括コピー",
                           "グループ内一括削除", "最新の情報に更新"}));

    QWidget* panel = book.form().PictureGSubMenu(3);
    // Both lists have to be on screen to be pressed, and the sorted list is not shown in the
    // ordinary view. They are addressed through their viewports, which receive the mouse events of
    // a scroll area.
    book.form().ListNarabi->show();
    for (QWidget* target : {static_cast<QWidget*>(book.form().CommandOp(23)),
                            book.form().FileG->viewport(), book.form().ListNarabi->viewport()}) {
        SCOPED_TRACE(target->objectName().toStdString());
        // Opened again for each target, because the menu closes it every time.
        panel->show();
        // The button opens the menu when the left button is released, the lists when the right
        // button is pressed.
        if (target == book.form().CommandOp(23)) {
            QMouseEvent release(QEvent::MouseButtonRelease, QPointF(5, 5),
                                target->mapToGlobal(QPointF(5, 5)), Qt::LeftButton, Qt::NoButton,
                                Qt::NoModifier);
            QApplication::sendEvent(target, &release);
        } else {
            rightPress(target);
        }
        EXPECT_TRUE(book.form().menuGroup->isVisible());
        EXPECT_FALSE(panel->isVisible());  // the small panels go first
        // Hidden again, so that the next target has to bring up the menu itself.
        book.form().menuGroup->hide();
    }
}

// The rename panel on the window's ports, group 2 shown.
class RenameOnPorts : public testsupport::GroupsOnPorts {
  protected:
    RenameOnPorts() { window.showGroup(2); }

    void renameTo(const QString& typed) {
        rename.OpenRenamePanel();
        // The text is set after opening, because opening puts the present name into the box and
        // selects it.
        rename.TextGName->setText(typed);
        rename.CommandGName->click();
    }

    GroupRename rename{window, window, dialogs};
};

// A name as typed and the name expected to be kept, both in UTF-8.
struct RenameCase {
    const char* typed;
    const char* stored;
};

TEST_F(RenameOnPorts, TheNameTurnsFullWidthWhenItHoldsAFileNameCharacter) {
    for (const RenameCase& names :
         {RenameCase{"取引先", "取引先"}, RenameCase{"A/B", "Ａ／Ｂ"},
          RenameCase{"c:\\d", "ｃ：￥ｄ"}, RenameCase{"x\\y", "ｘ￥ｙ"}}) {
        SCOPED_TRACE(names.typed);
        window.log.clear();
        // The cases build on one another: the second pass finds "取引先" from the first as the
        // present name, so the name is read anew each time.
        const QString before = window.groupNames[2];
        rename.OpenRenamePanel();
        EXPECT_TRUE(window.PictureGSubMenu(3)->isVisible());
        EXPECT_EQ(rename.LabelGName->text(), before);
        EXPECT_EQ(rename.TextGName->selectedText(), before);
        rename.TextGName->setText(QString::fromUtf8(names.typed));
        rename.CommandGName->click();

        const QString stored = QString::fromUtf8(names.stored);
        // One such character turns the whole name, not just itself: "A/B" becomes "Ａ／Ｂ", letters
        // included, and a backslash becomes "￥". A name without one is stored as typed.
        EXPECT_EQ(window.log, QStringList{"rename " + stored});
        EXPECT_EQ(window.groupNames[2], stored);
        EXPECT_EQ(rename.TextGName->text(), stored);
        EXPECT_EQ(window.currentGroup(), 2);
        EXPECT_FALSE(window.PictureGSubMenu(3)->isVisible());
    }
    // Renaming replaces an entry in place, so after four renames there are still 60 names.
    EXPECT_EQ(window.groupNames.size(), 60);
    EXPECT_TRUE(dialogs.messages().isEmpty());
}

// A name with characters the names file cannot hold is refused with the characters named; the
// group keeps its name.
TEST_F(RenameOnPorts, ANameWithCharactersOutsideShiftJisIsRefused) {
    const QString before = window.groupNames[2];
    for (const auto& [typed, named] :
         {std::pair{u"友達😀"_qs, u"😀"_qs}, std::pair{u"한글☃"_qs, u"한 글 ☃"_qs}}) {
        SCOPED_TRACE(typed.toStdString());
        dialogs.clear();
        renameTo(typed);
        // Only the characters that cannot be stored are named, with spaces between them: "友達" is
        // left out and "한글☃" becomes "한 글 ☃". The emoji takes two QChars but is named as one
        // character.
        EXPECT_EQ(dialogs.messages(),
                  QList{testsupport::Warning(
                      u"次の文字はShift-JISで保存できないため、グループ名に使えません。\r\n"_qs +
                      named)});
        EXPECT_EQ(window.groupNames[2], before);
        // The panel stays open, so the user can correct the name.
        EXPECT_TRUE(window.PictureGSubMenu(3)->isVisible());
    }
    EXPECT_TRUE(window.log.isEmpty());
}

// On the running address book: the group box shows the new name in the group's place, the group
// keeps its records and pictures, and the name is written at the close.
TEST_F(GroupMenuTest, ARenamedGroupKeepsItsPlaceAndRecordsAndItsNameOutlastsARestart) {
    book.writeRecord(2, QStringLiteral("■  青木"), SampleRecord(QStringLiteral("青木")));
    const QString picture = store::PicturePath(book.dataRoot(), 2, QStringLiteral("■  青木"));
    QFile file(picture);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("BM picture");
    file.close();
    // Chosen after the record was written, so that the list holds it before the rename.
    book.selectGroup(2);

    book.form().mGro[0]->trigger();
    EXPECT_TRUE(book.form().PictureGSubMenu(3)->isVisible());
    rename->TextGName->setText(QStringLiteral("x\\y"));
    rename->CommandGName->click();
    EXPECT_EQ(book.form().ComboG->itemText(2), QStringLiteral("ｘ￥ｙ"));
    EXPECT_EQ(book.form().ComboG->currentIndex(), 2);
    EXPECT_EQ(book.form().ComboG->count(), 60);
    EXPECT_EQ(book.listEntries(), QStringList{QStringLiteral("■  青木")});
    EXPECT_FALSE(book.form().PictureGSubMenu(3)->isVisible());
    EXPECT_TRUE(QFile::exists(picture));

    book.close();
    // The file is compared as CP932 bytes, so the check covers the encoding and not just the name.
    EXPECT_TRUE(book.dataFile(QStringLiteral("Add_Data/addex.ini"))
                    .contains(testsupport::Cp932Lines({QStringLiteral("ｘ￥ｙ")})));
    ASSERT_EQ(book.restart(), StartUpResult::Running);
    EXPECT_EQ(book.form().ComboG->itemText(2), QStringLiteral("ｘ￥ｙ"));
}

struct CountingSorter : addressbook::window::RecordSorting {
    void SortRecords() override { ++sorts; }
    int sorts = 0;
};

TEST_F(GroupMenuTest, RefreshShowsWhatOtherProgramsChangedAndSortsAgainInTheSortedView) {
    // The group is chosen before the record is written. The list therefore cannot know the record
    // yet, and only the refresh can bring it in.
    book.selectGroup(0);
    book.writeRecord(0, QStringLiteral("□  伊藤"), SampleRecord(QStringLiteral("伊藤")));
    CountingSorter sorter;
    book.book().visibleList().setSorting(&sorter);

    book.form().mGro[3]->trigger();
    EXPECT_EQ(book.listEntries(), QStringList{QStringLiteral("□  伊藤")});
    EXPECT_EQ(book.countLine(), QStringLiteral("1件(■0件 □1件)"));
    EXPECT_TRUE(book.form().FileG->hasFocus());
    // With the record list in view a refresh reads the folder again and asks for no sort. Showing
    // the sorted list below is enough to change that.
    EXPECT_EQ(sorter.sorts, 0);

    book.form().ListNarabi->show();
    book.form().mGro[3]->trigger();
    EXPECT_EQ(sorter.sorts, 1);
    // The sorter is a local that ends with this test body, while the book lives on in the fixture,
    // so the pointer is taken back first.
    book.book().visibleList().setSorting(nullptr);
}

// Two address books on one data folder from two homes (the second finds it through its pointer
// file), each renaming a different group and closing: the names file keeps both renames.
TEST_F(GroupMenuTest, TwoAddressBooksOnOneDataFolderKeepEachOthersRenames) {
    AddressBookFixture other;
    // The folder has to exist before the pointer file can be created in it, and the file has to be
    // complete before start(), which looks for the data folder.
    ASSERT_TRUE(QDir().mkpath(other.shell.driveRoot()));
    QFile pointer(other.shell.driveRoot() + store::kPointerFileName);
    ASSERT_TRUE(pointer.open(QIODevice::WriteOnly));
    pointer.write(QFile::encodeName(book.dataRoot()) + "\r\n");
    pointer.close();
    ASSERT_EQ(other.start(), StartUpResult::Running);
    const auto renameGroup = [](AddressBookFixture& at, int group, const QString& name) {
        at.selectGroup(group);
        at.form().mGro[0]->trigger();
        GroupRename& panel = at.program().groups().rename();
        panel.TextGName->setText(name);
        panel.CommandGName->click();
    };
    // Both renames happen before either program closes, so each still holds the old name of the
    // group the other one renamed. Writing out its own list unchanged at the close would undo the
    // other's rename.
    renameGroup(book, 1, QStringLiteral("取引先"));
    renameGroup(other, 2, QStringLiteral("友人"));
    book.close();
    other.close();
    const QStringList lines =
        platform::text::ReadCp932Lines(book.dataRoot() + store::kGroupNamesFile).value();
    // One line comes before the names, so group n stands at index n + 1: "取引先" for group 1 at
    // index 2 and "友人" for group 2 at index 3. With 60 groups that makes 61 lines.
    EXPECT_EQ(lines.mid(0, 4), (QStringList{"2", "ｸﾞﾙｰﾌﾟ 0", "取引先", "友人"}));
    EXPECT_EQ(lines.size(), 61);
}

}  // namespace
