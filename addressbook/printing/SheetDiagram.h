#pragma once

#include <QWidget>

class QLineEdit;

namespace addressbook::printing {

// The geometry boxes of a label sheet, each set beside the dimension it sets.
enum class SheetBox {
    CountAcross,      // TextLSuu(0)
    CountDown,        // TextLSuu(1)
    HorizontalPitch,  // TextLNaga(0)
    VerticalPitch,    // TextLNaga(1)
    TopMargin,        // TextLIchi(0)
    LeftMargin,       // TextLIchi(1)
};

// ImageYoushi: a drawing of the top left corner of a label sheet. Arrows mark the counts across
// and down, dimension arrows the two margins and the two pitches, the first four labels carry
// their position numbers, and a footnote says what those numbers are for. The six text boxes
// live on the drawing, next to their dimensions.
class SheetDiagram : public QWidget {
  public:
    explicit SheetDiagram(QWidget* parent = nullptr);

    QLineEdit* box(SheetBox which) const;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QLineEdit* boxes_[6];
};

}  // namespace addressbook::printing
