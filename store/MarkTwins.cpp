#include "store/MarkTwins.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include "platform/system/FolderFiles.h"
#include "platform/system/SystemShell.h"
#include "platform/text/TextFile.h"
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
    return first.startsWith(kCheckedMark) ? first : second;
}

QStringList WithoutOlderTwins(const QString& folder, const QStringList& entries) {
    const QSet<QString> listed(entries.begin(), entries.end());
    QStringList kept;
    for (const QString& entry : entries) {
        const QString twin = OtherMarkName(entry);
        if (!listed.contains(twin) || NewerOfTwins(folder, entry, twin) == entry)
            kept.append(entry);
    }
    return kept;
}

bool KeepNewerOfTwins(const QString& folder, const QString& first, const QString& second,
                      TwinKept kept) {
    const QString firstPath = JoinPath(folder, first);
    const QString secondPath = JoinPath(folder, second);
    if (NewerOfTwins(folder, first, second) == second) return QFile::remove(firstPath);
    if (kept == TwinKept::OwnName) return QFile::remove(secondPath);
    return platform::text::RenameReplacing(firstPath, secondPath);
}

bool KeepNewerOfEveryTwins(const QString& folder, const platform::system::FolderFiles& files,
                           std::stop_token stop) {
    QSet<QStringView> unchecked;
    for (const auto& file : files.files)
        if (files.name(file).startsWith(kUncheckedMark)) unchecked.insert(files.name(file));
    bool changed = false;
    for (const auto& file : files.files) {
        if (stop.stop_requested()) return changed;
        const QString name = files.name(file).toString();
        if (!name.startsWith(kCheckedMark)) continue;
        const QString twin = OtherMarkName(name);
        if (unchecked.contains(twin))
            changed = KeepNewerOfTwins(folder, name, twin, TwinKept::OwnName) || changed;
    }
    return changed;
}

}  // namespace store
