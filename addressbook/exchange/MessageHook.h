#pragma once

#include <QString>

#include <memory>

namespace platform::dialogs {
class Dialogs;
}
namespace platform::messaging {
class MessageChannel;
class MessageReceiver;
}  // namespace platform::messaging

namespace addressbook::window {
class WindowFront;
}

namespace addressbook::exchange {

class KeyCommandHandler;

// The main window's receiving end of the key-message channel, from start-up to shutdown: a
// received text goes into the hidden label `LabelSEND`, whose change runs the key command it
// names, and the label returns to "SEND"; a request to come to the front restores the window.
class MessageHook {
  public:
    // The message shown when the channel cannot receive at all.
    static const QString kNoChannelMessage;

    MessageHook(window::WindowFront& front, platform::dialogs::Dialogs& dialogs,
                platform::messaging::MessageChannel& channel, KeyCommandHandler& keys);
    ~MessageHook();

    // Starts receiving under the main window's caption; nothing is received when another
    // window receives under it already. When the channel cannot receive at all, the user is
    // told that companion programs cannot reach the window.
    void InstallMessageHook();
    // Stops receiving.
    void RemoveMessageHook();
    bool installed() const { return receiver_ != nullptr; }

  private:
    // Sets the label; a change runs OnKeyMessage with the label's new text.
    void setLabelSend(const QString& text);

    window::WindowFront& front_;
    platform::dialogs::Dialogs& dialogs_;
    platform::messaging::MessageChannel& channel_;
    KeyCommandHandler& keys_;
    std::unique_ptr<platform::messaging::MessageReceiver> receiver_;
};

}  // namespace addressbook::exchange
