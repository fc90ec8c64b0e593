/*
 * Checks renaming a data field by double-clicking its label on the running form. The scripted
 * answer goes in first, because the double click asks for the name at once; the tests then compare
 * the label, the three field boxes and the stored names. The refused cases are recognised by the
 * absence of an input request.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>

#include "addressbook/printing/SettingsPage.h"
#include "addressbook/window/DataFieldNames.h"
#include "tests/addressbook/support/AddressBookFixture.h"
#include "tests/support/UserInput.h"

using addressbook::StartUpResult;
using addressbook::window::DataFieldNames;
using addressbook::window::kMainCaption;
using testsupport::AddressBookFixture;

namespace {

class DataFieldNamesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_EQ(book.start(), StartUpResult::Running);
        // Taken only after start(), which builds the window that owns the object.
        names = &book.book().dataFieldNames();
    }

    void doubleClickLabel(int index) {
        QLabel* label = book.form().Label1(index);
        testsupport::MouseDoubleClick(label);
    }

    // The entries of the three field boxes at the positions that name data 3, and their
    // selections.
    QStringList data3Entries() {
        // The same field sits at a different position in each box, because different entries come
        // before the data names: 3, 7 and 14 for data 3.
        return {printItems().itemText(3), book.form().ComboNarabi->itemText(7),
                book.form().ComboSearchCheck->itemText(14)};
    }
    QList<int> selections() {
        return {printItems().currentIndex(), book.form().ComboNarabi->currentIndex(),
                book.form().ComboSearchCheck->currentIndex()};
    }
    QComboBox& printItems() { return *book.program().settingsPage().ComboD; }

    AddressBookFixture book;
    DataFieldNames* names = nullptr;
};

TEST_F(DataFieldNamesTest, ANewNameReachesTheLabelAndEveryFieldListWhoseSelectionsStay) {
    EXPECT_EQ(printItems().count(), 13);
    EXPECT_EQ(book.form().ComboNarabi->count(), 15);
    EXPECT_EQ(book.form().ComboSearchCheck->count(), 22);
    // None of these selections is the renamed entry or the first one, so a box that was refilled
    // and fell back to another entry would show up in selections().
    printItems().setCurrentIndex(12);
    book.form().ComboNarabi->setCurrentIndex(5);
    book.form().ComboSearchCheck->setCurrentIndex(20);

    book.dialogs.type(QStringLiteral(">趣味 の欄"));
    doubleClickLabel(15);

    ASSERT_EQ(book.dialogs.inputRequests().size(), 1);
    const auto& request = book.dialogs.inputRequests().first();
    EXPECT_EQ(request.prompt, QStringLiteral("項目名称を入力してください"));
    EXPECT_EQ(request.title, kMainCaption);
    EXPECT_EQ(request.initialText, QStringLiteral("データ 3"));
    EXPECT_EQ(book.form().Label1(15)->text(), QStringLiteral(">趣味 の欄"));
    EXPECT_EQ(data3Entries(), QStringList(3, QStringLiteral(">趣味 の欄")));
    EXPECT_EQ(selections(), (QList{12, 5, 20}));
    EXPECT_EQ(names->names().at(2), QStringLiteral(">趣味 の欄"));
}

class KeptName : public DataFieldNamesTest,
                 public ::testing::WithParamInterface<std::optional<QString>> {};

// The parameter goes straight to the script: a string is an entered answer, std::nullopt a
// cancelled dialog. Label 22 is the tenth data name, the last of the 15 sort entries at index 14.
TEST_P(KeptName, AnEmptyAnswerOrCancelKeepsTheOldName) {
    book.dialogs.type(GetParam());
    doubleClickLabel(22);
    EXPECT_EQ(book.dialogs.inputRequests().size(), 1);
    EXPECT_EQ(book.form().Label1(22)->text(), QStringLiteral("データ10"));
    EXPECT_EQ(book.form().ComboNarabi->itemText(14), QStringLiteral("データ10"));
}

INSTANTIATE_TEST_SUITE_P(EmptyOrCancel, KeptName,
                         ::testing::Values(std::optional<QString>(QString()), std::nullopt));

TEST_F(DataFieldNamesTest, TheLabelsOfOtherFieldsCannotBeRenamed) {
    for (int label : {4, 11, 23}) doubleClickLabel(label);
    // Calls the method without a label or mouse event, so the refusal has to come from
    // SetDataFieldName itself.
    names->SetDataFieldName(12);
    EXPECT_TRUE(book.dialogs.inputRequests().isEmpty());
}

}  // namespace
