/*
 * Sorts the records of the current group by one field and shows them in a second list laid over
 * the record list. SortRecords builds one string per record from a key of fixed length, a
 * separator and the file name, sorts the strings and cuts the file names out again for the list.
 * The field box and the two options decide how SortKey pads the key. Choosing a row leads to
 * OpenSortedEntry, which opens the file and emits entryOpened, so code that fills or clears the
 * list has to block its signals. ResetSort returns to the plain record list.
 */
#include "addressbook/finding/RecordSorter.h"

#include <QAction>
#include <QComboBox>
#include <QEvent>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>

#include <algorithm>
#include <numeric>
#include <vector>

#include "addressbook/window/BusyPointer.h"
#include "addressbook/window/FileListBox.h"
#include "addressbook/window/FormDesign.h"
#include "addressbook/window/GroupBox.h"
#include "addressbook/window/RecordFileChanges.h"
#include "addressbook/window/RecordLists.h"
#include "addressbook/window/RecordOnScreen.h"
#include "addressbook/window/RecordOpening.h"
#include "addressbook/window/SmallPanels.h"
#include "addressbook/window/WindowSurfaces.h"
#include "platform/widgets/Twips.h"
#include "store/FieldNames.h"
#include "store/Record.h"
#include "store/RecordFile.h"

