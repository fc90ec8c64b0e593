// The other end of the channel tests, in a process of its own, on the channel's default folder
// ($XDG_RUNTIME_DIR as the test sets it).
//
//   message_peer receive CAPTION [MARKER_FILE DELAY_MS]
//     listens under CAPTION and prints "listening" (or "refused" and ends). Prints "key " and the
//     hex of each received text's UTF-8 bytes, and "raised" for each request to come to the
//     front. With MARKER_FILE, each text is appended to that file DELAY_MS after it arrived,
//     just before the handler returns. The text "quit" ends the program after its answer.
//   message_peer send CAPTION HEX_UTF8_TEXT
//     sends the text and prints the result: Delivered, NoWindow, Refused or Broken.
#include <QCoreApplication>
#include <QFile>
#include <QThread>
#include <QTimer>

#include <cstdio>

#include "platform/messaging/LocalSocketChannel.h"
#include "tests/support/SendResultName.h"

using namespace platform::messaging;

namespace {

void Print(const QByteArray& line) {
    std::fputs((line + '\n').constData(), stdout);
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 3) return 2;
    LocalSocketChannel channel;
    const QString caption = args[2];
    if (args[1] == QStringLiteral("send")) {
        if (args.size() != 4) return 2;
        const QString text = QString::fromUtf8(QByteArray::fromHex(args[3].toLatin1()));
        Print(testsupport::SendResultName(channel.SendKeyMessage(caption, text)));
        return 0;
    }
    const QString marker = args.size() > 3 ? args[3] : QString();
    const unsigned long delay = args.size() > 4 ? args[4].toULong() : 0;
    ReceiverHandlers handlers;
    handlers.onKeyMessage = [&](const QString& text) {
        Print("key " + text.toUtf8().toHex());
        if (text == QStringLiteral("quit")) QTimer::singleShot(0, &app, &QCoreApplication::quit);
        if (marker.isEmpty()) return;
        QThread::msleep(delay);
        QFile file(marker);
        if (file.open(QIODevice::Append)) file.write(text.toUtf8() + '\n');
    };
    handlers.onRaise = [] { Print("raised"); };
    std::unique_ptr<MessageReceiver> receiver = channel.Listen(caption, std::move(handlers));
    Print(receiver ? "listening" : "refused");
    if (!receiver) return 1;
    return app.exec();
}
