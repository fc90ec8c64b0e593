#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

#include "platform/text/TextFile.h"

// The calls of the system that the atomic writer (TextFile.cpp) is built on, one implementation
// per system: TextFilePosix.cpp, TextFileWindows.cpp.
namespace platform::text::files {

enum class Naming { Replace, NoReplace };

// Whether a temporary file is synced when it is written, or by a later SyncFileSystemsOf.
enum class TemporarySync { Now, Later };

// The hidden names the writer gives its temporary files: a dot and a random 64-bit number in
// base 36, 13 digits (earlier versions wrote it without leading zeros, nearly always 12 or 13).
QString NewTemporaryName(const QString& folder);
bool IsTemporaryName(const QString& name);

// Writes `bytes` to a new hidden temporary file in `folder`, synced unless `sync` leaves that to
// a later SyncFileSystemsOf; its name goes to `temporaryName`. A replaced file's permissions
// are given to it where the system keeps them on the file, a new one keeps those of a plain
// create. False, with nothing left behind, when it cannot be written.
bool WriteTemporaryFile(const QString& folder, const QByteArray& bytes, const QString& replaced,
                        TemporarySync sync, QString& temporaryName);

// Gives the temporary file the target's name in one step. Without replacing, the step fails
// when the name exists (in any letter case where the file system ignores it): NameTaken.
CreateOutcome NameTemporaryFile(const QString& temporary, const QString& target, Naming naming);

// The system's text for the error of its last call that failed, for the trace.
QString LastErrorText();

// Makes the bytes of the file lasting.
bool SyncPlainFile(const QString& path);

// Makes the names in the folder lasting.
bool SyncFolder(const QString& folder);

// Makes every write to the file systems that hold the folders lasting, the temporary files
// written with TemporarySync::Later among them.
bool SyncFileSystemsOf(const QStringList& folders);

// Whether `path` is a symbolic link, and the file a link leads to: its final target, the path
// with every link resolved.
bool IsSymbolicLink(const QString& path);
std::optional<QString> ResolvedPath(const QString& path);

// True when `path` is a plain file of the user running the program.
bool IsOwnPlainFile(const QString& path);

}  // namespace platform::text::files
