#include "addressbook/groups/BulkCopyDelete.h"

#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QRadioButton>

#include "addressbook/groups/BulkWork.h"
#include "addressbook/groups/PanelParts.h"
#include "addressbook/window/AppContext.h"
#include "addressbook/window/FailedEntries.h"
#include "addressbook/window/FileListBox.h"
#include "addressbook/window/FormDesign.h"
#include "addressbook/window/GroupBox.h"
#include "addressbook/window/RecordFileChanges.h"
#include "addressbook/window/RecordLists.h"
#include "addressbook/window/SmallPanels.h"
#include "addressbook/window/VisibleList.h"
#include "addressbook/window/WindowFront.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/system/SystemShell.h"
#include "platform/text/TextFile.h"
#include "platform/widgets/Twips.h"
#include "store/DataFolders.h"
#include "store/MarkTwins.h"
#include "store/PicturePath.h"
#include "store/RecordFile.h"
#include "store/RecordName.h"

namespace addressbook::groups {
namespace {

using platform::system::JoinPath;
using platform::widgets::TwipsRect;
namespace panel = window::design::panel;

enum class FileStep { Done, Missing, Refused, LinkRefused };

// Stages a whole copy of a file: the bytes go to a temporary file in the target's folder, which
// takes the target's name when `bulk` commits, so that a failed copy leaves the target as it
// was. A link is copied as the file it points to, and a link is written through, only as the
// bulk write's policy allows: a link to a file elsewhere is no record of this data folder.
FileStep StageCopy(platform::text::BulkWrite& bulk, const platform::text::WritePolicy& policy,
                   const QString& source, const QString& target) {
    const std::optional<QString> followed = policy.fileToChange(source);
    if (!followed) return FileStep::LinkRefused;
    QFile file(*followed);
    if (!file.open(QIODevice::ReadOnly))
        return file.exists() ? FileStep::Refused : FileStep::Missing;
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) return FileStep::Refused;
    switch (bulk.replace(target, bytes)) {
        case platform::text::WriteOutcome::Written:
            return FileStep::Done;
        case platform::text::WriteOutcome::LinkRefused:
            return FileStep::LinkRefused;
        case platform::text::WriteOutcome::Failed:
            break;
    }
    return FileStep::Refused;
}

FileStep RemoveIfThere(const QString& path) {
    if (!QFileInfo::exists(path)) return FileStep::Missing;
    return QFile::remove(path) ? FileStep::Done : FileStep::Refused;
}

// Stages the copy of one record of `sourceFolder` under `copyName` in the target, with its
// picture.
FileStep StageRecordCopy(platform::text::BulkWrite& bulk, const platform::text::WritePolicy& policy,
                         const QString& dataRoot, const QString& sourceFolder, const QString& entry,
                         const QString& copyName, int sourceGroup, int targetGroup) {
    const FileStep copied =
        StageCopy(bulk, policy, JoinPath(sourceFolder, entry),
                  JoinPath(store::GroupFolderPath(dataRoot, targetGroup), copyName));
    if (copied != FileStep::Done) return copied;
    const QString picture = store::PicturePath(dataRoot, sourceGroup, entry);
    if (!QFileInfo::exists(picture)) return FileStep::Done;
    return StageCopy(bulk, policy, picture, store::PicturePath(dataRoot, targetGroup, entry));
}

// The name the copy of `entry` is written under in the target folder. A record the target holds
// only under the other mark is replaced in its place, in one rename, and takes the entry's mark
// in another: the target never has the record under both marks. Otherwise the copy has the
// entry's name and the record under the other mark goes once the copy is on the disk.
QString CopyName(const QString& targetFolder, const QString& entry) {
    const QString twin = store::OtherMarkName(entry);
    const bool intoTwin = !twin.isEmpty() && QFileInfo::exists(JoinPath(targetFolder, twin)) &&
                          !QFileInfo::exists(JoinPath(targetFolder, entry));
    return intoTwin ? twin : entry;
}

// Removes the target's records of the entry under the other mark.
bool RemoveTwins(const QString& entry, const QString& targetFolder) {
    bool done = true;
    for (const QString& mark : {store::kCheckedMark, store::kUncheckedMark}) {
        const QString twin = mark + entry.mid(1);
        if (twin != entry && RemoveIfThere(JoinPath(targetFolder, twin)) == FileStep::Refused)
            done = false;
    }
    return done;
}

// Gives the committed copy of `entry` its own name: the copy made in its twin's place is
// renamed, else the twins go.
bool NameCopy(const QString& targetFolder, const QString& entry, const QString& copyName) {
    if (copyName == entry) return RemoveTwins(entry, targetFolder);
    return platform::text::RenameWithoutReplacing(JoinPath(targetFolder, copyName),
                                                  JoinPath(targetFolder, entry)) ==
           platform::text::CreateOutcome::Created;
}

int ChosenOption(const std::array<QRadioButton*, 2>& options) {
    for (int index = 0; index < 2; ++index)
        if (options[index]->isChecked()) return index;
    return -1;
}

}  // namespace

