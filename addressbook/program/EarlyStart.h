#pragma once

#include <QString>

#include <memory>

#include "store/DataFolders.h"
#include "store/GroupNames.h"

namespace platform::system {
class SingleInstanceLock;
class SystemShell;
}  // namespace platform::system

namespace addressbook::window {
class BackgroundListing;
}

namespace addressbook {

// The steps of the start-up that need no window, run before the window is built: the claim of
// the single running copy, the work folder, the data folders and the group names. The reading
// of the group shown at start begins as soon as that group is known, on a thread of its own,
// so that it runs while the window is built; the start-up hands it to the record list. A step
// that fails ends the steps: nothing after it is read or written, and the start-up tells the
// user.
class EarlyStart {
  public:
    EarlyStart(const platform::system::SystemShell& shell, const QString& lockFilePath);
    ~EarlyStart();
    EarlyStart(const EarlyStart&) = delete;
    EarlyStart& operator=(const EarlyStart&) = delete;

    // False when another copy of the program runs: no other step ran.
    bool claimed() const { return claimed_; }
    const store::FolderResult& workFolder() const { return workFolder_; }
    // Set once the work folder was found or made.
    const QString& dataRoot() const { return dataRoot_; }
    // The data folders that could not be made; empty when they are in place.
    const QString& dataFolderError() const { return dataFolderError_; }
    // Loaded once the data folders are in place.
    const store::GroupList& groups() const { return groups_; }
    // The reading of the selected group's folder, once; null when the steps ended before it.
    std::unique_ptr<window::BackgroundListing> takeStartListing();

  private:
    std::unique_ptr<platform::system::SingleInstanceLock> instanceLock_;
    bool claimed_ = false;
    store::FolderResult workFolder_;
    QString dataRoot_;
    QString dataFolderError_;
    store::GroupList groups_;
    std::unique_ptr<window::BackgroundListing> startListing_;
};

}  // namespace addressbook
