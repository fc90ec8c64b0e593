#pragma once

// The key-message channel of the system the program runs on.
#ifdef _WIN32
#include "platform/messaging/WindowMessageChannel.h"
namespace platform::messaging {
using SystemMessageChannel = WindowMessageChannel;
}
#else
#include "platform/messaging/LocalSocketChannel.h"
namespace platform::messaging {
using SystemMessageChannel = LocalSocketChannel;
}
#endif
