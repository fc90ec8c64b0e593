/*
 * Checks how a text reaches the window of a caption in another process: encoded in code page 932
 * with a closing zero, framed, written to a local socket named after the caption, and answered
 * with a reply byte. The payload and folder rules are tested directly, the exchange itself against
 * a child process wrapped by Peer. ChannelTest gives both sides one temporary runtime folder,
 * which is how they meet. A peer has to print "listening" before a message is sent to it, except
 * where the waiting itself is tested.
 */
#include <gtest/gtest.h>

#include <functional>

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QProcess>
#include <QRegularExpression>
#include <QTimer>

#include <sys/stat.h>

#include "platform/messaging/LocalSocketChannel.h"
#include "tests/support/TempFolder.h"

using namespace platform::messaging;
using namespace std::chrono_literals;
using testsupport::TempFolder;

namespace {

const QString kCaption = QStringLiteral("ルピナ[Kumohaneアプリ]");

TEST(KeyMessagePayload, IsTheCp932TextAndItsClosingZeroUpToTheLimit) {
    EXPECT_EQ(KeyMessagePayload(QStringLiteral("123_1")), QByteArray("123_1\0", 6));
    // The second byte of this character is 0x5C, the ASCII backslash, and has to pass through
    // unescaped.
    EXPECT_EQ(KeyMessagePayload(QStringLiteral("ソ")), QByteArray("\x83\x5C\0", 3));
    // The limit counts bytes and includes the closing zero: 255 digits and the zero just fit, 256
    // digits do not. 128 two-byte characters also make 257 bytes and are refused.
    EXPECT_EQ(KeyMessagePayload(QString(255, u'1'))->size(), kMaxKeyMessageBytes);
    EXPECT_EQ(KeyMessagePayload(QString(256, u'1')), std::nullopt);
    EXPECT_EQ(KeyMessagePayload(QString(128, u'ソ')), std::nullopt);
}

TEST(KeyMessageText, TakesTheBytesBeforeTheClosingZeroAndRefusesMalformedPayloads) {
    EXPECT_EQ(KeyMessageText(QByteArray("123_1\0", 6)), QStringLiteral("123_1"));
    // A NUL of the text itself stays for the key-message parsing to ignore.
    EXPECT_EQ(KeyMessageText(QByteArray("123_1\0\0", 7)), QString::fromUtf16(u"123_1\0", 6));
    EXPECT_EQ(KeyMessageText(QByteArray("\x83\x5C\0", 3)), QStringLiteral("ソ"));
    EXPECT_EQ(KeyMessageText(QByteArray()), std::nullopt);
    EXPECT_EQ(KeyMessageText(QByteArray("123_1")), std::nullopt);
    // 256 digits and the zero are 257 bytes, one over the limit, so the receiving side keeps the
    // same bound as the sending side.
    EXPECT_EQ(KeyMessageText(QByteArray(256, '1') + '\0'), std::nullopt);
}

TEST(LocalSocketChannel, EveryCaptionGetsItsOwnSocketInsideTheFolder) {
    const QString folder = QStringLiteral("/run/user/1000/kumohane-messages");
    // Slashes, dots and an empty caption would be trouble as file names. The name is 32 hex digits
    // instead, so no caption can lead out of the folder, and the six captions must still give six
    // different names.
    const QStringList captions{kCaption, "ヌーラ[Kumohaneアプリ]", "../../etc/passwd", "a/b", "",
                               "."};
    QStringList names;
    for (const QString& caption : captions) {
        const QFileInfo socket(LocalSocketChannel::SocketPath(folder, caption));
        EXPECT_EQ(socket.path(), folder) << caption.toStdString();
        EXPECT_TRUE(socket.fileName().contains(QRegularExpression("^[0-9a-f]{32}\\.socket$")));
        names.append(socket.fileName());
    }
    names.removeDuplicates();
    EXPECT_EQ(names.size(), captions.size());
}

TEST(LocalSocketChannel, FolderIsMadeForTheUserAloneAndRefusedWhenOthersCouldEnterIt) {
    TempFolder temp;
    const QString folder = temp.file("messages");
    ASSERT_TRUE(LocalSocketChannel::PrepareFolder(folder));
    struct stat status {};
    ASSERT_EQ(::stat(QFile::encodeName(folder).constData(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0700u);
    // Calling it again on a folder that is already private succeeds, so a later start can reuse
    // it.
    EXPECT_TRUE(LocalSocketChannel::PrepareFolder(folder));

    ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), 0755), 0);
    EXPECT_FALSE(LocalSocketChannel::PrepareFolder(folder));

