#pragma once

#include <QByteArray>
#include <QDir>
#include <QString>
#include <QTemporaryDir>

namespace testsupport {

// A temporary folder removed with its contents when the test ends.
class TempFolder {
  public:
    TempFolder();
    // The folder path without a trailing separator.
    QString path() const { return dir_.path(); }
    // A path inside the folder; a path that is absolute already stays as it is.
    QString file(const QString& relative) const { return QDir(dir_.path()).filePath(relative); }
    // Creates the parent folders and writes the bytes.
    void write(const QString& relative, const QByteArray& bytes) const;
    QByteArray read(const QString& relative) const;
    // Sets the time the file was last changed to `hours` hours ago.
    void makeOld(const QString& relative, int hours) const;
    void makeFolder(const QString& relative) const;

  private:
    QTemporaryDir dir_;
};

// Code page 932 bytes of a UTF-16 text, for fixtures.
QByteArray Cp932(const QString& text);

}  // namespace testsupport
