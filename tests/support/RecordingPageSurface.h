#pragma once

#include <QList>
#include <QString>

#include "platform/printing/PageSurface.h"
#include "platform/printing/TextMeasurer.h"

namespace testsupport {

// A page surface that records what it draws, measuring text with the system's fonts as
// printing does. Jobs and pages are numbered from 0; only jobs with output are counted.
class RecordingPageSurface : public platform::printing::PageSurface {
  public:
    using LineStyle = platform::printing::LineStyle;

    // The printable area of an A4 sheet with 5 mm margins by default.
    explicit RecordingPageSurface(double printableWidth = 200, double printableHeight = 287);

    struct Text {
        int job = 0, page = 0;
        double x = 0, y = 0;
        QString text;
        QString font;
        double size = 0;
    };
    struct Line {
        int job = 0, page = 0;
        double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        LineStyle style = LineStyle::Solid;
        bool box = false;
    };
    struct Job {
        int pages = 1;
        bool a4 = false;
        platform::printing::PrintOutput output;
    };

    const QList<Text>& texts() const { return texts_; }
    const QList<Line>& lines() const { return lines_; }
    // The jobs sent.
    const QList<Job>& jobs() const { return jobs_; }
    // The texts drawn, in order.
    QStringList textStrings() const;
    // The first text drawn with exactly this content; fails the test when there is none.
    Text text(const QString& content) const;
    void clear();

    void setOutput(const platform::printing::PrintOutput& output) override { output_ = output; }
    void usePaperA4() override { a4_ = true; }
    double printableWidth() const override { return width_; }
    double printableHeight() const override { return height_; }

  protected:
    void drawTextAt(double x, double y, const QString& text) override;
    double textWidth(const QString& text) const override;
    double fontLineHeight() const override;
    void drawLineAt(double x1, double y1, double x2, double y2) override;
    void drawBoxAt(double x1, double y1, double x2, double y2) override;
    void breakPage() override { ++page_; }
    void sendJob() override;

  private:
    platform::printing::FontTextMeasurer measurer_;
    double width_, height_;
    platform::printing::PrintOutput output_;
    bool a4_ = false;
    int page_ = 0;
    QList<Text> texts_;
    QList<Line> lines_;
    QList<Job> jobs_;
};

}  // namespace testsupport
