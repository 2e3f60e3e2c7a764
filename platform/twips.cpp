#include "platform/twips.h"

#include <QDebug>
#include <QFontDatabase>
#include <QScreen>
#include <QStringList>

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

// 15 twips to the pixel is how the forms looked on a 96 dpi screen.
double scale = 1.0 / 15.0;

// The pictures' twips were measured with these families.
const QString sans = QStringLiteral("Liberation Sans");
const QString fixed = QStringLiteral("Liberation Mono");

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

QStringList missingFontFamilies(const QStringList& families) {
    QStringList missing;
    for (const QString& wanted : {sans, fixed}) {
        const bool found = std::any_of(families.begin(), families.end(), [&](const QString& family) {
            // Qt names a family that several foundries make "Family [Foundry]".
            const qsizetype foundry = family.indexOf(QLatin1String(" ["));
            return QStringView(family)
                       .left(foundry < 0 ? family.size() : foundry)
                       .compare(wanted, Qt::CaseInsensitive) == 0;
        });
        if (!found) missing << wanted;
    }
    return missing;
}

// Fontconfig finds the families wherever the system keeps them. Without them the forms still
// work, in whatever fontconfig puts in their place, but texts no longer fit as measured.
void loadFonts() {
    static bool checked = false;
    if (checked) return;
    checked = true;
    const QStringList missing = missingFontFamilies(QFontDatabase::families());
    if (!missing.isEmpty())
        qWarning().noquote() << QStringLiteral("Lettertype niet gevonden: %1 (pakket fonts-liberation2). "
                                               "Teksten worden met een ander lettertype gezet en passen "
                                               "misschien niet.")
                                    .arg(missing.join(QLatin1String(", ")));
}

QString sansFamily() {
    return sans;
}

QString fixedFamily() {
    return fixed;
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
