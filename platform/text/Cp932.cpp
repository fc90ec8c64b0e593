#include "platform/text/Cp932.h"

namespace platform::text {

QString DecodeCp932(QByteArrayView bytes) {
    // One decoder a thread, reset for every text: reading many small record files would
    // otherwise spend as long making converters as decoding.
    thread_local const Cp932Decoder decoder;
    QString text;
    decoder.decode(bytes, text);
    return text;
}

QString StorableCp932Text(QStringView text, QList<UnmappableCharacter>* replaced) {
    Cp932Encoding encoding = EncodeCp932(text);
    if (replaced) *replaced = encoding.unmappable;
    if (encoding.unmappable.isEmpty()) return text.toString();
    return DecodeCp932(encoding.bytes);
}

}  // namespace platform::text
