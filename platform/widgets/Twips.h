#pragma once

#include <QRect>

namespace platform::widgets {

// Window designs are measured in twips; at 96 dots per inch a pixel is 15 twips. A length is
// rounded to the nearest pixel.
constexpr int kTwipsPerPixel = 15;

constexpr int TwipsToPixels(int twips) { return (twips + kTwipsPerPixel / 2) / kTwipsPerPixel; }

constexpr QRect TwipsRect(int left, int top, int width, int height) {
    return QRect(TwipsToPixels(left), TwipsToPixels(top), TwipsToPixels(width),
                 TwipsToPixels(height));
}

}  // namespace platform::widgets
