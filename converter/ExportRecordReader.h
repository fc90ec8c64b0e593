#pragma once

#include <QString>
#include <QStringList>

#include <optional>

#include "platform/text/TextFile.h"
#include "store/Record.h"

namespace converter {

// Reads a record file for the export. Like the address book's reader it gives every comma
// marker "#$%&" back as a comma (the CSV cell is quoted); unlike it, it ignores the titles and
// splits memo 2 off at the first memo-2 marker anywhere in the memo text. A file of the old layout
// (twelve lines at most) is first rewritten in the current layout with RewriteRecordFile. Nothing
// when the file cannot be read or rewritten. Memo 2 is field 22.
std::optional<store::Record> ReadRecordForExport(const QString& path,
                                                 const platform::text::WritePolicy& policy);

// The converter's writer for upgraded old-layout files: fields 0 to 11 (the old lines), the
// header, fields 12 to 21 (empty), "[TextEnd]" and ten empty lines; "," in a field becomes
// "#$%&".
bool RewriteRecordFile(const QString& path, const QStringList& oldLines,
                       const platform::text::WritePolicy& policy);

}  // namespace converter
