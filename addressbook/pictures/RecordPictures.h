#pragma once

#include <QImage>
#include <QObject>
#include <QString>

#include <array>

class QAction;
class QMenu;

namespace addressbook::window {
class RecordEditing;
class RecordList;
class RecordPictureFrame;
struct AppContext;
}  // namespace addressbook::window

namespace addressbook::pictures {

// The picture of the record on screen in the frame `PictureUser`: shown with every record
// load, imported from a file (the menu `menuImage` or a drop on the frame), cut square and
// scaled to the save box, stored as a bitmap beside the record with every save, and deleted
// with the record.
class RecordPictures : public QObject {
    Q_OBJECT
  public:
    RecordPictures(window::RecordPictureFrame& frame, const window::AppContext& context,
                   window::RecordList& list, window::RecordEditing& editing);

    // The side in pixels of the stored square (the save box of 1455 twips).
    static int SavedSide();

    // Shows the stored picture of the record the editor is attached to, if any.
    void ShowRecordPicture();
    // Shows a picture file, scaled so that its shorter side fills the frame.
    void ShowPicture(const QString& path);
    // Reads a picture file, cuts its square and shows it; the next save stores it. False when
    // the file cannot be read (the user is told; nothing changes).
    bool ImportPicture(const QString& file);
    // Writes the shown picture to the picture file of the record the editor is attached to.
    void StorePicture();
    // Deletes the file the shown picture was read from and hides the picture.
    void DeletePicture();
    // Hides the picture without touching any file.
    void HidePicture();

    // The path of the file the shown picture came from; empty when none is shown.
    const QString& rememberedPath() const { return rememberedPath_; }
    bool pictureShown() const;

    QMenu* menuImage = nullptr;
    std::array<QAction*, 2> mImage{};

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QString picturePathOf(const QString& recordPath) const;
    void showImage(const QImage& image, const QString& path);
    void openPictureFile();
    void onRecordDeleted(const QString& entry, int group);
    void popUpMenu(const QPoint& where);
    void takeDrop(const QString& file);

    window::RecordPictureFrame& frame_;
    const window::AppContext& context_;
    window::RecordList& list_;
    window::RecordEditing& editing_;
    // What `ImageUser` shows: the square as stored, not the enlarged display.
    QImage shown_;
    QString rememberedPath_;
};

}  // namespace addressbook::pictures
