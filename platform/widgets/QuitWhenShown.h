#pragma once

namespace platform::widgets {

// With the environment variable SUITE_QUIT_WHEN_SHOWN set, the program ends as soon as its first
// window has been exposed and painted, without shutting down, so that its start-up can be timed
// as a whole process. Without it nothing is installed.
void QuitWhenFirstShownIfAsked();

}  // namespace platform::widgets
