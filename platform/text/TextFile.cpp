/*
 * Reads code page 932 text, and writes files by way of temporary ones that take the target's name
 * only when their bytes are complete. A single write asks the WritePolicy which file to change,
 * puts the bytes in a synced temporary file beside it and has NameAndSync rename that. BulkWrite
 * stages the same kind of temporary file but leaves the syncing and naming to commit(). The system
 * calls underneath come from the namespace `files`.
 */
#include "platform/text/TextFile.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>

#include "platform/text/PlainFileRead.h"
#include "platform/text/TextFileSystem.h"
#include "platform/text/TextLines.h"
#include "platform/trace/Trace.h"

namespace platform::text {
namespace {

using files::Naming;
using files::TemporarySync;

constexpr char kUtf8ByteOrderMark[] = "\xEF\xBB\xBF";

QByteArrayView WithoutByteOrderMark(QByteArrayView text) {
    return text.startsWith(kUtf8ByteOrderMark) ? text.sliced(3) : text;
}

// The final target of a symbolic link, followed link by link, else `path`.
QFileInfo FinalTarget(const QString& path) {
    QFileInfo target(path);
    // The limit ends a circle of links (a to b to a), which would otherwise loop for good. A
    // dangling link ends at its missing target, since a missing file is no link.
    for (int depth = 0; depth < 40 && target.isSymLink(); ++depth)
        target = QFileInfo(target.symLinkTarget());
    return target;
}

// Uses up `temporary`: on return it has either become `target` or been removed, also for
// NameTaken. Callers need no cleanup of their own.
CreateOutcome NameAndSync(const QString& temporary, const QString& target, Durability durability,
                          Naming naming) {
    const CreateOutcome outcome = files::NameTemporaryFile(temporary, target, naming);
    // Traced before the removal below, because LastErrorText reads the error of the last failed
    // call and another call could change it.
    if (outcome == CreateOutcome::Failed)
        qCInfo(trace::files, "cannot give %ls the name %ls: %ls", qUtf16Printable(temporary),
               qUtf16Printable(target), qUtf16Printable(files::LastErrorText()));
    if (outcome != CreateOutcome::Created) {
        QFile::remove(temporary);
        return outcome;
    }
    if (durability == Durability::Synced && !files::SyncFolder(QFileInfo(target).absolutePath())) {
        qCInfo(trace::files, "cannot sync the folder of %ls: %ls", qUtf16Printable(target),
               qUtf16Printable(files::LastErrorText()));
        // The rename has already happened: this Failed means that the new name may not be lasting,
        // not that the old file is still there.
        return CreateOutcome::Failed;
    }
    return CreateOutcome::Created;
}

CreateOutcome WriteThroughTemporaryFile(const QString& target, const QByteArray& bytes,
                                        Durability durability, Naming naming) {
    QString temporary;
    // The target's own folder keeps the later rename within one file system. The replaced file is
    // passed on for its permissions; a new file has none to take over.
    if (!files::WriteTemporaryFile(QFileInfo(target).absolutePath(), bytes,
                                   naming == Naming::Replace ? target : QString(),
                                   TemporarySync::Now, temporary))
        return CreateOutcome::Failed;
    return NameAndSync(temporary, target, durability, naming);
}

}  // namespace

std::optional<QString> ReadCp932Text(const QString& path) {
    std::optional<QByteArray> bytes = ReadFileWithSystemCalls(path);
    if (!bytes) return std::nullopt;
    return DecodeCp932(WithoutByteOrderMark(*bytes));
}

std::optional<QStringView> Cp932FileReader::read(const QString& path) {
    if (!ReadFileWithSystemCalls(path, bytes_)) return std::nullopt;
    return decode(bytes_);
}

QStringView Cp932FileReader::decode(QByteArrayView bytes) {
    decoder_.decode(WithoutByteOrderMark(bytes), text_);
    return QStringView(text_);
}

std::optional<QStringList> ReadCp932Lines(const QString& path) {
    std::optional<QString> text = ReadCp932Text(path);
    if (!text) return std::nullopt;
    return SplitLines(*text);
}

std::optional<QStringList> ReadFirstCp932Lines(const QString& path, int count) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    // A CR is never the second byte of a double-byte character: reading stops once `count`
    // line ends have come (a file without CR, read with LF line ends, is read whole).
    QByteArray bytes;
    while (bytes.count('\r') < count && !file.atEnd()) bytes += file.read(512);
    // The last block of 512 bytes can run past the wanted lines and even end inside a double-byte
    // character. That rest comes after line `count`, so mid() drops it.
    return SplitLines(DecodeCp932(WithoutByteOrderMark(bytes))).mid(0, count);
}