BulkCopyPanel::BulkCopyPanel(window::GroupBox& groups, window::SmallPanels& panels,
                             window::RecordLists& lists, const window::AppContext& context)
    : groups_(groups), panels_(panels), lists_(lists), context_(context) {
    QWidget* surface = panels_.PictureGSubMenu(panel::kBulkCopy);
    OptionGCopy[0] = AddOption(surface, QStringLiteral("OptionGCopy(0)"), 840,
                               QStringLiteral("■（チェックON）のみ一括コピー"));
    OptionGCopy[1] = AddOption(surface, QStringLiteral("OptionGCopy(1)"), 1200,
                               QStringLiteral("すべてを一括コピー"));
    AddCaption(surface, kPanelLeft, 1620, kPanelInnerWidth, QStringLiteral("コピー先"));
    ComboGCopy = new QComboBox(surface);
    ComboGCopy->setObjectName(QStringLiteral("ComboGCopy"));
    ComboGCopy->setGeometry(TwipsRect(kPanelLeft, 1890, kPanelInnerWidth, 330));
    CommandGCopy = AddButton(surface, QStringLiteral("CommandGCopy"),
                             QRect(kPanelLeft, 2400, 1200, 400), QStringLiteral("実　行"));
    connect(CommandGCopy, &QPushButton::clicked, this, &BulkCopyPanel::BulkCopy);
}

void BulkCopyPanel::OpenCopyPanel() {
    ComboGCopy->clear();
    for (int group = 0; group < groups_.groupCount(); ++group)
        ComboGCopy->addItem(groups_.groupName(group));
    ComboGCopy->setCurrentIndex(groups_.currentGroup());
    ShowPanel(panels_.PictureGSubMenu(panel::kBulkCopy));
}

void BulkCopyPanel::BulkCopy() {
    const int source = groups_.currentGroup();
    const int target = ComboGCopy->currentIndex();
    if (target == source) {
        context_.dialogs.warn(QStringLiteral("同じグループへのコピーはできません"),
                              window::kMainCaption);
        return;
    }
    const int option = ChosenOption(OptionGCopy);
    if (option < 0) {
        context_.dialogs.warn(QStringLiteral("コピー方式を選択して下さい"), window::kMainCaption);
        return;
    }
    if (!AskWithoutIcon(
            context_.dialogs,
            QStringLiteral("一括コピーを実行します。すでにコピー先に同じお名前のデータが"
                           "存在する場合は上書きコピーされます。\r\n"
                           "コピーを実行しますか？")))
        return;

    const platform::text::WritePolicy policy =
        platform::text::WritePolicy::InsideFolder(context_.dataRoot);
    platform::text::BulkWrite bulk(policy);
    const QString targetFolder = store::GroupFolderPath(context_.dataRoot, target);
    QStringList failed;
    QStringList refusedLinks;
    // The staged entries with the names their copies are written under.
    QList<std::pair<QString, QString>> staged;
    // A record the group holds under both marks is copied once, from its newer file.
    const QStringList entries =
        store::WithoutOlderTwins(lists_.recordListBox().path(),
                                 SelectedEntries(lists_.recordListBox().entries(), option == 0));
    for (const QString& entry : entries) {
        const QString copyName = CopyName(targetFolder, entry);
        switch (StageRecordCopy(bulk, policy, context_.dataRoot, lists_.recordListBox().path(),
                                entry, copyName, source, target)) {
            case FileStep::Done:
                staged.append({entry, copyName});
                break;
            case FileStep::Missing:
                break;
            case FileStep::Refused:
                failed.append(entry);
                break;
            case FileStep::LinkRefused:
                refusedLinks.append(entry);
                break;
        }
    }
    // Every copy is on the disk before it takes its own name or a twin under the other mark
    // goes.
    const bool committed = bulk.commit();
    for (const auto& [entry, copyName] : staged) {
        const bool notCopied =
            !committed &&
            (bulk.failedPaths().contains(JoinPath(targetFolder, copyName)) ||
             bulk.failedPaths().contains(store::PicturePath(context_.dataRoot, target, entry)));
        if (notCopied || !NameCopy(targetFolder, entry, copyName)) failed.append(entry);
    }
    platform::text::SyncFileSystemOf(targetFolder);
    panels_.PictureGSubMenu(panel::kBulkCopy)->hide();
    if (!refusedLinks.isEmpty())
        context_.dialogs.warn(store::RefusedLinkText(store::ListedEntries(refusedLinks)),
                              window::kMainCaption);
    ReportUndecodableEntries(
        context_.dialogs, QStringLiteral("コピー"),
        SelectedUndecodableEntries(lists_.recordListBox().path(), option == 0));
    if (!failed.isEmpty()) ReportFailedEntries(context_.dialogs, QStringLiteral("コピー"), failed);
    // The copy ends as every bulk operation does, also after a warning about what it left.
    Tell(context_.dialogs, QStringLiteral("一括コピーが完了しました"));
}

