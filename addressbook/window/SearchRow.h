#pragma once

class QLineEdit;

namespace addressbook::window {

// The search row above the record list: the search box `TextKensaku` and the check
// `CheckAllGro` ("全グループ") that widens a search to the groups after the current one.
class SearchRow {
  public:
    virtual ~SearchRow() = default;
    virtual QLineEdit& searchBox() const = 0;
    virtual bool allGroupsChosen() const = 0;
};

}  // namespace addressbook::window