WritePolicy WritePolicy::InsideFolder(const QString& folder) {
    // A folder that cannot be resolved leaves a policy that follows no link at all.
    const QString resolved = QFileInfo(folder).canonicalFilePath();
    // The closing slash keeps "/data" from matching "/database/x". The fallback must not be empty,
    // because an empty folder_ means that links are followed anywhere.
    return WritePolicy(resolved.isEmpty() ? QStringLiteral("/nonexistent/") : resolved + u'/');
}

WritePolicy WritePolicy::ChosenByUser() { return WritePolicy(QString()); }

std::optional<QString> WritePolicy::fileToChange(const QString& path) const {
    // Only links are judged: a path that is not a link itself, a file yet to be created included,
    // passes without a look at folder_.
    if (!files::IsSymbolicLink(path)) return QFileInfo(path).absoluteFilePath();
    if (folder_.isEmpty()) return FinalTarget(path).absoluteFilePath();
    const std::optional<QString> target = files::ResolvedPath(path);
    // The target has every link resolved, and so has folder_; only then does comparing their
    // beginnings tell whether the file is inside.
    if (!target || !files::IsOwnPlainFile(*target) || !target->startsWith(folder_)) {
        qCInfo(trace::files, "write to %ls refused: a link, but not to a file of the user in %ls",
               qUtf16Printable(path), qUtf16Printable(folder_));
        return std::nullopt;
    }
    return target;
}

TextFileWrite WriteCp932Lines(const QString& path, const QStringList& lines,
                              const WritePolicy& policy, Durability durability) {
    Cp932Encoding encoding = EncodeCp932(JoinLinesCrLf(lines));
    TextFileWrite result;
    result.unmappable = std::move(encoding.unmappable);
    const WriteOutcome outcome = WriteFileAtomically(path, encoding.bytes, policy, durability);
    // Both flags false means that the write failed. `unmappable` is filled in whatever the
    // outcome.
    result.written = outcome == WriteOutcome::Written;
    result.linkRefused = outcome == WriteOutcome::LinkRefused;
    return result;
}

WriteOutcome WriteFileAtomically(const QString& path, const QByteArray& bytes,
                                 const WritePolicy& policy, Durability durability) {
    const std::optional<QString> target = policy.fileToChange(path);
    if (!target) return WriteOutcome::LinkRefused;
    return WriteThroughTemporaryFile(*target, bytes, durability, Naming::Replace) ==
                   CreateOutcome::Created
               ? WriteOutcome::Written
               : WriteOutcome::Failed;
}

CreateOutcome CreateFileAtomically(const QString& path, const QByteArray& bytes,
                                   Durability durability) {
    // Needs no policy, as no link is followed: a link at `path` counts as a taken name.
    return WriteThroughTemporaryFile(QFileInfo(path).absoluteFilePath(), bytes, durability,
                                     Naming::NoReplace);
}

BulkWrite::BulkWrite(WritePolicy policy) : policy_(std::move(policy)) {}

BulkWrite::~BulkWrite() {
    for (const Staged& staged : staged_) QFile::remove(staged.temporary);
}

bool BulkWrite::stage(Staged staged, const QByteArray& bytes) {
    // Commits before the new file is staged, since commit() empties staged_ and folders_: file
    // 1001 first sends off the 1000 waiting, then waits alone. Names that fail here stay in
    // failed_.
    if (int(staged_.size()) >= kMaxStaged) (void)commit();
    const QString folder = QFileInfo(staged.target).absolutePath();
    // Written before an earlier version is dropped, so a failure here leaves that version staged.
    if (!files::WriteTemporaryFile(folder, bytes, staged.candidate ? QString() : staged.target,
                                   TemporarySync::Later, staged.temporary))
        return false;
    if (!folders_.contains(folder)) folders_.append(folder);
    // A second write of one file takes the place of the first.
    if (!staged.candidate) {
        // Compared by target, not by path, so a link and the file it leads to count as one.
        // Staging A, B, A leaves two entries, with the newer A in the first place.
        for (Staged& earlier : staged_) {
            if (earlier.candidate || earlier.target != staged.target) continue;
            QFile::remove(earlier.temporary);
            earlier = std::move(staged);
            return true;
        }
    }
    staged_.push_back(std::move(staged));
    return true;
}

