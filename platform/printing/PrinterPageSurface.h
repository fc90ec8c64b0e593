#pragma once

#include <QPainter>

#include <memory>

#include "platform/printing/PageSurface.h"

class QPrinter;

namespace platform::printing {

// The page surface on a printer, drawn with QPainter.
//
// Made without a printer, it prints each job on a printer of its own, for the output set last
// (the system's default printer until then): a job ends as one print job, and a PDF output
// writes a file per job, the second and later ones with "-2", "-3" before the extension (the
// next number whose file does not exist yet).
// Made over a printer (the print preview's), it draws every job on it, one after the other as
// pages of one document, until finish().
class PrinterPageSurface : public PageSurface {
  public:
    PrinterPageSurface();
    explicit PrinterPageSurface(QPrinter& printer);
    ~PrinterPageSurface() override;

    // Ends the drawing on the printer given at construction.
    void finish();

    void setOutput(const PrintOutput& output) override;
    void usePaperA4() override;
    double printableWidth() const override;
    double printableHeight() const override;

  protected:
    void drawTextAt(double x, double y, const QString& text) override;
    double textWidth(const QString& text) const override;
    double fontLineHeight() const override;
    void drawLineAt(double x1, double y1, double x2, double y2) override;
    void drawBoxAt(double x1, double y1, double x2, double y2) override;
    void breakPage() override;
    void sendJob() override;

  private:
    QPrinter& printer() const;
    QPainter& painter();
    QFont currentFont() const;
    double dots(double millimetres) const;
    void preparePen();

    PrintOutput output_;
    bool a4_ = false;
    int jobsSent_ = 0;
    mutable int nextNumber_ = 2;
    mutable std::unique_ptr<QPrinter> ownPrinter_;
    QPrinter* sharedPrinter_ = nullptr;
    bool pageBreakPending_ = false;
    QPainter painter_;
};

}  // namespace platform::printing
