/*
 * Runs a private cupsd as a child process and drives it with the CUPS command line tools. start()
 * writes two configuration files, launches the scheduler through run() and registers the first
 * queue with lpadmin. run() also puts the socket path in CUPS_SERVER, which lpadmin and lpstat
 * inherit, so addQueue() and completedJobDocuments() need a successful start() first. Failures
 * travel upwards as a text, and an empty text means success. stop() leaves the folder in place,
 * which lets resume() launch again on the same files.
 */
#include "tests/support/CupsScheduler.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QThread>

#include <unistd.h>

namespace testsupport {
namespace {

// Together these give a polling loop 200 * 50 ms = 10 s of sleep; time spent waiting for lpstat
// comes on top.
constexpr int kWaitSteps = 200;
constexpr int kStepMilliseconds = 50;

// Given a list of folders, findExecutable searches these alone and not PATH, so cupsd is found
// even where a user's PATH lacks the sbin folders. The result is empty when the tool is absent.
QString Executable(const QString& name) {
    return QStandardPaths::findExecutable(name, {"/usr/sbin", "/usr/bin", "/sbin", "/bin"});
}

// Compares byte counts of the UTF-8 form, as the length of the QString would differ for text
// outside ASCII. An existing file is overwritten.
bool WriteText(const QString& path, const QString& text) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(text.toUtf8()) == text.toUtf8().size();
}

}  // namespace

// The child has to end while folder_ still exists, since its configuration, spool and socket lie
// there.
CupsScheduler::~CupsScheduler() { stop(); }

void CupsScheduler::stop() {
    if (scheduler_.state() != QProcess::NotRunning) {
        scheduler_.terminate();
        // A polite end gets 5 s before the kill. The second wait collects a killed process and
        // returns at once for one that has already finished.
        if (!scheduler_.waitForFinished(5000)) scheduler_.kill();
        scheduler_.waitForFinished(5000);
    }
}

QString CupsScheduler::command(const QString& program, const QStringList& arguments) const {
    QProcess process;
    process.start(Executable(program), arguments);
    // This also fails when the program could not be started at all, so the text covers both cases.
    if (!process.waitForFinished(20000)) return program + " did not finish";
    if (process.exitCode() != 0)
        return program + ": " + QString::fromUtf8(process.readAllStandardError()).trimmed();
    return {};
}

QString CupsScheduler::start() {
    // Checking for the tools first names the missing one, before any file is written.
    for (const char* tool : {"cupsd", "lpadmin", "lpstat"})
        if (Executable(tool).isEmpty())
            return QString("%1 is not installed (Debian packages cups and cups-client)").arg(tool);
    if (!folder_.isValid()) return "no temporary folder";
    const QString root = folder_.path();
    QDir(root).mkpath("spool");
    QDir(root).mkpath("cache");
    QDir(root).mkpath("state");
    QDir(root).mkpath("logs");
    QDir(root).mkpath("out");
    // Run as root, the scheduler runs its backends as the user "lp", which must reach the
    // folders.
    const auto open = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                      QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther |
                      QFileDevice::ExeOther;
    // QTemporaryDir makes its folder accessible to the owner alone. The root becomes readable and
    // passable for others, while "out" must be writable too because the backend creates the
    // queue's file in it.
    QFile::setPermissions(root, open);
    QFile::setPermissions(root + "/out", open | QFileDevice::WriteGroup | QFileDevice::WriteOther);

    // Listening on a path gives a local socket and takes no network port. PreserveJobFiles keeps
    // the documents in the spool after printing, which completedJobDocuments() relies on.
    const QString socket = root + "/cups.sock";
    const QString server =
        QString(
            "Listen %1\nLogLevel warn\nWebInterface No\nBrowsing No\nPreserveJobFiles Yes\n"
            "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
            "<Policy default>\n  <Limit All>\n    Order allow,deny\n"
            "    Allow all\n  </Limit>\n</Policy>\n")
            .arg(socket);
    // FileDevice has to be on for cupsd to accept the file: devices that the queues here use.
    QString files = QString(
                        "FileDevice Yes\nServerRoot %1\nRequestRoot %1/spool\n"
                        "CacheDir %1/cache\nStateDir %1/state\nTempDir %1/spool\n"
                        "ErrorLog %1/logs/error_log\nAccessLog %1/logs/access_log\n"
                        "PageLog %1/logs/page_log\nPrintcap %1/printcap\n")
                        .arg(root);
    files += ::getuid() == 0 ? QString("SystemGroup root\n")
                             : QString("SystemGroup %1\n").arg(qEnvironmentVariable("USER"));
    if (!WriteText(root + "/cupsd.conf", server) || !WriteText(root + "/cups-files.conf", files))
        return "cannot write the scheduler's configuration";
    // lpadmin talks to the running scheduler, so the queue can be added only after run() has seen
    // it answer.
    if (QString error = run(); !error.isEmpty()) return error;
    const QString device = "file://" + root + "/out/" + kQueue;
    // The place of -E matters: after -p it enables the queue and lets it accept jobs, while before
    // -p lpadmin takes it as a request for encryption.
    if (QString error = command("lpadmin", {"-p", kQueue, "-v", device, "-E"}); !error.isEmpty())
        return error;
    return command("lpadmin", {"-d", kQueue});
}

QString CupsScheduler::resume() {
    return scheduler_.state() == QProcess::NotRunning ? run() : QString();
}

