#include "TextFile.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cstdio>

#include "TextLines.h"

namespace platform::text {
namespace {

// Creates a new hidden file under a short random name in `folder`, so that every target name the
// file system takes leaves room for it. Opened as a new file, it gets the permissions a plain
// create gives (the user's umask applies) and never takes over an existing file.
bool CreateHiddenTemporaryFile(QFile& file, const QString& folder) {
    for (int attempt = 0; attempt < 8; ++attempt) {
        file.setFileName(folder + QStringLiteral("/.") +
                         QString::number(QRandomGenerator::global()->generate64(), 36));
        if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) return true;
        if (!QFileInfo::exists(file.fileName())) return false;  // not a clash of names
    }
    return false;
}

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

std::optional<QStringList> ReadFirstCp932Lines(const QString& path, int count) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    // Every line end has a CR (a lone LF belongs to its line), and a CR is never the second
    // byte of a double-byte character: reading stops once `count` of them have come.
    QByteArray bytes;
    while (bytes.count('\r') < count && !file.atEnd()) bytes += file.read(512);
    return SplitLines(DecodeCp932(bytes)).mid(0, count);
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
    QFile temporary;
    if (!CreateHiddenTemporaryFile(temporary, target.absolutePath())) return false;
    bool written = temporary.write(bytes) == bytes.size() && temporary.flush();
    // A replaced file keeps its permissions; a new one has those of a plain create.
    if (written && target.exists()) temporary.setPermissions(QFile(path).permissions());
    temporary.close();
    // rename() replaces the target in one step, unlike QFile::rename.
    written = written && std::rename(QFile::encodeName(temporary.fileName()).constData(),
                                     QFile::encodeName(target.absoluteFilePath()).constData()) == 0;
    if (!written) temporary.remove();
    return written;
}

}  // namespace platform::text
