#include "converter/ConverterStart.h"

#include <QFrame>
#include <QLabel>

#include "converter/Form1.h"
#include "converter/GroupView.h"
#include "store/DataFolders.h"
#include "store/GroupNames.h"
#include "store/Version.h"

namespace converter {

QString ConverterStart(Form1& form, GroupView& groups, const platform::system::SystemShell& shell,
                       ConverterPaths& paths) {
    const store::FolderResult work = store::ResolveWorkFolder(shell);
    if (!work.ok()) return work.error;
    paths.workFolder = work.path;
    form.LabelVVer->setText(QString::fromStdString(store::VersionText()));
    paths.dataRoot = store::ResolveConverterDataRoot(shell);

    const QLabel* panel = form.LabelW.at(8);
    form.PictureOutPut->setGeometry(panel->x(), panel->y(), panel->width(),
                                    form.PictureOutPut->height());

    const QString folderError = store::CreateGroupFolders(paths.dataRoot);
    if (!folderError.isEmpty()) return folderError;
    // A failure here only costs the old file the address book may read once; the converter
    // itself reads "addex.ini".
    store::EnsureOldGroupNamesFile(paths.dataRoot);

    const store::GroupList list = store::LoadConverterGroupNames(paths.dataRoot);
    groups.setGroups(list.names, list.selected);
    // The group shown was read with the upkeep of its folder: the walk passes over it.
    store::RemoveInterruptedWritesGoingOn(paths.dataRoot, paths.workFolder, {},
                                          groups.groupFolder());
    return QString();
}

}  // namespace converter
