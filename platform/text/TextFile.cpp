#include "TextFile.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <cstdio>

#include "TextLines.h"

namespace platform::text {
namespace {

std::optional<QByteArray> ReadWholeFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    return file.readAll();
}

}  // namespace

std::optional<QString> ReadCp932Text(const QString& path) {
    std::optional<QByteArray> bytes = ReadWholeFile(path);
    if (!bytes) return std::nullopt;
    return DecodeCp932(*bytes);
}

std::optional<QStringList> ReadCp932Lines(const QString& path) {
    std::optional<QString> text = ReadCp932Text(path);
    if (!text) return std::nullopt;
    return SplitLines(*text);
}

TextFileWrite WriteCp932Lines(const QString& path, const QStringList& lines) {
    Cp932Encoding encoding = EncodeCp932(JoinLinesCrLf(lines));
    TextFileWrite result;
    result.unmappable = std::move(encoding.unmappable);
    result.written = WriteFileAtomically(path, encoding.bytes);
    return result;
}

bool WriteFileAtomically(const QString& path, const QByteArray& bytes) {
    const QFileInfo target(path);
    // A short name, so that every target name the file system takes leaves room for it.
    QTemporaryFile temporary(target.absolutePath() + QStringLiteral("/.XXXXXX"));
    if (!temporary.open()) return false;
    if (temporary.write(bytes) != bytes.size() || !temporary.flush()) return false;
    // A new file keeps the permissions a plain create would have given it.
    if (target.exists())
        temporary.setPermissions(QFile(path).permissions());
    else
        temporary.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup |
                                 QFile::ReadOther);
    temporary.close();
    // rename() replaces the target in one step, unlike QFile::rename.
    if (std::rename(QFile::encodeName(temporary.fileName()).constData(),
                    QFile::encodeName(target.absoluteFilePath()).constData()) != 0)
        return false;  // the temporary file is removed when it goes out of scope
    temporary.setAutoRemove(false);
    return true;
}

}  // namespace platform::text
