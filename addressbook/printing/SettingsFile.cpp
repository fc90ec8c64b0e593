/*
 * Moves settings between the settings page, its host and a text file in which a value is known
 * only by its line number. LoadSettings reads the lines through SettingsLinesReader and sets the
 * page's controls and the host's state, whose reactions run as if the user had acted.
 * SettingsLines builds the same layout in the other direction, and SaveSettings writes it and
 * reports trouble. A change to the order in one direction has to be made in the other too.
 */
#include "addressbook/printing/SettingsFile.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>

#include <optional>

#include "addressbook/printing/SettingsPage.h"
#include "platform/text/Numbers.h"
#include "platform/text/TextFile.h"
#include "store/DataFolders.h"
#include "store/FieldNames.h"

namespace addressbook::printing {
namespace {

using platform::text::LeadingInteger;
using platform::text::LeadingNumber;
using platform::text::NumberText;

// The file's lines, numbered from 1 as the file's layout counts them.
class SettingsLinesReader {
  public:
    explicit SettingsLinesReader(QStringList lines) : lines_(std::move(lines)) {}

    // Nothing for a line beyond the end of the file.
    std::optional<QString> line(int number) const {
        // Numbers start at 1 while the list starts at 0, so number 1 reads lines_[0] and number
        // lines_.size() is the last valid one.
        if (number < 1 || number > lines_.size()) return std::nullopt;
        return lines_[number - 1];
    }
    // The line when the file has it and it is not empty.
    std::optional<QString> filledLine(int number) const {
        std::optional<QString> text = line(number);
        if (!text || text->isEmpty()) return std::nullopt;
        return text;
    }

