#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

#include <cstdint>
#include <stop_token>
#include <vector>

namespace platform::system {

// The plain files of a folder: their names in one text, decoded from the system's file-name
// encoding as QFile::decodeName does, and where each name lies in it (the text may hold unused
// room between names). One text for all names spares a large folder an allocation per name.
struct FolderFiles {
    struct File {
        std::uint32_t offset = 0;
        std::uint32_t length = 0;
        // The size in bytes; 0 unless sizes were asked for.
        std::int64_t size = 0;
    };
    QString names;
    std::vector<File> files;
    // The names of the hidden entries (those beginning with a dot, "." and ".." left out), of
    // any kind: a walk that removes what interrupted writes left needs no reading of its own.
    QStringList hidden;

    QStringView name(const File& file) const {
        return QStringView(names).sliced(qsizetype(file.offset), qsizetype(file.length));
    }
};

// The plain files of a folder (links to plain files included), unsorted. Read with the system's
// own directory calls; the sizes of a large folder are asked for on several threads. Hidden files,
// folders and other kinds of entries (devices, pipes, sockets, broken links) are left out. No
// files when the folder cannot be read. When `stop` is requested the reading ends early, with
// the files read so far.
FolderFiles ListFolderFiles(const QString& folder, bool withSizes, std::stop_token stop = {});

}  // namespace platform::system
