/*
 * Presses the labels of the data fields and the toolbar buttons and checks what the fake shell was
 * asked to do: `opened` lists what went to a handler, `started` the programs with their arguments
 * and working folder. A single press acts only once it can no longer be the start of a double
 * click, so the helpers wait after each click. A field that names a program leads to a question
 * first, and its answer has to be queued before the press. The last test needs no running program
 * and reads the manual pages from the program folder.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMouseEvent>

#include "addressbook/mail/FieldLinks.h"
#include "addressbook/window/Form1.h"
#include "store/Maker.h"
#include "tests/addressbook/support/AddressBookFixture.h"
#include "tests/support/UserInput.h"

using addressbook::StartUpResult;
using addressbook::mail::FieldLinks;
using platform::dialogs::Answer;
using platform::dialogs::Message;
using platform::dialogs::MessageButtons;
using platform::dialogs::MessageIcon;
using store::Record;
using testsupport::AddressBookFixture;
using testsupport::StartedProgram;
namespace button = addressbook::window::design::button;

namespace {

// Shortens the double-click interval for the time of each test and supplies the mouse events,
// expected messages and program files that the tests share.
class FieldLinksTest : public ::testing::Test {
  protected:
    // A short double-click time keeps the waits for single presses short.
    static constexpr int kDoubleClickTime = 60;

    // The interval belongs to the whole application, not to this program window, so the old value
    // is kept for `TearDown`.
    void SetUp() override {
        ASSERT_EQ(book.start(), StartUpResult::Running);
        doubleClickTime_ = QApplication::doubleClickInterval();
        QApplication::setDoubleClickInterval(kDoubleClickTime);
    }
    // Without this, later tests in the same process would run with the 60 ms interval.
    void TearDown() override { QApplication::setDoubleClickInterval(doubleClickTime_); }

    // Data numbers start at 1, so data 1 is the label at `kFirstData` and data 10 the one nine
    // places on.
    QLabel* dataLabel(int data) {
        return book.form().Label1(addressbook::window::design::label::kFirstData + data - 1);
    }
    // Delivers the event directly and returns after the label handled it. On a release the set of
    // held buttons is empty, as Qt reports it, while the button that caused the event is still
    // named.
    void send(QLabel* label, QEvent::Type type, Qt::MouseButton mouseButton) {
        const QPointF inside(2, 2);
        QMouseEvent event(type, inside, label->mapToGlobal(inside), mouseButton,
                          type == QEvent::MouseButtonRelease ? Qt::NoButton : mouseButton,
                          Qt::NoModifier);
        QApplication::sendEvent(label, &event);
    }
    // Clicks a mouse button on the label of data `data` (1 to 10) holding `text`, and waits
    // until the click cannot become a double click.
    void pressDataLabel(int data, const QString& text, Qt::MouseButton mouseButton) {
        book.type(Record::Data1 + data - 1, text);
        send(dataLabel(data), QEvent::MouseButtonPress, mouseButton);
        send(dataLabel(data), QEvent::MouseButtonRelease, mouseButton);
        // 120 ms, twice the interval, so the timer for a single press has surely run out before
        // the test looks at the result.
        testsupport::Wait(2 * kDoubleClickTime);
    }
    // A double click as the system delivers it: press, release, press, double click, release.
    void doubleClickDataLabel(int data) {
        for (const QEvent::Type type :
             {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonPress,
              QEvent::MouseButtonDblClick, QEvent::MouseButtonRelease})
            send(dataLabel(data), type, Qt::LeftButton);
        testsupport::Wait(2 * kDoubleClickTime);
    }
    // Builds the expected message with the function that the program offers for the text. The last
    // member stays `No` even in tests that answer Yes, so it is not the answer given.
    static Message StartQuestion(const QString& program, const QStringList& arguments) {
        return {FieldLinks::StartQuestion(program, arguments), u"ルピナ[Kumohaneアプリ]"_qs,
                MessageIcon::Question, MessageButtons::YesNo, Answer::No};
    }
    // A file in the program folder; `executable` gives it the owner's execute permission.
    QString programFile(const QString& name, bool executable = false) {
        // `shell.program` and `root/program/` are the same folder, once as a full path and once
        // relative to the temporary folder.
        const QString path = book.shell.program + u'/' + name;
        book.temp.write(QStringLiteral("root/program/") + name, "#!/bin/sh\n");
        // Adds the one bit to the permissions the file already has, so it stays readable and
        // writable.
        if (executable) QFile::setPermissions(path, QFile::permissions(path) | QFile::ExeOwner);
        return path;
    }
    void run(int index) { book.book().toolbar().RunCommand(index, Qt::LeftButton); }

    AddressBookFixture book;

  private:
    int doubleClickTime_ = 0;
};

// One field text and what a press on its label should lead to. `started` leaves the working folder
// empty, because the temporary program folder is not known before the fixture exists.
struct LinkCase {
    const char* name;
    QString text;
    QList<StartedProgram> started;
    QStringList opened;
};

class DataFieldLinks : public FieldLinksTest, public ::testing::WithParamInterface<LinkCase> {};

// Runs each case on data 4 with the right button. The other tests press with the left one, so both
// buttons are covered.
TEST_P(DataFieldLinks, APressOnTheLabelOpensWhatTheFieldHolds) {
    const LinkCase& link = GetParam();
    // The parameter is constant, so the working folder is filled in on a copy. Each expected start
    // also adds one expected question and one queued Yes.
    QList<StartedProgram> started = link.started;
    QList<Message> questions;
    for (StartedProgram& program : started) {
        program.workingFolder = book.shell.program;
        questions.append(StartQuestion(program.program, program.arguments));
        book.dialogs.answer(Answer::Yes);
    }
    pressDataLabel(4, link.text, Qt::RightButton);
    // For a text that starts nothing, the expected list is empty, so an unwanted question fails
    // the case too.
    EXPECT_EQ(book.dialogs.messages(), questions);
    EXPECT_EQ(book.shell.started, started);
    EXPECT_EQ(book.shell.opened, link.opened);
}

INSTANTIATE_TEST_SUITE_P(
    Fields, DataFieldLinks,
    ::testing::Values(
        LinkCase{"ProgramWithArguments",
                 QStringLiteral("C:\\Tools\\calc.exe /x \"a b\""),
                 {{QStringLiteral("C:\\Tools\\calc.exe"), {"/x", "a b"}, {}}},
                 {}},
        LinkCase{
            "UpperCaseExe", QStringLiteral("TOOL.EXE"), {{QStringLiteral("TOOL.EXE"), {}, {}}}, {}},
        LinkCase{"MixedCaseExeThatIsNoFile", QStringLiteral("C:\\Tools\\calc.Exe"), {}, {}},
        LinkCase{"CapitalHttpThatIsNoFile", QStringLiteral("HTTP://www.example.jp/"), {}, {}},
        LinkCase{"Https",
                 QStringLiteral("https://www.example.jp/"),
                 {},
                 {QStringLiteral("https://www.example.jp/")}},
        LinkCase{"Mailto",
                 QStringLiteral("mailto:a@example.jp"),
                 {},
                 {QStringLiteral("mailto:a@example.jp")}},
        LinkCase{"PlainText", QStringLiteral("東京都"), {}, {}},
        LinkCase{"Empty", QString(), {}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FieldLinksTest, ExistingFilesOpenWithTheHandlerAndExecutableFilesStartAsPrograms) {
    const QString document = programFile(QStringLiteral("tool.Exe"));
    QDir().mkpath(book.shell.program + QStringLiteral("/HTTP:"));
    const QString capitalUrl = programFile(QStringLiteral("HTTP:/www.example.jp"));
    const QString script = programFile(QStringLiteral("run.sh"), true);

    pressDataLabel(1, document, Qt::LeftButton);
    pressDataLabel(2, QStringLiteral("HTTP://www.example.jp"), Qt::LeftButton);
    // One answer for three presses: opening the first two files asks nothing, only the executable
    // script does.
    book.dialogs.answer(Answer::Yes);
    // The part up to the space names the file, and the rest becomes its argument.
    pressDataLabel(10, script + QStringLiteral(" --now"), Qt::LeftButton);

    EXPECT_EQ(book.shell.opened, (QStringList{document, capitalUrl}));
    const QList<StartedProgram> started{{script, {QStringLiteral("--now")}, book.shell.program}};
    EXPECT_EQ(book.shell.started, started);
}

// A field that would start a program asks first, showing what would run; a double click on
// its label renames the label and starts nothing.
TEST_F(FieldLinksTest, AProgramStartsOnlyAfterTheUserAgreedAndADoubleClickStartsNothing) {
    const struct {
        QString text, program;
        QStringList arguments;
    } fields[] = {
        {u"/usr/bin/touch /tmp/planted"_qs, u"/usr/bin/touch"_qs, {u"/tmp/planted"_qs}},
        // Command lines split as on Windows: only double quotes group words.
        {u"sh -c 'touch /tmp/planted' .exe"_qs,
         u"sh"_qs,
         {u"-c"_qs, u"'touch"_qs, u"/tmp/planted'"_qs, u".exe"_qs}},
    };
    // Spells the text out once, since the other checks build their expected text with the same
    // function. Each argument has its own brackets, so a space inside an argument can be told from
    // a space between two.
    ASSERT_EQ(FieldLinks::StartQuestion(u"sh"_qs, {u"-c"_qs, u"touch /tmp/planted"_qs}),
              u"次のプログラムを起動しますか？\r\n\r\nプログラム：sh\r\n"
              "引数：「-c」「touch /tmp/planted」"_qs);
    for (const auto& field : fields) {
        SCOPED_TRACE(field.text.toStdString());
        // Messages and starts pile up in the fakes, so each field begins with empty lists.
        book.dialogs.clear();
        book.shell.started.clear();
        book.dialogs.answer(Answer::No);
        pressDataLabel(3, field.text, Qt::LeftButton);
        EXPECT_EQ(book.dialogs.messages(), QList{StartQuestion(field.program, field.arguments)});
        EXPECT_TRUE(book.shell.started.isEmpty());

        // The new label text is queued for the input box that the double click opens.
        book.dialogs.type(u"会員番号"_qs);
        doubleClickDataLabel(3);
        EXPECT_EQ(dataLabel(3)->text(), u"会員番号"_qs);
        // Still only the question from the refused press: the double click asked nothing about the
        // program.
        EXPECT_EQ(book.dialogs.messages().size(), 1);
        EXPECT_TRUE(book.shell.started.isEmpty());
        // Shows that the queued label text was really taken by an input box.
        EXPECT_TRUE(book.dialogs.allAnswersUsed());

        // The earlier No is not remembered. The same text asks again and starts after a Yes.
        book.dialogs.answer(Answer::Yes);
        pressDataLabel(3, field.text, Qt::LeftButton);
        EXPECT_EQ(book.shell.started,
                  (QList<StartedProgram>{{field.program, field.arguments, book.shell.program}}));
    }
}

TEST_F(FieldLinksTest, TheUrlButtonOpensAWebAddressAndOtherwiseTheHomePage) {
    for (const QString& url :
         {QStringLiteral("https://www.example.jp/"), QStringLiteral("http://www.example.jp/"),
          QStringLiteral("www.example.jp"), QString()}) {
        book.type(Record::WebAddress, url);
        run(button::kOpenUrl);
    }
    EXPECT_EQ(book.shell.opened, (QStringList{QStringLiteral("https://www.example.jp/"),
                                              QStringLiteral("http://www.example.jp/"),
                                              store::kMakerHomePage, store::kMakerHomePage}));
}

TEST_F(FieldLinksTest, TheToolbarOpensTheManualOfTheProgramFolderAndTheHomePage) {
    run(button::kManual);
    run(button::kHomePage);
    EXPECT_EQ(book.shell.opened, (QStringList{book.shell.program + QStringLiteral("/rupina.htm"),
                                              store::kMakerHomePage}));
}

// `SUITE_PROGRAM_FOLDER` has to be a string literal, as it is joined with the slash when
// compiling.
TEST(ShippedManuals, LieBesideTheProgramsAsJapanesePages) {
    for (const char* name : {"rupina.htm", "towaro.htm"}) {
        QFile manual(QStringLiteral(SUITE_PROGRAM_FOLDER "/") + QString::fromLatin1(name));
        // Stops at the first page that cannot be opened and names it, as the checks below would
        // have nothing to read.
        ASSERT_TRUE(manual.open(QIODevice::ReadOnly)) << name;
        const QString page = QString::fromUtf8(manual.readAll());
        EXPECT_TRUE(page.startsWith(QStringLiteral("<!DOCTYPE html>"))) << name;
        EXPECT_TRUE(page.contains(QStringLiteral("<html lang=\"ja\">"))) << name;
        EXPECT_TRUE(page.contains(QStringLiteral("<meta charset=\"utf-8\">"))) << name;
    }
}

}  // namespace
