#pragma once

class QComboBox;
class QWidget;

namespace addressbook::window {

// The small panels over the record list, `PictureGSubMenu(0)` the count strip and 1 to 6 the
// panels of the subsystems (design::panel), each with its title and close button; the subsystem
// that owns a panel adds its controls onto it. The field boxes of the sort panel and the
// condition check panel come with their panels.
class SmallPanels {
  public:
    virtual ~SmallPanels() = default;
    virtual QWidget* PictureGSubMenu(int index) const = 0;
    // Hides the panels 1 to 6 (the count strip stays).
    virtual void hideSmallPanels() = 0;
    // `ComboNarabi`, the field the sort orders by.
    virtual QComboBox& sortFieldBox() const = 0;
    // `ComboSearchCheck`, the field the condition check tests.
    virtual QComboBox& conditionFieldBox() const = 0;
};

}  // namespace addressbook::window
