/*
 * Places the controls of the main window from its current size and from design measures taken once
 * in the constructor. Each resize of the form, and each change of the memo layout, runs
 * LayoutWindow from start to end. It works in a fixed order: the left column, the viewport height,
 * the choice between filling and scrolling, the widths, the memos and the wide fields. Later steps
 * read geometry that earlier ones have set. At the end the pages are resized and pagesResized
 * tells their owners.
 */
#include "addressbook/window/WindowLayout.h"

#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QScreen>
#include <QScrollBar>

#include "addressbook/window/FileListBox.h"
#include "addressbook/window/Form1.h"
#include "platform/widgets/Twips.h"
#include "store/Record.h"

namespace addressbook::window {
namespace {

using platform::widgets::kTwipsPerPixel;
using platform::widgets::TwipsToPixels;
using store::Record;

// The gap between the memos, and between the memos and the memo panel's edge.
constexpr int kMemoGap = TwipsToPixels(105);
// The window frame that the design's outer width includes beside the inner width.
constexpr int kFrameWidth = 8;
// The labels of memo 1 and memo 2.
constexpr int kMemo1Label = 11, kMemo2Label = 23;

// Callers pass differences that can fall below zero in a small window, so both helpers stop at 0.
void SetWidth(QWidget* widget, int width) { widget->resize(qMax(0, width), widget->height()); }
void SetHeight(QWidget* widget, int height) { widget->resize(widget->width(), qMax(0, height)); }

}  // namespace

// The frame is taken off because the design width is an outer width, while the minimum size
// applies to the inner one.
const QSize WindowLayout::kMinimumSize(TwipsToPixels(Form1::kDesignWidthTwips) - kFrameWidth, 420);

// The design measures are read in the initializer list, before the body can resize the form, so
// the form must still have its design geometry here. bottom() is the last row inside the strip,
// hence the - 1: in a form 500 high, a strip at 470 with height 20 has its bottom at 489 and a gap
// of 10.
WindowLayout::WindowLayout(Form1& form)
    : form_(form),
      sheetHeight_(form.Picture1->contentsRect().height()),
      memoPanelHeight_(form.Picture3->height()),
      memo1Height_(form.Text1(Record::Memo1)->height()),
      memo2Top_(form.Text1(Record::Memo2)->y()),
      countStripBottomGap_(form.height() - form.PictureGSubMenu(0)->geometry().bottom() - 1) {
    form_.setMinimumSize(kMinimumSize);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        form_.resize(form_.size().boundedTo(screen->availableGeometry().size()));
    // The scroll bar's value is the number of pixels by which the sheet is shifted up in its
    // viewport.
    connect(form_.VScroll1, &QScrollBar::valueChanged, this,
            [this](int value) { form_.Picture1->move(0, -value); });
    form_.installEventFilter(this);
}

bool WindowLayout::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &form_ && event->type() == QEvent::Resize) LayoutWindow();
    return QObject::eventFilter(watched, event);
}

void WindowLayout::setMemoLayout(MemoLayout layout) {
    memoLayout_ = layout;
    LayoutWindow();
}

void WindowLayout::LayoutWindow() {
    const int width = form_.width();
    const int height = form_.height();
    // The record list's distance from the left edge serves as the margin at the right and bottom
    // too.
    const int margin = form_.FileG->x();

    SetWidth(form_.LabelVVer(design::titleBar::kMainWindow), width);
    SetWidth(form_.Label2, width);

    QWidget* strip = form_.PictureGSubMenu(design::panel::kCountStrip);
    // The strip keeps its design distance from the bottom, but never rises above the top of the
    // record list, whose height would then be 0.
    strip->move(strip->x(),
                qMax(form_.FileG->y(), height - countStripBottomGap_ - strip->height()));
    SetHeight(form_.FileG, strip->y() - form_.FileG->y());
    SetHeight(form_.ListNarabi, form_.FileG->height());

    // Goes back to the top before the range changes; through the valueChanged connection this also
    // moves the sheet to 0. Every layout therefore loses the scroll position.
    form_.VScroll1->setValue(0);
    SetHeight(form_.Picture2, height - form_.Picture2->y() - margin);
    // The height decides first, because the scroll bar takes its width from the viewport below. At
    // equal heights the bar is shown with the range 0 to 0.
    const bool scrolls = form_.Picture2->contentsRect().height() <= sheetHeight_;
    layOutSheet(scrolls);

    const int scrollBarWidth = scrolls ? form_.VScroll1->width() : 0;
    SetWidth(form_.Picture2, width - form_.Picture2->x() - margin - scrollBarWidth);
    const int sheetWidth = form_.Picture2->contentsRect().width();
    for (QWidget* surface : {form_.Picture1, form_.Picture3, form_.Picture4})
        SetWidth(surface, sheetWidth);
    layOutMemos();
    form_.VScroll1->setGeometry(width - margin - form_.VScroll1->width(), form_.Picture2->y(),
                                form_.VScroll1->width(), form_.Picture2->height());
    widenFields();

    for (QWidget* page : form_.pages()) page->setGeometry(0, 0, width, height);
    const int outerWidthTwips = (width + kFrameWidth) * kTwipsPerPixel;
    emit pagesResized(form_.size(), outerWidthTwips >= kRightEdgeButtonsWidthTwips);
}

