#include "addressbook/printing/BusyPrintJob.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QWidget>

namespace addressbook::printing {
namespace {

// How often at most the windows are repainted in a job: a job of many short pages (an A4
// heading for each of many records) would otherwise spend much of its time painting.
constexpr qint64 kRepaintEveryMs = 100;

// The busy pointer and the repainting for the time of one job, also when it ends by an
// exception.
class BusyPrintJob {
  public:
    explicit BusyPrintJob(platform::printing::PageSurface& surface) : surface_(surface) {
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        surface_.setPageEndListener([this] { repaintWindows(); });
    }
    ~BusyPrintJob() {
        surface_.setPageEndListener({});
        QGuiApplication::restoreOverrideCursor();
    }
    BusyPrintJob(const BusyPrintJob&) = delete;
    BusyPrintJob& operator=(const BusyPrintJob&) = delete;

  private:
    // The windows are painted directly rather than through the event loop, which would also
    // deliver work queued for later (a folder listing that arrives, the sort it starts) in the
    // middle of the job.
    void repaintWindows() {
        if (sincePainted_.isValid() && sincePainted_.elapsed() < kRepaintEveryMs) return;
        for (QWidget* window : QApplication::topLevelWidgets())
            if (window->isVisible()) window->repaint();
        sincePainted_.start();
    }

    platform::printing::PageSurface& surface_;
    QElapsedTimer sincePainted_;
};

}  // namespace

void RenderWhileBusy(platform::printing::PageSurface& surface, const PrintRendering& render) {
    const BusyPrintJob busy(surface);
    render(surface);
}

}  // namespace addressbook::printing
