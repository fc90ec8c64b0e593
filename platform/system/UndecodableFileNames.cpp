/*
 * Reads a folder's raw directory entries and picks out the regular files whose names do not decode
 * as a whole. Each such name is then decoded again piece by piece, so that only the failing bytes
 * become escapes. On Windows the list is empty.
 */
#include "platform/system/UndecodableFileNames.h"

#ifndef _WIN32
#include <QFile>
#include <QStringDecoder>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#endif

namespace platform::system {

#ifdef _WIN32

QStringList UndecodableFileNames(const QString&) { return {}; }

#else

namespace {

// The longest byte sequence of one character.
constexpr qsizetype kMaxCharacterBytes = 4;

QString Decoded(QByteArrayView bytes, bool& valid) {
    // Stateless makes a sequence cut off at the end an error instead of keeping it for a next
    // call.
    QStringDecoder decoder(QStringDecoder::System, QStringDecoder::Flag::Stateless);
    QString text = decoder.decode(bytes);
    valid = !decoder.hasError();
    return text;
}

// The name with every character that decodes and "\xHH" for each byte that does not.
QString ShownName(QByteArrayView bytes) {
    QString shown;
    for (qsizetype at = 0; at < bytes.size();) {
        qsizetype length = 1;
        // The shortest run that decodes wins. In UTF-8 the bytes 61 FF 62 give "a\xFFb": FF fails
        // alone and together with 62, so it is escaped by itself.
        for (; length <= kMaxCharacterBytes && at + length <= bytes.size(); ++length) {
            bool valid = false;
            const QString character = Decoded(bytes.sliced(at, length), valid);
            if (!valid || character.isEmpty()) continue;
            shown += character;
            break;
        }
        if (length > kMaxCharacterBytes || at + length > bytes.size()) {
            shown += QStringLiteral("\\x") +
                     QString::number(uchar(bytes[at]), 16).toUpper().rightJustified(2, u'0');
            length = 1;
        }
        at += length;
    }
    return shown;
}

}  // namespace

QStringList UndecodableFileNames(const QString& folder) {
    QStringList names;
    DIR* directory = ::opendir(QFile::encodeName(folder).constData());
    if (!directory) return names;
    const int directoryFd = ::dirfd(directory);
    while (const dirent* entry = ::readdir(directory)) {
        if (entry->d_name[0] == '.') continue;
        const QByteArrayView name(entry->d_name);
        bool valid = false;
        Decoded(name, valid);
        if (valid) continue;
        struct stat status {};
        // The raw bytes are looked up in the open directory without any conversion; flags of 0
        // follow a symbolic link to its target.
        if (::fstatat(directoryFd, entry->d_name, &status, 0) == 0 && S_ISREG(status.st_mode))
            names.append(ShownName(name));
    }
    ::closedir(directory);
    names.sort();
    return names;
}

#endif

}  // namespace platform::system
