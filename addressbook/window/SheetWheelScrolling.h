#pragma once

#include <QObject>

namespace addressbook::window {

class Form1;

// Turns the mouse wheel over the record sheet into scrolling of the sheet's scroll bar: 30 for
// each notch, within the scroll bar's range. It watches the whole application, so that a wheel
// turned over a field of the sheet that does not scroll itself reaches it as well.
class SheetWheelScrolling : public QObject {
    Q_OBJECT
  public:
    static constexpr int kStepPerNotch = 30;

    explicit SheetWheelScrolling(Form1& form);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    Form1& form_;
    // The part of a notch that fine-grained wheels and touch pads have turned so far.
    int pendingAngle_ = 0;
};

}  // namespace addressbook::window
