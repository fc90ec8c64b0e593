#pragma once

#include <QListView>
#include <QStringList>

namespace addressbook::window {

class RecordFileModel;

// A live view of the record files of one folder, in name order (hidden and system files are
// not records). Reading the folder raises nothing: a new folder starts without a selection, and
// reading the same folder again keeps the selected entry while its file is still there.
// Selecting an entry, by the user or by code, raises `entrySelected` at once (and nothing when
// that entry is already selected). The entries are shown through a model, so that a group of
// tens of thousands of records costs one list of names, not one item object per entry.
class FileListBox : public QListView {
    Q_OBJECT
  public:
    explicit FileListBox(QWidget* parent = nullptr);

    QString path() const { return path_; }
    // Points the list at a folder and reads it.
    void setPath(const QString& folder);
    // Reads the folder again; the selected entry stays selected while it exists.
    void refresh();

    // The entries in list order (a shared copy: taking it costs no copy of the names).
    QStringList entries() const;
    int count() const;
    QString entry(int index) const;
    // The position of the selected entry, -1 when none is selected.
    int selectedIndex() const { return currentIndex().row(); }
    // Selects entry `index`; an index outside the list leaves no entry selected.
    void setSelectedIndex(int index);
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
    RecordFileModel* model_;
    QString path_;
};

}  // namespace addressbook::window
