#include "addressbook/window/TypingLimit.h"

#include <QLineEdit>

namespace addressbook::window {

TypingLimit::TypingLimit(QLineEdit& edit, int limit)
    : QValidator(&edit), edit_(edit), limit_(limit), accepted_(edit.text()) {
    connect(&edit, &QLineEdit::textChanged, this,
            [this](const QString& text) { accepted_ = text; });
}

QValidator::State TypingLimit::validate(QString& input, int&) const {
    // setText clears the modified flag before it validates: the program's text always passes.
    if (!edit_.isModified()) return Acceptable;
    return input.size() <= limit_ || input.size() <= accepted_.size() ? Acceptable : Invalid;
}

}  // namespace addressbook::window
