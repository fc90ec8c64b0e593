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

// A record with a file under each mark ("■  name" and "□  name" in one folder) is left by a
// crash between two steps of a copy or a mark change, or by two programs that change the record
// at once. A mark change that meets one keeps the newer text under `second`, the name the mark
// change gives, in one rename or one removal, so that no step leaves the record without a file.
// `first` and `second` are the two file names in `folder`. False when the file system refused;
// both files stay then.
bool KeepNewerOfTwins(const QString& folder, const QString& first, const QString& second);

// Resolves every pair of files under the two marks of one name in `folder` at the start, where
// nobody is asked: the pair can be a crash's, but just as well two different records, since
// earlier releases (and the data users bring along from elsewhere) numbered new records looking
// only at the checked names. So nothing is removed that differs: the newer file keeps its name,
// the older one, under its own mark, takes the next number of its name that no file has under
// either mark (in one rename that never replaces), as the registration numbers. Of two files
// with the same bytes the older one is removed. Every step goes to the files trace. `files` is
// the caller's reading of the folder. Ends early, between two pairs, when `stop` is requested.
// True when a file was renamed or removed, so that the reading no longer holds the folder's
// files.
bool SeparateEveryTwins(const QString& folder, const platform::system::FolderFiles& files,
                        std::stop_token stop = {});

}  // namespace store
