#pragma once

#include <QString>

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

#include "store/RecordFileList.h"

namespace addressbook::window {

// Reads the record files of the folder shown at the start, in name order, on a thread of its
// own, so that a group of tens of thousands of records does not hold up the window (with the
// upkeep of ListRecordFilesAtStart). `arrived` runs on that thread
// once the list is read; `take` waits for the list. Destroying the reading stops it early and
// waits for its thread: no thread outlives it.
class BackgroundListing {
  public:
    BackgroundListing(const QString& folder, std::function<void()> arrived);
    ~BackgroundListing() = default;
    BackgroundListing(const BackgroundListing&) = delete;
    BackgroundListing& operator=(const BackgroundListing&) = delete;

    // The record files of the folder; waits until they are read. Once only. Empty when the
    // reading was stopped.
    store::RecordFileList take();
    // Asks the reading to end early, without waiting for it: the program is ending.
    void stop() { thread_.request_stop(); }

  private:
    std::mutex mutex_;
    std::condition_variable read_;
    bool done_ = false;
    store::RecordFileList names_;
    // Last, so that it is stopped and joined before the members it writes go.
    std::jthread thread_;
};

}  // namespace addressbook::window
