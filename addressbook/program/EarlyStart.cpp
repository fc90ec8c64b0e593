/*
 * Runs the start-up steps in the constructor and stops at the first that fails. The members of
 * later steps then keep their defaults, which is how callers see how far it came.
 */
#include "addressbook/program/EarlyStart.h"

#include "addressbook/window/BackgroundListing.h"
#include "platform/system/SingleInstanceLock.h"

namespace addressbook {

EarlyStart::EarlyStart(const platform::system::SystemShell& shell, const QString& lockFilePath)
    : instanceLock_(std::make_unique<platform::system::SingleInstanceLock>(lockFilePath)) {
    claimed_ = instanceLock_->tryAcquire();
    if (!claimed_) return;
    workFolder_ = store::ResolveWorkFolder(shell);
    if (!workFolder_.ok()) return;
    dataRoot_ = store::ResolveDataRoot(shell);
    dataFolderError_ = store::CreateDataFolders(dataRoot_);
    if (!dataFolderError_.isEmpty()) return;
    groups_ = store::LoadGroupNames(dataRoot_);
    startListing_ = std::make_unique<window::BackgroundListing>(
        store::GroupFolderPath(dataRoot_, groups_.selected));
}

EarlyStart::~EarlyStart() = default;

std::unique_ptr<window::BackgroundListing> EarlyStart::takeStartListing() {
    // The move leaves the member null, so a second call returns null.
    return std::move(startListing_);
}

}  // namespace addressbook
