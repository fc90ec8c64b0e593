#pragma once

#include <QWidget>

namespace addressbook::printing {

// A small picture of a label sheet, its labels numbered row by row from 1. A click on a label
// makes it the start; the labels before the start are shown as already used.
class SheetPositionPicker : public QWidget {
    Q_OBJECT

  public:
    SheetPositionPicker(int columns, int rows, QWidget* parent = nullptr);

    int start() const { return start_; }
    void setStart(int position);
    // The label position under a point of the picture; 0 outside every label.
    int positionAt(QPoint point) const;
    // Where label `position` is drawn.
    QRect labelRect(int position) const;

  signals:
    void startChosen(int position);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

  private:
    int columns_;
    int rows_;
    int start_ = 1;
};

}  // namespace addressbook::printing
