#pragma once

#include <QString>

namespace addressbook::window {

// Where the cursor goes when a field takes the focus.
enum class FieldCursor { Keep, AtEnd };

// The record on screen as the subsystems read and set it: the edit fields by index and the two
// title boxes. Setting a field runs its change reaction at once when the text differs.
class RecordOnScreen {
  public:
    virtual ~RecordOnScreen() = default;
    virtual QString fieldText(int index) const = 0;
    virtual void setFieldText(int index, const QString& text) = 0;
    virtual QString titleText(int index) const = 0;
    virtual void setTitleText(int index, const QString& text) = 0;
    virtual void focusField(int index, FieldCursor cursor) = 0;
};

}  // namespace addressbook::window
