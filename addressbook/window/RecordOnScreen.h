#pragma once

#include <QString>

class QLabel;

namespace addressbook::window {

// Where the cursor goes when a field takes the focus.
enum class FieldCursor { Keep, AtEnd };

// The record on screen as the subsystems read and set it: the edit fields by index and the two
// title boxes, and the labels beside the fields. Setting a field runs its change reaction at once
// when the text differs.
class RecordOnScreen {
  public:
    virtual ~RecordOnScreen() = default;
    virtual QString fieldText(int index) const = 0;
    virtual void setFieldText(int index, const QString& text) = 0;
    virtual QString titleText(int index) const = 0;
    virtual void setTitleText(int index, const QString& text) = 0;
    virtual void focusField(int index, FieldCursor cursor) = 0;
    // The label `Label1(index)`; nullptr where the index has none.
    virtual QLabel* Label1(int index) const = 0;
};

}  // namespace addressbook::window
