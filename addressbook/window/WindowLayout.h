#pragma once

#include <QObject>
#include <QSize>

namespace addressbook::window {

class Form1;

// The layout of the resizable main window: the top part keeps its design place, the record
// list grows downward, and the record sheet grows to the right and downward inside its
// viewport, scrolling with `VScroll1` while the window is too low for the whole sheet. The two
// memos stand one above the other or side by side.
class WindowLayout : public QObject {
    Q_OBJECT
  public:
    enum class MemoLayout { Stacked, SideBySide };

    // The smallest inner size the window can be given: its design width, since the toolbar and
    // the back buttons of the pages reach to the design's right edge and a narrower window
    // would cut off the settings button; and a height that leaves a few lines of the sheet,
    // which then scrolls.
    static const QSize kMinimumSize;
    // From this outer width of the window on (in twips) the back and close buttons of the
    // pages and the selection bar stand at their right edge.
    static constexpr int kRightEdgeButtonsWidthTwips = 11190;

    // Keeps the design geometry of the form, which opens at its design size (within the
    // screen), and lays it out again on every resize.
    explicit WindowLayout(Form1& form);

    void LayoutWindow();
    MemoLayout memoLayout() const { return memoLayout_; }
    // The user's choice on the settings page; lays the window out again.
    void setMemoLayout(MemoLayout layout);
    // Scrolls the sheet so that the field that received the focus is wholly visible.
    void ScrollIntoView(int field);

  signals:
    // The pages over the window took its inner size; their owners lay out what is on them,
    // with their back or close button at the right edge when `buttonsAtRightEdge`.
    void pagesResized(QSize innerSize, bool buttonsAtRightEdge);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void layOutSheet(bool scrolls);
    void layOutMemos();
    void widenFields();

    Form1& form_;
    MemoLayout memoLayout_ = MemoLayout::Stacked;
    // Design values.
    int sheetHeight_;
    int memoPanelHeight_;
    int memo1Height_;
    int memo2Top_;
    int countStripBottomGap_;
};

}  // namespace addressbook::window
