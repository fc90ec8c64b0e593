#pragma once

#include <QString>
#include <QTemporaryDir>

#include <optional>

namespace testsupport {

enum class FileSystem { Ext4, ExFat, Ntfs };

// A file-system image in a temporary folder of its own, formatted, attached to a loop device
// and mounted there, for the tests that need a real file system other than the one of the
// temporary folder (ext4 with `noauto_da_alloc`, exFAT as on a USB stick, NTFS as on a Windows
// disk). Unmounted and detached again at its end.
class MountedImage {
  public:
    // Why such an image cannot be mounted on this machine (not root, no loop devices, a missing
    // tool), or nothing.
    static std::optional<QString> Unavailable(FileSystem fileSystem);

    // `options` are mount options (ext4 only).
    explicit MountedImage(FileSystem fileSystem, const QString& options = {}, int megabytes = 64);
    ~MountedImage();
    MountedImage(const MountedImage&) = delete;
    MountedImage& operator=(const MountedImage&) = delete;

    // Empty when mounted, else what failed.
    const QString& error() const { return error_; }
    // The mounted folder, without a trailing separator.
    QString path() const { return folder_.filePath(QStringLiteral("mount")); }
    QString imagePath() const { return folder_.filePath(QStringLiteral("image")); }

    // A power cut at this moment, as the disk holds it: the file system's running transaction is
    // committed (as its periodic commit does) without writing back the data the system still
    // holds, and the image is copied to `copy` as the disk would be found after the cut. The
    // caller must keep the file system still meanwhile (a stopped writer).
    bool copyAsAfterPowerCut(const QString& copy) const;

    // Mounts another ext4 image (a copy made by copyAsAfterPowerCut) read-write at `folder`,
    // replaying its journal as the next start after the cut does; unmounted by UnmountCopy.
    static QString MountCopy(const QString& image, const QString& folder);
    static void UnmountCopy(const QString& folder);

  private:
    QTemporaryDir folder_;
    FileSystem fileSystem_;
    QString device_;
    bool mounted_ = false;
    QString error_;
};

}  // namespace testsupport
