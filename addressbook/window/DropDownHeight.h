#pragma once

class QComboBox;

namespace addressbook::window {

// Makes the drop-down list of `box` at most `height` pixels tall, with a scroll bar for the
// entries beyond it. Some styles open a non-editable box as a menu of all its entries, as tall as
// the screen; such a box gets the list of an editable one.
void SetDropDownHeight(QComboBox& box, int height);

}  // namespace addressbook::window
