#pragma once

#include <QComboBox>
#include <QString>
#include <QStringList>

#include <optional>

#include "addressbook/printing/SettingsHost.h"

namespace testsupport {

// The main form's side of the settings, as plain state: the data field names, two real title
// boxes, the sort state, and a log of the calls that restore a sort and set the printing font.
class FakeSettingsHost : public addressbook::printing::SettingsHost {
  public:
    FakeSettingsHost();

    QStringList names;
    QComboBox titleBoxes[2];
    int kind = 0;
    std::optional<int> shownKey;
    int sortKeyCount = 15;
    bool withArgument = false;
    QString printingFont = QStringLiteral("ＭＳ ゴシック");
    // "key 7", "entry 1", "entry 0", "sort", "font IPAGothic": what the settings asked for.
    QStringList calls;

    QString windowCaption() const override { return QStringLiteral("ルピナ[Kumohaneアプリ]"); }
    QStringList dataFieldNames() const override { return names; }
    void setDataFieldName(int index, const QString& name) override { names[index] = name; }
    QStringList honorificTitles() const override;
    void setHonorificTitles(const QStringList& titles) override;
    int sortKind() const override { return kind; }
    void selectSortKind(int index) override { kind = index; }
    std::optional<int> shownSortKey() const override { return shownKey; }
    void selectSortKey(int index) override;
    void selectRecordListEntry(int index) override;
    void SortRecords() override { calls << QStringLiteral("sort"); }
    void whenRecordListRead(std::function<void()> restore) override { restore(); }
    bool startedWithArgument() const override { return withArgument; }
    void setPrintingFontName(const QString& family) override;
    QString printingFontName() const override { return printingFont; }
};

}  // namespace testsupport
