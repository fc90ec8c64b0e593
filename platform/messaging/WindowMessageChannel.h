#pragma once

#include "platform/messaging/MessageChannel.h"

namespace platform::messaging {

// The channel on Windows, as the companion programs speak it: the receiving window is the
// top-level window with the caption (any window class), and a key message is WM_COPYDATA sent
// to it with dwData 0 and the payload of KeyMessagePayload (code page 932 and the closing zero).
// SendMessage returns only when the receiver has handled it. The receiver takes the message in
// the window's own message handling (a native event filter of the application, for the window
// of this program that bears the caption).
class WindowMessageChannel final : public MessageChannel {
  public:
    SendResult SendKeyMessage(const QString& caption, const QString& text) override;
    bool FindWindow(const QString& caption) override;
    // Brings the window to the foreground and waits, a short while, until it is there.
    SendResult BringToFront(const QString& caption) override;
    bool WaitForWindow(const QString& caption, std::chrono::milliseconds limit) override;
    // A request to come to the front comes from the sender's own SetForegroundWindow here, so
    // `handlers.onRaise` is never called.
    std::unique_ptr<MessageReceiver> Listen(const QString& caption,
                                            ReceiverHandlers handlers) override;

  private:
    // The caption this program receives under: its window is the sender named in wParam.
    QString ownCaption_;
};

}  // namespace platform::messaging
