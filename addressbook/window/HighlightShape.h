#pragma once

#include <QWidget>

namespace addressbook::window {

// One of the highlight rectangles `ShapeCMask`: a light yellow tint multiplied into whatever
// lies beneath it, hidden at rest, never taking the mouse.
class HighlightShape : public QWidget {
  public:
    HighlightShape(int index, QWidget* surface);
    int index() const { return index_; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    int index_;
};

}  // namespace addressbook::window
