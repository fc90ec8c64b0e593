#include "platform/messaging/MessageChannel.h"

#include "platform/text/Cp932.h"

namespace platform::messaging {

std::optional<QByteArray> KeyMessagePayload(const QString& text) {
    QByteArray payload = platform::text::EncodeCp932(text).bytes;
    payload.append('\0');
    if (payload.size() > kMaxKeyMessageBytes) return std::nullopt;
    return payload;
}

std::optional<QString> KeyMessageText(QByteArrayView payload) {
    if (payload.isEmpty() || payload.size() > kMaxKeyMessageBytes || payload.back() != '\0')
        return std::nullopt;
    return platform::text::DecodeCp932(payload.chopped(1));
}

}  // namespace platform::messaging
