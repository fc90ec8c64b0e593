#include "platform/system/ThreadPriority.h"

#include <sys/resource.h>
#include <unistd.h>

#include <cerrno>

namespace platform::system {

namespace {

// How far behind: a thread of this niceness gets about a tenth of a processor that a thread of
// the normal priority wants too, and all of it otherwise.
constexpr int kBackgroundNiceness = 10;

}  // namespace

void LowerThisThreadsPriority() {
    // On Linux the niceness belongs to each thread, named by its thread id.
    const id_t thread = id_t(gettid());
    errno = 0;
    const int niceness = getpriority(PRIO_PROCESS, thread);
    if (errno != 0 || niceness >= kBackgroundNiceness) return;
    setpriority(PRIO_PROCESS, thread, kBackgroundNiceness);
}

}  // namespace platform::system
