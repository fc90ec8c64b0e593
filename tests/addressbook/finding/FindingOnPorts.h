#pragma once

#include <gtest/gtest.h>

#include "addressbook/finding/CheckMarks.h"
#include "addressbook/finding/ConditionCheck.h"
#include "addressbook/window/VisibleList.h"
#include "store/DataFolders.h"
#include "store/GroupNames.h"
#include "tests/addressbook/support/FakeWindow.h"
#include "tests/support/ScriptedDialogs.h"
#include "tests/support/TempFolder.h"

namespace testsupport {

// The finding subsystems on the window's ports: the group folders of a temporary data root
// under the default group names, group 0 shown in the fake window, the visible list on its
// lists, and the check marks and the condition check on its ports.
class FindingOnPorts : public ::testing::Test {
  protected:
    FindingOnPorts() {
        window.dataRoot = folder.path();
        window.groupNames = store::DefaultGroupNames();
        window.showGroup(0);
    }

    // The record files of a group folder, in name order.
    QStringList files(int group = 0) const {
        return store::ListRecordFiles(store::GroupFolderPath(folder.path(), group)).toStringList();
    }

    TempFolder folder;
    ScriptedDialogs dialogs;
    FakeWindow window;
    addressbook::window::VisibleList visible{window, window.windowSurface()};
    addressbook::finding::CheckMarks marks{window, window, window, dialogs, window, visible};
    addressbook::finding::ConditionCheck check{window, window,  window, dialogs,
                                               window, visible, marks};
};

}  // namespace testsupport
