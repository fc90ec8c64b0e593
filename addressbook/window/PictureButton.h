#pragma once

#include <QLabel>

namespace addressbook::window {

// One element of the command-button array `CommandOp`: a flat picture that reports the release
// of any mouse button pressed on it, and the pointer moving over it (for the hover highlight).
class PictureButton : public QLabel {
    Q_OBJECT
  public:
    // `caption` is drawn under the icon (or alone when the theme has no such icon).
    PictureButton(int index, const QString& iconName, const QString& caption, QWidget* parent);

    int index() const { return index_; }
    const QString& caption() const { return caption_; }
    // The caption's colour under an icon; dark by default, light for a button on a dark bar,
    // where the icon is drawn in that colour too (the theme's symbolic icons are dark).
    void setCaptionColour(const QColor& colour);

  signals:
    void released(int index, Qt::MouseButton button);
    void hovered(int index);

  protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    void drawPicture();

    int index_;
    QString iconName_;
    QString caption_;
    QColor captionColour_{0x20, 0x30, 0x20};
    bool iconInCaptionColour_ = false;
};

}  // namespace addressbook::window
