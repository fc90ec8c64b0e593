#pragma once

#include <QString>
#include <QStringList>

#include <stop_token>

#include "platform/system/FolderFiles.h"

namespace store {

// The name of the same record under the other check mark: "□" followed by the name from its
// second character for a name that begins with "■", and back; empty for a name with neither
// mark.
QString OtherMarkName(const QString& fileName);

// The newer of a record's twin files `first` and `second` in `folder`, the one that is the
// record; of two equally old files the checked one.
QString NewerOfTwins(const QString& folder, const QString& first, const QString& second);

// The entries of `folder` without the older file of every record that has a file under each
// mark among them: the files a walk that copies records takes.
QStringList WithoutOlderTwins(const QString& folder, const QStringList& entries);

// Which name the newer file of a record's twin files keeps.
enum class TwinKept {
    // The newer file stays as it is.
    OwnName,
    // The newer text ends under the second name (the mark a mark change gives).
    SecondName,
};

// A record with a file under each mark ("■  name" and "□  name" in one folder) is left by a
// crash between two steps of a copy or a mark change, or by two programs that change the record
// at once. The newer of the two files is the record and the older one goes, in one rename or one
// removal, so that no step leaves the record without a file. `first` and `second` are the two
// file names in `folder`. False when the file system refused; both files stay then.
bool KeepNewerOfTwins(const QString& folder, const QString& first, const QString& second,
                      TwinKept kept);

// Keeps the newer file of every record of `folder` that has a file under each mark, each under
// its own name: a pair that a crash left is resolved at the next start. `files` is the caller's
// reading of the folder. Ends early, between two pairs, when `stop` is requested. True when a
// file went, so that the reading no longer holds the folder's files.
bool KeepNewerOfEveryTwins(const QString& folder, const platform::system::FolderFiles& files,
                           std::stop_token stop = {});

}  // namespace store
