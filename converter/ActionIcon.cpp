/*
 * Makes a label act as a button and a drop target. A left press is remembered until the next
 * release, which decides whether a click is reported. Dragging in and dropping use the same filter
 * for local files, so a drag without any is refused on entry.
 */
#include "converter/ActionIcon.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QUrl>

#include "platform/widgets/ThemeIcon.h"

namespace converter {
namespace {

QStringList LocalFiles(const QMimeData* data) {
    QStringList paths;
    if (data == nullptr) return paths;
    for (const QUrl& url : data->urls()) {
        if (url.isLocalFile()) paths.append(url.toLocalFile());
    }
    return paths;
}

}  // namespace

ActionIcon::ActionIcon(QWidget* parent) : QLabel(parent) {
    setAlignment(Qt::AlignCenter);
    setCursor(Qt::PointingHandCursor);
    setMouseTracking(true);
}

void ActionIcon::setPicture(const QString& themeName, const QColor& colour, const QString& letter) {
    const platform::widgets::TileLook look{colour, colour.darker(140), Qt::white, 0.5, true};
    // The pixmap is made for the label's current size, so the size should be set before this call.
    setPixmap(platform::widgets::ThemeIconOrTile(themeName, letter, look).pixmap(size()));
}

void ActionIcon::mousePressEvent(QMouseEvent* event) {
    pressed_ = event->button() == Qt::LeftButton;
    event->accept();
}

void ActionIcon::mouseReleaseEvent(QMouseEvent* event) {
    // Releasing outside the icon cancels the click, as with an ordinary button.
    const bool click = pressed_ && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    pressed_ = false;
    event->accept();
    if (click) emit clicked();
}

void ActionIcon::dragEnterEvent(QDragEnterEvent* event) {
    if (!LocalFiles(event->mimeData()).isEmpty()) event->acceptProposedAction();
}

void ActionIcon::dropEvent(QDropEvent* event) {
    const QStringList paths = LocalFiles(event->mimeData());
    if (paths.isEmpty()) return;
    event->acceptProposedAction();
    emit filesDropped(paths);
}

}  // namespace converter
