/*
 * Puts the group names into the group box at start-up and gathers them from it again for saving.
 * The names as filled in are kept as a baseline, against which a save tells the changed names, so
 * FillGroupBox has to run before SaveGroupNames.
 */
#include "addressbook/window/GroupNamesBox.h"

#include <QComboBox>
#include <QSignalBlocker>

#include "addressbook/window/AppContext.h"
#include "addressbook/window/BackgroundListing.h"
#include "addressbook/window/Form1.h"
#include "addressbook/window/GroupSelection.h"
#include "platform/dialogs/Dialogs.h"
#include "store/DataFolders.h"
#include "store/GroupNames.h"

namespace addressbook::window {

GroupNamesBox::GroupNamesBox(Form1& form, const AppContext& context, GroupSelection& selection)
    : form_(form), context_(context), selection_(selection) {}

void GroupNamesBox::FillGroupBox(const store::GroupList& groups,
                                 std::unique_ptr<BackgroundListing> started) {
    {
        // Filling the box selects its first entry by itself; the group is chosen below.
        const QSignalBlocker quiet(form_.ComboG);
        form_.ComboG->clear();
        form_.ComboG->addItems(groups.names);
        // With no entry current, choosing the stored group below counts as a change even for group
        // 0 (-1 to 0), so the box raises its signal and the records get listed.
        form_.ComboG->setCurrentIndex(-1);
    }
    loaded_ = groups.names;
    if (groups.notWritten)
        context_.dialogs.warn(store::kGroupNamesNotWrittenWarning.arg(
                                  store::DataPath(context_.dataRoot, store::kGroupNamesFile)),
                              kMainCaption);
    if (groups.damaged) context_.dialogs.warn(store::kDamagedGroupNamesWarning, kMainCaption);
    // Has to follow the block above: the selection works through the box's own signal, which the
    // blocker holds back.
    selection_.SelectGroupInBackground(groups.selected, std::move(started));
}

bool GroupNamesBox::SaveGroupNames() {
    QStringList names;
    for (int index = 0; index < form_.ComboG->count(); ++index)
        names.append(form_.ComboG->itemText(index));
    return store::SaveChangedGroupNames(context_.dataRoot, loaded_, names,
                                        form_.ComboG->currentIndex());
}

}  // namespace addressbook::window
