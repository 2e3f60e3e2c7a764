#!/usr/bin/env python3
"""Writes the money pictures of booklet 5 as SVG into assets/bitmaps/.

Coins and notes are drawn here once, by `munt` and `biljet`, and every picture that shows
money uses them. Run it again after changing a drawing:  python3 tools/geldplaatjes.py
The pictures are 359 x 142 pixels: the exercise picture of 5380 x 2130 twips at 15 twips per
pixel. The exercises print their texts over them; each picture leaves those places plain.
"""

import os

BREEDTE, HOOGTE = 359, 142
FONT = 'font-family="Liberation Sans"'


def munt(cx, cy, r, centen):
    """A euro coin of the given value in cents, seen from above."""
    koper, goud, zilver = ("#c87941", "#8a4a22"), ("#e0b640", "#96721c"), ("#d5d8dc", "#80868c")
    if centen < 10:
        buiten = binnen = koper
    elif centen < 100:
        buiten = binnen = goud
    elif centen == 100:
        buiten, binnen = goud, zilver
    else:
        buiten, binnen = zilver, goud
    waarde = str(centen) if centen < 100 else str(centen // 100)
    teken = "" if centen < 100 else "\u20ac"
    grootte = r * (0.95 if len(waarde) == 1 else 0.8)
    return (
        f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="{buiten[0]}" stroke="{buiten[1]}"/>'
        f'<circle cx="{cx}" cy="{cy}" r="{r * 0.68:.1f}" fill="{binnen[0]}" stroke="{binnen[1]}" stroke-width="0.6"/>'
        f'<text x="{cx}" y="{cy + grootte * 0.36:.1f}" {FONT} font-weight="bold" font-size="{grootte:.1f}" '
        f'fill="{binnen[1]}" stroke="none" text-anchor="middle">{waarde}{teken}</text>'
    )


NOTEN = {5: ("#b5b5ae", "#6d6d66"), 10: ("#e38b80", "#9b3f35"), 20: ("#88a6dd", "#3d5d99"),
         50: ("#f2a65a", "#a65e16"), 100: ("#7fc486", "#2f7a38"), 200: ("#e6c75e", "#8f7420"),
         500: ("#b394cc", "#64437f")}


def biljet(x, y, euros, hoek=0, breedte=70, hoogte=36):
    """A euro note of the given value with its top-left corner at (x, y), turned by hoek degrees."""
    vlak, lijn = NOTEN[euros]
    draai = f" rotate({hoek})" if hoek else ""
    boog_x, boog_b = breedte * 0.38, breedte * 0.3
    return (
        f'<g transform="translate({x} {y}){draai}">'
        f'<rect width="{breedte}" height="{hoogte}" rx="2" fill="{vlak}" stroke="{lijn}"/>'
        f'<path d="M{boog_x:.1f} {hoogte - 4}V{hoogte * 0.45:.1f}'
        f'A{boog_b / 2:.1f} {boog_b / 2:.1f} 0 0 1 {boog_x + boog_b:.1f} {hoogte * 0.45:.1f}V{hoogte - 4}Z" '
        f'fill="#ffffff" fill-opacity="0.45" stroke="{lijn}" stroke-width="0.6"/>'
        f'<text x="4" y="12" {FONT} font-weight="bold" font-size="11" fill="{lijn}" stroke="none">{euros}</text>'
        f'<text x="{breedte - 4}" y="{hoogte - 4}" {FONT} font-weight="bold" font-size="9" fill="{lijn}" '
        f'stroke="none" text-anchor="end">{euros}</text>'
        f'<text x="4" y="{hoogte - 4}" {FONT} font-size="6" fill="{lijn}" stroke="none">EURO</text>'
        f'</g>'
    )


def svg(uitleg, delen):
    kop = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{BREEDTE}" height="{HOOGTE}" '
           f'viewBox="0 0 {BREEDTE} {HOOGTE}">\n<!-- {uitleg} Written by tools/geldplaatjes.py. -->\n')
    return kop + "\n".join(delen) + "\n</svg>\n"


def wisselen():
    # The notes to change lie on the slip at (13, 40), where the exercise prints their number.
    delen = [
        f'<rect width="{BREEDTE}" height="{HOOGTE}" fill="#e9eef3"/>',
        '<rect x="0" y="104" width="359" height="38" fill="#a5733f"/>',
        '<rect x="0" y="100" width="359" height="6" fill="#c8925a"/>',
        '<rect x="222" y="8" width="124" height="26" rx="3" fill="#1f3f78"/>',
        f'<text x="284" y="27" {FONT} font-weight="bold" font-size="17" fill="#ffffff" text-anchor="middle">BANK</text>',
        '<rect x="6" y="34" width="176" height="28" fill="#ffffff" stroke="#9aa4ae"/>',
        biljet(24, 66, 20, -6), biljet(60, 68, 50, 4), biljet(100, 64, 100, -3),
        '<path d="M182 84H214V77L232 88L214 99V92H182Z" fill="#d2232a"/>',
    ]
    # Coin rolls and loose coins on the other side of the counter.
    for i, (kleur, rand) in enumerate([("#e0b640", "#96721c")] * 3):
        x = 244 + 16 * i
        delen.append(f'<rect x="{x}" y="52" width="13" height="48" rx="3" fill="{kleur}" stroke="{rand}"/>')
        delen.append(f'<path d="M{x} 60H{x + 13}M{x} 92H{x + 13}" stroke="{rand}"/>')
    for cx, cy, r, c in [(306, 70, 11, 50), (330, 78, 10, 20), (312, 93, 9, 10), (338, 96, 10, 50), (290, 96, 9, 20)]:
        delen.append(munt(cx, cy, r, c))
    return svg("A bank: notes are changed for rolls of coins.", delen)


