#pragma once

class QString;

namespace addressbook::window {

// Shows a record file on the screen as the record that belongs to that file.
class RecordOpening {
  public:
    virtual ~RecordOpening() = default;
    virtual void openRecordFile(const QString& path) = 0;
};

}  // namespace addressbook::window
