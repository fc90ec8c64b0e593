#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

namespace platform::messaging {

// A key message travels as its code page 932 text and one closing zero byte. Longer payloads are
// refused by both ends, so that no peer can make a receiver hold or parse large input.
inline constexpr qsizetype kMaxKeyMessageBytes = 256;

// The bytes that carry `text`: code page 932 (a character it cannot hold as "?") and the closing
// zero. Nothing when they would pass kMaxKeyMessageBytes.
std::optional<QByteArray> KeyMessagePayload(const QString& text);

// The text a payload carries, without its closing zero. Nothing when the payload is empty,
// longer than kMaxKeyMessageBytes or does not end in a zero byte.
std::optional<QString> KeyMessageText(QByteArrayView payload);

enum class SendResult {
    Delivered,  // the receiver ran the command and acknowledged it
    NoWindow,   // no window listens under that caption (or its folder is not safe to use)
    Refused,    // the message is too long or malformed: nothing was run
    Broken,     // the receiver ended before it acknowledged
};

// What a receiver does with what arrives. Both run on the thread that made the receiver, one
// at a time; the sender is acknowledged when the call returns.
struct ReceiverHandlers {
    std::function<void(const QString& text)> onKeyMessage;
    // Bring the window to the front.
    std::function<void()> onRaise;
};

// Receives the messages addressed to one caption for as long as it lives.
class MessageReceiver {
  public:
    virtual ~MessageReceiver() = default;
};

// The caption-addressed key-message channel between the programs of the family. Every call
// blocks the calling thread; a receiver needs its thread's event loop to run.
class MessageChannel {
  public:
    virtual ~MessageChannel() = default;

    // Sends `text` to the window whose caption is `caption` and returns when the receiver has
    // run the command (any question it asks included) and acknowledged. Only connecting has a
    // time limit, so that a missing window is reported, not waited for.
    virtual SendResult SendKeyMessage(const QString& caption, const QString& text) = 0;

    // Whether a window with that caption is there to receive.
    virtual bool FindWindow(const QString& caption) = 0;

    // Asks the window to come to the front; Delivered once it has done so.
    virtual SendResult BringToFront(const QString& caption) = 0;

    // Waits until a window with that caption is there, at most `limit`. False when the time
    // ran out.
    virtual bool WaitForWindow(const QString& caption, std::chrono::milliseconds limit) = 0;

    // Starts receiving under `caption`. Nothing when that is not possible: the folder of the
    // channel is not safe, or another window already receives under the caption.
    virtual std::unique_ptr<MessageReceiver> Listen(const QString& caption,
                                                    ReceiverHandlers handlers) = 0;
};

}  // namespace platform::messaging
