#pragma once

#include <QPageLayout>
#include <QString>

#include <functional>

namespace platform::printing {

enum class LineStyle { Solid, Dotted };
// Whether printed text ends the line or the print position stays on it.
enum class LineEnd { EndLine, StayOnLine };

// Where the next jobs go: the printer with this device name, or a PDF file when pdfPath is set.
// A valid page layout (orientation, paper) is the one chosen for the printer in its properties,
// in place of the printer's own.
struct PrintOutput {
    QString printerName;
    QString pdfPath;
    QPageLayout pageLayout{};

    friend bool operator==(const PrintOutput&, const PrintOutput&) = default;
};

// How far a printer's output is to be moved, in millimetres: `across` to the right, `down`
// downwards (negative values move left and up). It corrects a printer that feeds its paper a
// little off.
struct PositionCorrection {
    double across = 0;
    double down = 0;

    bool isNone() const { return across == 0 && down == 0; }
    friend bool operator==(const PositionCorrection&, const PositionCorrection&) = default;
};

// The page of a print job, measured in millimetres from the top left corner of the printable
// area. It keeps a print position, a font name, a size in points and a line style. Text is
// drawn with its top left corner at the print position; ending the line moves down by the line
// height of the font and back to x = 0, staying on the line moves x to the end of the text.
// Rules and boxes leave the position at their end point. A job that drew nothing prints
// nothing. Subclasses draw; this class keeps the position.
class PageSurface {
  public:
    virtual ~PageSurface() = default;

    // The output of the jobs that begin from now on.
    virtual void setOutput(const PrintOutput& output) = 0;
    // The job that has not drawn yet is printed on A4 paper instead of the printer's own.
    virtual void usePaperA4() = 0;
    virtual double printableWidth() const = 0;
    virtual double printableHeight() const = 0;

    double x() const { return x_; }
    double y() const { return y_; }
    void setX(double x) { x_ = x; }
    void setY(double y) { y_ = y; }
    void setPosition(double x, double y) { x_ = x, y_ = y; }
    void moveDown(double millimetres) { y_ += millimetres; }

    const QString& fontName() const { return fontName_; }
    void setFontName(const QString& name) { fontName_ = name; }
    double fontSize() const { return fontSize_; }
    void setFontSize(double points) { fontSize_ = points; }
    LineStyle lineStyle() const { return lineStyle_; }
    void setLineStyle(LineStyle style) { lineStyle_ = style; }
    // Height of one line in the current font.
    double lineHeight() const { return fontLineHeight(); }

    // Everything drawn from now on lands this much off the positions the jobs give; the print
    // position itself is not moved, so the jobs' layout stays as it is.
    void setCorrection(const PositionCorrection& correction) { correction_ = correction; }
    const PositionCorrection& correction() const { return correction_; }

    void printText(const QString& text, LineEnd end);
    // Moves down by one line height; x returns to 0.
    void printEmptyLine();
    void drawRule(double x1, double y1, double x2, double y2);
    void drawBox(double x1, double y1, double x2, double y2);
    // Goes on at (0, 0) of the next page.
    void newPage();
    // Sends the job to its output; the next drawing begins a new job.
    void endJob();

    // Called each time a page or a job that drew something is done: a long job's chance to
    // repaint the program's windows. None when empty.
    void setPageEndListener(std::function<void()> listener) { pageEnd_ = std::move(listener); }

  protected:
    // True once the running job has drawn something.
    bool jobHasOutput() const { return jobHasOutput_; }

    virtual void drawTextAt(double x, double y, const QString& text) = 0;
    virtual double textWidth(const QString& text) const = 0;
    virtual double fontLineHeight() const = 0;
    virtual void drawLineAt(double x1, double y1, double x2, double y2) = 0;
    virtual void drawBoxAt(double x1, double y1, double x2, double y2) = 0;
    // Called only within a job that has output.
    virtual void breakPage() = 0;
    virtual void sendJob() = 0;

  private:
    void beginOutput() { jobHasOutput_ = true; }

    double x_ = 0;
    double y_ = 0;
    QString fontName_;
    double fontSize_ = 10;
    LineStyle lineStyle_ = LineStyle::Solid;
    PositionCorrection correction_;
    bool jobHasOutput_ = false;
    std::function<void()> pageEnd_;
};

}  // namespace platform::printing
