#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QCursor>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

#include <stdexcept>

#include "addressbook/printing/PrintA4Address.h"
#include "addressbook/printing/PrintDataSheet.h"
#include "addressbook/printing/PrintLabelSheet.h"
#include "addressbook/printing/PrintRecordList.h"
#include "addressbook/printing/PrintTestSheet.h"
#include "tests/addressbook/printing/PrintJobFixture.h"

using namespace addressbook::printing;
using addressbook::window::PrintSelection;
using testsupport::MakeRecord;

namespace {

// A window of the program that counts how often it is painted.
class PaintedWindow : public QWidget {
  public:
    int paints = 0;

  protected:
    void paintEvent(QPaintEvent*) override { ++paints; }
};

// A printer that notes, for every text drawn on it, whether the busy pointer shows and how often
// the window had been painted by then; each text asks the window to be painted again. It can
// fail as the job is sent, as a printer that goes away does.
class WatchingSurface : public testsupport::RecordingPageSurface {
  public:
    explicit WatchingSurface(PaintedWindow& window) : window_(window) {}

    struct Seen {
        bool busy;
        int paints;
    };
    QList<Seen> seen;
    bool failsAtTheEnd = false;

  protected:
    void drawTextAt(double x, double y, const QString& text) override {
        const QCursor* pointer = QGuiApplication::overrideCursor();
        seen.append({pointer != nullptr && pointer->shape() == Qt::WaitCursor, window_.paints});
        window_.update();
        RecordingPageSurface::drawTextAt(x, y, text);
    }
    void sendJob() override {
        if (failsAtTheEnd) throw std::runtime_error("the printer went away");
        RecordingPageSurface::sendJob();
    }

  private:
    PaintedWindow& window_;
};

// The jobs of the printing tests, drawn on the watching surface.
class BusyPrintJobTest : public testsupport::PrintJobTest {
  protected:
    BusyPrintJobTest() {
        window.resize(200, 100);
        window.show();
        // Painted once it is on the screen, as the program's windows are.
        QElapsedTimer waited;
        waited.start();
        while (!window.windowHandle()->isExposed() && waited.elapsed() < 10000)
            QCoreApplication::processEvents();
        window.paints = 0;
        for (int i = 0; i < 13; ++i)
            records.recordList.append({true, MakeRecord(QStringLiteral("名前%1").arg(i))});
        records.selection = PrintSelection::CheckedRecords;
    }

    PaintedWindow window;
    WatchingSurface watched{window};
    SheetPosition position;
    PrintServices services{watched, measurer, dialogs, printerDialog, QStringLiteral("ルピナ")};
};

// Every job draws under the busy pointer and gives the pointer back at its end.
TEST_F(BusyPrintJobTest, EveryJobDrawsUnderTheBusyPointerAndGivesItBack) {
    const std::pair<const char*, std::function<void()>> jobs[] = {
        {"labels",
         [&] { PrintLabelSheet(services, settings, records, position, batchQuestion).run(); }},
        {"A4 headings", [&] { PrintA4Address(services, settings, records).run(); }},
        {"data sheet", [&] { PrintDataSheet(services, settings, records).run(); }},
        {"list", [&] { PrintRecordList(services, settings, records, records.selection).run(); }},
        {"test sheet", [&] { PrintTestSheet(services, settings, QSizeF(86.4, 42.3)).run(); }},
    };
    for (const auto& [name, run] : jobs) {
        SCOPED_TRACE(name);
        watched.seen.clear();
        run();
        ASSERT_FALSE(watched.seen.isEmpty());
        EXPECT_TRUE(std::all_of(watched.seen.begin(), watched.seen.end(),
                                [](const WatchingSurface::Seen& seen) { return seen.busy; }));
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    }
}

// Between the pages of a long job the window is painted; within a page it is not.
TEST_F(BusyPrintJobTest, TheWindowIsPaintedBetweenPages) {
    PrintLabelSheet(services, settings, records, position, batchQuestion).run();
    ASSERT_EQ(watched.jobs().size(), 1);
    ASSERT_EQ(watched.jobs()[0].pages, 2);
    ASSERT_EQ(watched.seen.size(), watched.texts().size());
    for (qsizetype i = 0; i < watched.texts().size(); ++i) {
        SCOPED_TRACE(watched.texts()[i].text.toStdString());
        if (watched.texts()[i].page == 0)
            EXPECT_EQ(watched.seen[i].paints, 0);
        else
            EXPECT_GE(watched.seen[i].paints, 1);
    }
}

TEST_F(BusyPrintJobTest, APrinterThatFailsGivesThePointerBack) {
    watched.failsAtTheEnd = true;
    EXPECT_THROW(PrintRecordList(services, settings, records, records.selection).run(),
                 std::runtime_error);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

}  // namespace
