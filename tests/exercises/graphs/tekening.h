#pragma once

// Looking things up in a generator's picture.

#include "platform/palette.h"
#include "platform/picture.h"

#include <QColor>
#include <QString>
#include <functional>
#include <vector>

namespace tekening {

using platform::PictureItem;

inline std::vector<PictureItem> items(const platform::Picture& pic,
                                      const std::function<bool(const PictureItem&)>& keuze) {
    std::vector<PictureItem> gevonden;
    for (const auto& item : pic.items())
        if (keuze(item)) gevonden.push_back(item);
    return gevonden;
}

// The lines (not boxes) drawn in a palette colour at a draw width.
inline std::vector<PictureItem> lijnen(const platform::Picture& pic, int kleur, int breedte) {
    return items(pic, [&](const PictureItem& i) {
        return i.kind == PictureItem::Kind::Line && i.color == platform::paletteColor(kleur) &&
               i.drawWidth == breedte;
    });
}

// The filled boxes in a palette colour.
inline std::vector<PictureItem> vlakken(const platform::Picture& pic, int kleur) {
    return items(pic, [&](const PictureItem& i) {
        return i.kind == PictureItem::Kind::Box && i.filledBox && i.color == platform::paletteColor(kleur);
    });
}

// The first text item with this text, or nullptr.
inline const PictureItem* tekst(const platform::Picture& pic, const QString& t) {
    for (const auto& item : pic.items())
        if (item.kind == PictureItem::Kind::Text && item.text == t) return &item;
    return nullptr;
}

} // namespace tekening
