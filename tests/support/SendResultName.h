#pragma once

#include "platform/messaging/MessageChannel.h"

namespace testsupport {

// The name of a send result, as the test programs print and log it.
inline const char* SendResultName(platform::messaging::SendResult result) {
    using platform::messaging::SendResult;
    switch (result) {
        case SendResult::Delivered:
            return "Delivered";
        case SendResult::NoWindow:
            return "NoWindow";
        case SendResult::Refused:
            return "Refused";
        case SendResult::Broken:
            return "Broken";
    }
    return "";
}

}  // namespace testsupport
