#include "addressbook/finding/RecordTextReader.h"

#include "platform/text/TextLines.h"

namespace addressbook::finding {
namespace {

bool IsSpace(QChar unit) { return unit == u' ' || unit == QChar(0x3000); }

}  // namespace

const QString& RecordTextReader::read(const platform::system::FolderReader& folder,
                                      const QString& name) {
    text_.truncate(0);
    if (folder.read(name, bytes_)) decoder_.decode(bytes_, text_);
    return text_;
}

// Copies the units that `keep` leaves in place; `keep` may skip the units after the one it
// is given by advancing the index.
template <typename Keep>
void AppendFiltered(QStringView text, QString& out, Keep&& keep) {
    const qsizetype start = out.size();
    out.resize(start + text.size());
    QChar* target = out.data() + start;
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size; ++i)
        if (keep(i)) *target++ = text[i];
    out.truncate(target - out.constData());
}

void AppendWithoutSpaces(QStringView text, QString& out) {
    AppendFiltered(text, out, [text](qsizetype& i) { return !IsSpace(text[i]); });
}

void AppendWithoutSpacesAndBreaks(QStringView text, QString& out) {
    platform::text::LineCursor lines(text);
    for (QStringView line; lines.next(line);) AppendWithoutSpaces(line, out);
}

}  // namespace addressbook::finding
