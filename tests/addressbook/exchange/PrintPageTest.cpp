/*
 * Drives the print page with mouse events on its icons and captions and checks the results: files
 * in the work folder, programs started, messages shown and whether the page stays open. The
 * PrintPage fixture starts an address book with one record on screen and opens the page. Dialog
 * answers are queued before the click that needs them, because the dialogs run inside that click.
 * Unless the user cancels, a companion's entry first writes add5.sys and then starts the companion
 * or offers its installation. Entries printed by the program itself are checked through a print
 * surface or recording print jobs.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>

#include "addressbook/exchange/CompanionExchange.h"
#include "addressbook/exchange/CompanionLaunch.h"
#include "addressbook/exchange/PrintMenuTable.h"
#include "addressbook/printing/FormPrt.h"
#include "addressbook/window/HighlightShape.h"
#include "addressbook/window/PictureButton.h"
#include "platform/messaging/LocalSocketChannel.h"
#include "platform/system/DesktopSystemShell.h"
#include "platform/system/SystemShell.h"
#include "platform/text/TextFile.h"
#include "store/Maker.h"
#include "tests/addressbook/companions/Companions.h"
#include "tests/addressbook/support/AddressBookFixture.h"

using addressbook::StartUpResult;
using addressbook::exchange::PrintMenu;
using addressbook::window::PrintSelection;
using platform::dialogs::Answer;
using platform::dialogs::Message;
using platform::dialogs::MessageButtons;
using platform::dialogs::MessageIcon;
using platform::system::JoinPath;
using store::Record;
using testsupport::AddressBookFixture;
using testsupport::Cp932Lines;
using testsupport::SampleRecord;
using testsupport::StartedProgram;

namespace {

const QString kCaption = QStringLiteral("ルピナ[Kumohaneアプリ]");
const QString kQuestion = QStringLiteral(
    "チェックONのデータを連続印刷しますか？\r\n\r\n"
    "[は　い]をクリックするとリストのチェックが■ONのデータをすべて印刷\r\n"
    "[いいえ]をクリックすると前画面で表示されていた1件のみを印刷");

// Presses and releases a mouse button over a control, with the modifier keys held.
void Click(QWidget& target, Qt::MouseButton button, Qt::KeyboardModifiers modifiers = {}) {
    const QPointF inside(target.width() / 2, target.height() / 2);
    const QPointF global = target.mapToGlobal(inside);
    // A press reports its button as held, while a release reports none, because Qt leaves the
    // released button out of the buttons still down.
    QMouseEvent press(QEvent::MouseButtonPress, inside, global, button, button, modifiers);
    // sendEvent delivers straight to the widget and returns after the handlers have run, so
    // callers can check the effects right after Click.
    QApplication::sendEvent(&target, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, inside, global, button, Qt::NoButton,
                        modifiers);
    QApplication::sendEvent(&target, &release);
}

// The address book with one record shown and the print page open.
class PrintPage : public ::testing::Test {
  protected:
    void SetUp() override {
        // The current folder belongs to the whole process, so TearDown puts it back for the tests
        // that follow.
        startFolder_ = QDir::currentPath();
        Record record = SampleRecord(QStringLiteral("山田"), QStringLiteral("東京都"));
        record.fields[Record::PostalCode] = QStringLiteral("100-0001");
        // Written before start(), so that the list can offer the record to select() without being
        // refreshed.
        book.writeRecord(0, QStringLiteral("■  山田"), record);
        ASSERT_EQ(book.start(), StartUpResult::Running);
        book.select(QStringLiteral("■  山田"));
        Click(*book.form().CommandOp(addressbook::window::design::button::kPrint), Qt::LeftButton);
        ASSERT_TRUE(menu().PictureN->isVisible());
    }
    void TearDown() override { QDir::setCurrent(startFolder_); }

    PrintMenu& menu() { return book.program().exchange().printMenu(); }
    QString workFile(const QString& name) const { return JoinPath(book.workFolder(), name); }
    QByteArray workBytes(const QString& name) const {
        QFile file(workFile(name));
        // The marker keeps a file that is missing apart from one that exists but is empty, which
        // the sorted selection can be.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
    }
    QByteArrayList workLines(const QString& name) const {
        QByteArrayList lines = workBytes(name).split('\n');
        // The files end with a line break, so the split leaves an empty last piece: "0\r\n" gives
        // "0\r" and "", and only "0\r" stays. Lines keep their "\r". A missing file gives an empty
        // list, for which value(0) is an empty array.
        lines.removeLast();
        return lines;
    }
    // Creates an empty file under the companion's program name. That is enough to count as
    // installed, since book.shell records starts in its list. A failed ASSERT leaves only this
    // helper, not the calling test.
    void install(const QString& program) {
        QFile file(JoinPath(book.shell.program, platform::system::ProgramFileName(program)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    StartedProgram started(const QString& program, const QStringList& arguments) const {
        return {JoinPath(book.shell.program, platform::system::ProgramFileName(program)), arguments,
                book.shell.program};
    }
    Message installOffer(const QString& product) const {
        return {product + QStringLiteral("Ver27 をインストールする必要があります。\r\n"
                                         "インストールしますか？"),
                kCaption, MessageIcon::None, MessageButtons::YesNo, Answer::Yes};
    }

    AddressBookFixture book;

  private:
    QString startFolder_;
};

TEST_F(PrintPage, ShowsFiveBoxesAndEveryEntryWithItsCaptionAndProduct) {
    const QStringList headings{"●郵便振替用紙　印刷", "●宛名書き　印刷", "●データ（一覧）　印刷",
                               "●納品書　印刷", "●送り状　印刷"};
    // The box number indexes both the labels and the headings, so the order of the list above
    // matters.
    for (int box = 0; box < 5; ++box) EXPECT_EQ(menu().LabelN(box)->text(), headings[box]);
    EXPECT_EQ(book.form().LabelVVer(1)->text(), "　各種印刷");
    const struct {
        int index;
        const char* caption;
        const char* product;
    } rows[] = {
        {0, "通常払込み（青・赤）", "ミルテ"},
        {5, "A4紙の文頭へ宛名　印刷", "ルピナの機能"},
        {11, "電信払込み・電信振替（青・赤）", "ミルテ"},
        {16, "A4紙へ納品書　印刷", "ヌーラ"},
        {17, "各種はがき・封筒への宛名書き", "ピッコ"},
        {18, "宛名ラベル・タックシール", "ルピナの機能"},
        {19, "A4紙へデータ　印刷", "ルピナの機能"},
        {22, "ゆうパック・ゆうパケット【Webゆうプリ】", "ラテオ"},
        {23, "クロネコヤマト【送り状発行システムC2】", "ラテオ"},
        {24, "佐川急便【e飛伝Ⅲ】", "ラテオ"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.index);
        EXPECT_EQ(menu().LabelNApp(row.index)->text(), QString::fromUtf8(row.caption));
        EXPECT_EQ(menu().CommandNApp(row.index)->toolTip(), QString::fromUtf8(row.product));
        EXPECT_EQ(menu().CommandNApp(row.index)->size(), QSize(32, 32));
        // The caption lies to the right of its icon.
        EXPECT_GT(menu().LabelNApp(row.index)->x(), menu().CommandNApp(row.index)->x());
        EXPECT_EQ(menu().LabelNApp(row.index)->y(), menu().CommandNApp(row.index)->y());
    }
    EXPECT_EQ(menu().CommandNApp(28)->toolTip(), "オルビ");
    // The lookup icon sits on the record's own surface, not among the page's entries, which is why
    // it is checked apart from the rows.
    EXPECT_EQ(menu().CommandNApp(28)->parentWidget(), book.form().Picture1);
    EXPECT_LT(menu().CommandNApp(28)->x(), book.form().Text1(Record::PostalCode)->x());
    Click(*book.form().CommandOp(5), Qt::LeftButton);
    EXPECT_FALSE(menu().PictureN->isVisible());
}

TEST_F(PrintPage, IconsAreHighlightedByTheShapeOfTheirSurface) {
    addressbook::window::ToolbarCommands& toolbar = book.book().toolbar();
    const struct {
        int icon;
        int shape;
    } rows[] = {{0, 20}, {24, 20}, {28, 8}};
    // Icons 0 and 24 share shape 20, while icon 28, on another surface, uses shape 8. Each pass
    // must end without a highlight, so that the next one shows its own.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.icon);
        QWidget& icon = *menu().CommandNApp(row.icon);
        QMouseEvent move(QEvent::MouseMove, QPointF(3, 3), icon.mapToGlobal(QPointF(3, 3)),
                         Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(&icon, &move);
        // Stops the test on a mismatch, since the next lines dereference the highlight.
        ASSERT_EQ(toolbar.currentHighlight(), book.form().ShapeCMask(row.shape));
        // The shape is placed in its parent's coordinates, so the icon's top left corner is mapped
        // there first. Qt's mapTo needs that parent to be an ancestor of the icon.
        EXPECT_EQ(toolbar.currentHighlight()->geometry(),
                  QRect(icon.mapTo(toolbar.currentHighlight()->parentWidget(), QPoint(0, 0)),
                        icon.size()));
        EXPECT_TRUE(toolbar.currentHighlight()->isVisible());
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(&icon, &leave);
        EXPECT_EQ(toolbar.currentHighlight(), nullptr);
    }
}

TEST_F(PrintPage, CancelWritesNothingStartsNothingAndKeepsThePageOpen) {
    // With the companion installed, a start would be possible, so its absence comes from the
    // Cancel answer.
    install(QStringLiteral("mirute"));
    book.dialogs.answer(Answer::Cancel);
    Click(*menu().LabelNApp(0), Qt::LeftButton);
    EXPECT_EQ(book.lastMessage(), (Message{kQuestion, kCaption, MessageIcon::Question,
                                           MessageButtons::YesNoCancel, Answer::Yes}));
    EXPECT_FALSE(QFile::exists(workFile("add5.sys")));
    EXPECT_TRUE(book.shell.started.isEmpty());
    EXPECT_TRUE(menu().PictureN->isVisible());
}

TEST_F(PrintPage, TheAnswerAndTheSortedListFixTheSelection) {
    install(QStringLiteral("mirute"));
    // Left over from an earlier run. It must survive unless the sorted list is used, because only
    // selection 2 rewrites the file.
    const QByteArray earlierList = Cp932Lines({"■  前回"});
    // No gives selection 0 whether or not the sorted list is shown. Yes gives 1 for the checked
    // records, or 2 when the sorted list is visible. In the third row both sorted entries carry
    // "□", so the rewritten file is empty, not missing.
    const struct {
        Answer answer;
        bool sortedListShown;
        QByteArray selection;
        QByteArray sortedSelection;
    } rows[] = {
        {Answer::No, false, "0", earlierList},
        {Answer::Yes, false, "1", earlierList},
        {Answer::Yes, true, "2", ""},
        {Answer::No, true, "0", earlierList},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.selection.toStdString() + (row.sortedListShown ? " sorted" : ""));
        // Put back for each row, since the row with selection 2 empties the file.
        ASSERT_TRUE(
            (platform::text::WriteFileAtomically(workFile("RupinaNList.sys"), earlierList,
                                                 platform::text::WritePolicy::ChosenByUser()) ==
             platform::text::WriteOutcome::Written));
        book.form().ListNarabi->clear();
        book.form().ListNarabi->addItems({"□  山田", "□  田中"});
        book.form().ListNarabi->setVisible(row.sortedListShown);
        // The previous row closed the page by starting the companion.
        menu().ShowPage();
        book.shell.started.clear();
        book.dialogs.answer(row.answer);
        Click(*menu().CommandNApp(11), Qt::LeftButton);
        EXPECT_EQ(workLines("add5.sys").value(0), row.selection + "\r");
        EXPECT_EQ(workBytes("RupinaNList.sys"), row.sortedSelection);
        EXPECT_EQ(book.shell.started, QList{started("mirute", {"kapp5d"})});
        EXPECT_FALSE(menu().PictureN->isVisible());
    }
}

TEST_F(PrintPage, TheSortedSelectionHoldsTheCheckedEntriesInListOrder) {
    book.form().ListNarabi->addItems({"■  田中", "□  山田", "■  青木"});
    book.form().ListNarabi->show();
    book.dialogs.answer(Answer::Yes);
    // The second answer declines the installation offer, as this test installs no companion for
    // entry 17.
    book.dialogs.answer(Answer::No);
    Click(*menu().LabelNApp(17), Qt::LeftButton);
    // The file follows the order of the sorted list and leaves out the entry marked "□".
    EXPECT_EQ(workBytes("RupinaNList.sys"), Cp932Lines({"■  田中", "■  青木"}));
    EXPECT_EQ(book.book().printSelection(), PrintSelection::CheckedSortedEntries);
}

TEST_F(PrintPage, ShippingEntriesAskNothingAndHandOverTheShownRecord) {
    install(QStringLiteral("rateo"));
    const struct {
        int index;
        const char* argument;
    } rows[] = {{22, "kapp5-10"}, {23, "kapp5-20"}, {24, "kapp5-30"}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.index);
        book.shell.started.clear();
        // Set to another value first, so that the "0" in the file shows the entry itself went back
        // to the shown record.
        book.book().printSelection() = PrintSelection::CheckedRecords;
        Click(*menu().CommandNApp(row.index), Qt::RightButton);
        EXPECT_TRUE(book.dialogs.messages().isEmpty());
        EXPECT_EQ(workLines("add5.sys").value(0), "0\r");
        EXPECT_EQ(book.shell.started, QList{started("rateo", {row.argument})});
    }
}

TEST_F(PrintPage, TheOutgoingRecordHoldsTheFieldsWithCommasReplacedAndTheMemoOnItsLines) {
    install(QStringLiteral("rateo"));
    book.selectGroup(0);
    book.type(Record::Company, QStringLiteral("a,b"));
    book.type(Record::Data1 + 9, QStringLiteral("データ10"));
    book.form().ComboKEISYOU(0)->setEditText(QString());
    book.form().ComboKEISYOU(1)->setEditText(QString());
    // Builds the whole file: the selection and a second "0", the fields up to the name, the fields
    // from Name2 to just before Memo1, then the memo. Because the memo takes a varying number of
    // lines, "[TextEnd]" follows it. A comma becomes "#$%&", so "a,b" is expected as "a#$%&b".
    const auto expected = [](const QStringList& memo) {
        QStringList lines{"0", "0", "100-0001", "東京都", "", "a#$%&b", "山田"};
        for (int field = Record::Name2; field < Record::Memo1; ++field)
            lines.append(field == Record::Data1 + 9 ? QStringLiteral("データ10") : QString());
        return Cp932Lines(lines + memo + QStringList{"[TextEnd]", "-", "-"});
    };
    Click(*menu().LabelNApp(22), Qt::LeftButton);
    // An empty memo still takes one line.
    EXPECT_EQ(workBytes("add5.sys"), expected({""}));
    const qsizetype oneLine = workLines("add5.sys").size();

    book.type(Record::Memo1, QStringLiteral("一行目\r\n二行目,\r\n三行目"));
    // Memo2 must not reach the file: the expected lines below hold only the three lines of Memo1.
    book.type(Record::Memo2, QStringLiteral("渡さない"));
    Click(*menu().LabelNApp(22), Qt::LeftButton);
    EXPECT_EQ(workBytes("add5.sys"), expected({"一行目", "二行目#$%&", "三行目"}));
    // Three memo lines in place of the single empty one make the file two lines longer.
    EXPECT_EQ(workLines("add5.sys").size(), oneLine + 2);
}

TEST_F(PrintPage, AMissingCompanionIsOfferedAfterTheRecordWasWritten) {
    // The first answer picks the shown record, the second accepts the installation, which opens
    // the maker's home page.
    book.dialogs.answer(Answer::No);
    book.dialogs.answer(Answer::Yes);
    Click(*menu().LabelNApp(0), Qt::LeftButton);
    // The record is written before the companion is looked for, so the file exists although
    // nothing could be started.
    EXPECT_EQ(workLines("add5.sys").value(0), "0\r");
    EXPECT_EQ(book.lastMessage(), installOffer(QStringLiteral("ミルテ")));
    EXPECT_EQ(book.shell.opened, QStringList{store::kMakerHomePage});
    EXPECT_TRUE(book.shell.started.isEmpty());
    EXPECT_FALSE(menu().PictureN->isVisible());

    menu().ShowPage();
    book.dialogs.answer(Answer::Yes);
    book.dialogs.answer(Answer::No);
    Click(*menu().CommandNApp(17), Qt::LeftButton);
    EXPECT_EQ(book.lastMessage(), installOffer(QStringLiteral("ピッコ")));
    // Still the one page opened by the first offer: declining opens nothing, yet the print page
    // closes all the same.
    EXPECT_EQ(book.shell.opened.size(), 1);
    EXPECT_FALSE(menu().PictureN->isVisible());
}

TEST_F(PrintPage, TheLookupIconStartsTheLookupWithOrWithoutThePostalCode) {
    install(QStringLiteral("orubi"));
    // The left button hands over the postal code after the caption, the right button the caption
    // alone. Both calls are compared in this order below.
    Click(*menu().CommandNApp(28), Qt::LeftButton);
    Click(*menu().CommandNApp(28), Qt::RightButton);
    EXPECT_EQ(book.shell.started,
              (QList{started("orubi", {kCaption + ">>>100-0001"}), started("orubi", {kCaption})}));
    EXPECT_TRUE(book.form().Text1(Record::PostalCode)->hasFocus());
    EXPECT_TRUE(book.dialogs.messages().isEmpty());
    EXPECT_EQ(workLines("add5.sys").value(0), "0\r");
}

TEST_F(PrintPage, WithoutTheLookupProgramTheFocusStillGoesToThePostalCode) {
    // Puts the focus elsewhere first, so that the check at the end can pass only if the click
    // moved it.
    book.form().Text1(Record::Name1)->setFocus();
    book.dialogs.answer(Answer::No);
    Click(*menu().CommandNApp(28), Qt::RightButton);
    EXPECT_EQ(book.lastMessage(), installOffer(QStringLiteral("オルビ")));
    EXPECT_TRUE(book.form().Text1(Record::PostalCode)->hasFocus());
}

TEST_F(PrintPage, TheLookupIconWithAModifierKeyTakesTheLastResultAgain) {
    install(QStringLiteral("orubi"));
    // The lookup's result file holds the postal code on its first line and the address on the
    // second.
    ASSERT_TRUE((platform::text::WriteFileAtomically(
                     workFile("ynoC.sys"), Cp932Lines({"530-0001", "大阪府大阪市北区梅田"}),
                     platform::text::WritePolicy::ChosenByUser()) ==
                 platform::text::WriteOutcome::Written));
    for (Qt::KeyboardModifier modifier :
         {Qt::ShiftModifier, Qt::ControlModifier, Qt::AltModifier}) {
        // Emptied on each pass, so that every modifier key has to fill it again from the file.
        book.type(Record::PostalCode, QString());
        Click(*menu().CommandNApp(28), Qt::LeftButton, modifier);
        EXPECT_EQ(book.field(Record::PostalCode), "530-0001");
        EXPECT_EQ(book.field(Record::Address1), "大阪府大阪市北区梅田");
        // After taking a result the focus goes to the address, not to the postal code as after a
        // start of the lookup.
        EXPECT_TRUE(book.form().Text1(Record::Address1)->hasFocus());
    }
    EXPECT_TRUE(book.shell.started.isEmpty());
    EXPECT_TRUE(book.dialogs.messages().isEmpty());
}

// Entry 16 tells a running delivery-note program that the record is ready, after it was
// started; the stand-in here plays that program's window in its own process.
TEST_F(PrintPage, TheDeliveryNoteEntryBringsTheProgramForwardAndSendsItTheKeyMessage) {
    testsupport::Companions companions(book.shell.program, book.shell.appData,
                                       book.runtimeFolder());
    const QString noteCaption = QStringLiteral("ヌーラ[Kumohaneアプリ]");
    companions.install(QStringLiteral("nura"), {{"listen", noteCaption, "15000"}});
    platform::system::DesktopSystemShell starter;
    const QString program = JoinPath(book.shell.program, QStringLiteral("nura"));
    ASSERT_TRUE(starter.startProgram(program, {}, book.shell.program));
    platform::messaging::LocalSocketChannel channel;
    // The window must be reachable before the click, or the key message could find no receiver.
    ASSERT_TRUE(channel.WaitForWindow(noteCaption, std::chrono::seconds(10)));

    book.dialogs.answer(Answer::No);
    Click(*menu().LabelNApp(16), Qt::LeftButton);
    EXPECT_EQ(book.shell.started.value(0), started("nura", {"kapp5"}));
    channel.SendKeyMessage(noteCaption, QStringLiteral("quit"));
    ASSERT_TRUE(companions.waitForEnd(QStringLiteral("nura")));
    const QList<QStringList> log = companions.log(QStringLiteral("nura"));
    const qsizetype front = log.indexOf(QStringList{"front"});
    const qsizetype received = log.indexOf(QStringList{"received", "123_1"});
    // indexOf gives -1 for an entry that is missing. With front at 0 or more, a larger position
    // for the message proves both its presence and the order.
    ASSERT_GE(front, 0);
    ASSERT_GT(received, front);
    EXPECT_EQ(log.value(received + 1).value(1), "add5.sys");
    EXPECT_EQ(log.value(received + 1).value(2), QString::fromLatin1(workBytes("add5.sys").toHex()));
}

}  // namespace

namespace {

// The print jobs as the print page starts them, with the selection each one found.
class RecordingPrintJobs : public addressbook::window::PrintJobs {
  public:
    explicit RecordingPrintJobs(const PrintSelection& selection) : selection_(selection) {}
    void PrintLabelSheet() override { record("label sheet"); }
    void PrintA4Address() override { record("A4 address"); }
    void PrintDataSheet() override { record("data sheet"); }
    void PrintRecordList(PrintSelection selection) override {
        // Records the selection passed in as well as the shared one, so "list 1 @1" shows that the
        // two agree.
        record("list " + addressbook::window::PrintSelectionText(selection));
    }
    QStringList calls;

  private:
    void record(const QString& job) {
        calls.append(job + " @" + addressbook::window::PrintSelectionText(selection_));
    }
    // A reference, so that each call reads the selection as it is at that moment and not as it was
    // at construction. The object referred to must outlive the jobs.
    const PrintSelection& selection_;
};

TEST_F(PrintPage, TheLabelEntryPrintsTheShownRecordOnTheChosenPrinter) {
    book.dialogs.answer(Answer::No);  // not the checked records: the record on screen
    book.dialogs.type(QStringLiteral("３"));
    // Registered before the click, because the modal dialog holds up the click until it is closed.
    book.dialogs.handleModal([](QDialog& dialog) {
        // A cast to a reference throws if another dialog comes up, so the wrong dialog cannot pass
        // unnoticed.
        dynamic_cast<addressbook::printing::FormPrt&>(dialog).CommandPrt[0]->click();
        return dialog.result();
    });
    Click(*menu().CommandNApp(18), Qt::LeftButton);
    // Stops here without exactly one job, since the next lines index the first.
    ASSERT_EQ(book.surface.jobs().size(), 1);
    EXPECT_EQ(book.surface.jobs()[0].pages, 1);
    EXPECT_EQ(book.surface.jobs()[0].output.printerName, "Home");
    EXPECT_TRUE(book.surface.textStrings().contains(QStringLiteral("〒100-0001")));
    EXPECT_EQ(workLines("add5.sys").value(0), "0\r");
    EXPECT_FALSE(menu().PictureN->isVisible());
    EXPECT_TRUE(book.dialogs.allAnswersUsed());
}

// A print page of its own on a main window, with recording print jobs.
TEST(PrintPageJobs, InternalEntriesRunThePrintJobsWithTheSelection) {
    AddressBookFixture fixture;
    ASSERT_EQ(fixture.start(), StartUpResult::Running);
    addressbook::window::AddressBook& book = fixture.book();
    // The same selection object goes to the menu below. With separate ones the jobs would not see
    // what the menu sets.
    RecordingPrintJobs jobs(book.printSelection());
    // The channel and the incoming data are declared before the menu that takes them, so they are
    // destroyed after it.
    platform::messaging::LocalSocketChannel channel;
    addressbook::exchange::IncomingData incoming(book.recordOnScreen(), book.history(),
                                                 book.surfaces(), book.front(), book.intake(),
                                                 book.context());
    PrintMenu menu(book.surfaces(), book.recordOnScreen(), book.printSelection(), book.context(),
                   book.recordList(), book.visibleList(), book.editing(), book.toolbar(), jobs,
                   channel, incoming);
    // Entries 5 and 18 run the same job for either answer, and only the selection differs. Entry
    // 19 changes the job: No prints the data sheet of the shown record, Yes a list of the checked
    // ones. The sorted list is not shown, so Yes gives 1.
    const struct {
        int index;
        Answer answer;
        const char* call;
    } rows[] = {
        {5, Answer::Yes, "A4 address @1"},   {18, Answer::No, "label sheet @0"},
        {18, Answer::Yes, "label sheet @1"}, {19, Answer::No, "data sheet @0"},
        {19, Answer::Yes, "list 1 @1"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.call);
        jobs.calls.clear();
        // Forgets the messages of the previous row, so that the count below covers only this row's
        // question.
        fixture.dialogs.clear();
        menu.ShowPage();
        fixture.dialogs.answer(row.answer);
        menu.RunPrintMenuEntry(row.index, Qt::LeftButton);
        EXPECT_EQ(jobs.calls, QStringList{row.call});
        // Printing inside the program offers no installation.
        EXPECT_EQ(fixture.dialogs.messages().size(), 1);
        EXPECT_FALSE(menu.PictureN->isVisible());
    }
}

}  // namespace
