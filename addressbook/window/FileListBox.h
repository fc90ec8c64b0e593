#pragma once

#include <QListWidget>

namespace addressbook::window {

// A live view of the record files of one folder, in name order (hidden and system files are
// not records). Reading the folder raises nothing: a new folder starts without a selection, and
// reading the same folder again keeps the selected entry while its file is still there.
// Selecting an entry, by the user or by code, raises `entrySelected` at once (and nothing when
// that entry is already selected).
class FileListBox : public QListWidget {
    Q_OBJECT
  public:
    explicit FileListBox(QWidget* parent = nullptr);

    QString path() const { return path_; }
    // Points the list at a folder and reads it.
    void setPath(const QString& folder);
    // Reads the folder again; the selected entry stays selected while it exists.
    void refresh();

    QStringList entries() const;
    QString entry(int index) const;
    // The position of the selected entry, -1 when none is selected.
    int selectedIndex() const { return currentRow(); }
    void setSelectedIndex(int index) { setCurrentRow(index); }
    // The position of an entry, -1 when the list does not hold it.
    int indexOf(const QString& entry) const;
    // The full path of an entry's file.
    QString filePath(const QString& entry) const;

  signals:
    void entrySelected(int index);
    void entryDoubleClicked(int index);
    void rightButtonPressed(const QPoint& globalPosition);

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

  private:
    QString path_;
};

}  // namespace addressbook::window
