#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace testsupport {

// A CUPS scheduler of the test's own: configuration, spool and socket in a temporary folder,
// with one queue whose device is a file. CUPS_SERVER points this process at it, so call start()
// before anything asks the print system for printers. No system service is touched.
class CupsScheduler {
  public:
    static constexpr const char* kQueue = "TestQueue";

    ~CupsScheduler();

    // Starts the scheduler and adds the queue as the default printer. An empty text on success,
    // otherwise why the scheduler cannot run on this machine.
    QString start();
    // Stops the scheduler, as when the print system is down; resume() runs it again with its
    // queues (an empty text on success).
    void stop();
    QString resume();

    // Adds a queue for A4 paper whose printable area begins `left` and `top` millimetres from
    // the paper's corner (and ends as far from the other edges). An empty text on success.
    QString addQueue(const QString& name, double left, double top);

    // Waits until `count` jobs of the queues have completed; their documents' files in the
    // spool, in job order (empty when they did not complete in time).
    QStringList completedJobDocuments(int count) const;

  private:
    // Runs the scheduler on the configuration start() wrote and waits until it answers.
    QString run();
    QString command(const QString& program, const QStringList& arguments) const;

    QTemporaryDir folder_;
    QProcess scheduler_;
};

}  // namespace testsupport
