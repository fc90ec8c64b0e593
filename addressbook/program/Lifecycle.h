#pragma once

#include <QObject>

#include <memory>
#include <thread>

namespace addressbook::printing {
class SettingsHost;
class SettingsPage;
}  // namespace addressbook::printing

namespace addressbook::window {
class DataFieldNames;
class Form1;
class GroupNamesBox;
struct AppContext;
}  // namespace addressbook::window

namespace addressbook {

class EarlyStart;

enum class StartUpResult {
    // The window is ready to be shown.
    Running,
    // Another copy of the program runs; nothing was read or written.
    AnotherCopyRunning,
    // A folder could not be made; the user was told and the program ends.
    FolderFailure,
};

// The start-up sequence before the main window is shown and the shutdown sequence when it
// closes.
class Lifecycle : public QObject {
    Q_OBJECT
  public:
    // `early` has run the steps that need no window; the start-up goes on from them.
    Lifecycle(EarlyStart& early, window::Form1& form, window::AppContext& context,
              window::GroupNamesBox& groupNames, window::DataFieldNames& dataFieldNames,
              printing::SettingsPage& settingsPage, printing::SettingsHost& settingsHost);
    ~Lifecycle() override;

    StartUpResult StartUp();
    // Runs on every close request of the main window, once.
    void ShutDown();
    // True while the start-up's removal of interrupted writes runs in the background.
    bool removingInterruptedWrites() const { return removingInterruptedWrites_; }

  signals:
    // This copy is the only one running: the window may start receiving key messages.
    void instanceClaimed();
    // The folders, group names and settings are in place; the window is about to be shown.
    void started();
    // The first step of the shutdown sequence.
    void shuttingDown();

  private:
    void prepareControls();
    void reportFolderFailure(const QString& error);
    void removeInterruptedWritesInBackground();

    EarlyStart& early_;
    window::Form1& form_;
    window::AppContext& context_;
    window::GroupNamesBox& groupNames_;
    window::DataFieldNames& dataFieldNames_;
    printing::SettingsPage& settingsPage_;
    printing::SettingsHost& settingsHost_;
    bool started_ = false;
    bool shutDown_ = false;
    bool removingInterruptedWrites_ = false;
    // The removal of interrupted writes; stopped and joined when the program ends.
    std::jthread interruptedWrites_;
};

}  // namespace addressbook
