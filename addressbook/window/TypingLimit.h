#pragma once

#include <QString>
#include <QValidator>

class QLineEdit;

namespace addressbook::window {

// Limits what the user types into a line edit to a number of characters, as a text box's
// maximum length does: text set by the program is never cut, and a text longer than the limit
// can still be shortened, only not made longer.
class TypingLimit : public QValidator {
    Q_OBJECT
  public:
    TypingLimit(QLineEdit& edit, int limit);

    State validate(QString& input, int& position) const override;

  private:
    const QLineEdit& edit_;
    const int limit_;
    // The text before the change that is being validated.
    QString accepted_;
};

}  // namespace addressbook::window
