#include "platform/twips.h"

#include <QFile>
#include <QFontDatabase>
#include <QScreen>
#include <QStringList>

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

// 15 twips to the pixel is how the forms looked on a 96 dpi screen.
double scale = 1.0 / 15.0;

QString sansLoaded;
QString fixedLoaded;

QString addFont(const QString& file) {
    if (!QFile::exists(file)) return QString();
    const int id = QFontDatabase::addApplicationFont(file);
    if (id < 0) return QString();
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    return families.isEmpty() ? QString() : families.first();
}

} // namespace

double twipScale() {
    return scale;
}

void setTwipScale(double pixelsPerTwip) {
    if (std::isfinite(pixelsPerTwip) && pixelsPerTwip > 0) scale = pixelsPerTwip;
}

void chooseTwipScale(const QScreen* screen, int formHeightTwips) {
    if (!screen || formHeightTwips <= 0) return;
    const int available = screen->availableGeometry().height();
    if (available > 0) scale = 0.75 * available / formHeightTwips;
}

int px(double twips) {
    return qRound(twips * scale);
}

QRect twipRect(int left, int top, int width, int height) {
    return QRect(px(left), px(top), px(width), px(height));
}

void loadFonts() {
    static bool loaded = false;
    if (loaded) return;
    loaded = true;

    const QString dir = QStringLiteral("/usr/share/fonts/truetype/liberation2/");
    for (const char* name : {"LiberationSans-Regular.ttf", "LiberationSans-Bold.ttf",
                             "LiberationSans-Italic.ttf", "LiberationSans-BoldItalic.ttf"}) {
        const QString family = addFont(dir + QLatin1String(name));
        if (sansLoaded.isEmpty()) sansLoaded = family;
    }
    for (const char* name : {"LiberationMono-Regular.ttf", "LiberationMono-Bold.ttf"}) {
        const QString family = addFont(dir + QLatin1String(name));
        if (fixedLoaded.isEmpty()) fixedLoaded = family;
    }
}

// Without the files, fontconfig usually still knows the families by these names.
QString sansFamily() {
    return sansLoaded.isEmpty() ? QStringLiteral("Liberation Sans") : sansLoaded;
}

QString fixedFamily() {
    return fixedLoaded.isEmpty() ? QStringLiteral("Liberation Mono") : fixedLoaded;
}

QFont formFont(double points, bool bold, bool fixedPitch) {
    QFont font(fixedPitch ? fixedFamily() : sansFamily());
    font.setStyleHint(fixedPitch ? QFont::Monospace : QFont::SansSerif);
    font.setPixelSize(std::max(1, qRound(points * twipsPerPoint * scale)));
    font.setBold(bold);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

} // namespace platform
