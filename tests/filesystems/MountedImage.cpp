/*
 * Builds a disposable disk out of a plain file by running system tools one after another: format,
 * attach to a loop device, mount. A failing step leaves its message in error_ and ends the
 * constructor, while device_ and mounted_ record how far it got, so the destructor undoes just
 * that much. Unavailable should be asked first, since it checks the conditions that the
 * constructor takes for granted. For the power cut, copyAsAfterPowerCut copies the image from
 * beneath the mounted file system, and MountCopy and UnmountCopy handle that copy without an
 * object of their own.
 */
#include "tests/filesystems/MountedImage.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>

#include <fcntl.h>
#include <unistd.h>

namespace testsupport {
namespace {

// Runs a system tool; empty when it succeeded, else what it said.
QString Run(const QString& program, const QStringList& arguments, QString* output = nullptr) {
    QProcess process;
    process.start(program, arguments);
    // False after two minutes, and also when the program could not be started at all, so an empty
    // name from Tool ends up here too.
    if (!process.waitForFinished(120000)) return program + QStringLiteral(": did not finish");
    // Trimmed because losetup ends the device name with a newline, which would otherwise become
    // part of the path given to mount.
    const QString said = QString::fromLocal8Bit(process.readAllStandardOutput()).trimmed();
    if (output) *output = said;
    if (process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0) return {};
    return program + u' ' + arguments.join(u' ') + QStringLiteral(": ") +
           QString::fromLocal8Bit(process.readAllStandardError()).trimmed();
}

// Searches these folders instead of PATH, which often lacks the sbin ones; empty when the tool is
// in none of them.
QString Tool(const QString& name) {
    return QStandardPaths::findExecutable(
        name, {QStringLiteral("/usr/sbin"), QStringLiteral("/sbin"), QStringLiteral("/usr/bin"),
               QStringLiteral("/bin")});
}

bool KernelHas(const QString& fileSystem) {
    QFile list(QStringLiteral("/proc/filesystems"));
    if (!list.open(QIODevice::ReadOnly)) return false;
    // A line is "nodev", a tab and the name, or just a tab and the name. Trimmed and split,
    // "nodev\tproc" gives "proc" and "\text4" gives "ext4".
    for (const QByteArray& line : list.readAll().split('\n'))
        if (line.trimmed().split('\t').last() == fileSystem.toLatin1()) return true;
    return false;
}

// The order matters to the constructor: the first tool formats and the last one mounts.
QStringList ToolsOf(FileSystem fileSystem) {
    switch (fileSystem) {
        case FileSystem::Ext4:
            return {QStringLiteral("mkfs.ext4"), QStringLiteral("losetup"),
                    QStringLiteral("mount")};
        case FileSystem::ExFat:
            return {QStringLiteral("mkfs.exfat"), QStringLiteral("losetup"),
                    KernelHas(QStringLiteral("exfat")) ? QStringLiteral("mount")
                                                       : QStringLiteral("mount.exfat-fuse")};
        case FileSystem::Ntfs:
            return {QStringLiteral("mkfs.ntfs"), QStringLiteral("losetup"),
                    QStringLiteral("ntfs-3g")};
    }
    return {};
}

// Unmounts, detaching lazily when something still holds the file system (a killed worker's
// last file), so that no test leaves a mount behind.
void Unmount(const QString& folder) {
    if (!Run(Tool(QStringLiteral("umount")), {folder}).isEmpty())
        Run(Tool(QStringLiteral("umount")), {QStringLiteral("--lazy"), folder});
}

}  // namespace

std::optional<QString> MountedImage::Unavailable(FileSystem fileSystem) {
    if (::geteuid() != 0) return QStringLiteral("mounting a file-system image needs root");
    if (!QFile::exists(QStringLiteral("/dev/loop-control")))
        return QStringLiteral("this machine has no loop devices");
    if (fileSystem != FileSystem::Ext4 && !KernelHas(QStringLiteral("exfat")) &&
        !QFile::exists(QStringLiteral("/dev/fuse")))
        return QStringLiteral("this machine has neither the kernel's file system nor FUSE");
    for (const QString& tool : ToolsOf(fileSystem))
        if (Tool(tool).isEmpty()) return tool + QStringLiteral(" is not installed");
    return std::nullopt;
}

MountedImage::MountedImage(FileSystem fileSystem, const QString& options, int megabytes)
    : fileSystem_(fileSystem) {
    // Widened before the shift, so that 2048 megabytes or more do not overflow an int; the default
    // 64 gives 67108864 bytes. Resizing leaves a hole, so the file takes up little room until it
    // is written to.
    QFile image(imagePath());
    if (!image.open(QIODevice::WriteOnly) || !image.resize(qint64(megabytes) << 20)) {
        error_ = QStringLiteral("cannot make the image file");
        return;
    }
    image.close();
    QDir().mkpath(path());
    const QStringList tools = ToolsOf(fileSystem);
    switch (fileSystem) {
        case FileSystem::Ext4:
            error_ = Run(Tool(tools[0]), {QStringLiteral("-q"), QStringLiteral("-F"), imagePath()});
            break;
        case FileSystem::ExFat:
            error_ = Run(Tool(tools[0]), {imagePath()});
            break;
        case FileSystem::Ntfs:
            error_ = Run(Tool(tools[0]), {QStringLiteral("-Q"), QStringLiteral("-F"), imagePath()});
            break;
    }
    if (!error_.isEmpty()) return;
    // Prints the loop device it picked, which becomes the source to mount and the sign for the
    // destructor that there is something to detach.
    error_ = Run(Tool(QStringLiteral("losetup")),
                 {QStringLiteral("--find"), QStringLiteral("--show"), imagePath()}, &device_);
    if (!error_.isEmpty()) return;
    // The type is named for the general mount command; the FUSE programs serve a single file
    // system and get none.
    QStringList mount;
    if (fileSystem == FileSystem::Ext4)
        mount = {QStringLiteral("-t"), QStringLiteral("ext4")};
    else if (fileSystem == FileSystem::ExFat && tools[2] == QStringLiteral("mount"))
        mount = {QStringLiteral("-t"), QStringLiteral("exfat")};
    if (!options.isEmpty()) mount += {QStringLiteral("-o"), options};
    error_ = Run(Tool(tools.last()), mount + QStringList{device_, path()});
    mounted_ = error_.isEmpty();
}

// Unmounted before detaching, as the mount keeps the loop device busy. The temporary folder is a
// member and is removed after this body, when nothing is mounted in it any more.
MountedImage::~MountedImage() {
    if (mounted_) Unmount(path());
    if (!device_.isEmpty()) Run(Tool(QStringLiteral("losetup")), {QStringLiteral("-d"), device_});
}

bool MountedImage::copyAsAfterPowerCut(const QString& copy) const {
    // A write and sync of a file of its own commits the file system's running transaction: the
    // renames and new names of the others go with it, their unwritten data does not.
    const QByteArray marker = QFile::encodeName(path() + QStringLiteral("/.power-cut"));
    const int fd = ::open(marker.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    // A failed write skips the sync, and without a commit no copy is made: false is returned
    // instead of an image that shows some other moment.
    const bool committed = ::write(fd, "x", 1) == 1 && ::fsync(fd) == 0;
    ::close(fd);
    // What the loop device wrote is in the image file; what the file system holds back is not.
    return committed &&
           Run(QStringLiteral("cp"), {QStringLiteral("--sparse=always"), imagePath(), copy})
               .isEmpty();
}

// With the loop option mount sets up the loop device itself and unmounting frees it, so
// UnmountCopy has no device to detach.
QString MountedImage::MountCopy(const QString& image, const QString& folder) {
    QDir().mkpath(folder);
    return Run(Tool(QStringLiteral("mount")),
               {QStringLiteral("-t"), QStringLiteral("ext4"), QStringLiteral("-o"),
                QStringLiteral("loop"), image, folder});
}

void MountedImage::UnmountCopy(const QString& folder) { Unmount(folder); }

}  // namespace testsupport
