/*
 * Passes each request on to the record list or the record editing and keeps no state itself.
 */
#include "addressbook/window/RecordIntake.h"

#include "addressbook/window/RecordEditing.h"
#include "addressbook/window/RecordList.h"

namespace addressbook::window {

void WindowRecordIntake::refreshRecordList() { list_.RefreshRecordCount(); }

void WindowRecordIntake::detachFromFile() { editing_.setCurrentRecordPath(QString()); }

void WindowRecordIntake::suspendSaving() { editing_.setSaveSuspended(true); }

void WindowRecordIntake::openRecordFile(const QString& path) {
    editing_.setCurrentRecordPath(path);
    editing_.LoadRecord(path);
}

void WindowRecordIntake::putAwayRecordOnScreen() {
    // The path goes first, because ClearRecord leaves it alone and allows saving again at its end.
    detachFromFile();
    editing_.ClearRecord();
}

}  // namespace addressbook::window
