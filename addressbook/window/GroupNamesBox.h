#pragma once

#include <QStringList>

#include <memory>

#include "store/GroupNames.h"

namespace addressbook::window {

class BackgroundListing;
class Form1;
class GroupSelection;
struct AppContext;

// The group box's side of the group names file: filling the box at start-up and writing the
// box back at shutdown.
class GroupNamesBox {
  public:
    GroupNamesBox(Form1& form, const AppContext& context, GroupSelection& selection);

    // Fills the group box with the names loaded from the names file (store::LoadGroupNames),
    // warns about a damaged file and selects the stored group, which shows its records (read
    // in the background, so that the window need not wait for a large group; `started` is a
    // reading of that group's folder begun before the window was built).
    void FillGroupBox(const store::GroupList& groups, std::unique_ptr<BackgroundListing> started);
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
