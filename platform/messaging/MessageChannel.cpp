/*
 * Converts key-message text to its wire bytes and back; both directions check the size themselves,
 * trace a refusal's byte count and return nothing.
 */
#include "platform/messaging/MessageChannel.h"

#include "platform/text/Cp932.h"
#include "platform/trace/Trace.h"

namespace platform::messaging {

std::optional<QByteArray> KeyMessagePayload(const QString& text) {
    QByteArray payload = platform::text::EncodeCp932(text).bytes;
    payload.append('\0');
    // The zero is already counted, leaving 255 bytes for the text.
    if (payload.size() > kMaxKeyMessageBytes) {
        qCInfo(trace::messages, "key message of %lld bytes too long to send",
               static_cast<long long>(payload.size()));
        return std::nullopt;
    }
    return payload;
}

std::optional<QString> KeyMessageText(QByteArrayView payload) {
    // Emptiness is tested first because back() needs a byte.
    if (payload.isEmpty() || payload.size() > kMaxKeyMessageBytes || payload.back() != '\0') {
        qCInfo(trace::messages, "malformed key message of %lld bytes refused",
               static_cast<long long>(payload.size()));
        return std::nullopt;
    }
    return platform::text::DecodeCp932(payload.chopped(1));
}

}  // namespace platform::messaging
