#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace addressbook::printing {

// What the settings page and the settings file need from the main form: the state of the
// other parts of the window that the settings file keeps (data field names, honorific titles,
// the sort), the measuring label that carries the printing font, and the window caption.
// Every setter behaves like the user's action on the control: it raises the same reactions.
class SettingsHost {
  public:
    virtual ~SettingsHost() = default;

    // Caption of the main window, the title of the page's messages.
    virtual QString windowCaption() const = 0;

    // Names of data 1 to data 10: the captions of the data labels Label1(13) to Label1(22).
    virtual QStringList dataFieldNames() const = 0;
    // index 0 to 9 for data 1 to data 10.
    virtual void setDataFieldName(int index, const QString& name) = 0;

    // The titles of the list of ComboKEISYOU(0), in list order.
    virtual QStringList honorificTitles() const = 0;
    // Replaces the lists of both title boxes by `titles` and shows the first title in both
    // (see ReplaceHonorificTitles).
    virtual void setHonorificTitles(const QStringList& titles) = 0;

    // The selected sort-kind option: 0 "数値" (OptionNarabi(0)), 1 "文字列" (OptionNarabi(1)).
    virtual int sortKind() const = 0;
    virtual void selectSortKind(int index) = 0;
    // The position of the sort key in ComboNarabi while the sorted list ListNarabi is shown;
    // nothing while it is hidden.
    virtual std::optional<int> shownSortKey() const = 0;
    // Selects an entry of ComboNarabi; an index outside the list changes nothing.
    virtual void selectSortKey(int index) = 0;
    // Selects an entry of the record list FileG, which loads that record; an index outside the
    // list changes nothing.
    virtual void selectRecordListEntry(int index) = 0;
    // Sorts the current group into the sorted list, as the sort panel's "実行" button does.
    virtual void SortRecords() = 0;
    // Runs `restore`, the restoring of the sort at start-up, once the record list holds the
    // entries of its group (its folder may still be read in the background). Until then the
    // sort counts as shown for shownSortKey, so that the settings file keeps it.
    virtual void whenRecordListRead(std::function<void()> restore) = 0;

    // True when the program was started with any command-line argument.
    virtual bool startedWithArgument() const = 0;

    // Keeps the printing font on the hidden label LabelName2.
    virtual void setPrintingFontName(const QString& family) = 0;
    // The font family of LabelName2.
    virtual QString printingFontName() const = 0;
};

}  // namespace addressbook::printing
