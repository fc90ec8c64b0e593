/*
 * Keeps the picture frame in step with the record editor. The editor's signals drive it: loading a
 * record shows its stored picture, storing one writes the shown picture, and clearing or deleting
 * one empties the frame. Pictures also come in through the menu or a drop, and both ways pass
 * through ImportPicture. The shown image, the visible label and rememberedPath_ belong together;
 * comparing that path with the record's own picture path tells StorePicture whether there is
 * anything to write.
 */
#include "addressbook/pictures/RecordPictures.h"

#include <QAction>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPixmap>

#include <algorithm>
#include <cmath>

#include "addressbook/window/AppContext.h"
#include "addressbook/window/RecordEditing.h"
#include "addressbook/window/RecordList.h"
#include "addressbook/window/RecordPictureFrame.h"
#include "addressbook/window/WindowFront.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/pictures/PictureFile.h"
#include "platform/text/TextFile.h"
#include "platform/widgets/Twips.h"
#include "store/PicturePath.h"
#include "store/RecordFile.h"

namespace addressbook::pictures {
namespace {

// The save box and the frame are square.
constexpr int kSaveBoxTwips = store::kStoredPictureTwips;
// The shorter side of a shown picture fills this many pixels of the frame.
constexpr double kShownSide = 93.0;

const QString kTemporaryName = QStringLiteral("tmp.bmp");

// The first dropped file, empty when the drop carries none.
QString FirstDroppedFile(const QMimeData* data) {
    if (!data || !data->hasUrls()) return QString();
    // Web addresses in the drop are passed over. Of several local files only the first counts.
    for (const QUrl& url : data->urls())
        if (url.isLocalFile()) return url.toLocalFile();
    return QString();
}

}  // namespace

RecordPictures::RecordPictures(window::RecordPictureFrame& frame, const window::AppContext& context,
                               window::RecordList& list, window::RecordEditing& editing)
    : frame_(frame), context_(context), list_(list), editing_(editing) {
    // The frame is the parent of the menu and deletes it, and the two actions belong to the menu.
    menuImage = new QMenu(QStringLiteral("Userイメージ"), &frame_.pictureFrame());
    menuImage->setObjectName(QStringLiteral("menuImage"));
    mImage[0] = menuImage->addAction(QStringLiteral("読込"));
    mImage[1] = menuImage->addAction(QStringLiteral("削除"));
    connect(mImage[0], &QAction::triggered, this, &RecordPictures::openPictureFile);
    connect(mImage[1], &QAction::triggered, this, &RecordPictures::DeletePicture);

    // The picture label receives its own mouse and drop events where it covers the frame, so both
    // widgets need the filter and must accept drops.
    for (QWidget* target : {static_cast<QWidget*>(&frame_.pictureFrame()),
                            static_cast<QWidget*>(&frame_.picture())}) {
        target->setAcceptDrops(true);
        target->installEventFilter(this);
    }

    connect(&editing_, &window::RecordEditing::recordLoaded, this,
            &RecordPictures::ShowRecordPicture);
    connect(&editing_, &window::RecordEditing::recordStored, this, &RecordPictures::StorePicture);
    connect(&editing_, &window::RecordEditing::recordCleared, this, &RecordPictures::HidePicture);
    connect(&editing_, &window::RecordEditing::recordDeleted, this,
            &RecordPictures::onRecordDeleted);
}

int RecordPictures::SavedSide() { return platform::widgets::TwipsToPixels(kSaveBoxTwips); }

// isHidden() reports only an explicit hide. isVisible() would also be false while the window
// itself is not on screen, and StorePicture would then skip a picture that is there.
bool RecordPictures::pictureShown() const { return !frame_.picture().isHidden(); }

// The group comes from the list, not from the record path, so the result is right only while the
// list stands on the record's group.
QString RecordPictures::picturePathOf(const QString& recordPath) const {
    return store::PicturePath(context_.dataRoot, list_.currentGroup(),
                              QFileInfo(recordPath).fileName());
}

// Without a record in the editor nothing changes, and whatever the frame shows stays.
void RecordPictures::ShowRecordPicture() {
    const QString& recordPath = editing_.currentRecordPath();
    if (recordPath.isEmpty()) return;
    const QString path = picturePathOf(recordPath);
    ShowPicture(path);
    // Remembered even without a file, so that the frame stands for this record.
    rememberedPath_ = path;
}

void RecordPictures::ShowPicture(const QString& path) {
    // Clearing first means that a missing or unreadable file leaves an empty frame, not the
    // picture of the previous record.
    HidePicture();
    if (!QFileInfo::exists(path)) return;
    // A stored picture that cannot be read shows nothing and tells nothing.
    if (std::optional<QImage> image = platform::pictures::ReadStoredPicture(path))
        showImage(*image, path);
}

void RecordPictures::showImage(const QImage& image, const QString& path) {
    shown_ = image;
    // Scaling by the shorter side makes that side 93 pixels and lets the longer one run over. An
    // image of 200 by 100 has the factor 0.93 and is shown at 186 by 93.
    const double factor = kShownSide / std::min(image.width(), image.height());
    const QSize size(int(std::lround(image.width() * factor)),
                     int(std::lround(image.height() * factor)));
    const QRect client = frame_.pictureFrame().contentsRect();
    frame_.picture().setPixmap(QPixmap::fromImage(image));
    // When the scaled picture is larger than the frame, the offset is negative and it sticks out
    // equally on both sides.
    frame_.picture().setGeometry(client.left() + (client.width() - size.width()) / 2,
                                 client.top() + (client.height() - size.height()) / 2, size.width(),
                                 size.height());
    frame_.picture().show();
    rememberedPath_ = path;
}

// Only the frame changes here. The record's own picture file is not touched until StorePicture
// runs.
bool RecordPictures::ImportPicture(const QString& file) {
    const std::optional<QImage> image = platform::pictures::ReadPictureFile(file);
    if (!image) {
        context_.dialogs.warn(
            window::kMainCaption + QStringLiteral(" では読み込めないファイルです"),
            window::kMainCaption);
        return false;
    }
    // Cut and scaled before it is shown, so that shown_ already holds the square that will be
    // stored.
    const QImage square = platform::pictures::SquarePicture(*image, SavedSide());
    // The picture is read back from a temporary bitmap where possible, and shown from memory when
    // that file cannot be created. Once shown, it is remembered under the temporary path and not
    // the record's, which is what makes the next StorePicture write it.
    const QString temporary = store::PictureFolderPath(context_.dataRoot) + u'/' + kTemporaryName;
    // A fixed name that anybody could have planted a link under: created afresh, never followed.
    if (platform::text::CreateFixedNameTemporaryFile(temporary,
                                                     platform::pictures::BitmapFileBytes(square)))
        ShowPicture(temporary);
    else
        showImage(square, temporary);
    // The file is no longer needed, because shown_ holds the image. Its path stays remembered all
    // the same.
    QFile::remove(temporary);
    return true;
}

// Runs after every save of a record and after a drop. With no record or no visible picture it does
// nothing, so an empty frame never removes a stored file.
void RecordPictures::StorePicture() {
    const QString& recordPath = editing_.currentRecordPath();
    if (recordPath.isEmpty() || !pictureShown()) return;
    const QString path = picturePathOf(recordPath);
    // The shown picture was read from this very file: it holds it already.
    if (rememberedPath_ == path && QFileInfo::exists(path)) return;
    // The shown picture now comes from its stored file, which "削除" deletes.
    switch (platform::pictures::WriteBitmapFile(
        path, shown_, platform::text::WritePolicy::InsideFolder(context_.dataRoot))) {
        // Only a successful write makes this the remembered file. After any other outcome the old
        // path stays, so the next save tries again.
        case platform::text::WriteOutcome::Written:
            rememberedPath_ = path;
            break;
        case platform::text::WriteOutcome::LinkRefused:
            context_.dialogs.warn(store::RefusedLinkText(path), window::kMainCaption);
            break;
        case platform::text::WriteOutcome::Failed:
            break;
    }
}

// Deletes at once, without waiting for a save. An imported picture that has not been stored
// remembers the temporary file, which is already gone, so then only the frame is cleared.
void RecordPictures::DeletePicture() {
    if (!rememberedPath_.isEmpty() && QFileInfo::exists(rememberedPath_))
        QFile::remove(rememberedPath_);
    HidePicture();
}

// Resets the label, the image and the path together. If one were left behind, a later save or
// delete could act on a picture that is no longer shown.
void RecordPictures::HidePicture() {
    frame_.picture().hide();
    frame_.picture().clear();
    shown_ = QImage();
    rememberedPath_.clear();
}

// Group and entry come from the signal, so the path does not depend on what the list or the editor
// has moved on to.
void RecordPictures::onRecordDeleted(const QString& entry, int group) {
    // The picture of the deleted record goes with it, whichever picture the frame shows.
    QFile::remove(store::PicturePath(context_.dataRoot, group, entry));
    HidePicture();
}

// A cancelled choice gives an empty name and changes nothing. Unlike a drop, a picture chosen here
// waits for the next save of the record.
void RecordPictures::openPictureFile() {
    const QString file = context_.dialogs.chooseFileToOpen(
        QStringLiteral("ファイルを開く"), QString(),
        {{QStringLiteral("ピクチャ"), QStringLiteral("*.bmp;*.jpg;*.gif;*.png;*.ico")}});
    if (!file.isEmpty()) ImportPicture(file);
}

void RecordPictures::popUpMenu(const QPoint& where) {
    // Set each time the menu opens, since the picture may have come or gone in the meantime.
    mImage[1]->setEnabled(pictureShown());
    menuImage->popup(where);
}

// A drop is stored immediately. Showing the record's picture again afterwards makes the frame
// match the file on disk, also when the write did not succeed. With no record in the editor both
// later steps do nothing and the dropped picture stays in view.
void RecordPictures::takeDrop(const QString& file) {
    if (!ImportPicture(file)) return;
    StorePicture();
    ShowRecordPicture();
}

// Returning true keeps an event from the watched widget. Mouse buttons other than the right one,
// and all other kinds of event, go on as usual.
bool RecordPictures::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::MouseButtonPress: {
            auto* press = static_cast<QMouseEvent*>(event);
            if (press->button() != Qt::RightButton) break;
            popUpMenu(press->globalPosition().toPoint());
            return true;
        }
        case QEvent::DragEnter: {
            auto* enter = static_cast<QDragEnterEvent*>(event);
            // A drag that is not accepted here is not followed by a drop, so text or web addresses
            // are turned away while still being dragged.
            if (!FirstDroppedFile(enter->mimeData()).isEmpty()) enter->acceptProposedAction();
            return true;
        }
        case QEvent::Drop: {
            auto* drop = static_cast<QDropEvent*>(event);
            const QString file = FirstDroppedFile(drop->mimeData());
            if (file.isEmpty()) return true;
            drop->acceptProposedAction();
            takeDrop(file);
            return true;
        }
        default:
            break;
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace addressbook::pictures