BulkDeletePanel::BulkDeletePanel(window::GroupBox& groups, window::SmallPanels& panels,
                                 window::RecordLists& lists, window::RecordFileChanges& changes,
                                 const window::AppContext& context,
                                 window::VisibleList& visibleList)
    : groups_(groups),
      panels_(panels),
      lists_(lists),
      changes_(changes),
      context_(context),
      visibleList_(visibleList) {
    QWidget* surface = panels_.PictureGSubMenu(panel::kBulkDelete);
    OptionGDel[0] = AddOption(surface, QStringLiteral("OptionGDel(0)"), 840,
                              QStringLiteral("■（チェックON）のみ一括削除"));
    OptionGDel[1] = AddOption(surface, QStringLiteral("OptionGDel(1)"), 1200,
                              QStringLiteral("すべてを一括削除"));
    CommandGDel = AddButton(surface, QStringLiteral("CommandGDel"),
                            QRect(kPanelLeft, 1700, 1200, 400), QStringLiteral("実　行"));
    connect(CommandGDel, &QPushButton::clicked, this, &BulkDeletePanel::BulkDelete);
}

void BulkDeletePanel::OpenDeletePanel() { ShowPanel(panels_.PictureGSubMenu(panel::kBulkDelete)); }

void BulkDeletePanel::BulkDelete() {
    const int option = ChosenOption(OptionGDel);
    if (option < 0) {
        context_.dialogs.warn(QStringLiteral("削除方式を選択して下さい"), window::kMainCaption);
        return;
    }
    if (!AskWithoutIcon(context_.dialogs, QStringLiteral("一括削除を実行しますか？"))) return;

    const int group = groups_.currentGroup();
    QStringList failed;
    for (const QString& entry : SelectedEntries(lists_.recordListBox().entries(), option == 0)) {
        const bool recordKept =
            RemoveIfThere(lists_.recordListBox().filePath(entry)) == FileStep::Refused;
        const bool pictureKept =
            RemoveIfThere(store::PicturePath(context_.dataRoot, group, entry)) == FileStep::Refused;
        if (recordKept || pictureKept) failed.append(entry);
    }
    platform::text::SyncFileSystemOf(lists_.recordListBox().path());
    panels_.PictureGSubMenu(panel::kBulkDelete)->hide();
    changes_.refreshRecordList();
    lists_.recordListBox().setFocus();
    visibleList_.SortAgainIfShown();
    ReportUndecodableEntries(
        context_.dialogs, QStringLiteral("削除"),
        SelectedUndecodableEntries(lists_.recordListBox().path(), option == 0));
    if (failed.isEmpty())
        Tell(context_.dialogs, QStringLiteral("一括削除が完了しました"));
    else
        ReportFailedEntries(context_.dialogs, QStringLiteral("削除"), failed);
}

}  // namespace addressbook::groups
