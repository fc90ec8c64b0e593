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
// upkeep of ListRecordFilesAtStart). The reading begins when the object is made, which may be
// before the list that shows it exists: `whenRead` tells when the list is read, `take` waits
// for it. Destroying the reading stops it early and waits for its thread: no thread outlives
// it.
class BackgroundListing {
  public:
    explicit BackgroundListing(const QString& folder);
    ~BackgroundListing() = default;
    BackgroundListing(const BackgroundListing&) = delete;
    BackgroundListing& operator=(const BackgroundListing&) = delete;

    const QString& folder() const { return folder_; }
    // Runs `read` once the list is read: on the reading's thread when it is still under way
    // (the last one given then), at once on the caller's thread when it has ended. Never for a
    // reading that was stopped.
    void whenRead(std::function<void()> read);
    // The record files of the folder; waits until they are read. Once only. Empty when the
    // reading was stopped.
    store::RecordFileList take();
    // Asks the reading to end early, without waiting for it: the program is ending.
    void stop() { thread_.request_stop(); }

  private:
    const QString folder_;
    std::mutex mutex_;
    std::condition_variable readCondition_;
    bool done_ = false;
    bool stopped_ = false;
    store::RecordFileList names_;
    std::function<void()> whenRead_;
    // Last, so that it is stopped and joined before the members it writes go.
    std::jthread thread_;
};

}  // namespace addressbook::window
