/*
 * Imports pictures by menu and by drop, then checks the picture on the form, the file in the
 * picture folder and the path that `pictures` remembers. An accepted picture is first held in a
 * temporary `tmp.bmp`; it moves to the record's own file when the record is saved, which a drop on
 * a stored record does at once. A refused file changes neither the shown picture nor the stored
 * one. The stored file belongs to the record: it follows a change of the mark and goes when the
 * record is deleted.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>

#ifndef _WIN32
#include <sys/resource.h>
#endif

#include "addressbook/finding/CheckMarks.h"
#include "addressbook/pictures/RecordPictures.h"
#include "addressbook/window/FileListBox.h"
#include "addressbook/window/Form1.h"
#include "platform/pictures/PictureFile.h"
#include "store/PicturePath.h"
#include "store/RecordFile.h"
#include "tests/addressbook/support/AddressBookFixture.h"

using addressbook::StartUpResult;
using addressbook::pictures::RecordPictures;
using platform::dialogs::Answer;
using store::Record;
using testsupport::AddressBookFixture;
using testsupport::SampleRecord;
using testsupport::Warning;

namespace {

// The file name of a checked record. The picture's path is derived from it, so a new mark means a
// new picture path too.
const QString kYamada = QStringLiteral("■  山田");
const QColor kRed(255, 0, 0), kYellow(255, 255, 0), kCyan(0, 255, 255), kBlue(0, 0, 255);

// A picture of four strips across its longer side: 50 pixels red, two equal strips yellow and
// cyan that make up the centred square, 50 pixels blue.
QImage StripedPicture(int width, int height) {
    // For 400 x 300 the square is 300 wide: red up to 49, yellow from 50 to 199, cyan from 200 to
    // 349 and blue from 350. The strips match the centred square only if the longer side exceeds
    // the shorter by 100.
    QImage image(width, height, QImage::Format_RGB32);
    const bool wide = width > height;
    const int length = wide ? width : height;
    for (int x = 0; x < width; ++x)
        for (int y = 0; y < height; ++y) {
            // The position along the longer side, so a tall picture has its strips from top to
            // bottom.
            const int along = wide ? x : y;
            const int square = length - 100;
            const QColor colour = along < 50                ? kRed
                                  : along < 50 + square / 2 ? kYellow
                                  : along < length - 50     ? kCyan
                                                            : kBlue;
            image.setPixelColor(x, y, colour);
        }
    return image;
}

class RecordPicturesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_EQ(book.start(), StartUpResult::Running);
        pictures = &book.program().pictures();
    }

    // The record is written behind the program, so the group is left and shown again before the
    // record is selected. A picture already in its place on disk is shown with it.
    void openYamada() {
        book.writeRecord(0, kYamada, SampleRecord(QStringLiteral("山田")));
        book.selectGroup(1);
        book.selectGroup(0);
        book.select(kYamada);
    }

    // Writes a picture file in the given format (or text, for no format) under `name`.
    QString pictureFile(const QString& name, const char* format, const QImage& image) {
        // The name and the content are independent, which lets a test put JPEG data into a file
        // called `.PNG`.
        const QString path = book.temp.file(name);
        if (format)
            image.save(path, format);
        else
            book.temp.write(name, "no picture here");
        return path;
    }
    // For tests that need just some picture: 400 x 300, with the centred square the import cuts
    // out.
    QString pictureFile(const QString& name, const char* format = "PNG") {
        return pictureFile(name, format, StripedPicture(400, 300));
    }

    // The path is queued first, because the menu action asks for a file before it returns. The
    // import alone does not save the record.
    void importByMenu(const QString& path) {
        book.dialogs.chooseFile(path);
        pictures->mImage[0]->trigger();
    }

    void drop(const QString& path) { book.dropOnPicture(path); }

    // The press opens the picture menu, which brings its items up to date. It is hidden again at
    // once so that no popup stays open; the state of the items can still be read.
    void rightPressOnFrame() {
        QWidget* frame = book.form().PictureUser;
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5),
                          frame->mapToGlobal(QPointF(5, 5)), Qt::RightButton, Qt::RightButton,
                          Qt::NoModifier);
        QApplication::sendEvent(frame, &press);
        pictures->menuImage->hide();
    }

    QString storedPath(const QString& fileName = kYamada, int group = 0) const {
        return store::PicturePath(book.dataRoot(), group, fileName);
    }
    // Empty when the record has no picture file, which the tests use as the sign that nothing was
    // stored.
    QByteArray stored(const QString& fileName = kYamada) const {
        QFile file(storedPath(fileName));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // In Qt this is true only if the window around the label is on screen as well.
    bool shown() { return book.form().ImageUser->isVisible(); }

    AddressBookFixture book;
    RecordPictures* pictures = nullptr;
};

struct CutCase {
    int width, height;
    // A pixel at the start and one at the end of the cut's longer direction.
    QPoint first, last;
};

// Takes a wide and a tall picture through import and save. The cut must fall along the longer side
// in both cases.
TEST_F(RecordPicturesTest, ThePictureIsStoredAsItsCentredSquareScaledToTheSaveBox) {
    const int side = RecordPictures::SavedSide();
    ASSERT_EQ(side, 97);
    // The saved square has pixels 0 to 96. The probes sit on its first and last pixel along the
    // longer side and in the middle, 48, of the other.
    for (const CutCase& cut :
         {CutCase{400, 300, {0, 48}, {96, 48}}, CutCase{300, 400, {48, 0}, {48, 96}}}) {
        SCOPED_TRACE(testing::Message() << cut.width << " x " << cut.height);
        openYamada();
        importByMenu(
            pictureFile(QStringLiteral("cut.png"), "PNG", StripedPicture(cut.width, cut.height)));
        book.type(Record::Address1, QStringLiteral("東京"));  // auto-save stores the picture

        const QByteArray bytes = stored();
        // Two letters that begin every BMP file: the stored format is BMP although a PNG was
        // imported.
        ASSERT_TRUE(bytes.startsWith("BM"));
        // The low byte of the colour depth in the BMP header.
        EXPECT_EQ(quint8(bytes[28]), 24);  // bits per pixel
        const QImage square = QImage::fromData(bytes, "BMP");
        EXPECT_EQ(square.size(), QSize(side, side));
        // The strips of 50 pixels at both ends are cut off; the two halves of the square stay.
        EXPECT_EQ(square.pixelColor(cut.first), kYellow);
        // Yellow at the start and cyan at the end prove the cut. Scaling the whole picture would
        // leave red and blue there.
        EXPECT_EQ(square.pixelColor(cut.last), kCyan);
        EXPECT_TRUE(shown());
        // Shown a little smaller than stored: 93 pixels a side against 97.
        EXPECT_EQ(book.form().ImageUser->size(), QSize(93, 93));
        // The temporary file is gone once the picture has its place under the record's name.
        EXPECT_FALSE(QFile::exists(store::PictureFolderPath(book.dataRoot()) + "/tmp.bmp"));
    }
    EXPECT_TRUE(book.dialogs.messages().isEmpty());
}

// A stored picture that is not square (one another program wrote) is shown with its shorter
// side filling 93 pixels, centred in the frame.
TEST_F(RecordPicturesTest, AStoredOblongPictureIsScaledByItsShorterSide) {
    for (const QSize stored : {QSize(194, 97), QSize(97, 194)}) {
        SCOPED_TRACE(testing::Message() << stored.width() << " x " << stored.height());
        // Saved directly to the record's picture path, past the import, which would have cut it
        // square. It has to be there before the record is opened.
        ASSERT_TRUE(StripedPicture(stored.width(), stored.height()).save(storedPath(), "BMP"));
        openYamada();
        ASSERT_TRUE(shown());
        const QRect picture = book.form().ImageUser->geometry();
        // The shorter side goes from 97 to 93, and the longer keeps the proportion: 194 x 93 / 97
        // = 186.
        EXPECT_EQ(picture.size(),
                  stored.width() > stored.height() ? QSize(186, 93) : QSize(93, 186));
        EXPECT_EQ(picture.center(), book.form().PictureUser->contentsRect().center());
        // Empties the editor, so the second round cannot pass on the picture left over from the
        // first.
        book.editing().ClearRecord();
    }
}

struct FileCase {
    const char* name;
    const char* format;  // nullptr: a text file
    bool readable;
};

// Each file is imported over the same stored picture. For names ending in png, in whatever case,
// the content must be PNG; a `.jpg` may hold PNG data.
TEST_F(RecordPicturesTest, NamesEndingInPngMustHoldAPngOtherNamesGoByTheirContent) {
    openYamada();
    // This local name hides the method `stored()`, hence the `this->` below.
    const QString stored = pictureFile(QStringLiteral("stored.bmp"), "BMP");
    drop(stored);
    const QByteArray before = this->stored();
    ASSERT_FALSE(before.isEmpty());
    const QString refusal =
        book.form().windowTitle() + QStringLiteral(" では読み込めないファイルです");

    for (const FileCase& file :
         {FileCase{"photo.PNG", "PNG", true}, FileCase{"photo.jpg", "PNG", true},
          FileCase{"photo.jpg", "JPEG", true}, FileCase{"photo.PNG", "JPEG", false},
          FileCase{"photo.Png", "BMP", false}, FileCase{"note.png", nullptr, false},
          FileCase{"note.gif", nullptr, false}}) {
        SCOPED_TRACE(file.name + std::string(" holding ") + (file.format ? file.format : "text"));
        book.dialogs.clear();
        // Brings back the stored picture, since an accepted import leaves the temporary one on
        // show. Each case thus starts from the same state.
        pictures->ShowRecordPicture();
        importByMenu(pictureFile(QString::fromUtf8(file.name), file.format));
        if (file.readable) {
            EXPECT_TRUE(book.dialogs.messages().isEmpty());
            // Accepted but not yet saved: the remembered path is the temporary file.
            EXPECT_TRUE(pictures->rememberedPath().endsWith("tmp.bmp"));
        } else {
            EXPECT_EQ(book.dialogs.messages(), QList{Warning(refusal)});
            // The shown picture and its file stay as they were.
            EXPECT_EQ(pictures->rememberedPath(), storedPath());
            EXPECT_TRUE(shown());
        }
        // Holds for accepted files too, because the menu import waits for the next save.
        EXPECT_EQ(this->stored(), before);
    }
}

// A PNG file of a few hundred bytes whose text chunk claims 2 GB, and a picture file past the
// size limit (sparse): refused as unreadable without the memory they claim; the shown picture
// and its file stay as they were.
TEST_F(RecordPicturesTest, CraftedAndHugePictureFilesAreRefusedWithoutTheirMemory) {
    openYamada();
    drop(pictureFile(QStringLiteral("stored.bmp"), "BMP"));
    const QByteArray before = stored();
    QByteArray png = QByteArray::fromHex(
        "89504e470d0a1a0a0000000d49484452000000010000000108020000009077"
        "53de");
    png += QByteArray::fromHex("7ffffff074455874") + QByteArray("Comment\0", 8) +
           QByteArray(200, 'x') + QByteArray(4, '\0');
    png += QByteArray::fromHex("0000000c49444154789c63f8cfc0000003010100c9fe92ef");
    png += QByteArray::fromHex("0000000049454e44ae426082");
    book.temp.write(QStringLiteral("crafted.png"), png);
    book.temp.write(QStringLiteral("huge.bmp"), QByteArray());
    // One byte above the limit, the smallest size to be refused. Resizing sets the length without
    // writing that much data.
    ASSERT_TRUE(QFile(book.temp.file(QStringLiteral("huge.bmp")))
                    .resize(platform::pictures::kMaxPictureFileBytes + 1));
    const QString refusal =
        book.form().windowTitle() + QStringLiteral(" では読み込めないファイルです");
    for (const QString& name : {QStringLiteral("crafted.png"), QStringLiteral("huge.bmp")}) {
        SCOPED_TRACE(name.toStdString());
        book.dialogs.clear();
        importByMenu(book.temp.file(name));
        // The same message as for a file that is no picture.
        EXPECT_EQ(book.dialogs.messages(), QList{Warning(refusal)});
        EXPECT_EQ(pictures->rememberedPath(), storedPath());
        EXPECT_EQ(stored(), before);
    }
#ifndef _WIN32
    // The peak memory of the process; Windows has no getrusage.
    rusage usage{};
    ASSERT_EQ(getrusage(RUSAGE_SELF, &usage), 0);
    // The peak does not fall again, so it also counts what earlier tests in the same process used.
    EXPECT_LT(usage.ru_maxrss, 1024 * 1024);  // kilobytes: below 1 GB at its peak
#endif
}

// The difference is whether the record already has a file name: the picture's path is formed from
// it, so on a new record the picture has to wait.
TEST_F(RecordPicturesTest, ADropOnAStoredRecordIsStoredAtOnceOnAnEmptyEditorAtTheFirstSave) {
    openYamada();
    drop(pictureFile(QStringLiteral("face.png")));
    EXPECT_FALSE(stored().isEmpty());
    EXPECT_EQ(pictures->rememberedPath(), storedPath());

    book.editing().StartNewRecord();
    EXPECT_FALSE(shown());
    drop(pictureFile(QStringLiteral("face.png")));
    // Typing into a new record does not save it, so the picture is shown but has no file under the
    // new name yet.
    book.type(Record::Name1, QStringLiteral("佐藤"));
    EXPECT_TRUE(shown());
    EXPECT_TRUE(stored(QStringLiteral("■  佐藤")).isEmpty());
    // Registering gives the record its file name and stores the picture under it in the same step.
    book.editing().RegisterRecord();
    EXPECT_FALSE(stored(QStringLiteral("■  佐藤")).isEmpty());
    EXPECT_EQ(pictures->rememberedPath(), storedPath(QStringLiteral("■  佐藤")));
}

// The first picture is stored by the drop and the second only imported. Deleting now takes away
// the unsaved one, not the file of the first.
TEST_F(RecordPicturesTest, DeletingAnImportedUnsavedPictureDeletesNoFile) {
    openYamada();
    drop(pictureFile(QStringLiteral("first.png"), "PNG", StripedPicture(300, 400)));
    const QByteArray first = stored();
    importByMenu(pictureFile(QStringLiteral("second.png")));
    pictures->mImage[1]->trigger();
    EXPECT_FALSE(shown());
    book.type(Record::Address1, QStringLiteral("東京"));  // stores no picture
    EXPECT_EQ(stored(), first);

    // The stored picture comes back with the record.
    book.form().FileG->setSelectedIndex(-1);
    book.select(kYamada);
    EXPECT_TRUE(shown());
    // Deleting the stored picture removes its file.
    pictures->mImage[1]->trigger();
    EXPECT_FALSE(QFile::exists(storedPath()));
}

// The item is looked at after a right press each time, since opening the menu is what sets it.
TEST_F(RecordPicturesTest, DeleteIsOfferedOnlyWhileAPictureIsShown) {
    openYamada();
    rightPressOnFrame();
    EXPECT_FALSE(pictures->mImage[1]->isEnabled());
    drop(pictureFile(QStringLiteral("face.png")));
    rightPressOnFrame();
    EXPECT_TRUE(pictures->mImage[1]->isEnabled());
}

TEST_F(RecordPicturesTest, TheMarkChangesWithoutThePictureAndDeletingTheRecordDeletesIt) {
    openYamada();
    drop(pictureFile(QStringLiteral("face.png")));
    const QByteArray picture = stored();

    // Changing the mark renames the record file from ■ to □, and the picture has to move along or
    // the record would lose it.
    book.program().checkMarks().ToggleCheckMark();
    // A single file proves that the record was renamed, not copied.
    EXPECT_EQ(book.files(0), QStringList{QStringLiteral("□  山田")});
    EXPECT_EQ(stored(QStringLiteral("□  山田")), picture);
    EXPECT_TRUE(shown());

    // Deleting a record asks first, so the Yes must be waiting.
    book.dialogs.answer(Answer::Yes);
    book.editing().DeleteRecord();
    EXPECT_FALSE(QFile::exists(storedPath()));
    EXPECT_FALSE(shown());
    // The remembered path is emptied along with the display, so nothing still points to the
    // deleted record's picture.
    EXPECT_TRUE(pictures->rememberedPath().isEmpty());
}

}  // namespace
