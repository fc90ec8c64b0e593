/*
 * Encodes each mark to code page 932 on the first call and returns a reference to that same array
 * from then on, so repeated comparisons cost no further encoding.
 */
#include "converter/ExportMarks.h"

#include "platform/text/Cp932.h"

namespace converter {

const QByteArray& ExportMarks<QByteArray>::header() {
    static const QByteArray bytes = platform::text::EncodeCp932(store::kRecordHeader).bytes;
    return bytes;
}

const QByteArray& ExportMarks<QByteArray>::textEnd() {
    static const QByteArray bytes = platform::text::EncodeCp932(store::kTextEndMarker).bytes;
    return bytes;
}

const QByteArray& ExportMarks<QByteArray>::memo2() {
    static const QByteArray bytes = platform::text::EncodeCp932(store::kMemo2Marker).bytes;
    return bytes;
}

}  // namespace converter
