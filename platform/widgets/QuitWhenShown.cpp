#include "platform/widgets/QuitWhenShown.h"

#include <QGuiApplication>
#include <QWindow>

namespace platform::widgets {
namespace {

// A window paints its contents while it handles its first exposure, so a quit queued from
// here runs after that first paint.
class FirstExposure : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const QWindow* window = qobject_cast<QWindow*>(watched);
        if (event->type() == QEvent::Expose && window && window->isExposed())
            QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
        return false;
    }
};

}  // namespace

void QuitWhenFirstShownIfAsked() {
    if (qEnvironmentVariableIsEmpty("SUITE_QUIT_WHEN_SHOWN")) return;
    qApp->installEventFilter(new FirstExposure(qApp));
}

}  // namespace platform::widgets