def terugbetalen():
    # The till's display: the exercise prints the price at (157, 25) in black.
    delen = [
        f'<rect width="{BREEDTE}" height="{HOOGTE}" fill="#f3efe6"/>',
        '<rect x="0" y="110" width="359" height="32" fill="#7d8a96"/>',
        '<rect x="0" y="106" width="359" height="6" fill="#9daab6"/>',
        '<rect x="10" y="10" width="82" height="24" rx="3" fill="#2e7d32"/>',
        f'<text x="51" y="28" {FONT} font-weight="bold" font-size="15" fill="#ffffff" text-anchor="middle">KASSA</text>',
        '<path d="M122 106L134 54H262L274 106Z" fill="#4a5560" stroke="#2b323a"/>',
        '<rect x="142" y="16" width="84" height="36" rx="3" fill="#2b323a"/>',
        '<rect x="148" y="21" width="72" height="26" fill="#d9edc9"/>',
        '<rect x="128" y="96" width="140" height="10" fill="#3a434c"/>',
    ]
    for rij in range(3):
        for kolom in range(5):
            x, y = 150 + 19 * kolom + 2 * rij, 62 + 10 * rij
            delen.append(f'<rect x="{x}" y="{y}" width="14" height="7" rx="1" fill="#d8dde2"/>')
    # What was paid lies on the counter.
    delen += [biljet(272, 72, 10, -8, 56, 29), biljet(282, 80, 5, 6, 56, 29)]
    for cx, cy, r, c in [(30, 96, 10, 200), (54, 100, 9, 100), (74, 96, 8, 50), (94, 100, 7, 10)]:
        delen.append(munt(cx, cy, r, c))
    return svg("A till at the checkout; the exercise prints the price on its display.", delen)


def boodschap():
    # Five groceries on a shelf; the exercise prints their prices on the strip below them (y 117).
    delen = [
        f'<rect width="{BREEDTE}" height="{HOOGTE}" fill="#fbf6ea"/>',
        '<rect x="0" y="0" width="359" height="6" fill="#d2232a"/>',
        '<rect x="0" y="108" width="359" height="8" fill="#b07a45"/>',
        '<rect x="0" y="116" width="359" height="14" fill="#ffffff"/>',
        '<rect x="0" y="130" width="359" height="12" fill="#8a5a2e"/>',
        # potatoes in a net
        '<path d="M24 108Q20 70 40 60H64Q84 70 80 108Z" fill="#c9a46a" stroke="#7a5a2a"/>',
        '<path d="M30 70L74 100M28 88L60 108M44 62L80 92M26 100L52 64M40 108L70 64M60 108L80 78" '
        'stroke="#7a5a2a" stroke-width="0.8" fill="none"/>',
        '<rect x="38" y="54" width="28" height="8" rx="2" fill="#d2232a"/>',
        # sugar
        '<rect x="106" y="56" width="36" height="52" fill="#ffffff" stroke="#4a6fa8"/>',
        '<rect x="106" y="66" width="36" height="16" fill="#4a6fa8"/>',
        f'<text x="124" y="78" {FONT} font-weight="bold" font-size="8" fill="#ffffff" text-anchor="middle">SUIKER</text>',
        # bread
        '<path d="M162 108V84Q162 68 184 68Q206 68 206 84V108Z" fill="#d9a05b" stroke="#8a5a22"/>',
        '<path d="M172 76L178 84M184 72L190 80M196 76L200 84" stroke="#8a5a22" stroke-width="1.2"/>',
        # milk
        '<path d="M216 108V60L224 48H240L248 60V108Z" fill="#ffffff" stroke="#3d6fb0"/>',
        '<rect x="216" y="76" width="32" height="14" fill="#3d6fb0"/>',
        f'<text x="232" y="86" {FONT} font-weight="bold" font-size="8" fill="#ffffff" text-anchor="middle">MELK</text>',
        # salt
        '<rect x="282" y="62" width="32" height="46" rx="4" fill="#e8f0f8" stroke="#5a6f8a"/>',
        '<rect x="290" y="56" width="16" height="8" rx="2" fill="#5a6f8a"/>',
        f'<text x="298" y="90" {FONT} font-weight="bold" font-size="8" fill="#5a6f8a" text-anchor="middle">ZOUT</text>',
        # the purse with only coins of 20 and 50 cents
        '<path d="M300 12H352V44H300Z" fill="#7a4a2a" stroke="#4a2a12"/>',
        '<path d="M300 12Q326 30 352 12" fill="#8e5a36" stroke="#4a2a12"/>',
        munt(316, 38, 8, 50), munt(336, 38, 7, 20),
    ]
    return svg("Groceries on a shelf and a purse; the exercise prints the prices below them.", delen)


def main():
    map_ = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets", "bitmaps")
    for naam, maak in [("wisselen", wisselen), ("terugbetalen", terugbetalen), ("boodschap", boodschap)]:
        with open(os.path.join(map_, naam + ".svg"), "w", encoding="utf-8") as f:
            f.write(maak())


if __name__ == "__main__":
    main()