WriteOutcome BulkWrite::replace(const QString& path, const QByteArray& bytes) {
    const std::optional<QString> target = policy_.fileToChange(path);
    if (!target) return WriteOutcome::LinkRefused;
    // Written means staged here; the file itself changes at commit().
    return stage({QString(), *target, path, {}}, bytes) ? WriteOutcome::Written
                                                        : WriteOutcome::Failed;
}

bool BulkWrite::create(const std::function<QString(int)>& candidate, const QByteArray& bytes) {
    // commit() calls candidate(0) again, so the function must give the same name for the same
    // number and stay callable until then. Later candidates must be on the file system of the
    // first, where the temporary file lies.
    const QString first = candidate(0);
    return stage({QString(), QFileInfo(first).absoluteFilePath(), first, candidate}, bytes);
}

bool BulkWrite::commit() {
    if (staged_.empty()) return true;
    // Every temporary file's bytes are on the disk before any of them becomes a file.
    bool done = files::SyncFileSystemsOf(folders_);
    // A failed sync or name does not stop the loop: each staged file gets its try, and the result
    // reports the failure.
    for (const Staged& staged : staged_) {
        CreateOutcome outcome = CreateOutcome::Failed;
        if (!staged.candidate) {
            // Ordered skips a folder sync per file; the sync after the loop covers them all.
            outcome =
                NameAndSync(staged.temporary, staged.target, Durability::Ordered, Naming::Replace);
        } else {
            // Names taken meanwhile are passed over; the attempts end with the names a record
            // can have.
            for (int attempt = 0; attempt < 10000; ++attempt) {
                // Not through NameAndSync, which would remove the temporary file at the first
                // taken name. With candidates 0 and 1 taken, the third pass uses candidate(2).
                outcome = files::NameTemporaryFile(staged.temporary, staged.candidate(attempt),
                                                   Naming::NoReplace);
                if (outcome != CreateOutcome::NameTaken) break;
            }
            if (outcome != CreateOutcome::Created) QFile::remove(staged.temporary);
        }
        if (outcome == CreateOutcome::Created)
            ++committed_;
        else
            failed_.append(staged.path);
        done = done && outcome == CreateOutcome::Created;
    }
    staged_.clear();
    // The call stands first so that && cannot skip the sync when something failed before.
    done = files::SyncFileSystemsOf(folders_) && done;
    folders_.clear();
    return done;
}

namespace files {

QString NewTemporaryName(const QString& folder) {
    // 13 digits in base 36 hold any 64-bit number; 35 becomes twelve zeros and "z".
    // IsTemporaryName must accept whatever is made here, or RemoveStaleTemporaryFiles passes
    // leftovers by.
    return folder + QStringLiteral("/.") +
           QString::number(QRandomGenerator::global()->generate64(), 36).rightJustified(13, u'0');
}

bool IsTemporaryName(const QString& name) {
    static const QRegularExpression kTemporaryName(QStringLiteral("^\\.[0-9a-z]{11,13}$"));
    return kTemporaryName.match(name).hasMatch();
}

}  // namespace files

// Unlike NameAndSync, a failure leaves `from` in place, and no folder is synced.
bool RenameReplacing(const QString& from, const QString& to) {
    return files::NameTemporaryFile(from, to, Naming::Replace) == CreateOutcome::Created;
}

CreateOutcome RenameWithoutReplacing(const QString& from, const QString& to) {
    return files::NameTemporaryFile(from, to, Naming::NoReplace);
}

bool SyncFile(const QString& path) {
    // The bytes and the name to sync are those of the link's target, so its folder is synced, not
    // the link's.
    const QFileInfo target = FinalTarget(path);
    return files::SyncPlainFile(target.absoluteFilePath()) &&
           files::SyncFolder(target.absolutePath());
}

}  // namespace platform::text