// The sheet fills a viewport that can hold it, the data panel at its bottom and the memo panel
// taking the height between; otherwise it keeps its design height and scrolls.
void WindowLayout::layOutSheet(bool scrolls) {
    QWidget* memo1 = form_.Text1(Record::Memo1);
    QWidget* memo2 = form_.Text1(Record::Memo2);
    const bool stacked = memoLayout_ == MemoLayout::Stacked;
    if (!scrolls) {
        form_.VScroll1->hide();
        form_.VScroll1->setRange(0, 0);
        SetHeight(form_.Picture1, form_.Picture2->contentsRect().height());
        // The data panel is set on the sheet's bottom first; the memo panel then gets the height
        // left above it.
        form_.Picture4->move(0, form_.Picture1->contentsRect().height() - form_.Picture4->height());
        SetHeight(form_.Picture3, form_.Picture4->y() - form_.Picture3->y());
        if (stacked) {
            // Two equal memos share the panel less two gaps. With a gap of 7 and an inner height
            // of 307 each is 146 high, and memo 2 starts at 153.
            const int memoHeight = (form_.Picture3->contentsRect().height() - 2 * kMemoGap) / 2;
            SetHeight(memo1, memoHeight);
            memo2->setGeometry(memo2->x(), memoHeight + kMemoGap, memo2->width(), memoHeight);
        }
    } else {
        SetHeight(form_.Picture1, sheetHeight_);
        const int fieldHeight = form_.Text1(Record::PostalCode)->height();
        // The range is the part of the sheet that does not fit: a sheet of 500 in a viewport of
        // 380 scrolls from 0 to 120.
        form_.VScroll1->setRange(0, sheetHeight_ - form_.Picture2->contentsRect().height());
        form_.VScroll1->setSingleStep(fieldHeight);
        form_.VScroll1->setPageStep(2 * fieldHeight);
        form_.VScroll1->show();
        SetHeight(form_.Picture3, memoPanelHeight_);
        form_.Picture4->move(0, form_.Picture3->y() + form_.Picture3->height());
        if (stacked) {
            // The design heights are put back, since an earlier layout may have stretched the
            // memos; memo 2 takes the design height of memo 1.
            SetHeight(memo1, memo1Height_);
            memo2->setGeometry(memo2->x(), memo2Top_, memo2->width(), memo1Height_);
        }
    }
    if (stacked) {
        QLabel* label2 = form_.Label1(kMemo2Label);
        label2->move(label2->x(), memo2->y());
    }
}

void WindowLayout::layOutMemos() {
    QWidget* memo1 = form_.Text1(Record::Memo1);
    QWidget* memo2 = form_.Text1(Record::Memo2);
    QLabel* label1 = form_.Label1(kMemo1Label);
    QLabel* label2 = form_.Label1(kMemo2Label);
    // Memo 1 keeps its x in both layouts, so memo 2 can take it back after standing in the second
    // column. The heights come from layOutSheet and the widths from widenFields.
    if (memoLayout_ == MemoLayout::Stacked) {
        memo2->move(memo1->x(), memo2->y());
        label2->move(label1->x(), label2->y());
        return;
    }
    const QRect panel = form_.Picture3->contentsRect();
    // Each half holds a label area as wide as memo 1's x, then the memo. With a panel 407 wide, a
    // gap of 7 and memo 1 at 30, each memo is 170 wide; the second column starts at 207 and memo 2
    // runs from 237 to 407.
    const QSize memoSize(qMax(0, (panel.width() - kMemoGap) / 2 - memo1->x()),
                         qMax(0, panel.height() - kMemoGap));
    memo1->resize(memoSize);
    const int secondColumn = memo1->x() + memo1->width() + kMemoGap;
    memo2->setGeometry(QRect(QPoint(secondColumn + memo1->x(), 0), memoSize));
    label2->move(secondColumn + label1->x(), 0);
}

// The wide fields reach the sheet's right edge less the margin the postal-code label keeps on
// the left; the postal code, the names, the phones and the index mark keep their widths.
void WindowLayout::widenFields() {
    const int sheetWidth = form_.Picture1->contentsRect().width();
    const int rightMargin = form_.Label1(Record::PostalCode)->x();
    QList<int> fields{Record::Address1, Record::Address2, Record::Company};
    // Relies on the field numbers from MailAddress to Data10 being consecutive.
    for (int field = Record::MailAddress; field <= Record::Data10; ++field) fields.append(field);
    // Side by side, layOutMemos has already set the memo widths, which widening would overwrite.
    if (memoLayout_ == MemoLayout::Stacked) fields << Record::Memo1 << Record::Memo2;
    for (int field : fields) {
        QWidget* widget = form_.Text1(field);
        // In a sheet 600 wide with a margin of 8, a field at 100 becomes 492 wide and ends at 592.
        SetWidth(widget, sheetWidth - widget->x() - rightMargin);
    }
}

void WindowLayout::ScrollIntoView(int field) {
    const bool onSheet =
        field != Record::Name1 && field != Record::Name2 && field != Record::IndexMark;
    if (!onSheet) return;
    QWidget* widget = form_.Text1(field);
    // Measured against the sheet and not the viewport, so the value does not change with scrolling
    // and compares directly with the scroll bar's value.
    const int top = widget->mapTo(form_.Picture1, QPoint(0, 0)).y();
    QScrollBar* scrollBar = form_.VScroll1;
    const int visibleHeight = form_.Picture2->contentsRect().height();
    // A field already wholly visible moves nothing. With a viewport of 300 scrolled to 50, a field
    // at 340 with height 20 ends at 360, past 350, so the sheet scrolls to 340 or to the maximum
    // if that is less.
    if (top >= scrollBar->value() && top + widget->height() <= scrollBar->value() + visibleHeight)
        return;
    scrollBar->setValue(qMin(top, scrollBar->maximum()));
}

}  // namespace addressbook::window
