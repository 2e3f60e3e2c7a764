#include "leesbaarheid.h"

#include "engine/uitlegscript.h"

#include <algorithm>
#include <cmath>

namespace leesbaarheid {

namespace {

using platform::PictureItem;

// How close ink may come to other ink side by side (twips): a pixel at 96 dpi, 15 twips, apart,
// or the two read as one ("=130" becomes "±30", "7|3" becomes "7l3"). Texts above one another may
// come closer, as long as their ink does not meet: a descender over an ascender still reads.
constexpr double pixel = 15;
constexpr double speling = 2 * pixel; // the furthest ink may be and still touch as painted

// Whether a clean column of pixels stands between two painted areas: a screen shades every pixel
// that a text or a slanted line enters, so 15 twips of paper are a clean pixel only where the
// pixel grid falls right.
bool naastElkaarLos(const QRect& a, const QRect& b) {
    return b.left() - a.right() >= 2 || a.left() - b.right() >= 2;
}

// A box no thicker than this, filled, is a line to the eye: a rule, a stroke, a fraction bar.
constexpr double dunsteVlak = 3 * pixel;

QString toon(const Gedrukt& g) {
    return QStringLiteral("\"%1\" at (%2, %3)-(%4, %5)")
        .arg(g.tekst)
        .arg(qRound(g.inkt.left()))
        .arg(qRound(g.inkt.top()))
        .arg(qRound(g.inkt.right()))
        .arg(qRound(g.inkt.bottom()));
}

QString toon(const Streep& s) {
    return QStringLiteral("the line (%1, %2)-(%3, %4) of pen %5")
        .arg(qRound(s.lijn.x1()))
        .arg(qRound(s.lijn.y1()))
        .arg(qRound(s.lijn.x2()))
        .arg(qRound(s.lijn.y2()))
        .arg(qRound(2 * s.half));
}

QRectF omvang(const Streep& s) {
    return QRectF(s.lijn.p1(), s.lijn.p2()).normalized().adjusted(-s.half, -s.half, s.half, s.half);
}

double afstand(QPointF p, const QRectF& r) {
    const double dx = std::max({r.left() - p.x(), 0.0, p.x() - r.right()});
    const double dy = std::max({r.top() - p.y(), 0.0, p.y() - r.bottom()});
    return std::hypot(dx, dy);
}

double afstand(QPointF p, const QLineF& l) {
    const QPointF d = l.p2() - l.p1();
    const double lengte2 = d.x() * d.x() + d.y() * d.y();
    double t = 0;
    if (lengte2 > 0)
        t = std::clamp(((p.x() - l.x1()) * d.x() + (p.y() - l.y1()) * d.y()) / lengte2, 0.0, 1.0);
    return QLineF(p, l.p1() + t * d).length();
}

// How far a line's middle runs from a rectangle: 0 when it enters it.
double afstand(const QLineF& l, const QRectF& r) {
    if (r.contains(l.p1()) || r.contains(l.p2())) return 0;
    const QLineF randen[] = {{r.topLeft(), r.topRight()},
                             {r.topRight(), r.bottomRight()},
                             {r.bottomRight(), r.bottomLeft()},
                             {r.bottomLeft(), r.topLeft()}};
    for (const QLineF& rand : randen)
        if (l.intersects(rand, nullptr) == QLineF::BoundedIntersection) return 0;
    double kortst = std::min(afstand(l.p1(), r), afstand(l.p2(), r));
    for (const QLineF& rand : randen)
        kortst = std::min(kortst, afstand(rand.p1(), l));
    return kortst;
}

bool vrijgesteld(const std::vector<Vrijstelling>& vrij, int toets, const Gedrukt* a, const Gedrukt* b,
                 const Streep* s) {
    for (const Vrijstelling& v : vrij) {
        if (!(v.toetsen & toets)) continue;
        const bool tekst = !v.tekst || (a && v.tekst(*a)) || (b && v.tekst(*b));
        const bool streep = !v.streep || (s && v.streep(*s));
        if (tekst && streep) return true;
    }
    return false;
}

bool waterpas(const Streep& s) {
    return std::abs(s.lijn.dy()) <= 2;
}
bool rechtop(const Streep& s) {
    return std::abs(s.lijn.dx()) <= 2;
}

// Whether two inks stand side by side in one row: their heights overlap.
bool naastElkaar(const QRectF& a, const QRectF& b) {
    return b.top() < a.bottom() && b.bottom() > a.top();
}

// The numbers right above (boven) or right below a level line, over its length: within one and a
// half digit heights of it, as a fraction's numbers stand. A text with letters is no number: the
// label under a column sum's rule.
std::vector<const Gedrukt*> naBij(const Streep& s, bool boven, const std::vector<Gedrukt>& teksten) {
    const double y = (s.lijn.y1() + s.lijn.y2()) / 2;
    const double links = std::min(s.lijn.x1(), s.lijn.x2()) - s.half;
    const double rechts = std::max(s.lijn.x1(), s.lijn.x2()) + s.half;
    std::vector<const Gedrukt*> gevonden;
    for (const Gedrukt& u : teksten) {
        if (!(rechts > u.inkt.left() && links < u.inkt.right())) continue;
        if (std::any_of(u.tekst.begin(), u.tekst.end(), [](QChar c) { return c.isLetter(); })) continue;
        const double afstand = boven ? y - u.inkt.bottom() : u.inkt.top() - y;
        if (afstand >= 0 && afstand < 1.5 * u.inkt.height()) gevonden.push_back(&u);
    }
    return gevonden;
}

// A level line with numbers right above and below it is a fraction bar when it has one number on
// each side, a column sum's rule when digits stand on it one by one or its result reaches
// further; the numbers of either may lean on it.
enum class Staaf { Geen, Breuk, Regel };
Staaf staaf(const Streep& s, const std::vector<Gedrukt>& teksten) {
    if (!waterpas(s)) return Staaf::Geen;
    const std::size_t boven = naBij(s, true, teksten).size(), onder = naBij(s, false, teksten).size();
    if (boven == 0 || onder == 0) return Staaf::Geen;
    return boven == 1 && onder == 1 ? Staaf::Breuk : Staaf::Regel;
}

bool overspant(const Streep& s, const QRectF& inkt) {
    return std::min(s.lijn.x1(), s.lijn.x2()) - s.half <= inkt.left() &&
           std::max(s.lijn.x1(), s.lijn.x2()) + s.half >= inkt.right();
}

// Empty when the line may stand where it does beside the text, else why not. A line through a
// text in another colour is a stroke that crosses it out: it runs across its whole ink (in the
// text's own colour it only joins the text: "7-" reads as "7—"). The numbers right above and
// below a fraction bar may lean on it. Any other line keeps a pixel clear of every text.
QString naastLijn(const Streep& s, const Gedrukt& t, bool breuk) {
    const QRectF& inkt = t.inkt;
    if (!waterpas(s)) return QStringLiteral("touches");
    const double y = (s.lijn.y1() + s.lijn.y2()) / 2;
    const double links = std::min(s.lijn.x1(), s.lijn.x2()) - s.half;
    const double rechts = std::max(s.lijn.x1(), s.lijn.x2()) + s.half;
    if (!(rechts > inkt.left() && links < inkt.right())) return QStringLiteral("touches");
    if (y > inkt.top() && y < inkt.bottom()) {
        if (s.kleur == t.kleur) return QStringLiteral("runs into");
        return overspant(s, inkt) ? QString() : QStringLiteral("crosses out only part of");
    }
    // Above or below the bar: its span is checked for every fraction, near or not.
    if (breuk) return QString();
    return QStringLiteral("touches");
}

} // namespace

Zichtbaar zichtbaar(const platform::Picture& plaatje) {
    std::vector<Vlak> vlakken; // each covers what is drawn before it
    struct Tekst {
        Gedrukt g;
        QColor kleur;
    };
    std::vector<Tekst> teksten;
    std::vector<Streep> strepen;
    const auto onder = [&](const QRectF& r, std::size_t nr) {
        for (auto v = vlakken.rbegin(); v != vlakken.rend(); ++v)
            if (v->nr < nr && v->rect.contains(r)) return v->kleur;
        return plaatje.backColor();
    };
    const auto streep = [&](QPointF a, QPointF b, double half, const QColor& kleur, std::size_t nr,
                            bool scherp) {
        Streep s{QLineF(a, b), half, kleur, nr, scherp};
        if (kleur != onder(omvang(s), nr)) strepen.push_back(s);
    };
    const std::vector<PictureItem>& items = plaatje.items();
    for (std::size_t nr = 0; nr < items.size(); ++nr) {
        const PictureItem& item = items[nr];
        const double pen = item.drawWidth * pixel;
        if (item.kind == PictureItem::Kind::Line) {
            if (item.drawStyle != platform::Transparent)
                streep(item.p1, item.p2, pen / 2, item.color, nr, false);
        } else if (item.kind == PictureItem::Kind::Box) {
            const QRectF r = QRectF(item.p1, item.p2).normalized();
            if (item.filledBox) {
                const double reik =
                    item.drawStyle == platform::InsideSolid ? pixel / 2 : std::max(pen, pixel) / 2;
                const QRectF vol = r.adjusted(-reik, -reik, reik, reik);
                if (vol.height() <= dunsteVlak && vol.height() <= vol.width()) {
                    const double h = vol.height() / 2;
                    streep({vol.left() + h, vol.center().y()}, {vol.right() - h, vol.center().y()}, h,
                           item.color, nr, true);
                } else if (vol.width() <= dunsteVlak) {
                    const double h = vol.width() / 2;
                    streep({vol.center().x(), vol.top() + h}, {vol.center().x(), vol.bottom() - h}, h,
                           item.color, nr, true);
                } else {
                    vlakken.push_back({vol, item.color, nr});
                }
                continue;
            }
            if (item.fillStyle == platform::FillSolid) vlakken.push_back({r, item.fillColor, nr});
            if (item.drawStyle == platform::Transparent) continue;
            const double in = item.drawStyle == platform::InsideSolid
                                  ? std::min({pen / 2 - pixel / 2, r.width() / 2, r.height() / 2})
                                  : 0.0;
            const QRectF rand = r.adjusted(in, in, -in, -in);
            streep(rand.topLeft(), rand.topRight(), pen / 2, item.color, nr, true);
            streep(rand.topRight(), rand.bottomRight(), pen / 2, item.color, nr, true);
            streep(rand.bottomRight(), rand.bottomLeft(), pen / 2, item.color, nr, true);
            streep(rand.bottomLeft(), rand.topLeft(), pen / 2, item.color, nr, true);
        } else if (item.kind == PictureItem::Kind::Ellipse && !item.arc &&
                   item.fillStyle == platform::FillSolid) {
            // The square inside the ellipse is surely covered.
            const double h = 0.7071;
            vlakken.push_back({QRectF(item.p1.x() - h * item.rx, item.p1.y() - h * item.ry, 2 * h * item.rx,
                                      2 * h * item.ry),
                               item.fillColor, nr});
        } else if (item.kind == PictureItem::Kind::Text ||
                   (item.kind == PictureItem::Kind::Points && !item.text.isEmpty() && item.dots)) {
            const auto zet = [&](const PictureItem& tekst, QPointF at, const QColor& kleur, bool gestrooid) {
                const QRectF inkt = platform::Picture::textInk(tekst, at);
                if (inkt.isEmpty()) return;
                if (kleur == onder(inkt, nr))
                    vlakken.push_back({inkt, kleur, nr});
                else
                    teksten.push_back(
                        {{inkt, platform::Picture::textPixels(tekst, at), tekst.text, kleur,
                          platform::Picture::textMeasure(tekst.fontSize, tekst.bold, tekst.italic)
                              .width(QStringLiteral(" ")),
                          nr, gestrooid},
                         kleur});
            };
            if (item.kind == PictureItem::Kind::Text && item.underline) {
                zet(item, item.p1, item.color, false); // the underline runs on under the blanks
            } else if (item.kind == PictureItem::Kind::Text) {
                // Word by word: a row of signs set apart by blanks ("+     =     =") stands
                // between the numbers it joins, each sign with its own ink.
                platform::Picture::TextMeasure& maat =
                    platform::Picture::textMeasure(item.fontSize, item.bold, item.italic);
                for (qsizetype begin = 0; begin < item.text.size();) {
                    if (item.text[begin] == QLatin1Char(' ')) {
                        ++begin;
                        continue;
                    }
                    qsizetype eind = begin;
                    while (eind < item.text.size() && item.text[eind] != QLatin1Char(' '))
                        ++eind;
                    PictureItem woord = item;
                    woord.text = item.text.mid(begin, eind - begin);
                    zet(begin == 0 && eind == item.text.size() ? item : woord,
                        item.p1 + QPointF(maat.width(item.text.left(begin)), 0), item.color, false);
                    begin = eind;
                }
            } else {
                for (const platform::Spot& dot : *item.dots)
                    zet(item, dot.at, dot.color, true);
            }
        }
    }
    Zichtbaar z;
    for (const Tekst& t : teksten) {
        bool gewist = false, beschadigd = false;
        for (const Vlak& v : vlakken) {
            if (v.nr <= t.g.nr) continue;
            if (v.rect.contains(t.g.inkt)) {
                gewist = true;
                break;
            }
            // Wiped out in part, the text reads as another or as none; a shape that shaves less
            // than a fifth (or a pixel) off its edge leaves it readable.
            const QRectF deel = v.rect.intersected(t.g.inkt);
            if (deel.width() >= std::max(pixel, t.g.inkt.width() / 5) &&
                deel.height() >= std::max(pixel, t.g.inkt.height() / 5))
                beschadigd = true;
        }
        if (gewist) continue;
        z.teksten.push_back(t.g);
        if (beschadigd) z.beschadigd.push_back(t.g);
    }
    for (const Streep& s : strepen) {
        const QRectF r = omvang(s);
        const bool gewist = std::any_of(vlakken.begin(), vlakken.end(),
                                        [&](const Vlak& v) { return v.nr > s.nr && v.rect.contains(r); });
        if (!gewist) z.strepen.push_back(s);
    }
    z.vlakken = std::move(vlakken);
    return z;
}

QString onleesbaar(const platform::Picture& plaatje, const std::vector<Vrijstelling>& vrij) {
    Zichtbaar z = zichtbaar(plaatje);
    std::vector<Gedrukt>& teksten = z.teksten;
    for (const Gedrukt& g : z.beschadigd)
        if (!vrijgesteld(vrij, Overdruk, &g, nullptr, nullptr))
            return toon(g) + QStringLiteral(" is partly wiped out");
    const QRectF vlak(0, 0, plaatje.width(), plaatje.height());
    for (const Gedrukt& g : teksten)
        if (!vlak.contains(g.inkt) && !vrijgesteld(vrij, Rand, &g, nullptr, nullptr))
            return toon(g) + QStringLiteral(" leaves the picture");
    std::sort(teksten.begin(), teksten.end(),
              [](const Gedrukt& a, const Gedrukt& b) { return a.inkt.left() < b.inkt.left(); });
    for (std::size_t i = 0; i < teksten.size(); ++i) {
        const Gedrukt& a = teksten[i];
        for (std::size_t j = i + 1; j < teksten.size() && teksten[j].inkt.left() < a.inkt.right() + speling;
             ++j) {
            const Gedrukt& b = teksten[j];
            // The same text printed again on itself adds nothing to read.
            if (b.inkt == a.inkt && b.tekst == a.tekst) continue;
            if (naastElkaar(a.inkt, b.inkt) && b.inkt.left() - a.inkt.right() < pixel &&
                !vrijgesteld(vrij, Overdruk, &a, &b, nullptr))
                return toon(a) + QStringLiteral(" touches ") + toon(b);
        }
    }
    // A sum's "=" and the answer after it keep a word space: "=90" reads as one strange word.
    for (std::size_t i = 0; i < teksten.size(); ++i) {
        if (!teksten[i].tekst.endsWith(QLatin1Char('='))) continue;
        const Gedrukt& is = teksten[i];
        for (std::size_t j = i + 1; j < teksten.size() && teksten[j].inkt.left() < is.inkt.right() + is.blank;
             ++j) {
            const Gedrukt& na = teksten[j];
            if (!naastElkaar(is.inkt, na.inkt) || na.tekst.isEmpty() || !na.tekst.front().isDigit()) continue;
            if (na.inkt.left() - is.inkt.right() < is.blank / 2 &&
                !vrijgesteld(vrij, Spatie, &is, &na, nullptr))
                return toon(na) + QStringLiteral(" stands against ") + toon(is) +
                       QStringLiteral(" without a blank");
        }
    }
    // Words side by side in one row stand a blank of their font apart, or they read as one word:
    // place labels "HD", "TD" and "D" half a blank apart read "HDTDD". The words of one text
    // stand as far apart as its font sets them.
    const auto woord = [](const Gedrukt& g) {
        return std::any_of(g.tekst.begin(), g.tekst.end(), [](QChar c) { return c.isLetter(); });
    };
    for (std::size_t i = 0; i < teksten.size(); ++i) {
        const Gedrukt& a = teksten[i];
        if (!woord(a)) continue;
        for (std::size_t j = i + 1; j < teksten.size() && teksten[j].inkt.left() < a.inkt.right() + a.blank;
             ++j) {
            const Gedrukt& b = teksten[j];
            if (!naastElkaar(a.inkt, b.inkt) || b.nr == a.nr || !woord(b)) continue;
            const double tussen = b.inkt.left() - a.inkt.right();
            if (tussen >= 0 && tussen < std::max(a.blank, b.blank) &&
                !vrijgesteld(vrij, Spatie, &a, &b, nullptr))
                return toon(a) + QStringLiteral(" and ") + toon(b) + QStringLiteral(" read as one word");
        }
    }
    for (const Streep& s : z.strepen) {
        const Staaf soort = staaf(s, teksten);
        const bool breuk = soort != Staaf::Geen;
        if (soort == Staaf::Breuk) {
            // A bar spans its numerator and its denominator.
            for (const bool boven : {true, false})
                for (const Gedrukt* t : naBij(s, boven, teksten))
                    if (!overspant(s, t->inkt) && !vrijgesteld(vrij, Lijn, t, nullptr, &s))
                        return toon(s) + QStringLiteral(" is a fraction bar shorter than ") + toon(*t);
        }
        const QRectF bijna = omvang(s).adjusted(-speling, -speling, speling, speling);
        // A text beside a fraction bar at its height, less than a blank of its font from the bar's
        // end, reads as joined to it ("9—"); a minus that close to any level line reads as the
        // line drawn on.
        if (waterpas(s))
            for (const Gedrukt& t : teksten) {
                if (soort != Staaf::Breuk && t.tekst != QLatin1String("-")) continue;
                const double y = (s.lijn.y1() + s.lijn.y2()) / 2;
                if (y < t.inkt.top() - s.half || y > t.inkt.bottom() + s.half) continue;
                const double tussen =
                    std::max(t.inkt.left() - omvang(s).right(), omvang(s).left() - t.inkt.right());
                if (tussen >= pixel && tussen < t.blank && !vrijgesteld(vrij, Lijn, &t, nullptr, &s))
                    return toon(s) + QStringLiteral(" ends less than a blank from ") + toon(t);
            }
        for (const Gedrukt& t : teksten) {
            if (!bijna.intersects(t.inkt)) continue;
            // A pixel of paper apart; beside a text, a level or upright line keeps a clean column of
            // pixels from it as painted, or it joins the text into another sign ("|7" reads "17",
            // "—200" reads "-200"). Above or below a text a line stays a line.
            const QRectF lijn = omvang(s);
            if (afstand(s.lijn, t.inkt) - s.half >= pixel &&
                (!(waterpas(s) || rechtop(s)) || !naastElkaar(lijn, t.inkt) ||
                 naastElkaarLos(platform::Picture::paintedPixels(lijn, !s.scherp), t.pixels)))
                continue;
            // Where a shape drawn later covers the line beside the text, the pupil sees none.
            const QRectF hier = omvang(s).intersected(t.inkt.adjusted(-speling, -speling, speling, speling));
            if (std::any_of(z.vlakken.begin(), z.vlakken.end(),
                            [&](const Vlak& v) { return v.nr > s.nr && v.rect.contains(hier); }))
                continue;
            const QString fout = naastLijn(s, t, breuk);
            if (!fout.isEmpty() && !vrijgesteld(vrij, Lijn, &t, nullptr, &s))
                return toon(s) + QLatin1Char(' ') + fout + QLatin1Char(' ') + toon(t);
        }
    }
    return QString();
}

QString onleesbaarVraagOfUitleg(const Oefening& o, const std::vector<Vrijstelling>& vrij) {
    const QString vraag = onleesbaar(o.plaatje, vrij);
    if (!vraag.isEmpty()) return QStringLiteral("question picture: ") + vraag;
    platform::Picture metUitleg;
    metUitleg.assign(o.plaatje);
    if (!voerScriptUit(o.uitlegscript, metUitleg))
        return QStringLiteral("explanation: the script cannot be drawn");
    const QString uitleg = onleesbaar(metUitleg, vrij);
    if (!uitleg.isEmpty()) return QStringLiteral("explanation: ") + uitleg;
    return QString();
}

QString scheef(const platform::Picture& plaatje, const std::vector<std::size_t>& items) {
    QList<Gedrukt> kolom;
    for (const std::size_t nr : items) {
        if (nr >= plaatje.items().size()) return QStringLiteral("no item %1").arg(nr);
        const PictureItem& item = plaatje.items()[nr];
        kolom.append({platform::Picture::textInk(item), {}, item.text, item.color, 0, nr});
    }
    if (kolom.isEmpty()) return QString();
    const auto [kortst, verst] =
        std::minmax_element(kolom.begin(), kolom.end(), [](const Gedrukt& a, const Gedrukt& b) {
            return a.inkt.right() < b.inkt.right();
        });
    if (verst->inkt.right() - kortst->inkt.right() < pixel) return QString();
    return toon(*kortst) + QStringLiteral(" ends left of ") + toon(*verst) + QStringLiteral(" in its column");
}

} // namespace leesbaarheid