QString CupsScheduler::run() {
    const QString root = folder_.path();
    const QString socket = root + "/cups.sock";
    // A socket file left from an earlier run would satisfy the wait below before the new scheduler
    // has opened its own.
    QFile::remove(socket);
    scheduler_.setProcessChannelMode(QProcess::MergedChannels);
    // With -f cupsd stays in the foreground, so scheduler_ is the scheduler itself and stop() can
    // end it.
    scheduler_.start(Executable("cupsd"),
                     {"-f", "-c", root + "/cupsd.conf", "-s", root + "/cups-files.conf"});
    if (!scheduler_.waitForStarted(5000)) return "cupsd does not start";
    qputenv("CUPS_SERVER", socket.toLocal8Bit());
    for (int step = 0; step < kWaitSteps && !QFileInfo::exists(socket); ++step) {
        if (scheduler_.state() == QProcess::NotRunning)
            return "cupsd stopped: " + QString::fromUtf8(scheduler_.readAll()).trimmed();
        QThread::msleep(kStepMilliseconds);
    }
    // The scheduler writes its messages to ErrorLog, so the log is added to whatever came through
    // the pipes.
    if (!QFileInfo::exists(socket)) {
        QFile log(root + "/logs/error_log");
        log.open(QIODevice::ReadOnly);
        return "cupsd opened no socket: " + QString::fromUtf8(scheduler_.readAll()) +
               QString::fromUtf8(log.readAll());
    }
    // The socket is there before the scheduler answers on it.
    for (int step = 0; step < kWaitSteps; ++step) {
        QProcess lpstat;
        lpstat.start(Executable("lpstat"), {"-r"});
        lpstat.waitForFinished(10000);
        // The text must match from its start; "scheduler is not running" therefore counts as no
        // answer yet.
        if (lpstat.readAllStandardOutput().startsWith("scheduler is running")) return {};
        QThread::msleep(kStepMilliseconds);
    }
    return "cupsd does not answer";
}

QString CupsScheduler::addQueue(const QString& name, double left, double top) {
    // A4 in points; the imageable area is given from the bottom left corner.
    constexpr double kWidth = 595.28, kHeight = 841.89, kPointsPerMillimetre = 72 / 25.4;
    const double l = left * kPointsPerMillimetre, t = top * kPointsPerMillimetre;
    // The order is left, bottom, right, top. With left 10 and top 20 the offsets are about 28.35
    // and 56.69 points, giving an area of about 28.35 56.69 566.93 785.20.
    const QString area = QString("%1 %2 %3 %4").arg(l).arg(t).arg(kWidth - l).arg(kHeight - t);
    // The cupsFilter line with "-" lets the queue take PDF without a converting filter. Each arg()
    // call fills every place of its marker, so one name and one paper size serve all entries.
    const QString ppd =
        QString(
            "*PPD-Adobe: \"4.3\"\n*FormatVersion: \"4.3\"\n*FileVersion: \"1.0\"\n"
            "*LanguageVersion: English\n*LanguageEncoding: ISOLatin1\n"
            "*PCFileName: \"TEST.PPD\"\n*Manufacturer: \"Test\"\n*Product: \"(%1)\"\n"
            "*ModelName: \"%1\"\n*ShortNickName: \"%1\"\n*NickName: \"%1\"\n"
            "*PSVersion: \"(3010.000) 0\"\n*LanguageLevel: \"3\"\n*ColorDevice: False\n"
            "*DefaultColorSpace: Gray\n*FileSystem: False\n*Throughput: \"1\"\n"
            "*cupsFilter: \"application/pdf 0 -\"\n"
            "*OpenUI *PageSize/Page Size: PickOne\n*DefaultPageSize: A4\n"
            "*PageSize A4/A4: \"<</PageSize[%2 %3]>>setpagedevice\"\n*CloseUI: *PageSize\n"
            "*OpenUI *PageRegion: PickOne\n*DefaultPageRegion: A4\n"
            "*PageRegion A4/A4: \"<</PageSize[%2 %3]>>setpagedevice\"\n*CloseUI: *PageRegion\n"
            "*DefaultImageableArea: A4\n*ImageableArea A4/A4: \"%4\"\n"
            "*DefaultPaperDimension: A4\n*PaperDimension A4/A4: \"%2 %3\"\n")
            .arg(name)
            .arg(kWidth)
            .arg(kHeight)
            .arg(area);
    const QString ppdPath = folder_.path() + "/" + name + ".ppd";
    if (!WriteText(ppdPath, ppd)) return "cannot write the queue's description";
    const QString device = "file://" + folder_.path() + "/out/" + name;
    return command("lpadmin", {"-p", name, "-v", device, "-P", ppdPath, "-E"});
}

QStringList CupsScheduler::completedJobDocuments(int count) const {
    QStringList documents;
    for (int step = 0; step < kWaitSteps; ++step) {
        QProcess lpstat;
        lpstat.start(Executable("lpstat"), {"-W", "completed", "-o"});
        lpstat.waitForFinished(10000);
        // Each job is one line of output; skipping empty parts keeps the final line break from
        // counting as a job.
        const QStringList jobs =
            QString::fromUtf8(lpstat.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
        if (jobs.size() >= count) {
            // The names are built from job numbers, which begin at 1 in this scheduler's fresh
            // spool: a count of 2 gives d00001-001 and d00002-001.
            for (int job = 1; job <= count; ++job)
                documents.append(
                    QString("%1/spool/d%2-001").arg(folder_.path()).arg(job, 5, 10, QChar('0')));
            return documents;
        }
        QThread::msleep(kStepMilliseconds);
    }
    return {};
}

}  // namespace testsupport
