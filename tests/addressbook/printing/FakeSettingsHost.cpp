/*
 * Stands in for the main form: title boxes and sort state are plain members, while calls that
 * restore a sort or set the font are also appended to one log in the order they arrive, so a test
 * can check their sequence.
 */
#include "tests/addressbook/printing/FakeSettingsHost.h"

#include "addressbook/printing/SettingsFile.h"
#include "store/FieldNames.h"

namespace testsupport {

FakeSettingsHost::FakeSettingsHost() : names(store::DefaultDataFieldNames()) {
    for (QComboBox& box : titleBoxes) {
        box.setEditable(true);
        box.addItems({QStringLiteral("様"), QStringLiteral("御中"), QStringLiteral("殿"),
                      QStringLiteral("宛")});
    }
}

QStringList FakeSettingsHost::honorificTitles() const {
    QStringList titles;
    // Reading the first box is enough, as setHonorificTitles gives both boxes the same list.
    for (int i = 0; i < titleBoxes[0].count(); ++i) titles << titleBoxes[0].itemText(i);
    return titles;
}

void FakeSettingsHost::setHonorificTitles(const QStringList& titles) {
    for (QComboBox& box : titleBoxes) addressbook::printing::ReplaceHonorificTitles(box, titles);
}

void FakeSettingsHost::selectSortKey(int index) {
    // An index outside the range leaves no entry: with sortKeyCount 15, 14 is logged as "key 14"
    // and 15 is dropped.
    if (index >= 0 && index < sortKeyCount) calls << QStringLiteral("key %1").arg(index);
}

void FakeSettingsHost::selectRecordListEntry(int index) {
    calls << QStringLiteral("entry %1").arg(index);
}

void FakeSettingsHost::setPrintingFontName(const QString& family) {
    printingFont = family;
    calls << QStringLiteral("font ") + family;
}

}  // namespace testsupport
