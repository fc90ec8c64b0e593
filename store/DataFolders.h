#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <stop_token>

#include "platform/system/FolderFiles.h"
#include "platform/system/SystemShell.h"
#include "store/RecordFileList.h"
#include "store/Version.h"

namespace store {

inline const QString kDataFolderName = QStringLiteral("Add_Data");
inline const QString kPointerFileName = QStringLiteral("kumopath.txt");

// A folder that was found or made, or the message telling why it could not be made.
struct FolderResult {
    QString path;
    QString error;
    bool ok() const { return error.isEmpty(); }
};

// The per-user folder for settings and exchange files: the application-data folder followed by
// the last component of the program folder. Created when missing.
FolderResult ResolveWorkFolder(const platform::system::SystemShell& shell);

// The folder that holds "Add_Data", ending in a separator: the first line of "kumopath.txt" in
// the drive root when it names an existing folder, otherwise the drive root.
QString ResolveDataRoot(const platform::system::SystemShell& shell);

// The converter's variant: the first comma-separated item of "kumopath.txt" (leading blanks
// skipped, enclosing double quotes removed).
QString ResolveConverterDataRoot(const platform::system::SystemShell& shell);

// Creates every missing folder of the data tree: "Add_Data", the group folders, the companion
// programs' folders and "Add_Data/Image". Returns the error of the first folder that could not
// be made, or an empty text.
QString CreateDataFolders(const QString& dataRoot, int groupCount = GroupCount());

// The converter creates only "Add_Data" and the group folders.
QString CreateGroupFolders(const QString& dataRoot, int groupCount = GroupCount());

// Removes the hidden temporary files that writes interrupted by a crash or a power loss left in
// the folders the programs and their companions write files in: "Add_Data", its group folders,
// the companions' folders, the picture folder and the work folder (when given). Only files too
// old to belong to a write that still runs are removed. A name of a group folder that has a file
// under each check mark is resolved without losing a record (SeparateEveryTwins): the newer file
// keeps the name, the older one moves to the next free number of its name unless it holds the
// same bytes, for the pair may be two records of an earlier release. The walk begins at
// folder `from` (as returned by an earlier walk that was stopped) and goes round once. Ends
// early when `stop` is requested and returns the folder to begin with the next time; 0 when it
// went round.
// `listedFolder`, the group folder that ListRecordFilesAtStart reads, is passed over.
int RemoveInterruptedWrites(const QString& dataRoot, const QString& workFolder,
                            std::stop_token stop = {}, int from = 0, int groupCount = GroupCount(),
                            const QString& listedFolder = QString());

// The file in the work folder that keeps the folder a stopped removal goes on with.
inline const QString kInterruptedWritesPlaceFile = QStringLiteral(".interrupted-writes");

// RemoveInterruptedWrites from the folder where the last stopped walk left off, so that a
// program closed quickly after every start still gets round all folders in a few starts.
void RemoveInterruptedWritesGoingOn(const QString& dataRoot, const QString& workFolder,
                                    std::stop_token stop = {},
                                    const QString& listedFolder = QString());

// A path under the data root, from a relative path that begins with "Add_Data".
QString DataPath(const QString& dataRoot, const QString& relative);

// "Add_Data/Gro" followed by the group number, under the data root.
QString GroupFolderPath(const QString& dataRoot, int group);

// A file in the work folder.
QString WorkFilePath(const QString& workFolder, const QString& fileName);

// The order of record file names in a folder listing: letter case ignored, then by case.
bool RecordFileNameLess(QStringView a, QStringView b);

// The record files of a folder in name order. Hidden files (such as the temporary files of an
// unfinished write) and folders are not records. When `stop` is requested the reading ends
// early with an incomplete list, which the caller drops.
RecordFileList ListRecordFiles(const QString& folder, std::stop_token stop = {});

// ListRecordFiles of the group a program shows at its start, whose reading of the folder also
// does what RemoveInterruptedWrites does there (the stale temporary files removed, every name
// under both marks resolved by SeparateEveryTwins), so that the start reads that folder once.
RecordFileList ListRecordFilesAtStart(const QString& folder, std::stop_token stop = {});

struct RecordFolder {
    // The record files in name order, as ListRecordFiles gives them.
    RecordFileList files;
    // The sizes of those files added up.
    std::int64_t bytes = 0;
};

// The record files of a folder with their total size, in one reading of the folder.
RecordFolder ReadRecordFolder(const QString& folder);

// ReadRecordFolder of the group a program shows at its start, with the upkeep of
// ListRecordFilesAtStart.
RecordFolder ReadRecordFolderAtStart(const QString& folder);

// The record files of a reading of a folder (platform::system::ListFolderFiles) in name order, as
// ListRecordFiles gives them, for a caller that looked at the reading first.
RecordFileList SortRecordFiles(platform::system::FolderFiles files);

}  // namespace store
