#pragma once

#include <QByteArray>
#include <QString>

#include "platform/system/FolderReader.h"
#include "platform/text/Cp932.h"

namespace addressbook::finding {

// Reads record files one after another as code page 932 text, with one decoder and buffers
// that are reused from file to file, so that a walk over many files costs little more than
// opening and reading them.
class RecordTextReader {
  public:
    // The whole text of the file `name` of `folder`; empty when it cannot be opened or read.
    // The text stays valid until the next call.
    const QString& read(const platform::system::FolderReader& folder, const QString& name);

  private:
    platform::text::Cp932Decoder decoder_;
    QByteArray bytes_;
    QString text_;
};

// Appends `text` to `out` without half-width and full-width spaces and without its line ends
// (as the record readers split lines): the search text of a record.
void AppendWithoutSpacesAndBreaks(QStringView text, QString& out);
// Appends `text` to `out` without half-width and full-width spaces; line breaks stay.
void AppendWithoutSpaces(QStringView text, QString& out);

}  // namespace addressbook::finding