  private:
    QStringList lines_;
};

// A control that receives a number gets it in its shortest form ("20.30" gives "20.3").
QString AsNumber(const QString& line) { return NumberText(LeadingNumber(line)); }

void ReadNumber(const SettingsLinesReader& file, int number, QLineEdit& box) {
    if (std::optional<QString> text = file.line(number)) box.setText(AsNumber(*text));
}

// An index outside the box's present entries changes nothing, so the box has to be filled before
// this is called.
void SelectEntry(QComboBox& box, const std::optional<QString>& line) {
    if (!line) return;
    const int index = LeadingInteger(*line);
    if (index >= 0 && index < box.count()) box.setCurrentIndex(index);
}

// A check value other than 0 and 1 leaves the box as it was.
void ReadCheck(const SettingsLinesReader& file, int number, QCheckBox& box) {
    std::optional<QString> text = file.line(number);
    if (!text) return;
    const int value = LeadingInteger(*text);
    if (value == 0 || value == 1) box.setChecked(value == 1);
}

QString CheckValue(const QCheckBox& box) {
    return box.isChecked() ? QStringLiteral("1") : QStringLiteral("0");
}

// A line break inside a value would move every later line of the file.
QString OneLine(QString text) {
    text.remove(u'\r');
    text.remove(u'\n');
    return text;
}

QString CharacterList(const QList<platform::text::UnmappableCharacter>& characters) {
    QStringList listed;
    for (const platform::text::UnmappableCharacter& unmappable : characters) {
        // Built from the whole code point, so a character outside the basic plane stays one entry
        // instead of two surrogate halves.
        const QString character = QString::fromUcs4(&unmappable.character, 1);
        if (!listed.contains(character)) listed.append(character);
    }
    return listed.join(u' ');
}

}  // namespace

QString SettingsFilePath(const QString& workFolder) {
    return store::WorkFilePath(workFolder, kSettingsFileName);
}

void LoadSettings(SettingsPage& page, SettingsHost& host, const QString& path) {
    // Done before the early returns, so item 0 (none) is selected even when there is no file to
    // read.
    page.ComboD->setCurrentIndex(0);
    if (!QFileInfo(path).isFile()) return;
    std::optional<QStringList> lines = platform::text::ReadCp932Lines(path);
    if (!lines) return;
    const SettingsLinesReader file(std::move(*lines));

    // The size box is editable, so a stored size that is not among its entries, such as 10.5, is
    // shown as well.
    if (std::optional<QString> size = file.line(1)) page.TextLFS->setCurrentText(AsNumber(*size));
    ReadNumber(file, 2, *page.TextLNaga[0]);
    ReadNumber(file, 3, *page.TextLSuu[0]);
    ReadNumber(file, 4, *page.TextLIchi[0]);
    ReadNumber(file, 5, *page.TextLNaga[1]);
    ReadNumber(file, 6, *page.TextLSuu[1]);
    ReadNumber(file, 7, *page.TextLIchi[1]);
    // Lines 8 and 9 are not used.

    SelectEntry(*page.ComboD, file.line(10));
    if (page.ComboD->currentIndex() < 0) page.ComboD->setCurrentIndex(0);

    const std::optional<QString> sortKind = file.line(11);
    const std::optional<QString> sortKey = file.filledLine(12);

    for (int field = 0; field < store::kDataFieldCount; ++field) {
        // A data field always has a name: an empty stored name keeps the current one.
        std::optional<QString> stored = file.line(store::kFirstDataFieldNameLine + field);
        // The first character is the ">" that SettingsLines puts before the name. A line of just
        // ">" has size 1 and counts as an empty name; ">ABC" gives "ABC".
        if (stored && stored->size() > 1) host.setDataFieldName(field, stored->mid(1));
    }
    page.RebuildPrintItemList(host.dataFieldNames());

    // Turning the box from unchecked to checked here also brings up the page's auto-save notice; a
    // value equal to the box's present state raises nothing.
    ReadCheck(file, 23, *page.CheckAutoSave);
    ReadCheck(file, 24, *page.CheckDPOp);

    // Line 25 is not used.
    if (std::optional<QString> top = file.filledLine(26))
        page.TextLIchi[2]->setText(AsNumber(*top));
    if (std::optional<QString> left = file.filledLine(27))
        page.TextLIchi[3]->setText(AsNumber(*left));

    if (std::optional<QString> titles = file.filledLine(28))
        host.setHonorificTitles(titles->split(u'|'));

    // The font is looked up in the list, so FillFontList has to run before this. A font that is
    // not listed leaves the selection alone.
    if (std::optional<QString> font = file.filledLine(29)) {
        const int index = page.ComboFont->findText(*font);
        if (index >= 0) page.ComboFont->setCurrentIndex(index);
    }
    SelectEntry(*page.ComboML, file.filledLine(30));

    if (sortKind) {
        const int kind = LeadingInteger(*sortKind);
        if (kind == 0 || kind == 1) host.selectSortKind(kind);
    }

    // A companion program's start shows its own record, not the sorted group.
    if (sortKey && !host.startedWithArgument()) {
        host.selectSortKey(LeadingInteger(*sortKey));
        // The callback may run after this function has returned. It therefore captures only the
        // host, which has to outlive it, and none of the local variables.
        host.whenRecordListRead([&host] {
            // Going through entry 1 makes the selection of entry 0 a real change even if 0 was
            // selected already, provided the list has a second entry. The sort then starts with
            // entry 0 selected.
            host.selectRecordListEntry(1);
            host.selectRecordListEntry(0);
            host.SortRecords();
        });
    }
}

QStringList SettingsLines(const SettingsPage& page, const SettingsHost& host) {
    QStringList lines;
    lines << page.TextLFS->currentText() << page.TextLNaga[0]->text() << page.TextLSuu[0]->text()
          << page.TextLIchi[0]->text() << page.TextLNaga[1]->text() << page.TextLSuu[1]->text()
          << page.TextLIchi[1]->text() << QString() << QString()
          << QString::number(page.ComboD->currentIndex())
          << (host.sortKind() == 0 ? QStringLiteral("0") : QStringLiteral("1"));
    const std::optional<int> sortKey = host.shownSortKey();
    lines << (sortKey ? QString::number(*sortKey) : QString());
    const QStringList names = host.dataFieldNames();
    // value() gives an empty text for a missing name, so a short list still fills every name line
    // and the lines after it keep their numbers.
    for (int field = 0; field < store::kDataFieldCount; ++field) lines << u'>' + names.value(field);
    lines << CheckValue(*page.CheckAutoSave) << CheckValue(*page.CheckDPOp) << QString()
          << page.TextLIchi[2]->text() << page.TextLIchi[3]->text()
          << host.honorificTitles().join(u'|') << page.ComboFont->currentText()
          << QString::number(page.ComboML->currentIndex());
    while (lines.size() < kSettingsLineCount) lines << QString();
    // Runs over the finished list, so free text such as the names, titles and box contents is
    // covered in one place.
    for (QString& line : lines) line = OneLine(line);
    return lines;
}

void SaveSettings(const SettingsPage& page, const SettingsHost& host, const QString& path,
                  platform::dialogs::Dialogs& dialogs) {
    // The settings file lives in the work folder.
    const platform::text::TextFileWrite write = platform::text::WriteCp932Lines(
        path, SettingsLines(page, host),
        platform::text::WritePolicy::InsideFolder(QFileInfo(path).absolutePath()),
        platform::text::Durability::Synced);
    // At most one message appears: unmappable characters matter only once the file has been
    // written.
    if (!write.written)
        dialogs.warn(QStringLiteral("設定を保存できませんでした。\r\n") + path,
                     host.windowCaption());
    else if (!write.unmappable.isEmpty())
        dialogs.warn(QStringLiteral("次の文字は設定ファイルに保存できないため、「?」に置き換えて"
                                    "保存しました。\r\n") +
                         CharacterList(write.unmappable),
                     host.windowCaption());
}

void ReplaceHonorificTitles(QComboBox& titleBox, const QStringList& titles) {
    titleBox.clear();
    titleBox.addItems(titles);
    // value(0) is an empty text for an empty list, so that case needs no check of its own.
    titleBox.setCurrentText(titles.value(0));
}

}  // namespace addressbook::printing
