#pragma once

#include <QRect>
#include <QString>

class QColor;
class QLabel;
class QWidget;

namespace addressbook::window {

class HighlightShape;
class PictureButton;

// The pages, bars and panels a subsystem shows on the main window, with the title bars,
// command buttons and highlight shapes it builds on them. Every button joins the window's one
// command-button array, so that the toolbar dispatcher reaches it.
class WindowSurfaces {
  public:
    virtual ~WindowSurfaces() = default;

    // The window's own surface, which bars over the toolbar are placed on.
    virtual QWidget& windowSurface() = 0;
    // The band of the title and toolbar at the top of the window.
    virtual QRect toolbarBand() const = 0;
    // The record sheet `Picture1` that carries the edit fields.
    virtual QWidget& recordSheet() = 0;

    virtual QLabel* LabelVVer(int index) const = 0;
    virtual QLabel* createTitleBar(int index, QWidget* surface, const QRect& place,
                                   const QString& caption, const QColor& colour) = 0;
    virtual PictureButton* CommandOp(int index) const = 0;
    virtual PictureButton* createCommandButton(int index, QWidget* surface, const QRect& place,
                                               const QString& toolTip, const QString& iconName,
                                               const QString& caption) = 0;
    virtual HighlightShape* createHighlightShape(int index, QWidget* surface) = 0;

    // A page over the whole window, kept hidden until it is shown.
    virtual void addPage(QWidget* page, const QString& name) = 0;
    virtual void hidePages() = 0;
};

}  // namespace addressbook::window
