#include "addressbook/window/BackgroundListing.h"

#include <utility>

#include "store/DataFolders.h"

namespace addressbook::window {

BackgroundListing::BackgroundListing(const QString& folder, std::function<void()> arrived)
    : thread_([this, folder, arrived = std::move(arrived)](std::stop_token stop) {
          store::RecordFileList names = store::ListRecordFilesAtStart(folder, stop);
          // A stopped reading is incomplete: it arrives nowhere.
          const bool stopped = stop.stop_requested();
          {
              const std::lock_guard lock(mutex_);
              if (!stopped) names_ = std::move(names);
              done_ = true;
          }
          read_.notify_all();
          if (!stopped) arrived();
      }) {}

store::RecordFileList BackgroundListing::take() {
    std::unique_lock lock(mutex_);
    read_.wait(lock, [this] { return done_; });
    return std::move(names_);
}

}  // namespace addressbook::window
