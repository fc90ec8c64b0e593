#include "platform/messaging/LocalSocketChannel.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QPointer>
#include <QThread>
#include <QtEndian>

#include <stdlib.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <deque>

#include "platform/system/SystemShell.h"
#include "platform/trace/Trace.h"

namespace platform::messaging {
namespace {

constexpr qsizetype kHeaderBytes = 5;
constexpr std::chrono::milliseconds kPollInterval{50};

// The folder keeps other users out already; checking the peer as well costs one call.
bool PeerIsThisUser(qintptr descriptor) {
    ucred credentials{};
    socklen_t size = sizeof credentials;
    if (::getsockopt(static_cast<int>(descriptor), SOL_SOCKET, SO_PEERCRED, &credentials, &size) !=
        0)
        return false;
    return credentials.uid == ::geteuid();
}

// A folder (not a link) that the user owns and nobody else can enter or read.
bool IsPrivateFolder(const QByteArray& path) {
    struct stat status {};
    if (::lstat(path.constData(), &status) != 0) return false;
    return S_ISDIR(status.st_mode) && status.st_uid == ::geteuid() &&
           (status.st_mode & (S_IRWXG | S_IRWXO)) == 0;
}

// Where a receiver listens when the channel's folder is not safe (planted by someone, a link,
// open to others): a fresh folder of its own beside it, or else in the temporary folder, named
// after the channel's folder with a random ending. Senders look there too.
struct FallbackPlace {
    QString base;
    QString prefix;
};

QList<FallbackPlace> FallbackPlaces(const QString& folder) {
    const QFileInfo info(folder);
    QList<FallbackPlace> places{{info.absolutePath(), info.fileName() + u'.'}};
    const QString temporary = QDir::tempPath();
    if (QDir(temporary) != QDir(info.absolutePath()))
        places.append({temporary,
                       QStringLiteral("kumohane-messages-") + QString::number(::geteuid()) + u'.'});
    return places;
}

QString MakeFallbackFolder(const QString& folder) {
    for (const FallbackPlace& place : FallbackPlaces(folder)) {
        QByteArray pattern = QFile::encodeName(
            platform::system::JoinPath(place.base, place.prefix + QStringLiteral("XXXXXX")));
        if (::mkdtemp(pattern.data()) != nullptr) return QFile::decodeName(pattern);
    }
    return {};
}

// The folders a sender tries in turn: the channel's folder when it is safe, then the fallback
// folders of this user that hold the caption's socket.
QStringList SocketFolders(const QString& folder, const QString& caption) {
    QStringList folders;
    if (LocalSocketChannel::PrepareFolder(folder)) folders.append(folder);
    for (const FallbackPlace& place : FallbackPlaces(folder)) {
        const QDir base(place.base);
        const QStringList names =
            base.entryList({place.prefix + u'*'}, QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot);
        for (const QString& name : names) {
            const QString candidate = base.filePath(name);
            if (IsPrivateFolder(QFile::encodeName(candidate)) &&
                QFileInfo::exists(LocalSocketChannel::SocketPath(candidate, caption)))
                folders.append(candidate);
        }
    }
    return folders;
}

QByteArray Frame(char kind, const QByteArray& payload) {
    QByteArray frame(kHeaderBytes, '\0');
    frame[0] = kind;
    qToLittleEndian(static_cast<quint32>(payload.size()), frame.data() + 1);
    return frame + payload;
}

// One received frame waiting for its turn.
struct Request {
    QPointer<QLocalSocket> socket;
    char kind = 0;
    QString text;
};

// Hands the frames of one socket server to the handlers, one at a time: a frame that arrives
// while a handler runs (a handler may show a question with an event loop of its own) waits,
// and so does its sender.
class LocalSocketReceiver final : public MessageReceiver {
  public:
    explicit LocalSocketReceiver(ReceiverHandlers handlers) : handlers_(std::move(handlers)) {
        QObject::connect(&server_, &QLocalServer::newConnection, &server_, [this] { accept(); });
    }
    ~LocalSocketReceiver() override {
        server_.close();
        if (!ownFolder_.isEmpty()) QDir(ownFolder_).removeRecursively();
    }

    bool listen(const QString& path) { return server_.listen(path); }
    // The fallback folder made for this receiver alone, removed when it stops.
    void ownFolder(const QString& folder) { ownFolder_ = folder; }

  private:
    void accept() {
        while (QLocalSocket* socket = server_.nextPendingConnection()) {
            QObject::connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            if (!PeerIsThisUser(socket->socketDescriptor())) {
                qCInfo(trace::messages, "message from another user refused");
                socket->abort();
                continue;
            }
            QObject::connect(socket, &QLocalSocket::readyRead, socket,
                             [this, socket] { read(*socket); });
            read(*socket);
        }
    }

    void read(QLocalSocket& socket) {
        if (socket.bytesAvailable() < kHeaderBytes) return;
        const QByteArray header = socket.peek(kHeaderBytes);
        const char kind = header[0];
        const quint32 length = qFromLittleEndian<quint32>(header.constData() + 1);
        const bool keyMessage = kind == LocalSocketChannel::kKeyMessageFrame;
        const bool wellFormed = keyMessage ? length > 0 && length <= kMaxKeyMessageBytes
                                           : kind == LocalSocketChannel::kRaiseFrame && length == 0;
        if (!wellFormed) return answer(&socket, LocalSocketChannel::kRefusedReply);
        if (socket.bytesAvailable() < kHeaderBytes + qint64(length)) return;

        socket.skip(kHeaderBytes);
        const QByteArray payload = socket.read(length);
        // One frame per connection: anything after it is not read.
        QObject::disconnect(&socket, &QLocalSocket::readyRead, nullptr, nullptr);
        Request request{&socket, kind, {}};
        if (keyMessage) {
            std::optional<QString> text = KeyMessageText(payload);
            if (!text) return answer(&socket, LocalSocketChannel::kRefusedReply);
            request.text = std::move(*text);
        }
        queue_.push_back(std::move(request));
        runQueued();
    }

