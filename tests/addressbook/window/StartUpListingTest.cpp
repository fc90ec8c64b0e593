#include <gtest/gtest.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include <future>
#include <memory>
#include <tuple>

#include "addressbook/finding/RecordSorter.h"
#include "addressbook/window/BackgroundListing.h"
#include "addressbook/window/FileListBox.h"
#include "addressbook/window/Form1.h"
#include "platform/system/SystemShell.h"
#include "platform/text/TextFile.h"
#include "store/GroupNames.h"
#include "store/Record.h"
#include "tests/addressbook/support/AddressBookFixture.h"

using addressbook::StartUpResult;
using addressbook::window::BackgroundListing;
using addressbook::window::FileListBox;
using platform::system::JoinPath;
using store::Record;
using testsupport::AddressBookFixture;
using testsupport::Cp932Lines;
using testsupport::SampleRecord;

namespace {

constexpr int kLargeGroup = 3000;

// The group selected at start is read in the background: the window shows first, the entries
// follow. These tests start the program without waiting for them (launch) and check what the
// window shows and does while they are read and after they have arrived.
class StartUpListing : public ::testing::Test {
  protected:
    // Writes `count` record files into `group`, every third one checked: "■  名前00000", ...
    void writeLargeGroup(int count, int group = 0) {
        QDir().mkpath(book.groupFolder(group));
        for (int i = 0; i < count; ++i) {
            const QString mark = i % 3 == 0 ? QStringLiteral("■") : QStringLiteral("□");
            QFile file(book.recordPath(
                group, mark + QStringLiteral("  名前%1").arg(i, 5, 10, QLatin1Char('0'))));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        }
    }

    // The group names file of a previous run that selected `group`.
    void writeGroupNamesFile(int group) {
        QStringList lines{QString::number(group)};
        lines += store::DefaultGroupNames(60);
        ASSERT_TRUE((platform::text::WriteFileAtomically(
                         book.dataRoot() + QStringLiteral("Add_Data/addex.ini"), Cp932Lines(lines),
                         platform::text::WritePolicy::ChosenByUser()) ==
                     platform::text::WriteOutcome::Written));
    }

