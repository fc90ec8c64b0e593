#pragma once

class QLabel;
class QListWidget;

namespace addressbook::window {

class FileListBox;

// The lists of the left column: the record list `FileG` of the current group's folder, the
// sorted list `ListNarabi` laid over it while a sort is shown, and the count line `LabelInfo`
// below them.
class RecordLists {
  public:
    virtual ~RecordLists() = default;
    virtual FileListBox& recordListBox() const = 0;
    virtual QListWidget& sortedListBox() const = 0;
    virtual QLabel& countLabel() const = 0;
};

}  // namespace addressbook::window
