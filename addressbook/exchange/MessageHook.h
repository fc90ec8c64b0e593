#pragma once

#include <QString>

#include <memory>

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
    MessageHook(window::WindowFront& front, platform::messaging::MessageChannel& channel,
                KeyCommandHandler& keys);
    ~MessageHook();

    // Starts receiving under the main window's caption; nothing is received when another
    // window receives under it already.
    void InstallMessageHook();
    // Stops receiving.
    void RemoveMessageHook();
    bool installed() const { return receiver_ != nullptr; }

  private:
    // Sets the label; a change runs OnKeyMessage with the label's new text.
    void setLabelSend(const QString& text);

    window::WindowFront& front_;
    platform::messaging::MessageChannel& channel_;
    KeyCommandHandler& keys_;
    std::unique_ptr<platform::messaging::MessageReceiver> receiver_;
};

}  // namespace addressbook::exchange
