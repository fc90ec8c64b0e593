/*
 * Lists a folder on a worker thread and passes the result on through state guarded by one mutex.
 * Whichever comes second, the end of the reading or the call of whenRead, runs the callback, so it
 * is neither missed nor run twice.
 */
#include "addressbook/window/BackgroundListing.h"

#include <utility>

#include "platform/system/ThreadPriority.h"
#include "store/DataFolders.h"

namespace addressbook::window {

BackgroundListing::BackgroundListing(const QString& folder)
    : folder_(folder), thread_([this](std::stop_token stop) {
          // The window that is being built and shown meanwhile comes first.
          platform::system::LowerThisThreadsPriority();
          store::RecordFileList names = store::ListRecordFilesAtStart(folder_, stop);
          std::function<void()> read;
          {
              const std::lock_guard lock(mutex_);
              // A stopped reading is incomplete: it arrives nowhere.
              stopped_ = stop.stop_requested();
              if (!stopped_) names_ = std::move(names);
              done_ = true;
              // Taken out under the lock but run after its release, so that the callback may call
              // take() without blocking on the mutex.
              read = std::move(whenRead_);
          }
          readCondition_.notify_all();
          if (read && !stopped_) read();
      }) {}

void BackgroundListing::whenRead(std::function<void()> read) {
    {
        const std::lock_guard lock(mutex_);
        if (!done_) {
            whenRead_ = std::move(read);
            return;
        }
        if (stopped_) return;
    }
    read();
}

store::RecordFileList BackgroundListing::take() {
    std::unique_lock lock(mutex_);
    readCondition_.wait(lock, [this] { return done_; });
    return std::move(names_);
}

}  // namespace addressbook::window
