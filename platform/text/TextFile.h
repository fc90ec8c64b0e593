#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

#include "Cp932.h"

namespace platform::text {

// Reads a whole code page 932 text file as lines (see SplitLines). Nothing when the file
// cannot be opened.
std::optional<QStringList> ReadCp932Lines(const QString& path);

// Reads the first `count` lines of a code page 932 text file and no further than their end;
// fewer when the file ends before. Nothing when the file cannot be opened.
std::optional<QStringList> ReadFirstCp932Lines(const QString& path, int count);

// Reads a whole code page 932 text file. Nothing when the file cannot be opened.
std::optional<QString> ReadCp932Text(const QString& path);

struct TextFileWrite {
    bool written = false;
    // Characters that were stored as "?".
    QList<UnmappableCharacter> unmappable;
};

// Writes the lines as code page 932 with CR LF after each line, whole and atomically.
TextFileWrite WriteCp932Lines(const QString& path, const QStringList& lines);

// Replaces the file at `path` with `bytes` atomically: the bytes go to a hidden temporary file
// in the same folder, which then takes the target's name. A crash or a full disk leaves the old
// file as it was; a failure returns false and removes the temporary file. The temporary name
// begins with a dot so that folder listings, which skip hidden files, never show it.
bool WriteFileAtomically(const QString& path, const QByteArray& bytes);

}  // namespace platform::text
