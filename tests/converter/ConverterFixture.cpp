/*
 * Builds the state on disk, starts the program and plays the user's mouse. A test first writes its
 * files under the temporary folder, then calls start(), then sends events; whatever the load step
 * is to read has to exist before start(). The mouse helpers deliver through sendEvent, which calls
 * the widget before it returns, so scripted dialog answers must be queued before the helper is
 * called. ImportedLines and Cp932Lines build the bytes the tests write or compare.
 */
#include "tests/converter/ConverterFixture.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QGuiApplication>
#include <QMimeData>
#include <QMouseEvent>
#include <QUrl>

#include "platform/text/TextLines.h"
#include "store/DataFolders.h"
#include "store/RecordFile.h"

namespace convertertest {

// temp is declared before shell in the class, so its path exists when shell is constructed from
// it.
ConverterTest::ConverterTest() : shell(temp.path()) {
    // The program folder's last component names the work folder.
    shell.program = temp.file(QStringLiteral("program/Towaro"));
    QDir().mkpath(shell.program);
}

void ConverterTest::start() {
    // converter_ is declared after the shell and the dialogs, so it is destroyed before the
    // objects it was given.
    converter_ =
        std::make_unique<converter::Converter>(shell, dialogs, *QGuiApplication::clipboard());
    ASSERT_EQ(converter_->start(), QString());
}

QString ConverterTest::groupFolder(int group) const {
    return store::GroupFolderPath(dataRoot(), group);
}

void ConverterTest::writeDataFieldNames(const QStringList& names) const {
    // Twelve empty lines stand first, so the name of data 1 is at index 12 and that of data 2 at
    // index 13.
    QStringList lines(12);
    for (const QString& name : names) lines.append(u'>' + name);
    const QString folder = shell.appData + QStringLiteral("/Towaro");
    QDir().mkpath(folder);
    QFile file(folder + QStringLiteral("/add13.ini"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(Cp932Lines(lines));
}

void ConverterTest::writeRecord(int group, const QString& fileName,
                                const QStringList& lines) const {
    QDir().mkpath(groupFolder(group));
    QFile file(groupFolder(group) + u'/' + fileName);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(Cp932Lines(lines));
}

QStringList ConverterTest::recordFiles(int group) const {
    return store::ListRecordFiles(groupFolder(group)).toStringList();
}

QByteArray ConverterTest::fileBytes(const QString& path) const {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll();
}

void ConverterTest::click(QWidget* widget) {
    const QPointF centre = QRectF(widget->rect()).center();
    QMouseEvent press(QEvent::MouseButtonPress, centre, widget->mapToGlobal(centre), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, centre, widget->mapToGlobal(centre),
                        Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &release);
}

void ConverterTest::dropFile(QWidget* widget, const QString& path) {
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(path)});
    const QPointF centre = QRectF(widget->rect()).center();
    QDragEnterEvent enter(centre.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &enter);
    // A failed assertion returns from this helper only: the drop is not sent, but the calling test
    // goes on.
    ASSERT_TRUE(enter.isAccepted());
    QDropEvent drop(centre, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &drop);
}

void ConverterTest::hover(QWidget* widget) {
    const QPointF centre = QRectF(widget->rect()).center();
    QMouseEvent move(QEvent::MouseMove, centre, widget->mapToGlobal(centre), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &move);
}

QStringList ImportedLines(QStringList fields, const QStringList& memoLines) {
    while (fields.size() < 21) fields.append(QString());
    // With the default memo the result has 12 + 1 + 9 + 1 + 1 = 24 lines: fields 0 to 11, the
    // header, fields 12 to 20, one empty memo line and the end marker.
    QStringList lines = fields.mid(0, 12);
    lines.append(store::kRecordHeader);
    lines += fields.mid(12, 9);
    lines += memoLines;
    for (QString& line : lines) line = store::EscapeCommas(line);
    lines.append(store::kTextEndMarker);
    return lines;
}

QByteArray Cp932Lines(const QStringList& lines) {
    return testsupport::Cp932(platform::text::JoinLinesCrLf(lines));
}

}  // namespace convertertest
