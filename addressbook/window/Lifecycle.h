#pragma once

#include <QObject>

#include <memory>

namespace platform::system {
class SingleInstanceLock;
}

namespace addressbook::printing {
class SettingsHost;
}

namespace addressbook::window {

class DataFieldNames;
class Form1;
class GroupNamesBox;
struct AppContext;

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
    Lifecycle(Form1& form, AppContext& context, GroupNamesBox& groupNames,
              printing::SettingsHost& settingsHost, DataFieldNames& dataFieldNames);
    ~Lifecycle() override;

    StartUpResult StartUp();
    // Runs on every close request of the main window, once.
    void ShutDown();

  private:
    void prepareControls();
    void reportFolderFailure(const QString& error);

    Form1& form_;
    AppContext& context_;
    GroupNamesBox& groupNames_;
    printing::SettingsHost& settingsHost_;
    DataFieldNames& dataFieldNames_;
    std::unique_ptr<platform::system::SingleInstanceLock> instanceLock_;
    bool started_ = false;
    bool shutDown_ = false;
};

}  // namespace addressbook::window
