#pragma once

#include <QString>

namespace platform::printing {

// Width and height in millimetres.
struct TextSize {
    double width = 0;
    double height = 0;
};

// Measures text in a font and size as it prints. A text with line breaks (CR LF, CR or LF)
// measures as its widest line and the height of all its lines.
class TextMeasurer {
  public:
    virtual ~TextMeasurer() = default;
    virtual TextSize measure(const QString& text, const QString& fontName, double points) const = 0;
    // Height of one line of text.
    double lineHeight(const QString& fontName, double points) const;
};

// Measures with the fonts of the system at printer resolution.
class FontTextMeasurer : public TextMeasurer {
  public:
    TextSize measure(const QString& text, const QString& fontName, double points) const override;
};

}  // namespace platform::printing
