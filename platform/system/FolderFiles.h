#pragma once

#include <QList>
#include <QString>

#include <cstdint>
#include <stop_token>

namespace platform::system {

struct FolderFile {
    QString name;
    // The size in bytes; 0 unless sizes were asked for.
    std::int64_t size = 0;
};

// The plain files of a folder (links to plain files included), unsorted: in the order the
// system gives them, links and entries of unknown kind last. Read with the system's own
// directory calls; the sizes of a large folder are asked for on several threads. Hidden files,
// folders and other kinds of entries (devices, pipes, sockets, broken links) are left out. An
// empty list when the folder cannot be read. When `stop` is requested the reading ends early,
// with the files read so far.
QList<FolderFile> ListFolderFiles(const QString& folder, bool withSizes, std::stop_token stop = {});

}  // namespace platform::system