    // The mode is put back to 0700 first, so that being a link is the sole reason left for the
    // refusal.
    ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), 0700), 0);
    ASSERT_TRUE(QFile::link(folder, temp.file("link")));
    EXPECT_FALSE(LocalSocketChannel::PrepareFolder(temp.file("link")));
    temp.write("file", "x");
    EXPECT_FALSE(LocalSocketChannel::PrepareFolder(temp.file("file")));
    // Only the last folder of the path is made; a missing parent is a failure.
    EXPECT_FALSE(LocalSocketChannel::PrepareFolder(temp.file("missing/messages")));
}

// A receiver whose folder is not safe listens in a fresh private folder beside it, where
// senders of the same folder find it; the folder goes with the receiver.
TEST(LocalSocketChannel, AnUnsafeFolderIsReplacedByAPrivateOneThatSendersFind) {
    TempFolder temp;
    const QString folder = temp.file("messages");
    TempFolder elsewhere;
    const struct {
        const char* what;
        std::function<void()> plant;
    } plants[] = {
        {"open to others", [&] { ASSERT_EQ(::mkdir(QFile::encodeName(folder), 0777), 0); }},
        {"a link", [&] { ASSERT_TRUE(QFile::link(elsewhere.path(), folder)); }},
        {"a file", [&] { temp.write("messages", "x"); }},
    };
    for (const auto& plant : plants) {
        SCOPED_TRACE(plant.what);
        // The round before left a directory or a link under this name: the first call clears a
        // directory, the second a link.
        QDir(folder).removeRecursively();
        QFile::remove(folder);
        // The umask cuts the mode given to mkdir, so the chmod after planting is what really opens
        // the folder to others.
        plant.plant();
        ::chmod(QFile::encodeName(folder), 0777);
        LocalSocketChannel channel(folder);
        QStringList received;
        std::unique_ptr<MessageReceiver> receiver =
            channel.Listen(kCaption, {[&](const QString& text) { received.append(text); }, {}});
        ASSERT_NE(receiver, nullptr);
        const QStringList made =
            QDir(temp.path()).entryList({"messages.*"}, QDir::Dirs | QDir::NoDotAndDotDot);
        // Exactly one replacement also shows that the round before left none behind.
        ASSERT_EQ(made.size(), 1);
        struct stat status {};
        // lstat looks at the entry itself, so a link would not pass for the private folder it
        // points to.
        ASSERT_EQ(::lstat(QFile::encodeName(temp.file(made[0])).constData(), &status), 0);
        EXPECT_EQ(status.st_mode & 0777, 0700u);
        // Nothing may have been written through the planted link into the folder it points to.
        EXPECT_TRUE(QDir(elsewhere.path()).isEmpty());

        // A second channel knows just the original folder path, as a separate sending program
        // would, and has to find the replacement from that.
        LocalSocketChannel sender(folder);
        EXPECT_TRUE(sender.FindWindow(kCaption));
        EXPECT_EQ(channel.Listen(kCaption, {}), nullptr);  // the caption is taken
        receiver.reset();
        EXPECT_FALSE(QFileInfo::exists(temp.file(made[0])));
        EXPECT_FALSE(sender.FindWindow(kCaption));
    }
}