    void runQueued() {
        if (running_) return;
        running_ = true;
        while (!queue_.empty()) {
            const Request request = std::move(queue_.front());
            queue_.pop_front();
            if (request.kind == LocalSocketChannel::kRaiseFrame) {
                if (handlers_.onRaise) handlers_.onRaise();
            } else if (handlers_.onKeyMessage) {
                handlers_.onKeyMessage(request.text);
            }
            answer(request.socket, LocalSocketChannel::kDoneReply);
        }
        running_ = false;
    }

    static void answer(QLocalSocket* socket, char reply) {
        if (!socket) return;  // the sender is gone
        socket->write(&reply, 1);
        socket->flush();
        socket->disconnectFromServer();  // after the reply has been written
    }

    QLocalServer server_;
    QString ownFolder_;
    ReceiverHandlers handlers_;
    std::deque<Request> queue_;
    bool running_ = false;
};

}  // namespace

QString LocalSocketChannel::DefaultFolder() {
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (QDir::isAbsolutePath(runtime))
        return platform::system::JoinPath(runtime, QStringLiteral("kumohane-messages"));
    return platform::system::JoinPath(
        QDir::tempPath(), QStringLiteral("kumohane-messages-") + QString::number(::geteuid()));
}

QString LocalSocketChannel::SocketPath(const QString& folder, const QString& caption) {
    const QByteArray hash =
        QCryptographicHash::hash(caption.toUtf8(), QCryptographicHash::Sha256).toHex();
    return platform::system::JoinPath(
        folder, QString::fromLatin1(hash.left(32)) + QStringLiteral(".socket"));
}

bool LocalSocketChannel::PrepareFolder(const QString& folder) {
    const QByteArray path = QFile::encodeName(folder);
    if (::mkdir(path.constData(), 0700) != 0 && errno != EEXIST) return false;
    return IsPrivateFolder(path);
}

LocalSocketChannel::LocalSocketChannel(QString folder, std::chrono::milliseconds connectLimit)
    : folder_(std::move(folder)), connectLimit_(connectLimit) {}

SendResult LocalSocketChannel::SendKeyMessage(const QString& caption, const QString& text) {
    std::optional<QByteArray> payload = KeyMessagePayload(text);
    if (!payload) return SendResult::Refused;
    return send(caption, kKeyMessageFrame, *payload);
}

SendResult LocalSocketChannel::BringToFront(const QString& caption) {
    return send(caption, kRaiseFrame, {});
}

bool LocalSocketChannel::connect(QLocalSocket& socket, const QString& caption) const {
    for (const QString& folder : SocketFolders(folder_, caption)) {
        socket.connectToServer(SocketPath(folder, caption));
        if (socket.waitForConnected(static_cast<int>(connectLimit_.count()))) return true;
        socket.abort();
    }
    return false;
}

SendResult LocalSocketChannel::send(const QString& caption, char kind, const QByteArray& payload) {
    QLocalSocket socket;
    if (!connect(socket, caption)) return SendResult::NoWindow;
    socket.write(Frame(kind, payload));
    while (socket.bytesToWrite() > 0)
        if (!socket.waitForBytesWritten(-1)) return SendResult::Broken;
    // No limit here: the receiver may be asking the user a question.
    while (socket.bytesAvailable() < 1)
        if (!socket.waitForReadyRead(-1)) return SendResult::Broken;
    char reply = 0;
    socket.getChar(&reply);
    return reply == kDoneReply ? SendResult::Delivered : SendResult::Refused;
}

bool LocalSocketChannel::FindWindow(const QString& caption) {
    QLocalSocket socket;
    const bool found = connect(socket, caption);
    socket.abort();
    return found;
}

bool LocalSocketChannel::WaitForWindow(const QString& caption, std::chrono::milliseconds limit) {
    const QDeadlineTimer deadline(limit);
    while (!FindWindow(caption)) {
        if (deadline.hasExpired()) return false;
        QThread::msleep(static_cast<unsigned long>(kPollInterval.count()));
    }
    return true;
}

std::unique_ptr<MessageReceiver> LocalSocketChannel::Listen(const QString& caption,
                                                            ReceiverHandlers handlers) {
    if (FindWindow(caption)) return nullptr;
    auto receiver = std::make_unique<LocalSocketReceiver>(std::move(handlers));
    QString folder = folder_;
    if (!PrepareFolder(folder)) {
        folder = MakeFallbackFolder(folder_);
        if (folder.isEmpty()) return nullptr;
        receiver->ownFolder(folder);
    }
    // A socket file that nobody listens on is left from a program that did not end cleanly.
    // Listening fails when another window took the name in the meantime.
    const QString path = SocketPath(folder, caption);
    QLocalServer::removeServer(path);
    if (!receiver->listen(path)) return nullptr;
    return receiver;
}

}  // namespace platform::messaging
