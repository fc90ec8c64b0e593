// A stand-in for the companion programs in the tests, built under each companion's name. It does
// what a real companion does with the address book, as far as a test asks:
//
// On start it appends to "<its folder>/<its name>.log" (UTF-8, one entry a line, fields
// separated by TAB) the entry "start" with its arguments, and a "found" entry with the name and
// the hex of the bytes of each exchange file it finds in the work folder. Then it runs the lines
// of "<its folder>/<its name>.script" (UTF-8, fields separated by TAB), logging each:
//
//   write FILE HEX        writes the bytes into the work folder
//   start PROGRAM ARG...  starts a program of its folder with those arguments and does not wait
//   send CAPTION TEXT     sends a key message                 logs "sent TEXT RESULT"
//   raise CAPTION         brings a window to the front        logs "raised RESULT"
//   sleep MS              waits
//   listen CAPTION MS     receives under CAPTION for MS milliseconds, or until the text "quit":
//                         logs "received TEXT" and "found" entries for each message, and
//                         "front" for each request to come to the front
//
// In CAPTION, "{caller}" stands for the first argument up to ">>>", the caption the lookup
// program is given. Last it logs "end". The work folder is found as the programs find theirs.
#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QThread>
#include <QTimer>

#include "platform/messaging/LocalSocketChannel.h"
#include "platform/system/DesktopSystemShell.h"
#include "platform/text/TextFile.h"
#include "store/DataFolders.h"
#include "tests/support/SendResultName.h"

using namespace platform::messaging;
using platform::system::JoinPath;

namespace {

const QStringList kOutgoingFiles{"add5.sys", "RupinaNList.sys", "pSelect.sys", "nokuta.sys"};

class Companion {
  public:
    Companion() {
        const QFileInfo self(QCoreApplication::applicationFilePath());
        folder_ = self.absolutePath();
        name_ = self.completeBaseName();
        platform::system::DesktopSystemShell shell;
        workFolder_ = store::ResolveWorkFolder(shell).path;
        arguments_ = QCoreApplication::arguments().mid(1);
    }

    int run() {
        log(QStringList{"start"} + arguments_);
        logFoundFiles();
        QFile script(JoinPath(folder_, name_ + QStringLiteral(".script")));
        if (script.open(QIODevice::ReadOnly))
            for (const QByteArray& line : script.readAll().split('\n'))
                if (!line.trimmed().isEmpty()) runAction(QString::fromUtf8(line).split(u'\t'));
        log({"end"});
        return 0;
    }

  private:
    void log(const QStringList& fields) {
        QFile file(JoinPath(folder_, name_ + QStringLiteral(".log")));
        if (file.open(QIODevice::Append)) file.write(fields.join(u'\t').toUtf8() + '\n');
    }

    void logFoundFiles() {
        for (const QString& name : kOutgoingFiles) {
            QFile file(JoinPath(workFolder_, name));
            if (file.open(QIODevice::ReadOnly))
                log({"found", name, QString::fromLatin1(file.readAll().toHex())});
        }
    }

    QString caption(const QString& field) const {
        QString caller = arguments_.value(0);
        const qsizetype end = caller.indexOf(QStringLiteral(">>>"));
        if (end >= 0) caller.truncate(end);
        return QString(field).replace(QStringLiteral("{caller}"), caller);
    }

    void runAction(const QStringList& action) {
        const QString& verb = action[0];
        if (verb == "write" && action.size() == 3) {
            const bool written =
                platform::text::WriteFileAtomically(
                    JoinPath(workFolder_, action[1]), QByteArray::fromHex(action[2].toLatin1()),
                    platform::text::WritePolicy::ChosenByUser()) ==
                platform::text::WriteOutcome::Written;
            log(written ? action.mid(0, 2) : QStringList{"not written", action[1]});
        } else if (verb == "start" && action.size() >= 2) {
            const QString program = JoinPath(folder_, platform::system::ProgramFileName(action[1]));
            log({"started", action[1],
                 QProcess::startDetached(program, action.mid(2), folder_) ? "ok" : "failed"});
        } else if (verb == "send" && action.size() == 3) {
            log({"sent", action[2],
                 testsupport::SendResultName(
                     channel_.SendKeyMessage(caption(action[1]), action[2]))});
        } else if (verb == "raise" && action.size() == 2) {
            log({"raised", testsupport::SendResultName(channel_.BringToFront(caption(action[1])))});
        } else if (verb == "sleep" && action.size() == 2) {
            QThread::msleep(action[1].toULong());
        } else if (verb == "listen" && action.size() == 3) {
            listen(caption(action[1]), action[2].toInt());
        } else {
            log(QStringList{"unknown"} + action);
        }
    }

    void listen(const QString& windowCaption, int milliseconds) {
        QEventLoop loop;
        ReceiverHandlers handlers;
        handlers.onKeyMessage = [&](const QString& text) {
            log({"received", text});
            logFoundFiles();
            if (text == QStringLiteral("quit")) QTimer::singleShot(0, &loop, &QEventLoop::quit);
        };
        handlers.onRaise = [&] { log({"front"}); };
        std::unique_ptr<MessageReceiver> receiver =
            channel_.Listen(windowCaption, std::move(handlers));
        log({"listening", windowCaption, receiver ? "ok" : "failed"});
        if (!receiver) return;
        QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
        loop.exec();
    }

    QString folder_;
    QString name_;
    QString workFolder_;
    QStringList arguments_;
    LocalSocketChannel channel_;
};

}  // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    return Companion().run();
}
