#pragma once

#include <QListView>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

#include "store/RecordFileList.h"

namespace addressbook::window {

class BackgroundListing;
class RecordFileModel;

// A live view of the record files of one folder, in name order (hidden and system files are
// not records). Reading the folder raises nothing: a new folder starts without a selection, and
// reading the same folder again keeps the selected entry while its file is still there.
// Selecting an entry, by the user or by code, raises `entrySelected` at once (and nothing when
// that entry is already selected). The entries are shown through a model, so that a group of
// tens of thousands of records costs one list of names, not one item object per entry.
//
// The folder can also be read in the background (at start-up, so that the window shows at
// once): the list then stays empty on screen until the entries arrive, and everything that
// asks for the entries meanwhile waits for them, so that nobody sees or acts on a part of the
// folder. Pointing the list elsewhere or reading it again drops a reading still under way.
class FileListBox : public QListView {
    Q_OBJECT
  public:
    explicit FileListBox(QWidget* parent = nullptr);
    ~FileListBox() override;

    QString path() const { return path_; }
    // Points the list at a folder and reads it.
    void setPath(const QString& folder);
    // Points the list at a folder and reads it on another thread; `listed` follows when its
    // entries are in the list. A reading of that folder begun before the list existed
    // (`started`) is taken over instead of reading the folder once more.
    void setPathInBackground(const QString& folder,
                             std::unique_ptr<BackgroundListing> started = nullptr);
    // Reads the folder again; the selected entry stays selected while it exists.
    void refresh();

    // True from setPathInBackground until `listed`, or until the reading is dropped.
    bool listing() const { return awaiting_; }
    // Puts the entries of a reading under way into the list, waiting for them. The accessors
    // below do this themselves; code that reads the list's model directly calls it first.
    void waitForListing() const;
    // Runs `work` once the list holds its folder's entries: at once when no reading is under
    // way, else after `listed` (or, when the reading is dropped, from the event loop after the
    // list was read anew).
    void whenListed(std::function<void()> work);

    // The entries in list order, as strings (made once for each reading of the folder; a shared
    // copy of them after that).
    QStringList entries() const;
    // The entries in list order as they were read, without a string per entry.
    const store::RecordFileList& files() const;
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
    // The entries of a folder read in the background are in the list.
    void listed();

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

  private:
    void arrive(quint64 reading);
    void dropListing();
    void runWhenListed();

    RecordFileModel* model_;
    QString path_;
    // The reading under way, until its entries are taken into the list.
    mutable std::unique_ptr<BackgroundListing> listing_;
    // Counts the readings started in the background, so that a dropped one's arrival is
    // recognised.
    quint64 reading_ = 0;
    bool awaiting_ = false;
    std::vector<std::function<void()>> whenListed_;
};

}  // namespace addressbook::window