    AddressBookFixture book;
};

TEST_F(StartUpListing, ALargeGroupArrivesWhole) {
    writeLargeGroup(kLargeGroup);
    ASSERT_EQ(book.launch(), StartUpResult::Running);
    EXPECT_TRUE(book.form().isVisible());
    ASSERT_TRUE(book.form().FileG->listing());
    // Nothing counts a part of the folder: the count line waits for the entries.
    EXPECT_EQ(book.countLine(), QString());

    book.waitForStartUpWork();
    EXPECT_FALSE(book.form().FileG->listing());
    EXPECT_EQ(book.listEntries(), book.files(0));
    EXPECT_EQ(book.listEntries().size(), kLargeGroup);
    EXPECT_EQ(book.countLine(), QStringLiteral("3000件(■1000件 □2000件)"));
    EXPECT_EQ(book.form().FileG->selectedIndex(), -1);
}

// The group of the last run is read in the background; a stored position that names no group
// shows group 0.
TEST_F(StartUpListing, TheStoredGroupIsShownAndAPositionThatNamesNoGroupShowsGroupZero) {
    writeLargeGroup(kLargeGroup, 2);
    book.writeRecord(0, QStringLiteral("□  零"), SampleRecord(QStringLiteral("零")));
    for (const auto& [stored, shown, count] :
         {std::tuple{2, 2, QStringLiteral("3000件(■1000件 □2000件)")},
          {75, 0, QStringLiteral("1件(■0件 □1件)")}}) {
        writeGroupNamesFile(stored);
        ASSERT_EQ(book.relaunch(), StartUpResult::Running);
        ASSERT_TRUE(book.form().FileG->listing());
        book.waitForStartUpWork();
        EXPECT_EQ(book.form().ComboG->currentIndex(), shown);
        EXPECT_EQ(book.form().FileG->path(), book.groupFolder(shown));
        EXPECT_EQ(book.listEntries(), book.files(shown));
        EXPECT_EQ(book.countLine(), count);
        book.close();
    }
}

TEST_F(StartUpListing, WhatAsksForTheEntriesWhileTheyAreReadGetsThemAll) {
    writeLargeGroup(kLargeGroup);
    book.writeRecord(0, QStringLiteral("□  目的"), SampleRecord(QStringLiteral("目的"), "札幌"));
    ASSERT_EQ(book.launch(), StartUpResult::Running);
    ASSERT_TRUE(book.form().FileG->listing());

    // The keyword search walks the whole group, not the empty list on screen.
    book.form().TextKensaku->setText(QStringLiteral("札幌"));
    QMetaObject::invokeMethod(book.form().TextKensaku, "returnPressed");
    EXPECT_EQ(book.form().FileG->entry(book.form().FileG->selectedIndex()),
              QStringLiteral("□  目的"));
    EXPECT_EQ(book.field(Record::Name1), QStringLiteral("目的"));
    EXPECT_TRUE(book.dialogs.messages().isEmpty());

    // The arrival of the reading, handled afterwards, keeps the selection and writes the count.
    book.waitForStartUpWork();
    EXPECT_EQ(book.form().FileG->entry(book.form().FileG->selectedIndex()),
              QStringLiteral("□  目的"));
    EXPECT_EQ(book.countLine(), QStringLiteral("3001件(■1000件 □2001件)"));
}

TEST_F(StartUpListing, AnotherGroupChosenWhileTheStartGroupIsReadShowsItsOwnRecords) {
    writeLargeGroup(kLargeGroup);
    book.writeRecord(1, QStringLiteral("■  他"), SampleRecord(QStringLiteral("他")));
    book.writeRecord(1, QStringLiteral("□  別"), SampleRecord(QStringLiteral("別")));
    ASSERT_EQ(book.launch(), StartUpResult::Running);
    ASSERT_TRUE(book.form().FileG->listing());

    book.selectGroup(1);
    EXPECT_FALSE(book.form().FileG->listing());
    const QStringList groupOne{QStringLiteral("■  他"), QStringLiteral("□  別")};
    EXPECT_EQ(book.listEntries(), groupOne);
    EXPECT_EQ(book.countLine(), QStringLiteral("2件(■1件 □1件)"));

    // The start group's reading, if it still arrives, is dropped.
    book.waitForStartUpWork();
    QCoreApplication::processEvents();
    EXPECT_EQ(book.form().FileG->path(), book.groupFolder(1));
    EXPECT_EQ(book.listEntries(), groupOne);
    EXPECT_EQ(book.form().FileG->model()->rowCount(), 2);
    EXPECT_EQ(book.countLine(), QStringLiteral("2件(■1件 □1件)"));
}

class StartUpSortRestore : public StartUpListing {
  protected:
    // Sorts group 0 by data 1 as text and ends the program, so that the next start restores
    // the sort.
    void SetUp() override {
        writeLargeGroup(kLargeGroup);
        for (const auto& [name, data] : {std::pair{"C", "1"}, {"A", "2"}, {"B", "3"}}) {
            Record record = SampleRecord(QString::fromUtf8(name));
            record.fields[Record::Data1] = QString::fromUtf8(data);
            book.writeRecord(0, QStringLiteral("■  ") + QString::fromUtf8(name), record);
        }
        ASSERT_EQ(book.start(), StartUpResult::Running);
        addressbook::finding::RecordSorter& sorter = book.program().sorter();
        sorter.OpenSortPanel();
        book.form().ComboNarabi->setCurrentIndex(kData1Position);
        sorter.OptionNarabi[1]->setChecked(true);
        sorter.CommandNarabi[0]->click();
        ASSERT_TRUE(book.form().ListNarabi->isVisible());
        book.close();
    }