// The peer program of MessagePeer.cpp on the runtime folder of a test.
class Peer {
  public:
    // The runtime folder is handed over in the environment, so the peer stays away from the real
    // one of the user running the tests.
    Peer(const QString& runtimeFolder, const QStringList& arguments) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeFolder);
        process_.setProcessEnvironment(environment);
        process_.start(QStringLiteral(MESSAGE_PEER), arguments);
    }
    // Waiting after the kill reaps the process, so no peer outlives its test and keeps a caption
    // taken.
    ~Peer() {
        process_.kill();
        process_.waitForFinished();
    }
    // The next line the peer prints.
    QByteArray line() {
        // Output can arrive in pieces, so this waits for a whole line. After 20 seconds without
        // new output, or when the peer ends, the loop stops and the result may be empty, which
        // then fails the comparison in the test.
        while (!process_.canReadLine() && process_.waitForReadyRead(20000)) {
        }
        return process_.readLine().trimmed();
    }
    // Runs this thread's event loop until the peer ends, so that a receiver here can answer.
    void waitUntilFinished() {
        // A peer already known to have ended emits no further finished signal, and the loop would
        // sit out the full 20 seconds.
        if (process_.state() == QProcess::NotRunning) return;
        QEventLoop loop;
        QObject::connect(&process_, &QProcess::finished, &loop, &QEventLoop::quit);
        QTimer::singleShot(20000, &loop, &QEventLoop::quit);
        loop.exec();
    }
    // A killed process cannot clean up, which leaves its socket file in place for the takeover
    // test.
    void kill() {
        process_.kill();
        process_.waitForFinished();
    }

  private:
    QProcess process_;
};

// The peer prints and takes message texts as hex of their UTF-8 bytes, so Japanese text crosses
// pipes and arguments as plain ASCII.
QByteArray Hex(const QString& text) { return text.toUtf8().toHex(); }

class ChannelTest : public ::testing::Test {
  protected:
    QString folder() const { return runtime_.file("kumohane-messages"); }
    // Returns once the peer has reported that it listens, so the caller can send at once without a
    // race.
    std::unique_ptr<Peer> receivingPeer(const QString& caption, const QStringList& more = {}) {
        auto peer = std::make_unique<Peer>(runtime_.path(), QStringList{"receive", caption} + more);
        EXPECT_EQ(peer->line(), "listening");
        return peer;
    }

    // Has to be declared before channel_, whose initializer calls folder() and so reads this
    // member.
    TempFolder runtime_;
    LocalSocketChannel channel_{folder()};
};

TEST_F(ChannelTest, SenderReturnsOnlyAfterTheReceiverHasRunTheCommand) {
    const QString marker = runtime_.file("handled.txt");
    auto peer = receivingPeer(kCaption, {marker, "300"});
    EXPECT_TRUE(channel_.FindWindow(kCaption));
    EXPECT_EQ(channel_.SendKeyMessage(kCaption, "123_1"), SendResult::Delivered);
    // Read straight after the send with no waiting: the file is complete only if the send returned
    // after the command had run.
    EXPECT_EQ(runtime_.read("handled.txt"), "123_1\n");
    EXPECT_EQ(peer->line(), "key " + Hex("123_1"));

    EXPECT_EQ(channel_.SendKeyMessage(kCaption, "ソラメ①"), SendResult::Delivered);
    EXPECT_EQ(peer->line(), "key " + Hex("ソラメ①"));
    EXPECT_EQ(channel_.BringToFront(kCaption), SendResult::Delivered);
    EXPECT_EQ(peer->line(), "raised");
}

TEST_F(ChannelTest, AMissingWindowIsReportedAndCanBeWaitedForWithALimit) {
    EXPECT_FALSE(channel_.FindWindow(kCaption));
    EXPECT_EQ(channel_.SendKeyMessage(kCaption, "123_1"), SendResult::NoWindow);
    EXPECT_EQ(channel_.BringToFront(kCaption), SendResult::NoWindow);
    EXPECT_FALSE(channel_.WaitForWindow(kCaption, 100ms));

    // Started without waiting for its "listening" line, so the window may appear while
    // WaitForWindow is already looking for it.
    Peer late(runtime_.path(), {"receive", kCaption});
    EXPECT_TRUE(channel_.WaitForWindow(kCaption, 20s));
    EXPECT_EQ(late.line(), "listening");
}

