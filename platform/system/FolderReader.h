#pragma once

#include <QByteArray>
#include <QString>

namespace platform::system {

// Reads files of one folder by name. The folder is opened once and each file is opened relative
// to it, so that a walk over many files of a folder costs the file's own open, read and close
// and no lookup of the whole path or check of the file beforehand. What is read is the folder
// that was opened, also when it is renamed afterwards: open it for one walk, not for longer.
class FolderReader {
  public:
    FolderReader() = default;
    // Opens `folder`; when it cannot be opened, every read fails.
    explicit FolderReader(const QString& folder);
    ~FolderReader();
    FolderReader(const FolderReader&) = delete;
    FolderReader& operator=(const FolderReader&) = delete;

    // Reads the whole file `name` of the folder into `bytes`, read to its end also when it grew
    // since it was opened. False, with `bytes` empty, when it is not a plain file of the folder
    // (a link to one counts), cannot be read or is larger than text::kMaxWholeFileBytes.
    bool read(const QString& name, QByteArray& bytes) const;

  private:
#ifdef _WIN32
    QString folder_;
#else
    int descriptor_ = -1;
#endif
};

}  // namespace platform::system
