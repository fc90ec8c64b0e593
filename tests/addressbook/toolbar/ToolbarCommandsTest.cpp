/*
 * Drives the command buttons of the running form with mouse events sent straight to the widgets,
 * and checks what each command leaves behind: files, messages, panels, menus, the clipboard and
 * the highlight shapes. sendEvent returns after the event is handled, so results can be checked on
 * the next line, and answers to questions must be scripted before the click. pointAt remembers the
 * widget it last entered, so successive calls act as one continuous pointer movement. Commands may
 * change the process's current folder, which TearDown puts back.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>

#include "addressbook/printing/SettingsPage.h"
#include "addressbook/window/FileListBox.h"
#include "addressbook/window/HighlightShape.h"
#include "addressbook/window/PictureButton.h"
#include "addressbook/window/ToolbarCommands.h"
#include "platform/system/SystemShell.h"
#include "store/RecordFile.h"
#include "tests/addressbook/support/AddressBookFixture.h"

using addressbook::StartUpResult;
using addressbook::window::ToolbarCommands;
using platform::dialogs::Answer;
using store::Record;
using testsupport::AddressBookFixture;
using testsupport::Information;
using testsupport::SampleRecord;
using testsupport::Warning;

namespace {

class Toolbar : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_EQ(book.start(), StartUpResult::Running);
        toolbar = &book.book().toolbar();
    }
    void TearDown() override {
        // The current folder belongs to the whole process, so without this the next test would
        // start in the folder a command had switched to.
        QDir::setCurrent(startFolder);
        book.form().menuCheck->hide();
        book.form().menuGroup->hide();
    }

    QWidget& button(int index) { return *book.form().CommandOp(index); }

    // Presses and releases a mouse button over a command button.
    static void click(QWidget& target, Qt::MouseButton mouseButton) {
        // The middle of the widget, so that the release counts as being over the button. The
        // events go directly to `target` whatever window lies above it.
        const QPointF inside(target.width() / 2, target.height() / 2);
        const QPointF global = target.mapToGlobal(inside);
        QMouseEvent press(QEvent::MouseButtonPress, inside, global, mouseButton, mouseButton,
                          Qt::NoModifier);
        QApplication::sendEvent(&target, &press);
        // The button that caused the event is named, but the set of buttons still held is empty,
        // as it is after a real release.
        QMouseEvent release(QEvent::MouseButtonRelease, inside, global, mouseButton, Qt::NoButton,
                            Qt::NoModifier);
        QApplication::sendEvent(&target, &release);
    }

    // Moves the pointer onto a widget of the window, with the events the window system sends:
    // leaving the widget it was over, entering the new one and moving over it.
    void pointAt(QWidget& target) {
        // The old widget is left before the new one is entered, as with a real pointer, so a
        // highlight on the old surface gets its chance to disappear. The remembered widget must
        // still exist at the next call.
        if (pointed_) {
            QEvent leave(QEvent::Leave);
            QApplication::sendEvent(pointed_, &leave);
        }
        const QPointF inside = target.rect().center();
        const QPointF global = target.mapToGlobal(inside);
        QEnterEvent enter(inside, inside, global);
        QApplication::sendEvent(&target, &enter);
        QMouseEvent move(QEvent::MouseMove, inside, global, Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(&target, &move);
        pointed_ = &target;
    }

    // The shapes shown at the moment, by index.
    QList<int> shownShapes() {
        QList<int> shown;
        // Indexes without a shape return null and are skipped. isVisible() is also false for a
        // shape under a hidden parent, and the ascending order lets tests compare with a plain
        // list.
        for (int index = 0; index <= 20; ++index)
            if (auto* shape = book.form().ShapeCMask(index); shape && shape->isVisible())
                shown.append(index);
        return shown;
    }

    // Given in form coordinates, because a shape and its button may have different parents;
    // placeOf uses the same coordinates, so the two rectangles can be compared directly. The shape
    // must exist.
    QRect shapePlace(int index) {
        auto* shape = book.form().ShapeCMask(index);
        return QRect(shape->mapTo(&book.form(), QPoint(0, 0)), shape->size());
    }
    QRect placeOf(QWidget& widget) {
        return QRect(widget.mapTo(&book.form(), QPoint(0, 0)), widget.size());
    }

    // Declared before `book`, so it is read before the fixture is built and the program starts.
    const QString startFolder = QDir::currentPath();
    AddressBookFixture book;
    ToolbarCommands* toolbar = nullptr;
    QWidget* pointed_ = nullptr;
};

class SaveButton : public Toolbar, public ::testing::WithParamInterface<Qt::MouseButton> {};

// Comparing the complete message list also proves that one release registers the record once. The
// last check shows that the command ran with the shell's program folder as the current folder.
TEST_P(SaveButton, RegistersTheRecordFromTheProgramFolderWhicheverMouseButtonIsReleased) {
    book.type(Record::Name1, QStringLiteral("山田"));
    click(button(10), GetParam());
    EXPECT_EQ(book.files(0), QStringList{QStringLiteral("■  山田")});
    EXPECT_EQ(book.dialogs.messages(),
              QList{Information(QStringLiteral("■  山田として登録します"))});
    EXPECT_EQ(QDir::current(), QDir(book.shell.program));
}

INSTANTIATE_TEST_SUITE_P(AnyButton, SaveButton,
                         ::testing::Values(Qt::LeftButton, Qt::RightButton, Qt::MiddleButton));

TEST_F(Toolbar, TheHighlightFollowsThePointerFromSurfaceToSurface) {
    // Button 31 closes panel 1, so the panel is opened first; a child of a hidden panel cannot be
    // visible.
    book.form().PictureGSubMenu(1)->show();
    pointAt(button(31));
    EXPECT_EQ(shownShapes(), QList{5});
    EXPECT_EQ(shapePlace(5), placeOf(button(31)));

    pointAt(button(10));
    EXPECT_EQ(shownShapes(), QList{0});
    EXPECT_EQ(shapePlace(0), placeOf(button(10)));

    // Buttons 10 and 15 share shape 0, so the list of shown shapes stays the same and only the
    // shape's place proves that it moved.
    pointAt(button(15));
    EXPECT_EQ(shownShapes(), QList{0});
    EXPECT_EQ(shapePlace(0), placeOf(button(15)));
    EXPECT_TRUE(button(15).toolTip().isEmpty());

    pointAt(button(21));
    EXPECT_EQ(shownShapes(), QList{8});
    EXPECT_EQ(shapePlace(8), placeOf(button(21)));

    // The label is no command button: entering it shows no new shape, and leaving button 21 has
    // removed shape 8.
    pointAt(*book.form().Label2);
    EXPECT_TRUE(shownShapes().isEmpty());

    pointAt(button(9));
    EXPECT_EQ(shownShapes(), QList{0});
    // The pointer has not left button 9, so it is the click itself that removes the highlight.
    click(button(9), Qt::LeftButton);
    EXPECT_TRUE(shownShapes().isEmpty());
}

TEST_F(Toolbar, TheSettingsPageButtonsShowHideAndHighlightThePage) {
    click(button(6), Qt::LeftButton);
    addressbook::printing::SettingsPage& page = book.program().settingsPage();
    ASSERT_TRUE(page.isVisible());

    QWidget& back = button(4);
    pointAt(back);
    EXPECT_EQ(shownShapes(), QList{2});
    EXPECT_EQ(shapePlace(2), placeOf(back));

    // Scripted before the click, because the question is asked while the release is still being
    // handled.
    book.dialogs.answer(Answer::No);
    click(button(3), Qt::RightButton);
    EXPECT_EQ(
        book.lastMessage().text,
        QStringLiteral("トワロ をインストールする必要があります。\r\nインストールしますか？"));

    click(back, Qt::LeftButton);
    EXPECT_FALSE(page.isVisible());
}

TEST_F(Toolbar, TheSettingsPageButtonsRunOnAnyMouseButtonReleasedOverThem) {
    click(button(6), Qt::LeftButton);
    EXPECT_EQ(button(3).toolTip(), "アドレスデータをインポート、エクスポートします");
    EXPECT_EQ(button(4).toolTip(), "戻る");
    // 5 is the print page's back button.
    EXPECT_NE(book.form().CommandOp(5)->parentWidget(), &book.program().settingsPage());

    // Released beside the button after pressing on it: nothing runs.
    const QPointF beside(-5, 5);
    QMouseEvent release(QEvent::MouseButtonRelease, beside, button(4).mapToGlobal(beside),
                        Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    // At x = -5 the release lies left of the button's rectangle, so button 4 must not take the
    // page away.
    QApplication::sendEvent(&button(4), &release);
    EXPECT_TRUE(book.program().settingsPage().isVisible());

    book.dialogs.answer(Answer::No);
    click(button(3), Qt::LeftButton);
    // Exactly one message also shows that the release beside button 4 asked nothing. Buttons 3 and
    // 4 are used here with the opposite mouse buttons to the test above.
    EXPECT_EQ(book.dialogs.messages().size(), 1);
    click(button(4), Qt::RightButton);
    EXPECT_FALSE(book.program().settingsPage().isVisible());
}

TEST_F(Toolbar, TheCheckButtonOpensTheCheckMenuAtThePointer) {
    // The pointer is placed 10 pixels into the button while click() reports the button's middle,
    // so the menu's position shows which of the two it follows. It is compared with QCursor::pos()
    // as read back.
    QCursor::setPos(button(50).mapToGlobal(QPoint(10, 10)));
    click(button(50), Qt::LeftButton);
    EXPECT_TRUE(book.form().menuCheck->isVisible());
    EXPECT_EQ(book.form().menuCheck->pos(), QCursor::pos());
}

TEST_F(Toolbar, TheGroupButtonHidesTheSmallPanelsAndOpensTheGroupMenu) {
    book.form().PictureGSubMenu(2)->show();
    book.form().PictureGSubMenu(4)->show();
    click(button(23), Qt::LeftButton);
    for (int panel = 1; panel <= 6; ++panel)
        EXPECT_FALSE(book.form().PictureGSubMenu(panel)->isVisible()) << panel;
    // The menu is still open after the click has returned, so the command does not wait for a
    // choice; TearDown hides it.
    EXPECT_TRUE(book.form().menuGroup->isVisible());
}

TEST_F(Toolbar, EachCloseButtonHidesItsPanel) {
    for (int panel = 1; panel <= 6; ++panel) {
        book.form().PictureGSubMenu(panel)->show();
        // Panels 1 to 6 are closed by buttons 31 to 36.
        click(button(30 + panel), Qt::LeftButton);
        EXPECT_FALSE(book.form().PictureGSubMenu(panel)->isVisible()) << panel;
    }
}

TEST_F(Toolbar, TheEditingButtonsActOnTheRecordOnScreen) {
    Record record = SampleRecord(QStringLiteral("佐藤"), QStringLiteral("大阪府"));
    record.fields[Record::Memo1] = QStringLiteral("一");
    record.fields[Record::Memo2] = QStringLiteral("二");
    book.writeRecord(0, QStringLiteral("■  佐藤"), record);
    // The record was written after the start, so group 0 is left and chosen again to have its
    // folder read with the new file in it.
    book.selectGroup(1);
    book.selectGroup(0);
    book.select(QStringLiteral("■  佐藤"));

    // Button 25 puts memo 1 before memo 2 with an empty line between them, and button 26 puts it
    // after. Memo 1 itself stays, so 一 and 二 become 一, 二, 一 in memo 2 after both.
    click(button(25), Qt::LeftButton);
    EXPECT_EQ(book.field(Record::Memo2), QStringLiteral("一\r\n\r\n二"));
    click(button(26), Qt::LeftButton);
    EXPECT_EQ(book.field(Record::Memo2), QStringLiteral("一\r\n\r\n二\r\n\r\n一"));

    click(button(9), Qt::LeftButton);
    const QString copied = QGuiApplication::clipboard()->text();
    // Only the two ends of the copied text are compared. The end holds memo 1 and then the memo 2
    // built by the two clicks above, so this check depends on their order.
    EXPECT_TRUE(copied.startsWith(QStringLiteral("\r\n大阪府\r\n\r\n\r\n佐藤\r\n")));
    EXPECT_TRUE(copied.endsWith(QStringLiteral("\r\n一\r\n一\r\n\r\n二\r\n\r\n一\r\n")));

    click(button(8), Qt::LeftButton);
    EXPECT_TRUE(book.field(Record::Name1).isEmpty());
    EXPECT_TRUE(book.editing().currentRecordPath().isEmpty());
    EXPECT_TRUE(book.form().Text1(Record::Name1)->hasFocus());

    // Without a selected entry the delete command has nothing to act on and answers with a
    // warning.
    book.form().FileG->setSelectedIndex(-1);
    click(button(20), Qt::LeftButton);
    EXPECT_EQ(book.lastMessage(), Warning(QStringLiteral("削除するデータを選択して下さい")));
}

}  // namespace
