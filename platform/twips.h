#pragma once

#include <QFont>
#include <QRect>
#include <QRectF>
#include <QStringList>

class QScreen;

namespace platform {

// Every position and size in the programs is in twips (1440 per inch). One program-wide factor
// maps them to device-independent pixels, so all forms share one scale and stay sharp.
double twipScale();
void setTwipScale(double pixelsPerTwip);

// Picks the factor so that a form of the given height in twips fills about three quarters
// of the screen height (the exercise form is 8475 twips high).
void chooseTwipScale(const QScreen* screen, int formHeightTwips = 8475);

int px(double twips);
QRect twipRect(int left, int top, int width, int height);

// 1 point = 20 twips. The forms and pictures are set in Liberation Sans and Liberation Mono,
// which every machine draws the same; loadFonts() says once, on stderr, when they are missing.
inline constexpr double twipsPerPoint = 20.0;
void loadFonts();
// Of the two families, those missing from `families` (names as QFontDatabase gives them).
QStringList missingFontFamilies(const QStringList& families);
QString sansFamily();
QString fixedFamily();

// A font for a control: size in points, scaled with the forms.
QFont formFont(double points, bool bold = false, bool fixedPitch = false);

} // namespace platform
