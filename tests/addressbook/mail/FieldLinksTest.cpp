#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMouseEvent>

#include "addressbook/window/Form1.h"
#include "store/Maker.h"
#include "tests/addressbook/support/AddressBookFixture.h"

using addressbook::StartUpResult;
using store::Record;
using testsupport::AddressBookFixture;
using testsupport::StartedProgram;
namespace button = addressbook::window::design::button;

namespace {

class FieldLinksTest : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_EQ(book.start(), StartUpResult::Running); }

    // Presses a mouse button on the label of data `data` (1 to 10) holding `text`.
    void pressDataLabel(int data, const QString& text, Qt::MouseButton mouseButton) {
        book.type(Record::Data1 + data - 1, text);
        QLabel* label =
            book.form().Label1(addressbook::window::design::label::kFirstData + data - 1);
        const QPointF inside(2, 2);
        QMouseEvent press(QEvent::MouseButtonPress, inside, label->mapToGlobal(inside), mouseButton,
                          mouseButton, Qt::NoModifier);
        QApplication::sendEvent(label, &press);
    }
    // A file in the program folder; `executable` gives it the owner's execute permission.
    QString programFile(const QString& name, bool executable = false) {
        const QString path = book.shell.program + u'/' + name;
        book.temp.write(QStringLiteral("root/program/") + name, "#!/bin/sh\n");
        if (executable) QFile::setPermissions(path, QFile::permissions(path) | QFile::ExeOwner);
        return path;
    }
    void run(int index) { book.book().toolbar().RunCommand(index, Qt::LeftButton); }

    AddressBookFixture book;
};

struct LinkCase {
    const char* name;
    QString text;
    QList<StartedProgram> started;
    QStringList opened;
};

class DataFieldLinks : public FieldLinksTest, public ::testing::WithParamInterface<LinkCase> {};

TEST_P(DataFieldLinks, APressOnTheLabelOpensWhatTheFieldHolds) {
    const LinkCase& link = GetParam();
    QList<StartedProgram> started = link.started;
    for (StartedProgram& program : started) program.workingFolder = book.shell.program;
    pressDataLabel(4, link.text, Qt::RightButton);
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
    pressDataLabel(10, script + QStringLiteral(" --now"), Qt::LeftButton);

    EXPECT_EQ(book.shell.opened, (QStringList{document, capitalUrl}));
    const QList<StartedProgram> started{{script, {QStringLiteral("--now")}, book.shell.program}};
    EXPECT_EQ(book.shell.started, started);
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

TEST(ShippedManuals, LieBesideTheProgramsAsJapanesePages) {
    for (const char* name : {"rupina.htm", "towaro.htm"}) {
        QFile manual(QStringLiteral(SUITE_PROGRAM_FOLDER "/") + QString::fromLatin1(name));
        ASSERT_TRUE(manual.open(QIODevice::ReadOnly)) << name;
        const QString page = QString::fromUtf8(manual.readAll());
        EXPECT_TRUE(page.startsWith(QStringLiteral("<!DOCTYPE html>"))) << name;
        EXPECT_TRUE(page.contains(QStringLiteral("<html lang=\"ja\">"))) << name;
        EXPECT_TRUE(page.contains(QStringLiteral("<meta charset=\"utf-8\">"))) << name;
    }
}

}  // namespace
