#pragma once

namespace addressbook::window {

// What an operation that renames or removes record files of the current group asks of the
// window: beforehand the record on screen is put away (emptied, and belonging to no file, so
// that typing into it stores nothing under an old name); afterwards the record list is read
// again with its counts.
class RecordFileChanges {
  public:
    virtual ~RecordFileChanges() = default;
    virtual void putAwayRecordOnScreen() = 0;
    virtual void refreshRecordList() = 0;
};

}  // namespace addressbook::window
