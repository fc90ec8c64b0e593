/*
 * Loads, repairs, merges and saves the group names, where a name's position is its group number
 * and so ties it to a folder. The address book's load creates a missing names file, reads it back,
 * fills it up to thirty names and then fits the list to the group folders on disk. The folders
 * have to exist before that load, since the list is cut at the first missing one. The save at
 * close reads the file again and merges it by position. The converter's load writes nothing and
 * cuts nothing.
 */
#include "store/GroupNames.h"

#include <QFileInfo>

#include <limits>

#include "platform/text/Numbers.h"
#include "platform/text/TextFile.h"
#include "store/DataFolders.h"
#include "store/RecordFile.h"

namespace store {
namespace {

constexpr int kOldFileNameCount = 30;
constexpr int kOldestFileNameCount = 10;

bool GroupFolderExists(const QString& dataRoot, int group) {
    return QFileInfo(GroupFolderPath(dataRoot, group)).isDir();
}

struct StoredGroupNames {
    QStringList names;
    int position = 0;
};

// Line 1 is the selected position, every further line a name.
StoredGroupNames ReadGroupNamesFile(const QString& path) {
    StoredGroupNames stored;
    QStringList lines = platform::text::ReadCp932Lines(path).value_or(QStringList());
    if (lines.isEmpty()) return stored;
    // Taking the first line off leaves name N of the list at index N, the number of its group.
    stored.position = platform::text::LeadingInteger(lines.takeFirst());
    stored.names = std::move(lines);
    return stored;
}

// Adds default names for groups from 30 on as long as their folders exist (up to `limit`).
void AddNamesOfExistingFolders(const QString& dataRoot, QStringList& names, int limit) {
    // Ends at the first gap: with folders 30, 31 and 33, group 33 gets no name here. The append
    // gives the right position only if the list already holds thirty names, so both loaders fill
    // it up first.
    for (int group = kMinimumGroupCount; group < limit && GroupFolderExists(dataRoot, group);
         ++group) {
        if (names.size() <= group) names.append(DefaultGroupName(group));
    }
}

// Turns -1, which is stored for no selection, and a position past the last name into group 0.
int ValidPosition(int position, const QStringList& names) {
    return position >= 0 && position < names.size() ? position : 0;
}

}  // namespace

QString DefaultGroupName(int group) { return QStringLiteral("ｸﾞﾙｰﾌﾟ ") + QString::number(group); }

QStringList DefaultGroupNames(int groupCount) {
    QStringList names;
    for (int group = 0; group < groupCount; ++group) names.append(DefaultGroupName(group));
    return names;
}

QStringList ImportOldGroupNames(const QString& path) {
    const QStringList lines = platform::text::ReadCp932Lines(path).value_or(QStringList());
    QStringList names = lines.mid(0, kOldFileNameCount);
    // The number of lines tells the two forms apart: of 31 lines the first 30 are names, while of
    // 11 lines ten are names and groups 10 to 29 get default ones.
    if (lines.size() <= kOldFileNameCount) {
        // The oldest form: ten names and one more line. A shorter file keeps its names at
        // their positions and the rest get default names.
        names = names.mid(0, kOldestFileNameCount);
        for (int group = int(names.size()); group < kOldFileNameCount; ++group)
            names.append(DefaultGroupName(group));
    }
    return names;
}

bool SaveGroupNames(const QString& dataRoot, const QStringList& names, int selected) {
    QStringList lines{QString::number(selected)};
    // A name is one line: a line break in it would move every later name to the wrong group.
    for (const QString& name : names) lines.append(SingleLineText(name));
    return platform::text::WriteCp932Lines(DataPath(dataRoot, kGroupNamesFile), lines,
                                           platform::text::WritePolicy::InsideFolder(dataRoot),
                                           platform::text::Durability::Synced)
        .written;
}

QStringList MergedGroupNames(const QStringList& loaded, const QStringList& current,
                             const QStringList& stored) {
    QStringList names = current;
    // Loaded A, B, current A, X and stored C, D give C, X: the first name was not changed here,
    // the second was. A position that `loaded` or `stored` lacks keeps the current name.
    for (qsizetype group = 0; group < names.size(); ++group) {
        if (group < loaded.size() && group < stored.size() && current[group] == loaded[group])
            names[group] = stored[group];
    }
    return names;
}

bool SaveChangedGroupNames(const QString& dataRoot, const QStringList& loaded,
                           const QStringList& current, int selected) {
    // A file that cannot be read gives no stored names, so every current name is written.
    const StoredGroupNames stored = ReadGroupNamesFile(DataPath(dataRoot, kGroupNamesFile));
    return SaveGroupNames(dataRoot, MergedGroupNames(loaded, current, stored.names), selected);
}

GroupList LoadGroupNames(const QString& dataRoot, int groupCount) {
    const QString namesPath = DataPath(dataRoot, kGroupNamesFile);
    GroupList list;
    StoredGroupNames stored;
    if (!QFileInfo::exists(namesPath)) {
        const QString oldPath = DataPath(dataRoot, kOldGroupNamesFile);
        stored.names = QFileInfo::exists(oldPath) ? ImportOldGroupNames(oldPath)
                                                  : DefaultGroupNames(groupCount);
        // No group is selected in a new file; ValidPosition turns this into group 0 for the
        // caller.
        stored.position = -1;
        list.notWritten = !SaveGroupNames(dataRoot, stored.names, stored.position);
    }
    // After a failed write there is nothing to read back, so the names built above are used as
    // they are.
    if (!list.notWritten) stored = ReadGroupNamesFile(namesPath);
    list.names = std::move(stored.names);
    if (list.names.size() < kMinimumGroupCount) {
        list.damaged = true;
        while (list.names.size() < kMinimumGroupCount) list.names.append(kFillerGroupName);
    }
    // No group count limits the search here; it runs on as long as folders follow each other.
    AddNamesOfExistingFolders(dataRoot, list.names, std::numeric_limits<int>::max());

    // Group 0 is not checked, so at least one name stays. If folder 5 is missing, names 0 to 4
    // remain even when folder 6 exists, and the selection goes back to group 0 whatever was
    // stored.
    for (int group = 1; group < list.names.size(); ++group) {
        if (!GroupFolderExists(dataRoot, group)) {
            list.names = list.names.mid(0, group);
            list.selected = 0;
            return list;
        }
    }
    list.selected = ValidPosition(stored.position, list.names);
    return list;
}

GroupList LoadConverterGroupNames(const QString& dataRoot, int groupCount) {
    const QString namesPath = DataPath(dataRoot, kGroupNamesFile);
    GroupList list;
    // The file is not created here, and group folders are not looked at; the selection keeps its
    // initial 0.
    if (!QFileInfo::exists(namesPath)) {
        list.names = DefaultGroupNames(groupCount);
        return list;
    }
    StoredGroupNames stored = ReadGroupNamesFile(namesPath);
    list.names = std::move(stored.names);
    // A short file would shift the names added for groups 30 and up onto lower positions, so
    // that a name no longer matches its folder; the missing names are the default ones.
    while (list.names.size() < kMinimumGroupCount)
        list.names.append(DefaultGroupName(int(list.names.size())));
    // Unlike the address book's load, this one adds no names for groups from `groupCount` on.
    AddNamesOfExistingFolders(dataRoot, list.names, groupCount);
    list.selected = ValidPosition(stored.position, list.names);
    return list;
}

bool EnsureOldGroupNamesFile(const QString& dataRoot, int groupCount) {
    const QString path = DataPath(dataRoot, kOldGroupNamesFile);
    // An existing file is left as it is and counts as success.
    if (QFileInfo::exists(path)) return true;
    QStringList lines = DefaultGroupNames(groupCount);
    // With 30 groups this makes 31 lines, which ImportOldGroupNames reads as the form with thirty
    // names.
    lines.append(QStringLiteral("0"));
    return platform::text::WriteCp932Lines(path, lines,
                                           platform::text::WritePolicy::InsideFolder(dataRoot),
                                           platform::text::Durability::Synced)
        .written;
}

}  // namespace store
