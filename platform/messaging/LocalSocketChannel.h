#pragma once

#include "platform/messaging/MessageChannel.h"

class QLocalSocket;

namespace platform::messaging {

// The channel on Linux: each receiving window listens on a local socket in a folder that only
// the user can enter, so no other user can send to it, and each connection carries one frame:
//
//   kind (one byte: 'K' a key message, 'R' bring to the front), the payload length (four bytes,
//   little endian), the payload (a key message's KeyMessagePayload; nothing for 'R').
//
// The receiver answers one byte when it is done: 'A' when it ran the command, 'E' when it
// refused the frame (unknown kind, wrong length, malformed payload) and ran nothing.
class LocalSocketChannel final : public MessageChannel {
  public:
    static constexpr char kKeyMessageFrame = 'K';
    static constexpr char kRaiseFrame = 'R';
    static constexpr char kDoneReply = 'A';
    static constexpr char kRefusedReply = 'E';

    // "kumohane-messages" in $XDG_RUNTIME_DIR when that is an absolute path, otherwise
    // "kumohane-messages-" and the user id in the temporary folder. When that folder is not
    // safe (someone planted it, a link, open to others), a receiver listens in a fresh private
    // folder of its own beside it (or in the temporary folder), and senders find it there.
    static QString DefaultFolder();

    // The socket of a caption in `folder`: named by a hash of the caption, so that no caption
    // can reach another path.
    static QString SocketPath(const QString& folder, const QString& caption);

    // Creates the folder with access for the user alone when it is missing. True only when it
    // is then a folder (not a link) that the user owns and nobody else can enter or read.
    static bool PrepareFolder(const QString& folder);

    explicit LocalSocketChannel(QString folder = DefaultFolder(),
                                std::chrono::milliseconds connectLimit = std::chrono::seconds(2));

    SendResult SendKeyMessage(const QString& caption, const QString& text) override;
    bool FindWindow(const QString& caption) override;
    SendResult BringToFront(const QString& caption) override;
    bool WaitForWindow(const QString& caption, std::chrono::milliseconds limit) override;
    std::unique_ptr<MessageReceiver> Listen(const QString& caption,
                                            ReceiverHandlers handlers) override;

  private:
    // Connects to the caption's socket in the first folder that has a listening one.
    bool connect(QLocalSocket& socket, const QString& caption) const;
    SendResult send(const QString& caption, char kind, const QByteArray& payload);

    QString folder_;
    std::chrono::milliseconds connectLimit_;
};

}  // namespace platform::messaging
