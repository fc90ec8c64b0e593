#pragma once

#include <QObject>

namespace converter {

class Form1;

// Lays the highlight over the action icon under the pointer and hides it again when the
// pointer moves over the window background or a label.
class IconHover : public QObject {
    Q_OBJECT
  public:
    explicit IconHover(Form1& form);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    Form1& form_;
};

}  // namespace converter
