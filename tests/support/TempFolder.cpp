/*
 * Lays out fixture files below a temporary folder, reads them back and shifts their modification
 * time. Relative paths go through file(), and a failed write or time change throws, so a test
 * stops at its setup rather than at a later comparison.
 */
#include "tests/support/TempFolder.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <stdexcept>

#include "platform/text/Cp932.h"

namespace testsupport {

TempFolder::TempFolder() {
    if (!dir_.isValid()) throw std::runtime_error("no temporary folder");
}

void TempFolder::write(const QString& relative, const QByteArray& bytes) const {
    const QString target = file(relative);
    QDir().mkpath(QFileInfo(target).absolutePath());
    QFile out(target);
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size())
        throw std::runtime_error("cannot write fixture");
}

void TempFolder::makeOld(const QString& relative, int hours) const {
    // ReadWrite keeps the contents, where WriteOnly alone would empty the file; setFileTime needs
    // the file open. With `hours` 2 the time becomes now minus 7200 seconds.
    QFile changed(file(relative));
    if (!changed.open(QIODevice::ReadWrite) ||
        !changed.setFileTime(QDateTime::currentDateTime().addSecs(-3600 * hours),
                             QFileDevice::FileModificationTime))
        throw std::runtime_error("cannot age fixture");
}

QByteArray TempFolder::read(const QString& relative) const {
    QFile in(file(relative));
    // A file that cannot be opened reads like an empty one.
    if (!in.open(QIODevice::ReadOnly)) return {};
    return in.readAll();
}

void TempFolder::makeFolder(const QString& relative) const { QDir().mkpath(file(relative)); }

QByteArray Cp932(const QString& text) { return platform::text::EncodeCp932(text).bytes; }

}  // namespace testsupport
