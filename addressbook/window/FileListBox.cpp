#include "addressbook/window/FileListBox.h"

#include <QAbstractListModel>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QSignalBlocker>

#include "addressbook/window/BackgroundListing.h"
#include "platform/system/SystemShell.h"
#include "store/DataFolders.h"

namespace addressbook::window {

// The file names of one folder listing, shown as they are. A name becomes a string of its own
// only when it is shown or asked for: a group of tens of thousands of records is taken into the
// list without a string per record.
class RecordFileModel : public QAbstractListModel {
  public:
    using QAbstractListModel::QAbstractListModel;

    const store::RecordFileList& names() const { return names_; }
    // The names as strings, made at the first call after the names changed.
    const QStringList& nameStrings() const {
        if (!stringsMade_) {
            strings_ = names_.toStringList();
            stringsMade_ = true;
        }
        return strings_;
    }
    void setNames(store::RecordFileList names) {
        beginResetModel();
        names_ = std::move(names);
        strings_.clear();
        stringsMade_ = false;
        endResetModel();
    }

    int rowCount(const QModelIndex& parent) const override {
        return parent.isValid() ? 0 : int(names_.size());
    }
    QVariant data(const QModelIndex& index, int role) const override {
        if (!index.isValid() || index.row() >= names_.size()) return {};
        if (role == Qt::DisplayRole || role == Qt::EditRole) return names_.value(index.row());
        return {};
    }

  private:
    store::RecordFileList names_;
    mutable QStringList strings_;
    mutable bool stringsMade_ = false;
};

FileListBox::FileListBox(QWidget* parent) : QListView(parent), model_(new RecordFileModel(this)) {
    setModel(model_);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setUniformItemSizes(true);
    // A reading under way is of no use once the program ends: its thread stops while the
    // windows close.
    if (const QCoreApplication* application = QCoreApplication::instance())
        connect(application, &QCoreApplication::aboutToQuit, this, [this] {
            if (listing_) listing_->stop();
        });
    connect(selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current) {
                if (current.isValid()) emit entrySelected(current.row());
            });
}

FileListBox::~FileListBox() = default;

void FileListBox::setPath(const QString& folder) {
    dropListing();
    path_ = folder;
    const QSignalBlocker quiet(this);
    model_->setNames({});
    refresh();
}

void FileListBox::setPathInBackground(const QString& folder,
                                      std::unique_ptr<BackgroundListing> started) {
    dropListing();
    path_ = folder;
    {
        const QSignalBlocker quiet(this);
        model_->setNames({});
    }
    const quint64 reading = ++reading_;
    awaiting_ = true;
    listing_ = started && started->folder() == folder ? std::move(started)
                                                      : std::make_unique<BackgroundListing>(folder);
    // On the reading's thread, or here when it has ended already: the list takes the entries
    // on its own thread, from the event loop.
    listing_->whenRead([this, reading] {
        QMetaObject::invokeMethod(
            this, [this, reading] { arrive(reading); }, Qt::QueuedConnection);
    });
}

void FileListBox::refresh() {
    dropListing();
    const QSignalBlocker quiet(this);
    const QString selected = entry(selectedIndex());
    model_->setNames(store::ListRecordFiles(path_));
    setSelectedIndex(selected.isEmpty() ? -1 : indexOf(selected));
}

void FileListBox::waitForListing() const {
    if (!listing_) return;
    const std::unique_ptr<BackgroundListing> reading = std::move(listing_);
    // The list was empty and without a selection: putting the entries in selects nothing.
    // `listed` follows from the event loop, when the reading's arrival is handled.
    model_->setNames(reading->take());
}

void FileListBox::arrive(quint64 reading) {
    if (!awaiting_ || reading != reading_) return;
    waitForListing();
    awaiting_ = false;
    emit listed();
    runWhenListed();
}

// Stops a reading under way; the list is about to be read anew, after which the work waiting
// for the list runs.
void FileListBox::dropListing() {
    if (!awaiting_) return;
    listing_.reset();
    awaiting_ = false;
    ++reading_;
    if (!whenListed_.empty())
        QMetaObject::invokeMethod(
            this, [this] { runWhenListed(); }, Qt::QueuedConnection);
}

void FileListBox::whenListed(std::function<void()> work) {
    if (!awaiting_) {
        work();
        return;
    }
    whenListed_.push_back(std::move(work));
}

void FileListBox::runWhenListed() {
    if (awaiting_) return;
    std::vector<std::function<void()>> waiting = std::move(whenListed_);
    whenListed_.clear();
    for (const std::function<void()>& work : waiting) work();
}

QStringList FileListBox::entries() const {
    waitForListing();
    return model_->nameStrings();
}

const store::RecordFileList& FileListBox::files() const {
    waitForListing();
    return model_->names();
}

int FileListBox::count() const {
    waitForListing();
    return int(model_->names().size());
}

QString FileListBox::entry(int index) const {
    waitForListing();
    return model_->names().value(index);
}

int FileListBox::indexOf(const QString& entryName) const {
    waitForListing();
    return int(model_->names().indexOf(entryName));
}

void FileListBox::setSelectedIndex(int index) {
    waitForListing();
    selectionModel()->setCurrentIndex(model_->index(index), QItemSelectionModel::ClearAndSelect);
}

QString FileListBox::filePath(const QString& entryName) const {
    return platform::system::JoinPath(path_, entryName);
}

void FileListBox::mousePressEvent(QMouseEvent* event) {
    // The right button opens a menu and leaves the selection alone.
    if (event->button() == Qt::RightButton) {
        emit rightButtonPressed(event->globalPosition().toPoint());
        return;
    }
    QListView::mousePressEvent(event);
}

void FileListBox::mouseDoubleClickEvent(QMouseEvent* event) {
    QListView::mouseDoubleClickEvent(event);
    if (event->button() == Qt::LeftButton && selectedIndex() >= 0)
        emit entryDoubleClicked(selectedIndex());
}

void FileListBox::focusInEvent(QFocusEvent* event) {
    // An item view makes its first entry current when it gets the focus with none selected;
    // here that would open a record nobody chose, so the list stays without a selection.
    const int before = selectedIndex();
    const QSignalBlocker quiet(this);
    QListView::focusInEvent(event);
    if (before < 0 && selectedIndex() >= 0) setSelectedIndex(-1);
}

}  // namespace addressbook::window
