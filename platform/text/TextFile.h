#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <chrono>
#include <optional>
#include <stop_token>

#include "Cp932.h"

namespace platform::text {

// Reads a whole code page 932 text file as lines (see SplitLines). Nothing when the file
// cannot be opened.
std::optional<QStringList> ReadCp932Lines(const QString& path);

// Reads the first `count` lines of a code page 932 text file and no further than their end;
// fewer when the file ends before. Nothing when the file cannot be opened.
std::optional<QStringList> ReadFirstCp932Lines(const QString& path, int count);

// Reads a whole code page 932 text file; a UTF-8 byte-order mark at its start is skipped.
// Nothing when the file cannot be opened.
std::optional<QString> ReadCp932Text(const QString& path);

// ReadCp932Text for many files one after another on one thread: the converter, the bytes and the
// text keep their memory from file to file.
class Cp932FileReader {
  public:
    // The text of the file, valid until the next read; nothing when the file cannot be opened.
    std::optional<QStringView> read(const QString& path);

  private:
    Cp932Decoder decoder_;
    QByteArray bytes_;
    QString text_;
};

// When a write has to be on the disk.
enum class Durability {
    // The system writes it back in its own time; SyncFile or SyncFileSystemOf makes it lasting.
    Deferred,
    // Lasting before the call returns: the file is synced before it takes its name and its
    // folder after, so that a power loss keeps it.
    Synced,
};

struct TextFileWrite {
    bool written = false;
    // Characters that were stored as "?".
    QList<UnmappableCharacter> unmappable;
};

// Writes the lines as code page 932 with CR LF after each line, whole and atomically.
TextFileWrite WriteCp932Lines(const QString& path, const QStringList& lines,
                              Durability durability = Durability::Deferred);

// Replaces the file at `path` with `bytes` atomically: the bytes go to a hidden temporary file
// in the same folder, which then takes the target's name. A crash or a full disk leaves the old
// file as it was; a failure returns false and removes the temporary file. The temporary name
// begins with a dot so that folder listings, which skip hidden files, never show it. A symbolic
// link is written through: its final target gets the bytes and the link stays.
bool WriteFileAtomically(const QString& path, const QByteArray& bytes,
                         Durability durability = Durability::Deferred);

enum class CreateOutcome { Created, NameTaken, Failed };

// Creates the file at `path` with `bytes` as WriteFileAtomically writes it, but never over an
// existing file: when something has that name, even one that appeared while the bytes were
// written, nothing changes and the outcome is NameTaken.
CreateOutcome CreateFileAtomically(const QString& path, const QByteArray& bytes,
                                   Durability durability = Durability::Deferred);

// Makes the deferred writes of the file at `path` lasting: the file and its folder are synced.
bool SyncFile(const QString& path);

// Makes every deferred write on the file system that holds `path` lasting, in one call: the
// end of bulk work that wrote many files.
bool SyncFileSystemOf(const QString& path);

// A temporary file of the atomic writer is this old at most while its write runs.
inline constexpr std::chrono::hours kStaleTemporaryFileAge{1};

// Removes the hidden temporary files that interrupted writes left in `folder`, those last
// changed more than `age` ago (younger ones may belong to a write that still runs). Ends early,
// between two entries of the folder, when `stop` is requested.
void RemoveStaleTemporaryFiles(const QString& folder,
                               std::chrono::seconds age = kStaleTemporaryFileAge,
                               std::stop_token stop = {});

}  // namespace platform::text
