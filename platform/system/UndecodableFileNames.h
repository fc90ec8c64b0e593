#pragma once

#include <QString>
#include <QStringList>

namespace platform::system {

// The plain files of `folder` (hidden ones left out) whose names the system's file-name
// encoding cannot decode: a listing shows such a name with replacement characters, which lead
// to no file. Each name is given as far as it decodes, every byte that does not as "\xHH". None
// where file names are text (Windows).
QStringList UndecodableFileNames(const QString& folder);

}  // namespace platform::system
