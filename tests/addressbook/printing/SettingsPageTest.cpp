/*
 * Drives a SettingsPage as a user would, by clicking its boxes and changing its lists, and reads
 * the effects back from fakes that record started programs, the chosen font and the messages.
 * Other tests measure what the page draws and where it puts its parts. Two plain tests call free
 * functions directly, for the shortcut helper's argument and for the font families to offer. Some
 * results depend on the fonts and screen resolution of the machine, so these are asked for at run
 * time.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "addressbook/printing/PrintingFonts.h"
#include "addressbook/printing/SettingsPage.h"
#include "addressbook/printing/SheetDiagram.h"
#include "addressbook/printing/ShortcutHelper.h"
#include "addressbook/window/Form1.h"
#include "addressbook/window/FormDesign.h"
#include "addressbook/window/PictureButton.h"
#include "tests/addressbook/printing/FakeSettingsHost.h"
#include "tests/support/FakeSystemShell.h"
#include "tests/support/ScriptedDialogs.h"
#include "tests/support/TempFolder.h"

using namespace addressbook::printing;
using platform::dialogs::Answer;
using platform::dialogs::Message;
using platform::dialogs::MessageButtons;
using platform::dialogs::MessageIcon;
using testsupport::StartedProgram;

namespace {

const QString kCaption = QStringLiteral("ルピナ[Kumohaneアプリ]");

// page comes last because its initialiser uses shell, host, dialogs and form, and members are
// initialised in the order they are declared.
class SettingsPageTest : public ::testing::Test {
  protected:
    testsupport::TempFolder temp;
    testsupport::FakeSystemShell shell{temp.path()};
    testsupport::FakeSettingsHost host;
    testsupport::ScriptedDialogs dialogs;
    addressbook::window::Form1 form;
    SettingsPage& page = *new SettingsPage(form, host, dialogs, shell);
};

TEST_F(SettingsPageTest, ShortcutToggleCreatesThenDeletesThroughTheHelper) {
    const QString running = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    // The helper gets one single argument: both paths stand inside it, each in its own quotes and
    // parted by commas. A leading 1 asks for creation and -1 for deletion, so the second click
    // sends the same text with a '-' in front.
    const QString argument = QStringLiteral("1,\"") + shell.desktop +
                             QStringLiteral("/Kumohaneアドレス２７.lnk\",\"") + shell.program +
                             u'/' + running + u'"';
    const QString helper = shell.program + QStringLiteral("/kibune");

    page.CheckSC[0]->click();
    EXPECT_TRUE(page.CheckSC[0]->isChecked());
    page.CheckSC[0]->click();
    EXPECT_FALSE(page.CheckSC[0]->isChecked());
    EXPECT_EQ(shell.started, (QList<StartedProgram>{{helper, {argument}, shell.program},
                                                    {helper, {u'-' + argument}, shell.program}}));
    EXPECT_TRUE(dialogs.messages().isEmpty());
}

// A failed start is tried once, is not reported and does not turn the box back.
TEST_F(SettingsPageTest, ShortcutToggleKeepsItsStateWhenTheHelperCannotStart) {
    shell.startSucceeds = false;
    page.CheckSC[0]->click();
    EXPECT_TRUE(page.CheckSC[0]->isChecked());
    EXPECT_EQ(shell.started.size(), 1);
    EXPECT_TRUE(dialogs.messages().isEmpty());
}

// The page's buttons sit on its dark title bar: their captions are drawn light, once the page
// is first shown.
// On the dark title bar the buttons draw their icons and captions light, each caption on one
// line within its button.
TEST_F(SettingsPageTest, ButtonsOnTheTitleBarDrawTheirIconsAndCaptionsLightWhenThePageIsShown) {
    form.show();
    page.show();
    for (const int index : {addressbook::window::design::button::kSettingsBack,
                            addressbook::window::design::button::kConverter}) {
        SCOPED_TRACE(index);
        const addressbook::window::PictureButton* button = form.CommandOp(index);
        ASSERT_NE(button, nullptr);
        const QImage picture = button->pixmap().toImage();
        ASSERT_FALSE(picture.isNull());
        // The icon takes the upper half and a few pixels more, the caption lies below it.
        const auto pixels = [&picture](int fromY, int toY, bool light) {
            // Counts pixels that are more than half opaque and lie on the asked side of grey 128,
            // so a transparent background falls into neither group.
            int count = 0;
            for (int y = fromY; y < toY; ++y)
                for (int x = 0; x < picture.width(); ++x)
                    if (qAlpha(picture.pixel(x, y)) > 128 &&
                        (qGray(picture.pixel(x, y)) > 128) == light)
                        ++count;
            return count;
        };
        // The caption is sought from three fifths down and the icon in the upper half; the rows
        // between, where the icon may still reach, are not counted. At a height of 50 these are
        // rows 30 to 49 and 0 to 24.
        EXPECT_GT(pixels(picture.height() * 3 / 5, picture.height(), true), 10);
        EXPECT_GT(pixels(0, picture.height() / 2, true), 10);
        EXPECT_EQ(pixels(0, picture.height() / 2, false), 0);
        // The caption, measured at 7.5 points, has to leave two pixels of the button's width free.
        QFont small = button->font();
        small.setPointSizeF(7.5);
        EXPECT_LE(QFontMetrics(small).horizontalAdvance(button->caption()), button->width() - 2);
    }
}

TEST(ShortcutHelperArgument, FollowsTheHelpersCommandLine) {
    EXPECT_EQ(ShortcutHelperArgument(true, "/home/u/Desktop", "/opt/kumo", "rupina"),
              "1,\"/home/u/Desktop/Kumohaneアドレス２７.lnk\",\"/opt/kumo/rupina\"");
    // A desktop folder given with a trailing slash must not put two slashes into the path.
    EXPECT_EQ(ShortcutHelperArgument(false, "/home/u/Desktop/", "/opt/kumo", "rupina"),
              "-1,\"/home/u/Desktop/Kumohaneアドレス２７.lnk\",\"/opt/kumo/rupina\"");
}

// The first click checks the box and announces OFF, the second clears it and announces ON: a
// checked box means that auto-save is off.
TEST_F(SettingsPageTest, AutoSaveClicksShowTheirNotices) {
    page.CheckAutoSave->click();
    page.CheckAutoSave->click();
    EXPECT_EQ(
        dialogs.messages(),
        (QList<Message>{
            {QStringLiteral("自動保存機能：OFF\r\n登録済みデータの内容を変更したり追記した際は、"
                            "必ず[保存]をクリックして下さい"),
             kCaption, MessageIcon::Exclamation},
            {QStringLiteral("自動保存機能：ON\r\n登録済みデータの内容を変更したり追記した際は、"
                            "自動で保存されます"),
             kCaption, MessageIcon::Information}}));
}

TEST_F(SettingsPageTest, FontListIsSortedAndChoosingAFontSetsTheMeasuringLabel) {
    // The order ignores case: compared by character codes, "ipamincho" would come after both
    // upper-case names.
    page.FillFontList({"IPAPGothic", "ipamincho", "IPAGothic"}, "IPAGothic");
    QStringList entries;
    for (int i = 0; i < page.ComboFont->count(); ++i) entries << page.ComboFont->itemText(i);
    EXPECT_EQ(entries, (QStringList{"IPAGothic", "ipamincho", "IPAPGothic"}));
    EXPECT_EQ(page.ComboFont->currentText(), "IPAGothic");
    // Showing the font at start-up chooses it, like a user's choice.
    EXPECT_EQ(host.calls, QStringList{"font IPAGothic"});

    page.ComboFont->setCurrentIndex(2);
    EXPECT_EQ(host.printingFont, "IPAPGothic");
}

TEST_F(SettingsPageTest, ShownFontThatIsNotListedSelectsTheFontThatPrintsInstead) {
    // QFontInfo names the family Qt really uses in place of one that is not installed. It is asked
    // for at run time because it differs between machines.
    const QString resolved = QFontInfo(QFont("存在しない書体")).family();
    page.FillFontList({"Zzz Other", resolved}, "存在しない書体");
    EXPECT_EQ(page.ComboFont->currentText(), resolved);
    EXPECT_EQ(host.printingFont, resolved);

    // Now neither the requested family nor, as a rule, its substitute is listed, and nothing is
    // selected.
    page.FillFontList({"Zzz Other"}, "存在しない書体");
    EXPECT_EQ(page.ComboFont->currentIndex(), resolved == "Zzz Other" ? 0 : -1);
}

// An '@' in front of a family marks its vertical variant. If there are such names, they are
// offered without the '@' and the second list is ignored; ＭＳ ゴシック appears although just its '@'
// form was given. Without them the choice comes from the second list.
TEST(PrintingFontFamilies, OffersVerticalVariantsByNameOrElseTheJapaneseFonts) {
    EXPECT_EQ(PrintingFontFamilies({"Arial", "@ＭＳ 明朝", "ＭＳ 明朝", "@ＭＳ ゴシック"}, {"x"}),
              (QStringList{"ＭＳ 明朝", "ＭＳ ゴシック"}));
    EXPECT_EQ(PrintingFontFamilies({"Arial", "IPAGothic"}, {"IPAGothic"}),
              QStringList{"IPAGothic"});
    // This machine has no vertical variants; the installed IPA fonts are offered.
    EXPECT_TRUE(InstalledPrintingFonts().contains("IPAGothic"));
}

TEST_F(SettingsPageTest, PrintItemListKeepsItsSelectionWhenRebuilt) {
    page.ComboD->setCurrentIndex(5);
    QStringList names = host.names;
    names[4] = "担当者";
    page.RebuildPrintItemList(names);
    EXPECT_EQ(page.ComboD->count(), 13);
    EXPECT_EQ(page.ComboD->currentIndex(), 5);
    EXPECT_EQ(page.ComboD->currentText(), "担当者");
    EXPECT_EQ(page.ComboD->itemText(11), "電話(1)");
}

TEST_F(SettingsPageTest, PageLayoutCentresThePanelBelowTheTitleBar) {
    page.LayOutPage({1000, 700}, true);
    EXPECT_EQ(page.size(), QSize(1000, 700));
    EXPECT_EQ(page.LabelVVer2->width(), 1000);
    // 48 is the height of the title bar. The panel is centred in what is left below it, here 1000
    // by 652 pixels.
    const QRect panel = page.PictureLPO2->geometry();
    EXPECT_EQ(panel.left(), (1000 - panel.width()) / 2);
    EXPECT_EQ(panel.top(), 48 + (700 - 48 - panel.height()) / 2);
    // 3.4 mm in pixels: at 96 dpi, 3.4 * 96 / 25.4 is 12.85, rounded to 13, so the button ends at
    // 987. QRect::right() is the last pixel inside the rectangle, hence the + 1 below.
    const int margin = qRound(3.4 * page.logicalDpiX() / 25.4);
    EXPECT_EQ(form.CommandOp(4)->geometry().right() + 1, 1000 - margin);

    page.LayOutPage({700, 500}, false);
    EXPECT_EQ(form.CommandOp(4)->pos(), QPoint(728, 0));
    EXPECT_EQ(form.CommandOp(3)->pos(), QPoint(8, 0));
}

TEST_F(SettingsPageTest, SheetDiagramHoldsItsSixBoxesApartAndDrawsTheSheet) {
    SheetDiagram& diagram = *page.ImageYoushi;
    const QLineEdit* boxes[] = {page.TextLSuu[0],  page.TextLSuu[1],  page.TextLNaga[0],
                                page.TextLNaga[1], page.TextLIchi[0], page.TextLIchi[1]};
    // geometry() is given in the parent's coordinates, so the boxes can be compared with
    // diagram.rect() and with each other because the diagram is the parent of all six.
    for (const QLineEdit* box : boxes) {
        EXPECT_EQ(box->parentWidget(), &diagram);
        EXPECT_TRUE(diagram.rect().contains(box->geometry()));
        for (const QLineEdit* other : boxes) {
            if (other == box) continue;
            EXPECT_FALSE(box->geometry().intersects(other->geometry()));
        }
    }
    EXPECT_TRUE(page.PictureLPO2->rect().contains(diagram.geometry()));

    // grab() renders the diagram together with its child boxes, so both sample points have to lie
    // clear of them; choose new points if the layout changes.
    const QImage picture = diagram.grab().toImage();
    EXPECT_EQ(picture.pixelColor(300, 280), QColor(Qt::white));  // on the sheet
    EXPECT_NE(picture.pixelColor(10, 280), QColor(Qt::white));   // beside it
}

}  // namespace
