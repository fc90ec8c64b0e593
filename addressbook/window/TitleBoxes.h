#pragma once

class QComboBox;

namespace addressbook::window {

// The two title boxes of the record on screen with their common list of titles:
// `ComboKEISYOU(0)` after name 1 and `ComboKEISYOU(1)` after name 2.
class TitleBoxes {
  public:
    virtual ~TitleBoxes() = default;
    virtual QComboBox* ComboKEISYOU(int index) const = 0;
};

}  // namespace addressbook::window
