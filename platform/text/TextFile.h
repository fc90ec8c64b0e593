#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <chrono>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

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
    // The text of a file's bytes read by the caller (relative to its folder, say), decoded as
    // read() decodes them; valid until the next call.
    QStringView decode(QByteArrayView bytes);

  private:
    Cp932Decoder decoder_;
    QByteArray bytes_;
    QString text_;
};

// When a write has to be on the disk. Either way the new bytes are on the disk before the file
// takes its name, so that a power loss leaves the old file or the new one, never an empty one.
enum class Durability {
    // The new name lasts from the system's next write-back of the folder (SyncFile makes it
    // lasting at once): for a record rewritten on every change.
    Ordered,
    // Lasting before the call returns: the folder is synced after the rename too.
    Synced,
};

// Which symbolic links a write goes through. A link planted where the programs keep their files
// must not let a write change a file elsewhere.
class WritePolicy {
  public:
    // A link is followed only to a regular file of this user inside `folder` (the data root, or
    // the work folder for the programs' own files); any other link refuses the write.
    static WritePolicy InsideFolder(const QString& folder);
    // A file the user chose in a file dialog: a link there is followed wherever it points.
    static WritePolicy ChosenByUser();

    // The file a write to `path` changes: `path` itself, or the final target of a link this
    // policy follows. Nothing for a link it does not follow (a dangling link included).
    std::optional<QString> fileToChange(const QString& path) const;

  private:
    explicit WritePolicy(QString folder) : folder_(std::move(folder)) {}
    QString folder_;  // empty: every link is followed
};

enum class WriteOutcome { Written, LinkRefused, Failed };

struct [[nodiscard]] TextFileWrite {
    bool written = false;
    // Nothing was written because the path is a link the policy does not follow.
    bool linkRefused = false;
    // Characters that were stored as "?".
    QList<UnmappableCharacter> unmappable;
};

// Writes the lines as code page 932 with CR LF after each line, whole and atomically.
TextFileWrite WriteCp932Lines(const QString& path, const QStringList& lines,
                              const WritePolicy& policy,
                              Durability durability = Durability::Ordered);

// Replaces the file at `path` with `bytes` atomically: the bytes go to a hidden temporary file
// in the same folder, are synced, and the temporary file then takes the target's name. A crash,
// a power loss or a full disk leaves the old file as it was; a failure removes the temporary
// file. The temporary name begins with a dot so that folder listings, which skip hidden files,
// never show it. A symbolic link the policy follows is written through: its final target gets
// the bytes and the link stays.
[[nodiscard]] WriteOutcome WriteFileAtomically(const QString& path, const QByteArray& bytes,
                                               const WritePolicy& policy,
                                               Durability durability = Durability::Ordered);

enum class CreateOutcome { Created, NameTaken, Failed };

// Creates the file at `path` with `bytes` as WriteFileAtomically writes it, but never over an
// existing file or link: when something has that name, even one that appeared while the bytes
// were written, nothing changes and the outcome is NameTaken. Where the file system can neither
// rename without replacing nor link (exFAT, FAT), the name is claimed by an exclusive create
// first and the claim then replaced.
[[nodiscard]] CreateOutcome CreateFileAtomically(const QString& path, const QByteArray& bytes,
                                                 Durability durability = Durability::Ordered);

// Creates `path` as a new file of this program with `bytes`, never through a link: whatever has
// the name (a leftover of an earlier run, a planted link) is removed first, and the file is then
// created exclusively. For fixed-name temporary files that live only within one operation.
[[nodiscard]] bool CreateFixedNameTemporaryFile(const QString& path, const QByteArray& bytes);

// Writes many files so that a power loss leaves each old or new, at the cost of two syncs for
// all of them instead of one per file: each file's bytes go to a temporary file first; commit()
// syncs them at once, gives each temporary file its name and syncs again. Bulk work stages its
// files and commits before it tells the user it is done; a staged file changes nothing until
// then. At most kMaxStaged files wait at a time: one more commits those first.
class BulkWrite {
  public:
    static constexpr int kMaxStaged = 1000;

    explicit BulkWrite(WritePolicy policy);
    // Temporary files not committed are removed.
    ~BulkWrite();
    BulkWrite(const BulkWrite&) = delete;
    BulkWrite& operator=(const BulkWrite&) = delete;

    // Stages the replacement of the file at `path` (a second one for the same path takes the
    // place of the first).
    [[nodiscard]] WriteOutcome replace(const QString& path, const QByteArray& bytes);

    // Stages a new file under the name candidate(0), never over an existing one: when that name
    // is taken at the commit, candidate(1), candidate(2) and so on are tried.
    [[nodiscard]] bool create(const std::function<QString(int attempt)>& candidate,
                              const QByteArray& bytes);

    // Syncs, names and syncs again every staged file. False when a file could not take its
    // name or a sync failed.
    [[nodiscard]] bool commit();

    // The paths, as given, that could not take their names at any commit so far; for a created
    // file its first candidate.
    const QStringList& failedPaths() const { return failed_; }
    // The number of files that took their names at the commits so far.
    int committedCount() const { return committed_; }

  private:
    struct Staged {
        QString temporary;
        QString target;                         // a followed link's target
        QString path;                           // as the caller gave it
        std::function<QString(int)> candidate;  // set for a created file
    };
    bool stage(Staged staged, const QByteArray& bytes);

    WritePolicy policy_;
    std::vector<Staged> staged_;
    QStringList folders_;
    QStringList failed_;
    int committed_ = 0;
};

// Gives the file at `from` the name `to` in one rename that replaces a file of that name, so
// that no moment has neither and a crash leaves one or the other under `to`.
[[nodiscard]] bool RenameReplacing(const QString& from, const QString& to);

// Gives the file at `from` the name `to` in one rename that never replaces: when something has
// that name (in any letter case where the file system ignores it), even something made
// meanwhile, nothing changes and the outcome is NameTaken.
[[nodiscard]] CreateOutcome RenameWithoutReplacing(const QString& from, const QString& to);

// Makes the write of the file at `path` lasting: the file and its folder are synced.
bool SyncFile(const QString& path);

// Makes every write on the file system that holds `path` lasting, in one call: the end of bulk
// work that renamed or removed many files.
bool SyncFileSystemOf(const QString& path);

// A temporary file of the atomic writer is this old at most while its write runs.
inline constexpr std::chrono::hours kStaleTemporaryFileAge{1};

// Removes the hidden temporary files that interrupted writes left in `folder`, those last
// changed more than `age` ago (younger ones may belong to a write that still runs), from the
// names of the folder's hidden entries that the caller's reading of the folder found: the folder
// is not read again. Links are left alone.
void RemoveStaleTemporaryFiles(const QString& folder, const QStringList& hiddenNames,
                               std::chrono::seconds age = kStaleTemporaryFileAge);

}  // namespace platform::text
