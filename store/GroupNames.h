#pragma once

#include <QString>
#include <QStringList>

#include "store/Version.h"

namespace store {

inline const QString kGroupNamesFile = QStringLiteral("Add_Data/addex.ini");
inline const QString kOldGroupNamesFile = QStringLiteral("Add_Data/add.ini");
inline const QString kFillerGroupName = QStringLiteral("ｸﾞﾙｰﾌﾟ *");
inline const QString kGroupNamesNotWrittenWarning =
    QStringLiteral("グループ名称の保存ファイルを書き込めませんでした。\r\n%1");
inline const QString kDamagedGroupNamesWarning = QStringLiteral(
    "グループ名称の保存ファイルが破損している可能性があります\r\n"
    "グループ名称を再度設定し直して下さい");

// The minimum number of groups a group list holds after loading.
inline constexpr int kMinimumGroupCount = 30;

// "ｸﾞﾙｰﾌﾟ " followed by the group number.
QString DefaultGroupName(int group);
QStringList DefaultGroupNames(int groupCount = GroupCount());

struct GroupList {
    QStringList names;
    // The group to select: a valid position of `names`.
    int selected = 0;
    // The names file was short and filler names were added: the user is to be warned.
    bool damaged = false;
    // The missing names file could not be written; `names` are the ones it was to get, which
    // the next save of the names writes.
    bool notWritten = false;
};

// Loads the group names of the address book from "addex.ini", creating it from "add.ini" or
// from the default names when it is missing (those names are used when it cannot be written),
// repairing a short file and dropping names beyond the last existing group folder.
GroupList LoadGroupNames(const QString& dataRoot, int groupCount = GroupCount());

// The names of "add.ini": thirty names, or ten names and default names for groups 10 to 29.
QStringList ImportOldGroupNames(const QString& path);

// Writes "addex.ini": the selected position (-1 for none), then every name.
bool SaveGroupNames(const QString& dataRoot, const QStringList& names, int selected);

// The names to store when the file may have been written by another program since this one
// loaded it (another address book on the same data folder): `current` where this program
// changed a name since `loaded`, else the name `stored` holds now.
QStringList MergedGroupNames(const QStringList& loaded, const QStringList& current,
                             const QStringList& stored);

// Writes "addex.ini" at close: it is read again first, and only the names this program
// changed since it loaded `loaded` replace what it holds (MergedGroupNames).
bool SaveChangedGroupNames(const QString& dataRoot, const QStringList& loaded,
                           const QStringList& current, int selected);

// The converter's reading of "addex.ini": the names, default names for groups 30 and up whose
// folders exist, and the stored position (0 when it is negative or names no group). A missing
// file gives the default names and group 0; a file of fewer than 30 names gets the default
// names of the missing groups.
GroupList LoadConverterGroupNames(const QString& dataRoot, int groupCount = GroupCount());

// Writes "add.ini" with the default names and a closing "0" when it is missing.
bool EnsureOldGroupNamesFile(const QString& dataRoot, int groupCount = GroupCount());

}  // namespace store
