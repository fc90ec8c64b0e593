#pragma once

#include <QLabel>
#include <QStringList>

namespace converter {

// One of the window's action icons: a picture that reacts to a click and, where enabled, to
// files dropped on it.
class ActionIcon : public QLabel {
    Q_OBJECT
  public:
    explicit ActionIcon(QWidget* parent);

    // The theme icon of that name, or a drawn square in the colour with the letter on it when
    // the theme has none.
    void setPicture(const QString& themeName, const QColor& colour, const QString& letter);

  signals:
    void clicked();
    // The local files of a drop, in the order given.
    void filesDropped(const QStringList& paths);

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

  private:
    bool pressed_ = false;
};

}  // namespace converter
