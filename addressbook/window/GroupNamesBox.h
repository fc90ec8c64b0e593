#pragma once

#include <QStringList>

namespace addressbook::window {

class Form1;
class GroupSelection;
struct AppContext;

// The group box's side of the group names file: filling the box at start-up and writing the
// box back at shutdown.
class GroupNamesBox {
  public:
    GroupNamesBox(Form1& form, const AppContext& context, GroupSelection& selection);

    // Fills the group box from the names file (creating or repairing it), warns about a
    // damaged file and selects the stored group, which shows its records (read in the
    // background, so that the window need not wait for a large group).
    void LoadGroupNames();
    // Writes the names file from the group box: the names changed since they were loaded,
    // over the file as another program may have written it meanwhile. False when it cannot
    // be written.
    bool SaveGroupNames();

  private:
    Form1& form_;
    const AppContext& context_;
    GroupSelection& selection_;
    // The names as they were put into the group box.
    QStringList loaded_;
};

}  // namespace addressbook::window
