#pragma once

#include <QString>

namespace addressbook::window {

// The group box `ComboG` as the subsystems see it: the groups by number with their names, and
// the choice of one, which shows its records.
class GroupBox {
  public:
    virtual ~GroupBox() = default;
    virtual int groupCount() const = 0;
    // The group shown, -1 while none is chosen.
    virtual int currentGroup() const = 0;
    virtual QString groupName(int group) const = 0;
    // Chooses `group`, which shows its records.
    virtual void showGroup(int group) = 0;
    // Gives `group` a new name in its place; the group is then chosen again, which shows it.
    virtual void renameGroup(int group, const QString& name) = 0;
};

}  // namespace addressbook::window