namespace addressbook::finding {
namespace {

using platform::widgets::TwipsRect;
using store::Record;

constexpr int kSortPanel = window::design::panel::kSort;
// Every key has exactly this many characters, which lets the list phase find the file name by
// position, whatever characters the field holds.
constexpr int kKeyLength = 10;
// Must stay one character long, because the list phase skips kKeyLength + 1 characters.
const QString kKeySeparator = QStringLiteral("●");

// The record field each position of the field box sorts by; from kFirstDataPosition on the
// data fields, which may sort as numbers.
constexpr int kSortFields[] = {Record::IndexMark, Record::PostalCode,  Record::Address1,
                               Record::Phone1,    Record::MailAddress, Record::Data1,
                               Record::Data1 + 1, Record::Data1 + 2,   Record::Data1 + 3,
                               Record::Data1 + 4, Record::Data1 + 5,   Record::Data1 + 6,
                               Record::Data1 + 7, Record::Data1 + 8,   Record::Data1 + 9};
// The index of Record::Data1 in the table above, after the five fields at 0 to 4. It has to move
// along when a field is inserted before the data fields.
constexpr int kFirstDataPosition = 5;
constexpr int kSortFieldCount = int(std::size(kSortFields));

const QColor kSortedCountColour(0x00, 0x00, 0xFF);
const QColor kPlainCountColour(0x00, 0x80, 0x80);
const QColor kTrackColour(0xE0, 0xE0, 0xE0);
const QColor kFillColour(0x00, 0x00, 0xFF);

// The two thirds of the bar that the key phase fills; the list phase fills the rest.
constexpr int kKeyPhase = 0, kListPhase = 1;

void SetColour(QWidget& widget, QPalette::ColorRole role, const QColor& colour) {
    QPalette palette = widget.palette();
    palette.setColor(role, colour);
    widget.setPalette(palette);
}

}  // namespace

RecordSorter::RecordSorter(window::SmallPanels& panels, window::RecordLists& lists,
                           window::RecordOnScreen& recordOnScreen, window::WindowSurfaces& surfaces,
                           window::GroupBox& groups, window::RecordFileChanges& changes,
                           window::RecordOpening& opening)
    : panels_(panels),
      lists_(lists),
      recordOnScreen_(recordOnScreen),
      surfaces_(surfaces),
      groups_(groups),
      changes_(changes),
      opening_(opening) {
    // The panel is built before the connections, which need its buttons.
    buildPanel();
    connect(&panels_.sortFieldBox(), &QComboBox::currentIndexChanged, this,
            &RecordSorter::updateOptions);
    connect(CommandNarabi[0], &QPushButton::clicked, this, &RecordSorter::SortRecords);
    connect(CommandNarabi[1], &QPushButton::clicked, this, &RecordSorter::ResetSort);
    connect(&lists_.sortedListBox(), &QListWidget::currentRowChanged, this,
            &RecordSorter::OpenSortedEntry);
    lists_.sortedListBox().installEventFilter(this);
    // No signal arrives for the position the field box already has, so the options are matched to
    // it here.
    updateOptions();
}

void RecordSorter::buildPanel() {
    QWidget* panel = panels_.PictureGSubMenu(kSortPanel);
    const QStringList kinds = {QStringLiteral("数値"), QStringLiteral("文字列")};
    // The index is the sort kind used throughout the class: 0 for numbers, 1 for text. The second
    // option starts at 240 + 1440 = 1680 twips, 120 after the end of the first.
    for (int kind = 0; kind < 2; ++kind) {
        auto* option = new QRadioButton(kinds[kind], panel);
        option->setObjectName(QStringLiteral("OptionNarabi(%1)").arg(kind));
        option->setGeometry(TwipsRect(240 + 1440 * kind, 1440, 1320, 300));
        OptionNarabi[kind] = option;
    }
    OptionNarabi[0]->setChecked(true);
    const QStringList commands = {QStringLiteral("実行"), QStringLiteral("並べ替え解除")};
    for (int command = 0; command < 2; ++command) {
        auto* button = new QPushButton(commands[command], panel);
        button->setObjectName(QStringLiteral("CommandNarabi(%1)").arg(command));
        button->setGeometry(TwipsRect(240 + 1440 * command, 1920, 1320, 420));
        CommandNarabi[command] = button;
    }
    Label4 = new QLabel(QStringLiteral("※件数が多いと動作が遅くなることがあります"), panel);
    Label4->setObjectName(QStringLiteral("Label4(0)"));
    Label4->setGeometry(TwipsRect(120, 2580, 3000, 540));
    Label4->setWordWrap(true);
    SetColour(*Label4, QPalette::WindowText, Qt::red);

    // The bar lies over the note and shows only while a sort runs.
    auto* track = new QLabel(panel);
    track->setObjectName(QStringLiteral("ShapeNBar(0)"));
    track->setGeometry(TwipsRect(120, 2700, 3000, 240));
    track->setStyleSheet(QStringLiteral("background-color: #E0E0E0; border: 2px solid white;"));
    // Created after the track and therefore stacked above it. It starts with width 0, and
    // setProgress changes nothing but that width.
    auto* fill = new QLabel(panel);
    fill->setObjectName(QStringLiteral("ShapeNBar(1)"));
    fill->setGeometry(track->x(), track->y(), 0, track->height());
    // Without this a label does not paint the Window colour of its palette, and the fill would
    // stay invisible.
    fill->setAutoFillBackground(true);
    SetColour(*fill, QPalette::Window, kFillColour);
    ShapeNBar = {track, fill};
    for (QWidget* shape : ShapeNBar) shape->hide();

    QWidget* strip = panels_.PictureGSubMenu(window::design::panel::kCountStrip);
    LabelNarabi = new QLabel(strip);
    LabelNarabi->setObjectName(QStringLiteral("LabelNarabi"));
    // The strip's second line, below the counts line.
    const QLabel& counts = lists_.countLabel();
    // Taken over once, while the panel is built; a later move of the counts label is not followed.
    LabelNarabi->setGeometry(counts.geometry().translated(0, counts.height()));
    LabelNarabi->hide();
}

void RecordSorter::updateOptions() {
    // A box without a selection gives -1, which disables both options as well.
    const bool dataField = panels_.sortFieldBox().currentIndex() >= kFirstDataPosition;
    for (QRadioButton* option : OptionNarabi) option->setEnabled(dataField);
}

void RecordSorter::OpenSortPanel() {
    panels_.hideSmallPanels();
    updateOptions();
    QWidget* panel = panels_.PictureGSubMenu(kSortPanel);
    panel->show();
    panel->raise();
    panels_.sortFieldBox().setFocus();
}

int RecordSorter::sortKind() const { return OptionNarabi[0]->isChecked() ? 0 : 1; }

void RecordSorter::selectSortKind(int kind) {
    // Radio buttons under one parent exclude each other, so checking one clears the other. Any
    // other kind leaves the choice as it is.
    if (kind == 0 || kind == 1) OptionNarabi[kind]->setChecked(true);
}

// The position is tested too, because a disabled option keeps its check: with position 2 the
// numeric option may still be checked, yet the sort is by text.
bool RecordSorter::numericSort() const {
    return panels_.sortFieldBox().currentIndex() >= kFirstDataPosition && sortKind() == 0;
}

// Padding on the left lines numbers up by their last digit: "5" becomes nine spaces and "5", "12"
// eight spaces and "12", so that 5 can sort before 12. Text is padded on the right and compared
// from its first character. Values that agree in their first 10 characters get equal keys.
QString RecordSorter::SortKey(QStringView value, bool numeric) {
    const QString key = value.left(kKeyLength).toString();
    return numeric ? key.rightJustified(kKeyLength, u' ') : key.leftJustified(kKeyLength, u' ');
}

QString RecordSorter::labelText() const {
    QStringList dataNames;
    for (int label = window::design::label::kFirstData; label <= window::design::label::kLastData;
         ++label)
        dataNames.append(recordOnScreen_.Label1(label)->text());
    const int position = panels_.sortFieldBox().currentIndex();
    // value() returns an empty string for a position outside the list, so a missing selection
    // leaves just the prefix.
    QString text =
        QStringLiteral("並べ替え：") + store::SortFieldEntries(dataNames).value(position);
    if (position >= kFirstDataPosition) text += u'(' + OptionNarabi[sortKind()]->text() + u')';
    return text;
}

// `total` must not be 0. With a track of 300 pixels the key phase covers 200: record 50 of 100
// gives 100 pixels there, and 200 + 50 = 250 in the list phase. The products are formed in 64 bits
// so that large groups cannot overflow, and the fill is resized only when its width really
// changes.
void RecordSorter::setProgress(int done, int total, int phase) {
    const int width = ShapeNBar[0]->width();
    const int keyWidth = width * 2 / 3;
    const int filled = phase == kKeyPhase
                           ? int(qint64(done) * keyWidth / total)
                           : keyWidth + int(qint64(done) * (width - keyWidth) / total);
    if (ShapeNBar[1]->width() != filled) ShapeNBar[1]->resize(filled, ShapeNBar[1]->height());
}

void RecordSorter::SortRecords() {
    const window::BusyPointer busy(surfaces_.windowSurface());
    LabelNarabi->setText(labelText());
    LabelNarabi->show();
    setProgress(0, 1, kKeyPhase);
    for (QWidget* shape : ShapeNBar) shape->show();

    QListWidget& sorted = lists_.sortedListBox();
    {
        // Clearing can change the current row, which would run OpenSortedEntry in the middle of
        // the sort.
        const QSignalBlocker quiet(sorted);
        sorted.clear();
    }
    SetColour(lists_.countLabel(), QPalette::WindowText, kSortedCountColour);
    sorted.setGeometry(lists_.recordListBox().geometry());
    sorted.show();
    sorted.raise();

    const QStringList entries = lists_.recordListBox().entries();
    const int total = int(entries.size());
    // Returns before any division by `total`; the editor keeps its record in this case.
    if (total == 0) {
        for (QWidget* shape : ShapeNBar) shape->hide();
        // The panel stays open, over the empty sorted list just raised.
        panels_.PictureGSubMenu(kSortPanel)->raise();
        return;
    }

    // Key phase: each record's sort field, read from its file; a file that cannot be read
    // gives the key of an empty field.
    const int position = panels_.sortFieldBox().currentIndex();
    // A position outside the table falls back to its first field.
    const int field =
        position >= 0 && position < kSortFieldCount ? kSortFields[position] : kSortFields[0];
    const bool numeric = numericSort();
    QStringList sortEntries;
    sortEntries.reserve(total);
    const platform::system::FolderReader folder(lists_.recordListBox().path());
    for (int i = 0; i < total; ++i) {
        const QString& text = reader_.read(folder, entries[i]);
        const Record record = store::ParseRecordText(text);
        sortEntries.append(SortKey(record.fields[field], numeric) + kKeySeparator + entries[i]);
        setProgress(i, total, kKeyPhase);
    }
    // Each string carries its own file name, so sorting the strings keeps key and file together
    // without an index table.
    collator_.sort(sortEntries);

    // List phase: the file names after the key and its separator.
    {
        // Blocked again, since adding rows and resetting the current one must not open a record.
        const QSignalBlocker quiet(sorted);
        for (int j = 0; j < total; ++j) {
            // Skips 10 + 1 characters: nine spaces, "5", "●" and "□  A" leave "□  A".
            sorted.addItem(sortEntries[j].mid(kKeyLength + 1));
            setProgress(j, total, kListPhase);
        }
        // With no current row, the user's first choice is a change in any case and sends the
        // signal that opens the record.
        sorted.setCurrentRow(-1);
    }

    // The editor is empty and belongs to no file, so that nothing typed into it overwrites a
    // record of the group.
    changes_.putAwayRecordOnScreen();
    for (QWidget* shape : ShapeNBar) shape->hide();
    // The current row is still -1, so eventFilter holds this focus event back and nothing opens.
    // The focus moves before the panel is hidden, because hiding a focused widget makes Qt pass
    // the focus on by itself.
    sorted.setFocus();
    panels_.PictureGSubMenu(kSortPanel)->hide();
}

void RecordSorter::ResetSort() {
    // The hidden list keeps its rows until the next sort clears them.
    lists_.sortedListBox().hide();
    SetColour(lists_.countLabel(), QPalette::WindowText, kPlainCountColour);
    LabelNarabi->hide();
    changes_.refreshRecordList();
    panels_.PictureGSubMenu(kSortPanel)->hide();
}

void RecordSorter::OpenSortedEntry(int index) {
    const QListWidgetItem* item = lists_.sortedListBox().item(index);
    // Row -1, sent when no row is current, has no item.
    if (!item) return;
    const QString entry = item->text();
    const QString path = lists_.recordListBox().filePath(entry);
    // The rows are a snapshot from the time of the sort; a file renamed or deleted since then is
    // passed over silently.
    if (!QFileInfo(path).isFile()) return;
    opening_.openRecordFile(path);
    // While the busy pointer shows, the record is opened but not announced.
    if (window::BusyPointer::Shown(surfaces_.windowSurface())) return;
    emit entryOpened(entry, groups_.currentGroup());
}

bool RecordSorter::eventFilter(QObject* watched, QEvent* event) {
    // An item view makes its first entry current when it gets the focus with none selected;
    // that would open a record nobody chose, so the view does not see that focus event.
    if (watched == &lists_.sortedListBox() && event->type() == QEvent::FocusIn &&
        lists_.sortedListBox().currentRow() < 0) {
        // The list has the focus all the same and only its reaction is withheld, so the repaint is
        // requested here.
        lists_.sortedListBox().viewport()->update();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace addressbook::finding
