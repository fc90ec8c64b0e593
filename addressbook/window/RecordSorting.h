#pragma once

namespace addressbook::window {

// Sorting the current group into the sorted list `ListNarabi`. The finding subsystem sorts;
// the window and the other subsystems reach it through this interface, which the program
// wires to the visible list.
class RecordSorting {
  public:
    virtual ~RecordSorting() = default;
    // Sorts the current group by the chosen key and shows the sorted list.
    virtual void SortRecords() = 0;
};

}  // namespace addressbook::window
