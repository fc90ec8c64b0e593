#pragma once

#include <QString>

namespace addressbook::window {

// The history box of the records shown, newest first, as the subsystems see it.
class HistoryBox {
  public:
    virtual ~HistoryBox() = default;
    virtual int historyCount() const = 0;
    virtual QString historyEntry(int index) const = 0;
    // Puts `entry` first and chooses it, which shows its record.
    virtual void showHistoryEntryFirst(const QString& entry) = 0;
};

}  // namespace addressbook::window
