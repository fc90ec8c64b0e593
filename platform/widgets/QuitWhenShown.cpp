#include "platform/widgets/QuitWhenShown.h"

#include <QGuiApplication>
#include <QWindow>

#include <cstdio>
#include <cstdlib>

namespace platform::widgets {
namespace {

// A window paints its contents while it handles its first exposure, so an exit queued from
// here runs after that first paint. The process ends there, without its shutdown (the address
// book's close writes its settings files), so that the time taken is the start-up alone.
class FirstExposure : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const QWindow* window = qobject_cast<QWindow*>(watched);
        if (event->type() == QEvent::Expose && window && window->isExposed())
            QMetaObject::invokeMethod(
                qApp,
                [] {
                    std::fflush(nullptr);
                    std::_Exit(0);
                },
                Qt::QueuedConnection);
        return false;
    }
};

}  // namespace

void QuitWhenFirstShownIfAsked() {
    if (qEnvironmentVariableIsEmpty("SUITE_QUIT_WHEN_SHOWN")) return;
    qApp->installEventFilter(new FirstExposure(qApp));
}

}  // namespace platform::widgets
