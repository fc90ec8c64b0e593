#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

#include "converter/CsvLayout.h"
#include "platform/system/FolderReader.h"
#include "platform/text/TextFile.h"
#include "store/Record.h"

namespace converter {

// Reads the record files of one group folder for the export, each opened relative to the folder
// and decoded with one decoder and buffers kept from file to file. Like the address book's reader
// it gives every comma marker "#$%&" back as a comma (the CSV cell is quoted); unlike it, it
// ignores the titles and splits memo 2 off at the first memo-2 marker anywhere in the memo text.
// A file of the old layout (twelve lines at most) is first rewritten in the current layout with
// RewriteRecordFile. Memo 2 is field 22. Open it for one export (see FolderReader).
class ExportRecordReader {
  public:
    ExportRecordReader(const QString& folder, platform::text::WritePolicy policy);

    // The record of the file `entry`; nothing when it cannot be read or rewritten.
    std::optional<store::Record> read(const QString& entry);
    // Appends the CSV data line of the file `entry` in code page 932 (without its line end):
    // the bytes EncodeCp932 gives of DataLine of its record, built from the file's bytes
    // themselves when they come back unchanged from decoding and encoding and the file is of
    // the current layout, else from its record. False when it cannot be read or rewritten.
    bool appendCp932Line(const QString& entry, QByteArray& csv);

    // The files read whole so far, and their bytes (of an upgraded file, those after the
    // upgrade).
    qsizetype filesRead() const { return filesRead_; }
    std::int64_t bytesRead() const { return bytesRead_; }

  private:
    // The record of the file just read into bytes_.
    std::optional<store::Record> recordOfBytes(const QString& entry);

    QString folderPath_;
    platform::system::FolderReader folder_;
    platform::text::WritePolicy policy_;
    platform::text::Cp932FileReader text_;
    QByteArray bytes_;
    RecordBytes fieldBytes_;
    qsizetype filesRead_ = 0;
    std::int64_t bytesRead_ = 0;
};

// The converter's writer for upgraded old-layout files: fields 0 to 11 (the old lines), the
// header, fields 12 to 21 (empty), "[TextEnd]" and ten empty lines; "," in a field becomes
// "#$%&".
bool RewriteRecordFile(const QString& path, const QStringList& oldLines,
                       const platform::text::WritePolicy& policy);

}  // namespace converter
