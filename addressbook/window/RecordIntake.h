#pragma once

#include "addressbook/window/RecordFileChanges.h"
#include "addressbook/window/RecordOpening.h"

namespace addressbook::window {

class RecordEditing;
class RecordList;

// How a record from outside comes onto the screen: the record list is read again, and the record
// on screen belongs to no file and is stored only by the save button.
class RecordIntake {
  public:
    virtual ~RecordIntake() = default;
    virtual void refreshRecordList() = 0;
    // The record on screen belongs to no file from now on.
    virtual void detachFromFile() = 0;
    // The record on screen is not saved on its own when another record is shown.
    virtual void suspendSaving() = 0;
};

// The intake, the record file changes and the opening of records on the window's record list
// and record editing.
class WindowRecordIntake : public RecordIntake, public RecordFileChanges, public RecordOpening {
  public:
    WindowRecordIntake(RecordList& list, RecordEditing& editing) : list_(list), editing_(editing) {}
    void refreshRecordList() override;
    void detachFromFile() override;
    void suspendSaving() override;
    void putAwayRecordOnScreen() override;
    void openRecordFile(const QString& path) override;

  private:
    RecordList& list_;
    RecordEditing& editing_;
};

}  // namespace addressbook::window
