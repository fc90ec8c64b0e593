/*
 * Checks how the window's parts move and grow with its size, and how the sheet scrolls. The sheet
 * Picture1 lies inside the viewport Picture2 and is moved upwards by the scroll bar's value, so a
 * field's visible place depends on both. On the sheet, panel Picture3 with the memos stands
 * directly above panel Picture4 with the data fields. Expected places are mostly worked out from
 * other widgets' places, and tests that change the window size do so through resize(), which lets
 * the layout settle before anything is measured.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QScrollBar>
#include <QWheelEvent>

#include "addressbook/printing/SettingsPage.h"
#include "addressbook/window/FileListBox.h"
#include "addressbook/window/Form1.h"
#include "addressbook/window/PictureButton.h"
#include "platform/widgets/Twips.h"
#include "tests/addressbook/support/AddressBookFixture.h"
#include "tests/support/UserInput.h"

using addressbook::StartUpResult;
using store::Record;
using testsupport::AddressBookFixture;
namespace button = addressbook::window::design::button;

namespace {

// The window's inner design size in pixels.
const QSize kDesignSize(790, 535);

class WindowLayoutTest : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_EQ(book.start(), StartUpResult::Running); }

    addressbook::window::Form1& form() { return book.form(); }
    QWidget* field(int index) { return form().Text1(index); }
    QScrollBar& scrollBar() { return *form().VScroll1; }

    // Pending events are handled before the test goes on, so geometry read afterwards belongs to
    // the new size. The size is checked because a minimum size would silently turn a smaller
    // request into a larger window.
    void resize(QSize size) {
        form().resize(size);
        QCoreApplication::processEvents();
        ASSERT_EQ(form().size(), size);
    }
    // Entry 0 puts the memos one below the other, entry 1 side by side.
    void chooseMemoLayout(int entry) {
        book.program().settingsPage().ComboML->setCurrentIndex(entry);
    }
    // The field's place on the sheet lies wholly in the part of the viewport that is shown.
    bool shown(int index) {
        // Mapping to the viewport takes the scrolled position into account. A field at 300 on the
        // sheet, scrolled by 250, has its top at 50; a negative top means it is cut off above.
        const int top = field(index)->mapTo(form().Picture2, QPoint(0, 0)).y();
        return top >= 0 && top + field(index)->height() <= form().Picture2->height();
    }
    // Turns the wheel over a field of the sheet by `notches` (towards the user is negative). The
    // window system hands a wheel that a line field leaves alone on to its parents: it reaches
    // the viewport.
    void turnWheel(int index, int notches) {
        // A point slightly inside the field's top left corner, so that the wheel is clearly over
        // it.
        const QPointF over = field(index)->mapTo(form().Picture2, QPointF(4, 4));
        QWheelEvent wheel(over, form().Picture2->mapToGlobal(over), QPoint(),
                          QPoint(0, 120 * notches), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                          false);
        QApplication::sendEvent(form().Picture2, &wheel);
    }

    AddressBookFixture book;
};

TEST_F(WindowLayoutTest, ATallWindowShowsTheWholeSheetWithTheDataPanelAtTheBottom) {
    // Must be read before the resize, as the design height is what the grown memo is compared
    // with.
    const int designMemoHeight = field(Record::Memo1)->height();
    resize({1000, 900});

    EXPECT_TRUE(scrollBar().isHidden());
    // In Qt, bottom() is the last row inside the rectangle. A window 900 high ends at row 899, and
    // the margin below the viewport equals the list's distance from the left edge.
    EXPECT_EQ(form().Picture2->geometry().bottom(), 900 - 1 - form().FileG->x());
    EXPECT_EQ(form().Picture1->height(), form().Picture2->height());
    EXPECT_EQ(form().Picture4->geometry().bottom(), form().Picture1->height() - 1);
    EXPECT_EQ(form().Picture3->geometry().bottom() + 1, form().Picture4->y());
    // The memos share the taller memo panel, memo 2 below memo 1.
    EXPECT_GT(field(Record::Memo1)->height(), designMemoHeight);
    EXPECT_EQ(field(Record::Memo2)->height(), field(Record::Memo1)->height());
    // Memo 2 starts 7 pixels below the end of memo 1: with a height of 150 it would stand at 157.
    EXPECT_EQ(field(Record::Memo2)->y(), field(Record::Memo1)->height() + 7);
    EXPECT_EQ(form().Label1(23)->y(), field(Record::Memo2)->y());
    // The sheet, its wide fields, the list and the pages follow the window.
    EXPECT_EQ(form().Picture2->geometry().right(), 1000 - 1 - form().FileG->x());
    EXPECT_EQ(field(Record::Data10)->geometry().right(),
              form().Picture4->width() - 1 - form().Label1(Record::PostalCode)->x());
    // The postal code keeps its fixed width while the wide fields grow with the window.
    EXPECT_EQ(field(Record::PostalCode)->width(), 100);
    EXPECT_EQ(form().PictureGSubMenu(0)->geometry().bottom(), 900 - 1 - 4);
    EXPECT_EQ(form().FileG->geometry().bottom() + 1, form().PictureGSubMenu(0)->y());
    EXPECT_EQ(book.program().settingsPage().size(), QSize(1000, 900));
}

TEST_F(WindowLayoutTest, AtDesignSizeEnterWalksTheSheetAndEachFieldScrollsIntoView) {
    ASSERT_EQ(form().size(), kDesignSize);
    EXPECT_FALSE(scrollBar().isHidden());
    // The range is just the part of the sheet that does not fit, so at the maximum the sheet's
    // bottom edge meets the viewport's.
    EXPECT_EQ(scrollBar().maximum(), form().Picture1->height() - form().Picture2->height());

    field(Record::WebAddress)->setFocus();
    testsupport::KeyClick(field(Record::WebAddress), Qt::Key_Return);
    ASSERT_EQ(QApplication::focusWidget(), field(Record::Memo1));
    EXPECT_TRUE(shown(Record::Memo1));
    field(Record::Data1)->setFocus();
    for (int data = Record::Data1; data <= Record::Data10; ++data) {
        // From the second round on, the focus is here because of the Return sent at the end of the
        // round before.
        ASSERT_EQ(QApplication::focusWidget(), field(data));
        EXPECT_TRUE(shown(data)) << data;
        testsupport::KeyClick(field(data), Qt::Key_Return);
    }
    EXPECT_EQ(scrollBar().value(), scrollBar().maximum());
    // Back at the top, the sheet scrolls to the postal code's top.
    field(Record::PostalCode)->setFocus();
    EXPECT_EQ(scrollBar().value(), field(Record::PostalCode)->y());
    EXPECT_EQ(form().Picture1->y(), -scrollBar().value());
}

TEST_F(WindowLayoutTest, SideBySideMemosStandAtTheSameHeightAndWidthAndGoBack) {
    const QRect memo1 = field(Record::Memo1)->geometry();
    const QRect memo2 = field(Record::Memo2)->geometry();
    chooseMemoLayout(1);
    const QRect left = field(Record::Memo1)->geometry();
    const QRect right = field(Record::Memo2)->geometry();
    EXPECT_EQ(right.size(), left.size());
    EXPECT_EQ(right.top(), 0);
    // right() is the last column inside the rectangle. If memo 1 reached from 60 to 359, column
    // 360 would be the first free one; 7 pixels of gap and 60 for the label then put memo 2 at
    // 427.
    EXPECT_EQ(right.left(), left.right() + 1 + 7 + left.left());
    EXPECT_EQ(right.right(), form().Picture3->width() - 1);
    EXPECT_EQ(form().Label1(23)->pos(), QPoint(left.right() + 1 + 7 + form().Label1(11)->x(), 0));

    chooseMemoLayout(0);
    EXPECT_EQ(field(Record::Memo1)->geometry(), memo1);
    EXPECT_EQ(field(Record::Memo2)->geometry(), memo2);
    EXPECT_EQ(form().Label1(23)->pos(), QPoint(form().Label1(11)->x(), memo2.top()));
}

TEST_F(WindowLayoutTest, TheBackButtonGoesToTheRightEdgeOnlyInAWideWindow) {
    QWidget& back = *form().CommandOp(button::kSettingsBack);
    const QPoint designPlace = platform::widgets::TwipsRect(10920, 0, 720, 720).topLeft();
    // The window keeps its design width at least; a narrower one keeps the buttons in place.
    EXPECT_EQ(form().minimumSize(), QSize(790, 420));
    // With the minimum still in force the window would stay 790 wide, and the check in resize()
    // would fail.
    form().setMinimumSize(0, 0);
    resize({700, 500});
    EXPECT_EQ(back.pos(), designPlace);
    resize({1200, 700});
    EXPECT_EQ(back.geometry().right(), 1200 - 1 - 13);
    // Going back from the wide window shows that the button returns to its place and does not
    // merely start there.
    resize({700, 500});
    EXPECT_EQ(back.pos(), designPlace);
}

// One notch towards the user adds 30: 10 becomes 40. One notch away from 10 would give -20 and
// stops at 0, and 10 below the maximum the step ends at the maximum.
TEST_F(WindowLayoutTest, TheWheelOverTheSheetMovesThirtyANotchWithinTheRange) {
    scrollBar().setValue(10);
    turnWheel(Record::Address1, -1);
    EXPECT_EQ(scrollBar().value(), 40);
    scrollBar().setValue(10);
    turnWheel(Record::Data1, 1);
    EXPECT_EQ(scrollBar().value(), 0);
    scrollBar().setValue(scrollBar().maximum() - 10);
    turnWheel(Record::Data10, -1);
    EXPECT_EQ(scrollBar().value(), scrollBar().maximum());
    EXPECT_EQ(form().Picture1->y(), -scrollBar().maximum());
}

}  // namespace
