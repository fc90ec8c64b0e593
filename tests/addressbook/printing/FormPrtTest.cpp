/*
 * Works the real printer dialog over fake printer systems, scripted dialogs and a recording
 * surface, with its files in a temporary folder. A test first queues what the user does with
 * whenShown and then calls ShowPrinterDialog, because the handler runs while the modal dialog is
 * open. The outcome is read from the returned bool, LabelBool, the choice file and the jobs on the
 * surface. The last tests hand the same form to a label job in place of the fixture's fake printer
 * dialog.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPrintPreviewWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include "addressbook/printing/FormPrt.h"
#include "addressbook/printing/PositionCorrections.h"
#include "addressbook/printing/PrintLabelSheet.h"
#include "addressbook/printing/PrinterChoiceFile.h"
#include "tests/addressbook/printing/PrintJobFixture.h"
#include "tests/support/FakePrinterSystem.h"
#include "tests/support/TempFolder.h"

using namespace addressbook::printing;
using platform::dialogs::MessageIcon;
using platform::printing::PrintOutput;

namespace {

const QString kNoPrinter =
    QStringLiteral("プリンタが接続されていないか、プリンタドライバがインストールされていません");

class FormPrtTest : public testsupport::PrintJobTest {
  protected:
    testsupport::TempFolder temp;
    // The second name holds a comma, at which the choice file ends a name, so this printer cannot
    // be found again by its remembered name. The last argument is the default printer.
    testsupport::FakePrinterSystem printers{{"Office", "Label,Sheet", "Home"}, "Home"};
    QString choiceFile = PrinterChoiceFilePath(temp.path(), "rupina.exe");

    // The printer system is a parameter so that a test can open a second form over a fresh system
    // while the choice file stays the same, as at a new run.
    std::unique_ptr<FormPrt> form(platform::printing::PrinterSystem& system) {
        return std::make_unique<FormPrt>(system, surface, dialogs, choiceFile,
                                         PositionCorrectionsPath(temp.path()));
    }
    // The next showing: `act` works the dialog; the result is read from LabelBool.
    void whenShown(std::function<void(FormPrt&)> act) {
        // The handler runs after whenShown has returned, so it keeps its own copy of act. The
        // reference cast throws if some other dialog opens, and the three checks before act hold
        // for every showing, also when a form is shown a second time.
        dialogs.handleModal([act](QDialog& dialog) {
            auto& form = dynamic_cast<FormPrt&>(dialog);
            EXPECT_FALSE(form.TextPrt->isEnabled());
            EXPECT_EQ(form.TextPrt->text(), "1");
            EXPECT_FALSE(form.CommandC[0]->isEnabled());
            act(form);
            return form.result();
        });
    }
    QByteArray choiceBytes() const {
        QFile file(choiceFile);
        // A missing file reads as empty bytes, so a comparison with the expected content fails
        // without ending the test.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    static void press(QWidget& widget, int key) {
        // sendEvent delivers at once and does not take ownership, so the event can live on the
        // stack and the dialog has reacted when press returns.
        QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(&widget, &event);
    }
};

TEST_F(FormPrtTest, FirstUseSelectsTheDefaultAndRemembersIt) {
    auto dialog = form(printers);
    whenShown([](FormPrt& form) {
        EXPECT_EQ(form.windowTitle(), QStringLiteral("印刷"));
        // The three printers are followed by the PDF entry, which therefore has index 3.
        EXPECT_EQ(form.ComboPrt->count(), 4);
        EXPECT_EQ(form.ComboPrt->itemText(3), QStringLiteral("PDFファイルに保存"));
        EXPECT_EQ(form.ComboPrt->currentText(), "Home");
        form.CommandPrt[0]->click();
    });
    EXPECT_TRUE(dialog->ShowPrinterDialog({}));
    // LabelBool mirrors the result: "0" goes with true, and "1" with the false of a cancelled
    // dialog.
    EXPECT_EQ(dialog->LabelBool->text(), "0");
    // The printer name fills the first of five CR LF lines; the other four are empty.
    EXPECT_EQ(choiceBytes(), QByteArray("Home\r\n\r\n\r\n\r\n\r\n"));
    EXPECT_TRUE(dialogs.messages().isEmpty());
}

TEST_F(FormPrtTest, RememberedPrinterIsSelectedAndACommaEndsTheName) {
    ASSERT_TRUE(WritePrinterChoice(choiceFile, "Office"));
    auto dialog = form(printers);
    whenShown([](FormPrt& form) {
        EXPECT_EQ(form.ComboPrt->currentText(), "Office");
        form.CommandPrt[0]->click();
    });
    EXPECT_TRUE(dialog->ShowPrinterDialog({}));
    // The remembered printer also becomes the current one of the printer system, whose default was
    // Home.
    EXPECT_EQ(printers.currentPrinterName(), "Office");

    ASSERT_TRUE(WritePrinterChoice(choiceFile, "  Label,Sheet"));
    // Leading blanks are dropped and the comma ends the name, so "  Label,Sheet" reads back as
    // "Label". No printer has that name, and the dialog below falls back to the default, Home.
    EXPECT_EQ(ReadPrinterChoice(choiceFile), "Label");
    // A new system is needed here because the first half left Office as the current printer of the
    // other one.
    testsupport::FakePrinterSystem fresh{{"Office", "Label,Sheet", "Home"}, "Home"};
    auto next = form(fresh);
    whenShown([](FormPrt& form) {
        EXPECT_EQ(form.ComboPrt->currentText(), "Home");
        form.CommandPrt[1]->click();
    });
    EXPECT_FALSE(next->ShowPrinterDialog({}));
}

TEST_F(FormPrtTest, CancelKeepsTheChangedPrinterForTheNextJob) {
    auto dialog = form(printers);
    whenShown([](FormPrt& form) {
        // Index 0 is Office. The change reaches the printer system and the file although the
        // dialog is then cancelled.
        form.ComboPrt->setCurrentIndex(0);
        form.CommandPrt[1]->click();
    });
    EXPECT_FALSE(dialog->ShowPrinterDialog({}));
    EXPECT_EQ(dialog->LabelBool->text(), "1");
    EXPECT_EQ(printers.currentPrinterName(), "Office");
    EXPECT_EQ(choiceBytes(), QByteArray("Office\r\n\r\n\r\n\r\n\r\n"));
    // The same form is shown again, so Office has to survive inside the run as well as in the
    // file.
    whenShown([](FormPrt& form) {
        EXPECT_EQ(form.ComboPrt->currentText(), "Office");
        form.close();  // the close box
    });
    EXPECT_FALSE(dialog->ShowPrinterDialog({}));
    EXPECT_FALSE(dialog->isVisible());
}

// What the user chooses in a printer's properties (landscape, another paper) holds for the
// following jobs on that printer in the run, also when the properties are opened again; the
// other printers keep their own.
TEST_F(FormPrtTest, ThePropertiesChosenForAPrinterHoldForItsNextJobs) {
#ifdef Q_OS_WIN
    GTEST_SKIP() << "on Windows the properties are the shell's sheet, which keeps the choice in "
                    "the printer's own settings";
#endif
    auto dialog = form(printers);
    // Opens the properties and works the page setup as the user does, then closes it with `result`.
    auto openProperties = [&](FormPrt& form, std::function<void(QDialog&)> choose, int result) {
        // This handler is queued while the outer dialog's handler is still running; the click on
        // Command2 below opens the properties and uses it up.
        dialogs.handleModal([choose, result](QDialog& setup) {
            // The timer fires only once exec runs its event loop, so choose works a dialog that is
            // really open, and done then ends exec with the wanted result. With setup as context
            // object the timer cannot fire after the dialog is gone.
            QTimer::singleShot(0, &setup, [&setup, choose, result] {
                choose(setup);
                setup.done(result);
            });
            return setup.exec();
        });
        form.Command2->click();
    };
    const QPageLayout landscapeA5(QPageSize(QPageSize::A5), QPageLayout::Landscape, QMarginsF());
    whenShown([&](FormPrt& form) {
        form.ComboPrt->setCurrentIndex(0);
        openProperties(
            form,
            [](QDialog& setup) {
                // The children are found by object name, so these strings must match the dialog's
                // own; findChild gives null for an unknown name.
                setup.findChild<QRadioButton*>("landscape")->click();
                auto* sizes = setup.findChild<QComboBox*>("pageSizeCombo");
                sizes->setCurrentIndex(sizes->findText(QPageSize(QPageSize::A5).name()));
            },
            QDialog::Accepted);
        form.CommandPrt[0]->click();
    });
    ASSERT_TRUE(dialog->ShowPrinterDialog({}));
    // One printed text and endJob after each showing make one recorded job, which carries the
    // output chosen in that showing.
    surface.printText("1", platform::printing::LineEnd::EndLine);
    surface.endJob();
    // Opened again, the properties show the choice; cancelled, they keep it.
    whenShown([&](FormPrt& form) {
        openProperties(
            form,
            [](QDialog& setup) {
                EXPECT_TRUE(setup.findChild<QRadioButton*>("landscape")->isChecked());
                // This click is thrown away by the Rejected result, so the second job must still
                // come out as landscape A5.
                setup.findChild<QRadioButton*>("portrait")->click();
            },
            QDialog::Rejected);
        form.CommandPrt[0]->click();
    });
    ASSERT_TRUE(dialog->ShowPrinterDialog({}));
    surface.printText("2", platform::printing::LineEnd::EndLine);
    surface.endJob();
    whenShown([](FormPrt& form) {
        // Index 2 is Home, whose properties were never opened; its job must carry a default layout
        // and nothing of what was set for Office.
        form.ComboPrt->setCurrentIndex(2);
        form.CommandPrt[0]->click();
    });
    ASSERT_TRUE(dialog->ShowPrinterDialog({}));
    surface.printText("3", platform::printing::LineEnd::EndLine);
    surface.endJob();

    ASSERT_EQ(surface.jobs().size(), 3);
    // Orientation and paper are compared instead of the whole layout, so the margins play no part
    // in the check.
    for (int job = 0; job < 2; ++job) {
        const QPageLayout& layout = surface.jobs()[job].output.pageLayout;
        EXPECT_EQ(layout.orientation(), QPageLayout::Landscape) << job;
        EXPECT_TRUE(layout.pageSize().isEquivalentTo(landscapeA5.pageSize())) << job;
    }
    EXPECT_EQ(surface.jobs()[2].output, (PrintOutput{"Home", {}}));
}

TEST_F(FormPrtTest, EnterStartsAndEscCancels) {
    auto dialog = form(printers);
    whenShown([](FormPrt& form) {
        form.show();
        // The key goes to the form itself and not to a focused child, so the form's own handling
        // of Enter is what is tested.
        press(form, Qt::Key_Return);
    });
    EXPECT_TRUE(dialog->ShowPrinterDialog({}));
    whenShown([](FormPrt& form) {
        form.show();
        press(form, Qt::Key_Escape);
    });
    EXPECT_FALSE(dialog->ShowPrinterDialog({}));
}

TEST_F(FormPrtTest, WithoutPrinterOnlyAPdfCanBeSaved) {
    // With no printer and no default, the PDF entry is the only one in the box, at index 0, and
    // nothing is selected at first.
    testsupport::FakePrinterSystem none{{}, {}};
    auto dialog = form(none);
    const QString pdf = temp.path() + "/ラベル";
    whenShown([&](FormPrt& form) {
        EXPECT_EQ(form.ComboPrt->currentIndex(), -1);
        form.CommandPrt[0]->click();
        // The refused start leaves the dialog open and LabelBool at "*", which is neither the
        // started nor the cancelled value.
        EXPECT_TRUE(form.LabelBool->text() == "*");
        form.ComboPrt->setCurrentIndex(0);
        form.CommandPrt[0]->click();
    });
    // The answer to the save dialog has to be queued before the showing, since pressing start with
    // the PDF entry asks for the file.
    dialogs.chooseFile(pdf);
    EXPECT_TRUE(dialog->ShowPrinterDialog({}));
    ASSERT_EQ(dialogs.messages().size(), 2);
    EXPECT_EQ(dialogs.messages()[0].text, kNoPrinter);
    EXPECT_EQ(dialogs.messages()[0].title, QStringLiteral("印刷"));
    EXPECT_EQ(dialogs.messages()[0].icon, MessageIcon::Critical);
    EXPECT_EQ(dialogs.messages()[1].text,
              QStringLiteral("プリンタが選ばれていないので、印刷できません。\r\nPDFファイルに保存す"
                             "るときは、プリンタ名で「PDFファイルに保存」を選んで下さい"));
    // Choosing the PDF entry is not remembered: no choice file is written.
    EXPECT_FALSE(QFile::exists(choiceFile));

    // The job goes to the file chosen.
    records.shown = testsupport::MakeRecord(QStringLiteral("山田太郎"));
    dialogs.type("1");
    // Start is pressed without touching the box, so the PDF entry must still be selected from the
    // showing before.
    whenShown([](FormPrt& form) { form.CommandPrt[0]->click(); });
    dialogs.chooseFile(pdf);
    SheetPosition position;
    testsupport::FakeLabelBatchQuestion batchQuestion;
    PrintLabelSheet({surface, measurer, dialogs, *dialog, "ルピナ"}, settings, records, position,
                    batchQuestion)
        .run();
    ASSERT_EQ(surface.jobs().size(), 1);
    // The chosen path had no extension and ".pdf" was added to it. The printer name stays empty
    // for a job that goes to a file.
    EXPECT_EQ(surface.jobs()[0].output, (PrintOutput{{}, pdf + ".pdf"}));
    // The save dialog opens in the documents folder (the home folder without one), then where
    // the last PDF went.
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString first = QFileInfo(documents).isDir() ? documents : QDir::homePath();
    EXPECT_EQ(dialogs.fileDialogs(),
              (QStringList{u"PDFファイルに保存|"_qs + QDir(first).filePath(u"印刷.pdf"_qs),
                           u"PDFファイルに保存|"_qs + temp.path() + u"/印刷.pdf"_qs}));
}

TEST_F(FormPrtTest, LabelsThroughTheFormGoToTheChosenPrinterAndPreview) {
    auto dialog = form(printers);
    records.shown = testsupport::MakeRecord(QStringLiteral("山田太郎"));
    int previewPages = 0;
    whenShown([&](FormPrt& form) {
        form.ComboPrt->setCurrentIndex(0);
        // Queued from inside the form's handler, this one is taken by the preview dialog that
        // CommandPreview opens two lines further on.
        dialogs.handleModal([&](QDialog& preview) {
            auto* widget = preview.findChild<QPrintPreviewWidget*>();
            // The preview never enters an event loop here, so its pages are drawn by this explicit
            // call before they are counted.
            widget->updatePreview();
            previewPages = widget->pageCount();
            return 0;
        });
        form.CommandPreview->click();
        form.CommandPrt[0]->click();
    });
    dialogs.type("0");
    SheetPosition position;
    testsupport::FakeLabelBatchQuestion batchQuestion;
    PrintLabelSheet({surface, measurer, dialogs, *dialog, "ルピナ"}, settings, records, position,
                    batchQuestion)
        .run();
    EXPECT_EQ(previewPages, 1);
    ASSERT_EQ(surface.jobs().size(), 1);
    EXPECT_EQ(surface.jobs()[0].output, (PrintOutput{"Office", {}}));
    // The answer "0" fills one sheet of 12 labels. The preview adds neither a job nor a text to
    // the recording surface, or the counts would be higher.
    EXPECT_EQ(surface.textStrings().count(QStringLiteral("山田太郎")), 12);
    EXPECT_TRUE(dialogs.allAnswersUsed());
}

}  // namespace