    static constexpr int kData1Position = 5;
};

TEST_F(StartUpSortRestore, TheStoredSortRunsOnceTheStartGroupHasArrived) {
    ASSERT_EQ(book.relaunch(), StartUpResult::Running);
    ASSERT_TRUE(book.form().FileG->listing());
    EXPECT_FALSE(book.form().ListNarabi->isVisible());

    book.waitForStartUpWork();
    ASSERT_TRUE(book.form().ListNarabi->isVisible());
    const QStringList order = book.sortedListEntries();
    ASSERT_EQ(order.size(), kLargeGroup + 3);
    // Every generated record has an empty data 1 and comes first, in name order; then C, A, B.
    EXPECT_EQ(order.mid(kLargeGroup), (QStringList{QStringLiteral("■  C"), QStringLiteral("■  A"),
                                                   QStringLiteral("■  B")}));
    EXPECT_EQ(order.first(), QStringLiteral("■  名前00000"));
    EXPECT_EQ(book.program().sorter().LabelNarabi->text(),
              QStringLiteral("並べ替え：データ 1(文字列)"));
    EXPECT_EQ(book.countLine(), QStringLiteral("3003件(■1003件 □2000件)"));
}

TEST_F(StartUpSortRestore, ClosingBeforeTheStartGroupHasArrivedKeepsTheStoredSort) {
    ASSERT_EQ(book.relaunch(), StartUpResult::Running);
    ASSERT_TRUE(book.form().FileG->listing());
    book.close();

    ASSERT_EQ(book.restart(), StartUpResult::Running);
    EXPECT_TRUE(book.form().ListNarabi->isVisible());
    EXPECT_EQ(
        book.sortedListEntries().mid(kLargeGroup),
        (QStringList{QStringLiteral("■  C"), QStringLiteral("■  A"), QStringLiteral("■  B")}));
}

TEST_F(StartUpSortRestore, AnotherGroupChosenBeforeTheStartGroupHasArrivedIsTheOneSorted) {
    for (const auto& [name, data] : {std::pair{"Y", "9"}, {"X", "1"}}) {
        Record record = SampleRecord(QString::fromUtf8(name));
        record.fields[Record::Data1] = QString::fromUtf8(data);
        book.writeRecord(1, QStringLiteral("□  ") + QString::fromUtf8(name), record);
    }
    ASSERT_EQ(book.relaunch(), StartUpResult::Running);
    ASSERT_TRUE(book.form().FileG->listing());
    book.selectGroup(1);
    book.waitForStartUpWork();
    // The restoring of the sort follows from the event loop, on the group now shown.
    QCoreApplication::processEvents();
    ASSERT_TRUE(book.form().ListNarabi->isVisible());
    EXPECT_EQ(book.sortedListEntries(),
              (QStringList{QStringLiteral("□  X"), QStringLiteral("□  Y")}));
    EXPECT_EQ(book.countLine(), QStringLiteral("2件(■0件 □2件)"));
}

TEST_F(StartUpListing, TheIncomingRecordOfACompanionStaysOnScreenWhenTheGroupArrives) {
    writeLargeGroup(kLargeGroup);
    ASSERT_EQ(book.launch(), StartUpResult::Running);
    book.close();
    ASSERT_TRUE((
        platform::text::WriteFileAtomically(
            JoinPath(book.workFolder(), QStringLiteral("add5r.sys")),
            Cp932Lines({QStringLiteral("x"), QStringLiteral("100-0001"), QStringLiteral("東京都")}),
            platform::text::WritePolicy::ChosenByUser()) == platform::text::WriteOutcome::Written));

    ASSERT_EQ(book.relaunch({QStringLiteral("kapp5")}), StartUpResult::Running);
    ASSERT_TRUE(book.form().FileG->listing());
    EXPECT_EQ(book.field(Record::PostalCode), QStringLiteral("100-0001"));
    book.waitForStartUpWork();
    EXPECT_EQ(book.field(Record::PostalCode), QStringLiteral("100-0001"));
    EXPECT_EQ(book.field(Record::Address1), QStringLiteral("東京都"));
    EXPECT_EQ(book.listEntries().size(), kLargeGroup);
}

// The start-up begins reading its group before the window is built; the record list takes that
// reading over when it is pointed at the same folder, whether the reading has ended by then or
// not.
class StartedReading : public ::testing::Test {
  protected:
    QString folder(const QString& name) const {
        temp.makeFolder(name);
        return temp.file(name);
    }
    // A reading of `path` that has ended, as one begun before the window was built does.
    static std::unique_ptr<BackgroundListing> endedReading(const QString& path) {
        auto reading = std::make_unique<BackgroundListing>(path);
        std::promise<void> ended;
        reading->whenRead([&ended] { ended.set_value(); });
        ended.get_future().wait();
        return reading;
    }
    static void waitForListing(const FileListBox& list) {
        while (list.listing()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }

    testsupport::TempFolder temp;
};

TEST_F(StartedReading, AReadingThatEndedBeforeTheListExistedArrivesFromTheEventLoop) {
    const QString group = folder(QStringLiteral("Gro0"));
    temp.write(QStringLiteral("Gro0/□  甲"), "");
    temp.write(QStringLiteral("Gro0/■  乙"), "");
    std::unique_ptr<BackgroundListing> started = endedReading(group);
    // Written after the reading: the list shows what the reading found, not a second reading.
    temp.write(QStringLiteral("Gro0/■  丙"), "");

    FileListBox list;
    int listed = 0;
    QObject::connect(&list, &FileListBox::listed, [&listed] { ++listed; });
    list.setPathInBackground(group, std::move(started));
    EXPECT_TRUE(list.listing());
    EXPECT_EQ(list.model()->rowCount(), 0);
    waitForListing(list);
    EXPECT_EQ(listed, 1);
    EXPECT_EQ(list.entries(), (QStringList{QStringLiteral("■  乙"), QStringLiteral("□  甲")}));
}

TEST_F(StartedReading, AReadingOfAnotherFolderIsNotTakenOver) {
    const QString shown = folder(QStringLiteral("Gro1"));
    temp.write(QStringLiteral("Gro1/□  一"), "");
    const QString other = folder(QStringLiteral("Gro0"));
    temp.write(QStringLiteral("Gro0/□  零"), "");

    FileListBox list;
    list.setPathInBackground(shown, endedReading(other));
    // Asking for the entries waits for the list's own reading.
    EXPECT_EQ(list.path(), shown);
    EXPECT_EQ(list.entries(), QStringList{QStringLiteral("□  一")});
}

}  // namespace
