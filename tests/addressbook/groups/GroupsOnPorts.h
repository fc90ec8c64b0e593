#pragma once

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "addressbook/window/AppContext.h"
#include "store/DataFolders.h"
#include "store/GroupNames.h"
#include "store/PicturePath.h"
#include "tests/addressbook/support/FakeWindow.h"
#include "tests/support/FakeSystemShell.h"
#include "tests/support/ScriptedDialogs.h"
#include "tests/support/TempFolder.h"

namespace testsupport {

// The group panels on the window's ports: a temporary data root (with its picture folder)
// under the default group names, group 0 shown in the fake window, which is on screen so that
// the panels and lists show and take the focus.
class GroupsOnPorts : public ::testing::Test {
  protected:
    GroupsOnPorts() {
        window.dataRoot = folder.path();
        window.groupNames = store::DefaultGroupNames();
        QDir().mkpath(store::PictureFolderPath(folder.path()));
        window.showGroup(0);
        window.windowSurface().show();
    }

    // The record files of a group folder, in name order.
    QStringList files(int group) const {
        return store::ListRecordFiles(store::GroupFolderPath(folder.path(), group)).toStringList();
    }
    bool writePicture(int group, const QString& entry, const QByteArray& bytes) const {
        QFile file(store::PicturePath(folder.path(), group, entry));
        return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
    }
    // The bytes of an entry's picture, "(none)" without one.
    QByteArray picture(int group, const QString& entry) const {
        QFile file(store::PicturePath(folder.path(), group, entry));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(none)");
    }

    TempFolder folder;
    ScriptedDialogs dialogs;
    FakeSystemShell shell{folder.path()};
    addressbook::window::AppContext context{dialogs, shell, {}, {}, folder.path(), {}};
    FakeWindow window;
};

}  // namespace testsupport
