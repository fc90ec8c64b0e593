/*
 * Puts the calling thread one step below its process's normal priority.
 */
#include "platform/system/ThreadPriority.h"

#include <windows.h>

namespace platform::system {

void LowerThisThreadsPriority() {
    SetThreadPriority(GetCurrentThread(), THREAD_PRIORITY_BELOW_NORMAL);
}

}  // namespace platform::system
