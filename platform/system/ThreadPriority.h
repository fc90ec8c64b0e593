#pragma once

namespace platform::system {

// Puts the calling thread behind the program's other threads when they compete for a
// processor: for background work that the window must not wait for (the window's own thread
// keeps its priority). On Linux the threads it starts afterwards inherit the lower priority.
// Nothing happens when the system refuses.
void LowerThisThreadsPriority();

}  // namespace platform::system
