/*
 * Settles records that have a file under each of the two check marks in one folder. Twins are
 * found by swapping the mark in the name, and the modification time decides which one is newer. On
 * that choice rest three ways out: leaving the older file out of a list, letting the newer one
 * take a given name, or moving the older one to another number. Only the last compares contents
 * first.
 */
#include "store/MarkTwins.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include "platform/system/FolderFiles.h"
#include "platform/system/SystemShell.h"
#include "platform/text/TextFile.h"
#include "platform/trace/Trace.h"
#include "store/RecordName.h"

namespace store {

using platform::system::JoinPath;

QString OtherMarkName(const QString& fileName) {
    if (fileName.startsWith(kCheckedMark)) return kUncheckedMark + fileName.mid(1);
    if (fileName.startsWith(kUncheckedMark)) return kCheckedMark + fileName.mid(1);
    return QString();
}

QString NewerOfTwins(const QString& folder, const QString& first, const QString& second) {
    const QDateTime firstTime = QFileInfo(JoinPath(folder, first)).lastModified();
    const QDateTime secondTime = QFileInfo(JoinPath(folder, second)).lastModified();
    if (firstTime != secondTime) return firstTime > secondTime ? first : second;
    // The tie must not depend on the order of the arguments: WithoutOlderTwins asks once from each
    // side of a pair, and would otherwise keep both files or neither.
    return first.startsWith(kCheckedMark) ? first : second;
}

QStringList WithoutOlderTwins(const QString& folder, const QStringList& entries) {
    const QSet<QString> listed(entries.begin(), entries.end());
    QStringList kept;
    for (const QString& entry : entries) {
        const QString twin = OtherMarkName(entry);
        // A name without a mark has an empty twin name, which no listed file has, so it is kept.
        if (!listed.contains(twin) || NewerOfTwins(folder, entry, twin) == entry)
            kept.append(entry);
    }
    return kept;
}

bool KeepNewerOfTwins(const QString& folder, const QString& first, const QString& second) {
    const QString firstPath = JoinPath(folder, first);
    const QString secondPath = JoinPath(folder, second);
    // If `second` is newer, only `first` has to go; otherwise `first` is renamed over `second`.
    // Both ways end with one file, named `second`.
    if (NewerOfTwins(folder, first, second) == second) return QFile::remove(firstPath);
    return platform::text::RenameReplacing(firstPath, secondPath);
}

namespace {

namespace trace = platform::trace;

// Whether the two files hold the same bytes, read in blocks: a file of any size is compared
// without holding it.
bool SameBytes(const QString& firstPath, const QString& secondPath) {
    QFile first(firstPath);
    QFile second(secondPath);
    // Different sizes settle it without reading. A file that cannot be opened counts as different,
    // so SeparateTwins does not remove it as a duplicate.
    if (first.size() != second.size() || !first.open(QIODevice::ReadOnly) ||
        !second.open(QIODevice::ReadOnly))
        return false;
    constexpr qint64 kBlock = 64 * 1024;
    while (!first.atEnd()) {
        const QByteArray block = first.read(kBlock);
        // An empty block before the end means that the read failed; returning here also keeps the
        // loop from running forever.
        if (block.isEmpty() || block != second.read(kBlock)) return false;
    }
    // The second file may have grown since the sizes were compared.
    return second.atEnd();
}

// True when a file was renamed or removed.
bool SeparateTwins(const QString& folder, const QString& first, const QString& second) {
    const QString newer = NewerOfTwins(folder, first, second);
    const QString older = newer == first ? second : first;
    const QString olderPath = JoinPath(folder, older);
    if (SameBytes(JoinPath(folder, newer), olderPath)) {
        const bool removed = QFile::remove(olderPath);
        if (removed)
            qCInfo(trace::files, "removed %ls, the same bytes as %ls", qUtf16Printable(olderPath),
                   qUtf16Printable(newer));
        else
            qCInfo(trace::files, "cannot remove %ls", qUtf16Printable(olderPath));
        return removed;
    }
    // The search for a free name starts one above the older file's own number, so at 3 for number
    // 2. The rename itself tests whether a name is free, so a file that appears in the meantime is
    // not overwritten.
    const NumberedName numbered = SplitRecordFileName(older);
    const CreatedRecordFile moved =
        TakeNumberedRecordName(folder, IsCheckedFileName(older), numbered.name1,
                               numbered.number + 1, [&olderPath](const QString& path) {
                                   return platform::text::RenameWithoutReplacing(olderPath, path);
                               });
    if (moved.written)
        qCInfo(trace::files, "renamed %ls to %ls: %ls, under the other mark, is newer",
               qUtf16Printable(olderPath), qUtf16Printable(moved.name), qUtf16Printable(newer));
    else
        qCInfo(trace::files, "cannot rename %ls to %ls", qUtf16Printable(olderPath),
               qUtf16Printable(moved.name));
    return moved.written;
}

}  // namespace

bool SeparateEveryTwins(const QString& folder, const platform::system::FolderFiles& files,
                        std::stop_token stop) {
    // The unchecked names by what follows their mark: a checked name is then looked up by its own
    // rest, without building its twin's name, and no name is copied unless it has a twin.
    qsizetype uncheckedCount = 0;
    for (const auto& file : files.files)
        if (files.name(file).startsWith(kUncheckedMark)) ++uncheckedCount;
    // Without an unchecked name there can be no pair, and the set is not built.
    if (uncheckedCount == 0) return false;
    // The views point into the text held by `files`, which has to stay unchanged while the set is
    // in use.
    QSet<QStringView> uncheckedRests;
    uncheckedRests.reserve(uncheckedCount);
    for (const auto& file : files.files) {
        const QStringView name = files.name(file);
        if (name.startsWith(kUncheckedMark))
            uncheckedRests.insert(name.sliced(kUncheckedMark.size()));
    }
    bool changed = false;
    for (const auto& file : files.files) {
        // Checked before each file, so a pair once begun is finished, and the result still reports
        // earlier changes.
        if (stop.stop_requested()) return changed;
        const QStringView name = files.name(file);
        if (!name.startsWith(kCheckedMark) ||
            !uncheckedRests.contains(name.sliced(kCheckedMark.size())))
            continue;
        const QString checked = name.toString();
        // The call stands to the left of `||`; on the right it would be skipped for every pair
        // after the first change.
        changed = SeparateTwins(folder, checked, OtherMarkName(checked)) || changed;
    }
    return changed;
}

}  // namespace store
