#pragma once

#include <QElapsedTimer>

namespace converter {

class Form1;

// The progress box under the group summary: its bar covers the done fraction of the box.
class ProgressBar {
  public:
    explicit ProgressBar(Form1& form) : form_(form) {}

    // Shows the box with an empty bar.
    void start();
    // Sets the bar to the fraction (0 to 1) and repaints it at once, as the work runs on; a bar
    // drawn less than a screen frame ago is drawn with a later change or when the window next
    // handles its events.
    void set(double fraction);
    void hide();

  private:
    Form1& form_;
    // Since the bar was last drawn; not started before its first drawing of a run.
    QElapsedTimer sinceDrawn_;
};

}  // namespace converter