// The caption is the same on both sides; only the runtime folder differs, and that alone must keep
// them apart.
TEST_F(ChannelTest, AWindowOfAnotherFolderIsNotReached) {
    TempFolder otherRuntime;
    Peer other(otherRuntime.path(), {"receive", kCaption});
    ASSERT_EQ(other.line(), "listening");
    EXPECT_FALSE(channel_.FindWindow(kCaption));
    EXPECT_EQ(channel_.SendKeyMessage(kCaption, "123_1"), SendResult::NoWindow);
}

TEST_F(ChannelTest, MalformedFramesAreRefusedAndTheReceiverGoesOn) {
    auto peer = receivingPeer(kCaption);
    const QByteArray tooLong(257, '1');
    // A frame is a kind byte, a four-byte length with the lowest byte first, then the payload: 01
    // 01 00 00 means 257. Sizes are given because the literals contain zeros, and the literals are
    // split before "123_1" because "\0" followed by digits would be read as one octal escape.
    const struct {
        const char* what;
        QByteArray frame;
    } frames[] = {
        {"no closing zero", QByteArray("K\x05\0\0\0"
                                       "123_1",
                                       10)},
        {"empty payload", QByteArray("K\0\0\0\0", 5)},
        {"over-long payload", QByteArray("K\x01\x01\0\0", 5) + tooLong},
        {"huge length", QByteArray("K\xff\xff\xff\xff", 5)},
        {"unknown kind", QByteArray("X\x06\0\0\0"
                                    "123_1\0",
                                    11)},
        {"raise with payload", QByteArray("R\x01\0\0\0"
                                          "\0",
                                          6)},
    };
    for (const auto& [what, frame] : frames) {
        QLocalSocket socket;
        socket.connectToServer(LocalSocketChannel::SocketPath(folder(), kCaption));
        ASSERT_TRUE(socket.waitForConnected(5000)) << what;
        socket.write(frame);
        socket.waitForBytesWritten(5000);
        // The huge length comes without any payload, so the refusal has to follow from the header
        // alone.
        while (socket.bytesAvailable() < 1 && socket.waitForReadyRead(20000)) {
        }
        EXPECT_EQ(socket.read(1), QByteArray(1, LocalSocketChannel::kRefusedReply)) << what;
    }
    EXPECT_EQ(channel_.SendKeyMessage(kCaption, QString(256, u'1')), SendResult::Refused);
    EXPECT_EQ(channel_.SendKeyMessage(kCaption, "70_2"), SendResult::Delivered);
    // The next line printed is this message, so none of the refused frames reached the peer's
    // handler.
    EXPECT_EQ(peer->line(), "key " + Hex("70_2"));
}

TEST_F(ChannelTest, ACaptionHasOneReceiverAndASocketLeftByAKilledOneIsTakenOver) {
    auto peer = receivingPeer(kCaption);
    EXPECT_EQ(channel_.Listen(kCaption, {}), nullptr);
    peer->kill();
    // The file still exists although nobody answers on it, so Listen must tell a dead socket from
    // a live one, as it did above when it returned null.
    ASSERT_TRUE(QFileInfo::exists(LocalSocketChannel::SocketPath(folder(), kCaption)));

    QStringList received;
    std::unique_ptr<MessageReceiver> receiver =
        channel_.Listen(kCaption, {[&](const QString& text) { received.append(text); }, {}});
    ASSERT_NE(receiver, nullptr);
    // Sending from a separate process leaves this thread free to run the event loop in which the
    // receiver here answers; a blocking send from this thread would wait for itself.
    Peer sender(runtime_.path(), {"send", kCaption, Hex("122_4")});
    sender.waitUntilFinished();
    EXPECT_EQ(sender.line(), "Delivered");
    EXPECT_EQ(received, QStringList{"122_4"});
    receiver.reset();
    EXPECT_FALSE(QFileInfo::exists(LocalSocketChannel::SocketPath(folder(), kCaption)));
}

}  // namespace
