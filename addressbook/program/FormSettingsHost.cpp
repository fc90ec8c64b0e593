/*
 * Translates between the plain values of the settings and the form's controls. Getters read a
 * control at the moment of the call, and setters write straight to it, ignoring an index out of
 * range where they check one. Sorting goes to the sorter and the visible list. The one flag kept
 * here marks a sort restore that waits for the record list, so that the sort key is still reported
 * meanwhile.
 */
#include "addressbook/program/FormSettingsHost.h"

#include <QComboBox>
#include <QLabel>

#include "addressbook/finding/RecordSorter.h"
#include "addressbook/printing/SettingsFile.h"
#include "addressbook/window/AppContext.h"
#include "addressbook/window/FileListBox.h"
#include "addressbook/window/Form1.h"
#include "addressbook/window/VisibleList.h"
#include "store/FieldNames.h"

namespace addressbook {
namespace {

constexpr int kFirstDataLabel = window::design::label::kFirstData;

}  // namespace

FormSettingsHost::FormSettingsHost(window::Form1& form, const window::AppContext& context,
                                   window::VisibleList& visibleList, finding::RecordSorter& sorter)
    : form_(form), context_(context), visibleList_(visibleList), sorter_(sorter) {}

QString FormSettingsHost::windowCaption() const { return window::kMainCaption; }

QStringList FormSettingsHost::dataFieldNames() const {
    QStringList names;
    for (int data = 0; data < store::kDataFieldCount; ++data)
        names.append(form_.Label1(kFirstDataLabel + data)->text());
    return names;
}

// Changes the caption only: the sort and search boxes show the new name after
// DataFieldNames::RebuildFieldLists, which the start-up calls once the settings are loaded.
void FormSettingsHost::setDataFieldName(int index, const QString& name) {
    if (index < 0 || index >= store::kDataFieldCount) return;
    form_.Label1(kFirstDataLabel + index)->setText(name);
}

QStringList FormSettingsHost::honorificTitles() const {
    QStringList titles;
    // Box 0 speaks for both, since setHonorificTitles fills the two with the same titles.
    const QComboBox* box = form_.ComboKEISYOU(0);
    for (int index = 0; index < box->count(); ++index) titles.append(box->itemText(index));
    return titles;
}

void FormSettingsHost::setHonorificTitles(const QStringList& titles) {
    for (int box = 0; box < 2; ++box)
        printing::ReplaceHonorificTitles(*form_.ComboKEISYOU(box), titles);
}

void FormSettingsHost::selectRecordListEntry(int index) {
    if (index >= 0 && index < form_.FileG->count()) form_.FileG->setSelectedIndex(index);
}

int FormSettingsHost::sortKind() const { return sorter_.sortKind(); }

void FormSettingsHost::selectSortKind(int index) { sorter_.selectSortKind(index); }

std::optional<int> FormSettingsHost::shownSortKey() const {
    // While a restore waits, the sorted list may not be up yet, but the chosen key still counts;
    // without the flag it would be reported as absent.
    if (!visibleList_.sortedListShown() && !sortRestorePending_) return std::nullopt;
    return form_.ComboNarabi->currentIndex();
}

void FormSettingsHost::selectSortKey(int index) {
    if (index >= 0 && index < form_.ComboNarabi->count()) form_.ComboNarabi->setCurrentIndex(index);
}

void FormSettingsHost::SortRecords() { visibleList_.Sort(); }

void FormSettingsHost::whenRecordListRead(std::function<void()> restore) {
    // Raised before registering, so that a callback run at once would still lower it, and lowered
    // before the restore runs.
    sortRestorePending_ = true;
    form_.FileG->whenListed([this, restore = std::move(restore)] {
        sortRestorePending_ = false;
        restore();
    });
}

bool FormSettingsHost::startedWithArgument() const { return !context_.arguments.isEmpty(); }

void FormSettingsHost::setPrintingFontName(const QString& family) {
    QFont font = form_.LabelName2->font();
    font.setFamily(family);
    form_.LabelName2->setFont(font);
}

QString FormSettingsHost::printingFontName() const { return form_.LabelName2->font().family(); }

}  // namespace addressbook
