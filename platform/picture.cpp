/*
 * Records drawing commands as a list of items measured in twips and replays them on request. The
 * drawing methods of Picture (print, line, circle, arc, point, points, printAt) append items
 * through styledItem, which copies the current pen, fill and font settings into each one. They
 * then move the current position and call notify, which emits changed only once something is
 * connected to that signal. paint replays the items in order over the background colour and any
 * bitmap or SVG, clipped to the picture's size, and render does the same into an image. bounds and
 * the text-pixel helpers reuse the painting geometry to report the area items cover, with text
 * widths and ink boxes cached per font in static tables shared by every picture.
 */
#include "platform/picture.h"

#include "platform/twips.h"

#include <QDir>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QHash>
#include <QMetaMethod>
#include <QPainter>
#include <QPainterPath>
#include <QStringList>
#include <QSvgRenderer>
#include <QtMath>
#include <algorithm>
#include <cmath>
#include <unordered_map>

namespace platform {

namespace {

// Draw widths and bitmap sizes count pixels at 96 dpi, 15 twips to the pixel.
constexpr double twipsPerPixel = 15.0;
// Half a pixel in twips (7.5). It is the reach of a one-pixel pen past an outline and the smallest
// half-size a dot can have.
constexpr double halfPixel = twipsPerPixel / 2;

// Draw width counts pixels, so a draw width of 3 gives a pen 45 twips wide.
double penWidth(const PictureItem& item) {
    return item.drawWidth * twipsPerPixel;
}

// How far the pen reaches beyond the outline of a box or ellipse. A one-pixel pen covers the
// edge pixels themselves, so both styles agree at draw width 1; "inside solid" keeps wider
// pens within those edge pixels.
double outwardReach(const PictureItem& item) {
    // Inside-solid and transparent styles reach only half a pixel past the outline, whatever the
    // width. A solid pen of draw width 4 reaches 30 twips, while inside-solid reaches 7.5.
    if (item.drawStyle == InsideSolid || item.drawStyle == Transparent) return halfPixel;
    return penWidth(item) / 2;
}

QPen linePen(const PictureItem& item, Qt::PenJoinStyle join) {
    // Transparent strokes nothing, but the brush of a box or ellipse still fills.
    if (item.drawStyle == Transparent) return QPen(Qt::NoPen);
    QPen pen(item.color, penWidth(item));
    pen.setJoinStyle(join);
    pen.setCapStyle(Qt::RoundCap);
    // The classic runtime dashes only one-pixel pens; the patterns count pixels.
    if (item.drawWidth == 1 && item.drawStyle >= Dash && item.drawStyle <= DashDotDot) {
        // Qt counts dash-pattern entries in pen widths, and the pen here is one pixel wide, so
        // these lengths are pixels. They are indexed in enum order from Dash to DashDotDot.
        static const QList<qreal> patterns[] = {{18, 6}, {3, 3}, {9, 6, 3, 6}, {9, 3, 3, 3, 3, 3}};
        pen.setDashPattern(patterns[item.drawStyle - Dash]);
        // Flat caps keep round caps from lengthening each dash into its gap.
        pen.setCapStyle(Qt::FlatCap);
    }
    return pen;
}

QBrush fillBrush(const PictureItem& item) {
    // FillTransparent, and any style not listed, give no brush, so only the outline is drawn.
    switch (item.fillStyle) {
    case FillSolid:
        return QBrush(item.fillColor);
    case FillHorizontal:
        return QBrush(item.fillColor, Qt::HorPattern);
    case FillVertical:
        return QBrush(item.fillColor, Qt::VerPattern);
    case FillUpwardDiagonal:
        return QBrush(item.fillColor, Qt::BDiagPattern);
    case FillDownwardDiagonal:
        return QBrush(item.fillColor, Qt::FDiagPattern);
    case FillCross:
        return QBrush(item.fillColor, Qt::CrossPattern);
    case FillDiagonalCross:
        return QBrush(item.fillColor, Qt::DiagCrossPattern);
    default:
        return QBrush(Qt::NoBrush);
    }
}

bool hasLineBreak(const QString& text) {
    return text.contains(QLatin1Char('\n')) || text.contains(QLatin1Char('\r'));
}

// How many lines a text prints as: a CR, an LF or a CR LF ends one.
qsizetype lineCount(const QString& text) {
    // Counting starts at one, so an empty text still takes one line. A CR directly followed by LF
    // is counted only at the LF, so "a\r\nb" counts 2.
    qsizetype lines = 1;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'\n')
            ++lines;
        else if (text[i] == u'\r' && !(i + 1 < text.size() && text[i + 1] == u'\n'))
            ++lines;
    }
    return lines;
}

QStringList splitLines(const QString& text) {
    QString unified = text;
    // CR LF must become LF before lone CRs are replaced, or it would split twice. "a\r\nb\rc"
    // gives "a", "b", "c", and a trailing break yields a last empty part.
    unified.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    unified.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return unified.split(QLatin1Char('\n'));
}

double normalAngle(double angle) {
    // The sign is dropped, because arc reads it separately as the radius-line flag, and the value
    // is reduced into 0 to 2π. -7 becomes 7 − 2π ≈ 0.717, and both -2π and 2π become 0.
    return std::fmod(std::abs(angle), 2 * M_PI);
}

QPointF onEllipse(const QPointF& centre, double rx, double ry, double angle) {
    // y is subtracted because angles run counter-clockwise while screen y grows downward. Angle 0
    // is the right-hand point and π/2 the top.
    return {centre.x() + rx * std::cos(angle), centre.y() - ry * std::sin(angle)};
}

QRectF textRect(const PictureItem& item) {
    Picture::TextMeasure& measure = Picture::textMeasure(item.fontSize, item.bold, item.italic);
    // The box starts at p1, the top-left, is one line spacing tall, and is as wide as the cached
    // advance of the text.
    return {item.p1, QSizeF(measure.width(item.text), measure.lineSpacing)};
}

// The square a point paints: one pixel, or the pen's width.
QRectF dotRect(const PictureItem& item, QPointF at) {
    // Never less than half a pixel, so a dot always has area. Draw width 3 reaches 22.5 twips.
    const double reach = std::max(halfPixel, penWidth(item) / 2);
    return {at.x() - reach, at.y() - reach, 2 * reach, 2 * reach};
}

void paintDot(QPainter& painter, const PictureItem& item, QPointF at, const QColor& color) {
    // Widths 0 and 1 fill a square pixel. Wider pens paint a round dot of the pen's diameter,
    // which fits inside dotRect.
    if (item.drawWidth <= 1) {
        painter.fillRect(dotRect(item, at), color);
    } else {
        painter.setPen(Qt::NoPen);
        painter.setBrush(color);
        painter.drawEllipse(at, penWidth(item) / 2, penWidth(item) / 2);
    }
}

// The area an arc paints: its two ends, the ellipse's outermost points it passes, and the centre
// when radius lines run to it; a barrel's stave or a dial's rim is a sliver of a large ellipse.
QRectF arcRect(const PictureItem& item) {
    const double reach = outwardReach(item);
    double sweep = item.endAngle - item.startAngle;
    // Wraps an end angle below the start around the circle. Start 5, end 1 sweeps 1 + 2π − 5 ≈
    // 2.28 radians.
    if (sweep < 0) sweep += 2 * M_PI;
    std::vector<QPointF> points{onEllipse(item.p1, item.rx, item.ry, item.startAngle),
                                onEllipse(item.p1, item.rx, item.ry, item.endAngle)};
    // The axis points at 0, π/2, π and 3π/2 are the ellipse's extremes in x or y, so each one the
    // sweep passes is added. With start 0.3 and sweep 2, π/2 lies 1.27 past the start and is
    // added, while π lies 2.84 past and is not.
    for (int quarter = 0; quarter < 4; ++quarter) {
        double past = quarter * M_PI / 2 - item.startAngle;
        if (past < 0) past += 2 * M_PI;
        if (past <= sweep) points.push_back(onEllipse(item.p1, item.rx, item.ry, quarter * M_PI / 2));
    }
    // Radius lines reach the centre, so it joins the extent.
    if (item.radiusAtStart || item.radiusAtEnd) points.push_back(item.p1);
    double left = qInf(), top = qInf(), right = -qInf(), bottom = -qInf();
    for (const QPointF& p : points) {
        left = std::min(left, p.x());
        top = std::min(top, p.y());
        right = std::max(right, p.x());
        bottom = std::max(bottom, p.y());
    }
    // Widened by the pen's outward reach on every side.
    return QRectF(QPointF(left, top), QPointF(right, bottom)).adjusted(-reach, -reach, reach, reach);
}

// The area an item may paint, pen included.
QRectF itemRect(const PictureItem& item) {
    switch (item.kind) {
    case PictureItem::Kind::Text:
        return textRect(item);
    case PictureItem::Kind::Ellipse: {
        // A full ellipse covers its axis box plus the pen's reach on each side.
        if (item.arc) return arcRect(item);
        const double reach = outwardReach(item);
        return {item.p1.x() - item.rx - reach, item.p1.y() - item.ry - reach, 2 * (item.rx + reach),
                2 * (item.ry + reach)};
    }
    case PictureItem::Kind::Point:
        return dotRect(item, item.p1);
    case PictureItem::Kind::Points: {
        // Points items made by points or printAt always hold at least one dot; this guards the
        // loops below.
        if (!item.dots || item.dots->empty()) return {};
        double left = qInf(), top = qInf(), right = -qInf(), bottom = -qInf();
        for (const Spot& dot : *item.dots) {
            left = std::min(left, dot.at.x());
            top = std::min(top, dot.at.y());
            right = std::max(right, dot.at.x());
            bottom = std::max(bottom, dot.at.y());
        }
        // Text stamps are drawn with their top-left at each dot. The box therefore runs from the
        // top-left extreme to the bottom-right of a text placed at the bottom-right extreme.
        if (!item.text.isEmpty()) {
            PictureItem corner = item;
            corner.p1 = QPointF(right, bottom);
            return QRectF(QPointF(left, top), textRect(corner).bottomRight());
        }
        // Plain dots cover from the top-left dot's square to the bottom-right dot's square.
        const QRectF first = dotRect(item, QPointF(left, top));
        return {first.topLeft(), dotRect(item, QPointF(right, bottom)).bottomRight()};
    }
    case PictureItem::Kind::Box:
    case PictureItem::Kind::Line: {
        // A line's round caps reach half the pen width past its ends in every style, while boxes
        // follow outwardReach.
        const double reach = item.kind == PictureItem::Kind::Line ? penWidth(item) / 2 : outwardReach(item);
        // normalized because p1 may be any corner.
        return QRectF(item.p1, item.p2).normalized().adjusted(-reach, -reach, reach, reach);
    }
    }
    return {};
}

// Boxes snap to whole pixels: bars drawn over one another (the time bar) then cover each
// other exactly instead of leaving blended seams.
void paintBox(QPainter& painter, const PictureItem& item) {
    // save and restore confine the switched-off antialiasing to this box.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    QRectF rect = QRectF(item.p1, item.p2).normalized();
    const bool dashed = item.drawWidth == 1 && item.drawStyle >= Dash && item.drawStyle <= DashDotDot;
    // Only a one-pixel dashed pen takes this path, so a flat filled box keeps its dash pattern.
    if (item.filledBox && dashed && (rect.width() == 0 || rect.height() == 0)) {
        // A filled box without width or height is a line, drawn in the draw style as a line is.
        painter.setPen(linePen(item, Qt::RoundJoin));
        painter.drawLine(rect.topLeft(), rect.bottomRight());
    } else if (item.filledBox) {
        // Filled in the line colour as if the pen had traced the edge too.
        const double reach = outwardReach(item);
        // A filled box uses the line colour, not the fill colour, widened by the reach. A
        // one-pixel box from (0,0) to (150,150) fills -7.5 to 157.5.
        painter.fillRect(rect.adjusted(-reach, -reach, reach, reach), item.color);
    } else {
        if (item.drawStyle == InsideSolid) {
            // The pen is centred on the outline, so moving the outline in by half the pen minus
            // half a pixel keeps its outer edge half a pixel out. Draw width 3 insets 22.5 − 7.5 =
            // 15 twips. The cap at half the width and height stops the rectangle from turning
            // inside out.
            const double inset =
                std::min({penWidth(item) / 2 - halfPixel, rect.width() / 2, rect.height() / 2});
            rect.adjust(inset, inset, -inset, -inset);
        }
        // Miter joins keep the box's corners square.
        painter.setPen(linePen(item, Qt::MiterJoin));
        painter.setBrush(fillBrush(item));
        painter.drawRect(rect);
    }
    painter.restore();
}

void paintEllipse(QPainter& painter, const PictureItem& item) {
    double rx = item.rx, ry = item.ry;
    if (item.drawStyle == InsideSolid) {
        // The same inset as for boxes, applied to both radii and floored at zero.
        const double inset = penWidth(item) / 2 - halfPixel;
        rx = std::max(0.0, rx - inset);
        ry = std::max(0.0, ry - inset);
    }
    painter.setPen(linePen(item, Qt::RoundJoin));
    const double halfPen = penWidth(item) / 2;
    // Arcs and transparent pens are excluded, because neither draws a full stroked ring.
    if (!item.arc && item.drawStyle != Transparent && halfPen >= std::min(rx, ry)) {
        // A pen wider than the circle covers it whole; stroked, it would leave a hole in the middle.
        painter.setPen(Qt::NoPen);
        painter.setBrush(item.color);
        // The disc reaches the stroke's outer edge, radius plus half the pen.
        painter.drawEllipse(item.p1, rx + halfPen, ry + halfPen);
        return;
    }
    if (!item.arc) {
        painter.setBrush(fillBrush(item));
        painter.drawEllipse(item.p1, rx, ry);
        // A "full arc" given with negative angles still shows its radius lines.
        if (item.radiusAtStart) painter.drawLine(item.p1, onEllipse(item.p1, rx, ry, item.startAngle));
        if (item.radiusAtEnd) painter.drawLine(item.p1, onEllipse(item.p1, rx, ry, item.endAngle));
        return;
    }
    const QRectF rect(item.p1.x() - rx, item.p1.y() - ry, 2 * rx, 2 * ry);
    // Qt arcs take degrees counter-clockwise from three o'clock, the same direction onEllipse
    // uses. The sweep is wrapped as in arcRect.
    const double start = qRadiansToDegrees(item.startAngle);
    double sweep = qRadiansToDegrees(item.endAngle) - start;
    if (sweep < 0) sweep += 360;
    QPainterPath path;
    // Starting at the centre makes arcTo draw the start radius as its lead-in line. arcMoveTo
    // instead places the pen on the arc without drawing a line.
    if (item.radiusAtStart)
        path.moveTo(item.p1);
    else
        path.arcMoveTo(rect, start);
    path.arcTo(rect, start, sweep);
    if (item.radiusAtEnd) path.lineTo(item.p1);
    // Only a pie is a closed figure worth filling.
    const bool pie = item.radiusAtStart && item.radiusAtEnd;
    if (pie) path.closeSubpath();
    // Open arcs, with or without one radius line, are only stroked.
    painter.setBrush(pie ? fillBrush(item) : QBrush(Qt::NoBrush));
    painter.drawPath(path);
}

void paintItem(QPainter& painter, const PictureItem& item) {
    switch (item.kind) {
    case PictureItem::Kind::Line:
        painter.setPen(linePen(item, Qt::RoundJoin));
        painter.drawLine(item.p1, item.p2);
        break;
    case PictureItem::Kind::Box:
        paintBox(painter, item);
        break;
    case PictureItem::Kind::Ellipse:
        paintEllipse(painter, item);
        break;
    case PictureItem::Kind::Point:
        paintDot(painter, item, item.p1, item.color);
        break;
    case PictureItem::Kind::Points:
        if (!item.dots) break;
        if (!item.text.isEmpty()) {
            const QFont font = Picture::textFont(item.fontSize, item.bold, item.italic, item.underline);
            painter.setFont(font);
            // p1 is the top-left of the text, so the baseline lies one ascent lower.
            const double ascent = QFontMetricsF(font).ascent();
            for (const Spot& dot : *item.dots) {
                // Each copy takes its dot's colour; printAt gives every dot the fore colour.
                painter.setPen(dot.color);
                painter.drawText(QPointF(dot.at.x(), dot.at.y() + ascent), item.text);
            }
            break;
        }
        for (const Spot& dot : *item.dots)
            paintDot(painter, item, dot.at, dot.color);
        break;
    case PictureItem::Kind::Text: {
        const QFont font = Picture::textFont(item.fontSize, item.bold, item.italic, item.underline);
        painter.setFont(font);
        painter.setPen(item.color);
        painter.drawText(QPointF(item.p1.x(), item.p1.y() + QFontMetricsF(font).ascent()), item.text);
        break;
    }
    }
}

} // namespace

Picture::Picture(int widthTwips, int heightTwips, QObject* parent)
    : QObject(parent), width_(widthTwips), height_(heightTwips), backColor_(Qt::white) {
    // Starts with the default pen, fill and font settings.
    resetSettings();
    // Pictures hold from a few to a few hundred items; growing one at a time showed in sweeps.
    items_.reserve(512);
}

void Picture::setSize(int widthTwips, int heightTwips) {
    // The items are kept; only the painted and clipped area changes.
    width_ = widthTwips;
    height_ = heightTwips;
    notify();
}

void Picture::setBackColor(const QColor& color) {
    backColor_ = color;
    // A new back colour wipes the drawing and sends the current position home.
    items_.clear();
    setCurrent(0, 0);
    notify();
}

// Copies every setting, the background source and the item list. watched_ is left as it is, so
// this picture's own listeners decide its notifications.
void Picture::assign(const Picture& other) {
    width_ = other.width_;
    height_ = other.height_;
    backColor_ = other.backColor_;
    foreColor_ = other.foreColor_;
    fontSize_ = other.fontSize_;
    bold_ = other.bold_;
    italic_ = other.italic_;
    underline_ = other.underline_;
    drawWidth_ = other.drawWidth_;
    drawStyle_ = other.drawStyle_;
    fillStyle_ = other.fillStyle_;
    fillColor_ = other.fillColor_;
    currentX_ = other.currentX_;
    currentY_ = other.currentY_;
    bitmapName_ = other.bitmapName_;
    bitmap_ = other.bitmap_;
    svg_ = other.svg_;
    items_ = other.items_;
    notify();
}

void Picture::resetSettings() {
    foreColor_ = Qt::black;
    fontSize_ = 8.25;
    bold_ = italic_ = false;
    drawWidth_ = 1;
    drawStyle_ = Solid;
    fillStyle_ = FillTransparent;
    fillColor_ = Qt::black;
}

void Picture::clear() {
    // The settings and background stay; only the items and current position go.
    items_.clear();
    setCurrent(0, 0);
    notify();
}

void Picture::print(const QString& text, bool lineEnd) {
    if (!hasLineBreak(text)) {
        // The common case, without splitting.
        if (!text.isEmpty()) {
            // Empty text adds no item, but still moves the position below.
            PictureItem& item = styledItem(PictureItem::Kind::Text, foreColor_);
            item.p1 = QPointF(currentX_, currentY_);
            item.p2 = item.p1;
            item.text = text;
        }
        TextMeasure& measure = textMeasure(fontSize_, bold_, italic_);
        // With lineEnd the position moves to column 0 one line spacing lower. Without it x
        // advances by the text's width, so the next print continues on the same line.
        if (lineEnd)
            setCurrent(0, currentY_ + measure.lineSpacing);
        else
            currentX_ += measure.width(text);
        notify();
        return;
    }
    const QStringList lines = splitLines(text);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString& part = lines[i];
        if (!part.isEmpty()) {
            PictureItem& item = styledItem(PictureItem::Kind::Text, foreColor_);
            item.p1 = QPointF(currentX_, currentY_);
            item.p2 = item.p1;
            item.text = part;
        }
        // Every break, and a final lineEnd, starts a new line; the last part otherwise leaves x
        // just after it. print("a\nb") puts "a" at (x, y) and "b" at (0, y + spacing), and ends
        // with x at the width of "b".
        if (i + 1 < lines.size() || lineEnd)
            setCurrent(0, currentY_ + textHeight());
        else
            currentX_ += textWidth(part);
    }
    notify();
}

void Picture::line(double x1, double y1, double x2, double y2, const QColor& color, Box box) {
    // An invalid colour makes styledItem use the fore colour.
    PictureItem& item =
        styledItem(box == Box::None ? PictureItem::Kind::Line : PictureItem::Kind::Box, color);
    item.p1 = QPointF(x1, y1);
    item.p2 = QPointF(x2, y2);
    item.filledBox = box == Box::Filled;
    // The current position moves to the second point, for boxes too.
    setCurrent(x2, y2);
    notify();
}

void Picture::line(double x1, double y1, double x2, double y2, Box box) {
    line(x1, y1, x2, y2, foreColor_, box);
}

void Picture::lineStep(double x1, double y1, double dx, double dy, const QColor& color, Box box) {
    // The second point is an offset from the first.
    line(x1, y1, x1 + dx, y1 + dy, color, box);
}

void Picture::lineTo(double x2, double y2, const QColor& color) {
    // Draws from the current position, which line then moves to (x2, y2).
    line(currentX_, currentY_, x2, y2, color, Box::None);
}

void Picture::circle(double x, double y, double radius, const QColor& color, double aspect) {
    ellipse(x, y, radius, color, aspect);
    // ellipse itself does not notify, so circle does it here.
    notify();
}

void Picture::arc(double x, double y, double radius, const QColor& color, double start, double end,
                  double aspect) {
    PictureItem& item = ellipse(x, y, radius, color, aspect);
    // A negative angle asks for a radius line from that end of the arc to the centre.
    item.radiusAtStart = start < 0;
    item.radiusAtEnd = end < 0;
    item.startAngle = normalAngle(start);
    item.endAngle = normalAngle(end);
    // Equal normalised angles mean a full ellipse. arc(…, 0, 0) draws a plain circle, and arc(…,
    // -2π, 0) one with a start radius.
    item.arc = item.startAngle != item.endAngle;
    notify();
}

void Picture::point(double x, double y, const QColor& color) {
    // The point becomes the current position.
    PictureItem& item = styledItem(PictureItem::Kind::Point, color);
    item.p1 = QPointF(x, y);
    item.p2 = item.p1;
    setCurrent(x, y);
    notify();
}

void Picture::points(std::vector<Spot> dots) {
    if (dots.empty()) return;
    // The item's own colour is the last dot's; each dot is still painted in its own colour.
    PictureItem& item = styledItem(PictureItem::Kind::Points, dots.back().color);
    item.p1 = dots.front().at;
    item.p2 = dots.back().at;
    setCurrent(item.p2.x(), item.p2.y());
    // Held as a shared const vector, so copies of the item, and of the whole list in assign, share
    // the dots.
    item.dots = std::make_shared<const std::vector<Spot>>(std::move(dots));
    notify();
}

void Picture::printAt(const QString& text, const std::vector<QPointF>& at) {
    // Empty text or text with breaks falls back to one print per position. Empty text then still
    // leaves the position where print sets it.
    if (text.isEmpty() || hasLineBreak(text)) {
        for (const QPointF& p : at) {
            setCurrent(p.x(), p.y());
            print(text);
        }
        return;
    }
    if (at.empty()) return;
    auto dots = std::make_shared<std::vector<Spot>>();
    dots->reserve(at.size());
    for (const QPointF& p : at)
        dots->push_back({p, foreColor_});
    PictureItem& item = styledItem(PictureItem::Kind::Points, foreColor_);
    item.p1 = at.front();
    item.p2 = at.back();
    item.text = text;
    item.dots = std::move(dots);
    // Like print with a line end, the position moves to column 0 one line below the last stamp.
    setCurrent(0, at.back().y() + textMeasure(fontSize_, bold_, italic_).lineSpacing);
    notify();
}

void Picture::setBackgroundBitmap(const QString& fileName) {
    bitmapName_ = fileName;
    // The previous background is dropped first, so an empty name or a failed lookup leaves it
    // plain.
    bitmap_ = QImage();
    svg_.reset();
    if (!fileName.isEmpty()) {
        // A file of that name in the working directory wins, so a school can put its own
        // picture in; our own drawings are compiled in for when there is none (or it is no
        // picture). A missing bitmap leaves the background plain.
        // Generators load their bitmap on every call: where each name comes from, and the
        // picture itself, are found once per program (and per working directory).
        struct Bron {
            QImage beeld;
            std::shared_ptr<QSvgRenderer> svg;
        };
        // The cache is static, keyed by full path and kept for the program's whole run. A name
        // that found nothing is remembered as nothing too.
        static QHash<QString, Bron> bronnen;
        const QString loose = QDir::currentPath() + QLatin1Char('/') + fileName;
        auto bron = bronnen.find(loose);
        if (bron == bronnen.end()) {
            Bron b;
            // A loose file that exists but does not load falls through to the built-in resources.
            if (!(QFileInfo(loose).isFile() && b.beeld.load(loose))) {
                b.beeld = QImage();
                // Built-ins are found by base name without extension: "kaart.bmp" looks for
                // ":/bitmaps/kaart.svg" first, then ".png".
                const QString base = QFileInfo(fileName).completeBaseName();
                const QString svgName = QStringLiteral(":/bitmaps/%1.svg").arg(base);
                const QString pngName = QStringLiteral(":/bitmaps/%1.png").arg(base);
                if (QFileInfo::exists(svgName)) {
                    auto renderer = std::make_shared<QSvgRenderer>(svgName);
                    // An SVG that does not parse leaves no picture; the PNG is not tried then.
                    if (renderer->isValid()) b.svg = std::move(renderer);
                } else if (QFileInfo::exists(pngName)) {
                    b.beeld.load(pngName);
                }
            }
            bron = bronnen.insert(loose, std::move(b));
        }
        bitmap_ = bron->beeld;
        svg_ = bron->svg;
    }
    notify();
}

double Picture::textWidth(const QString& text) const {
    TextMeasure& measure = textMeasure(fontSize_, bold_, italic_);
    // With breaks, the widest line is the text's width.
    if (!hasLineBreak(text)) return measure.width(text);
    double widest = 0;
    for (const QString& part : splitLines(text))
        widest = std::max(widest, measure.width(part));
    return widest;
}

double Picture::textHeight(const QString& text) const {
    // The line spacing times the number of lines as lineCount counts them: three lines at 300
    // twips spacing give 900.
    return textMeasure(fontSize_, bold_, italic_).lineSpacing * static_cast<double>(lineCount(text));
}

void Picture::refresh() {
    // Emits even when nothing has connected yet, unlike notify.
    emit changed();
}

QStringList Picture::texts() const {
    QStringList result;
    for (const PictureItem& item : items_)
        if (item.kind == PictureItem::Kind::Text) result << item.text;
    return result;
}

QRectF Picture::bounds() const {
    if (items_.empty()) return {};
    // Built by hand: QRectF::united drops rectangles of zero width or height.
    double left = qInf(), top = qInf(), right = -qInf(), bottom = -qInf();
    for (const PictureItem& item : items_) {
        const QRectF r = itemRect(item);
        left = std::min(left, r.left());
        top = std::min(top, r.top());
        right = std::max(right, r.right());
        bottom = std::max(bottom, r.bottom());
    }
    return {QPointF(left, top), QPointF(right, bottom)};
}

void Picture::paint(QPainter& painter) const {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRectF area(0, 0, width_, height_);
    // Intersected with the caller's clip rather than replacing it.
    painter.setClipRect(area, Qt::IntersectClip);
    painter.fillRect(area, backColor_);
    if (svg_) {
        const QSize size = svg_->defaultSize();
        // The background is drawn at its natural size, 15 twips per pixel, from the top-left and
        // never stretched. An SVG wins over a bitmap.
        svg_->render(&painter, QRectF(0, 0, size.width() * twipsPerPixel, size.height() * twipsPerPixel));
    } else if (!bitmap_.isNull()) {
        painter.drawImage(QRectF(0, 0, bitmap_.width() * twipsPerPixel, bitmap_.height() * twipsPerPixel),
                          bitmap_);
    }
    for (const PictureItem& item : items_)
        paintItem(painter, item);
    painter.restore();
}

QImage Picture::render(double pixelsPerTwip) const {
    // A non-positive scale means twipScale(). At 1/15 pixel per twip, a 4800-twip-wide picture
    // becomes 320 pixels wide.
    const double scale = pixelsPerTwip > 0 ? pixelsPerTwip : twipScale();
    // At least one pixel each way, even for a zero-sized picture.
    QImage image(std::max(1, qRound(width_ * scale)), std::max(1, qRound(height_ * scale)),
                 QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.scale(scale, scale);
    paint(painter);
    return image;
}

QFont Picture::textFont(double points, bool bold, bool italic, bool underline) {
    QFont font(sansFamily());
    font.setStyleHint(QFont::SansSerif);
    // The pixel size is in twips, because painters draw in twip coordinates. Turning hinting off
    // keeps widths proportional to size.
    font.setPixelSize(std::max(1, qRound(points * twipsPerPoint)));
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setBold(bold);
    font.setItalic(italic);
    font.setUnderline(underline);
    return font;
}

const QFontMetricsF& Picture::textMetrics(double points, bool bold, bool italic) {
    return textMeasure(points, bold, italic).metrics;
}

double Picture::TextMeasure::width(const QString& text) {
    // Generators print the same few words and numbers over and over; shaping a text is what
    // costs, so each one is measured once. Bounded, as numbers keep coming.
    auto it = widths.constFind(text);
    if (it != widths.constEnd()) return it.value();
    // Clearing the whole table at 4096 entries keeps memory bounded without tracking which entries
    // are old.
    if (widths.size() >= 4096) widths.clear();
    const double w = metrics.horizontalAdvance(text);
    widths.insert(text, w);
    return w;
}

QRectF Picture::textInk(const PictureItem& item, QPointF at) {
    TextMeasure& measure = textMeasure(item.fontSize, item.bold, item.italic);
    auto it = measure.inks.constFind(item.text);
    if (it == measure.inks.constEnd()) {
        // The glyphs' outlines: the font's own ink boxes are too coarse (a "=" as tall as a digit,
        // leading blanks counted in).
        if (measure.inks.size() >= 4096) measure.inks.clear();
        QPainterPath path;
        // The path is laid out at origin (0, 0) on the baseline, so the cached box is relative to
        // the baseline start.
        path.addText(0, 0, textFont(item.fontSize, item.bold, item.italic), item.text);
        it = measure.inks.insert(item.text, path.boundingRect());
    }
    const QPointF baseline(at.x(), at.y() + measure.metrics.ascent());
    QRectF ink = it.value();
    // An empty box, for blank text, is left at the origin rather than moved.
    if (!ink.isEmpty()) ink.translate(baseline);
    if (item.underline && !item.text.isEmpty()) {
        // The underline is at least one twip thick and runs the text's advance, starting
        // underlinePos below the baseline.
        const double thickness = std::max(1.0, measure.metrics.lineWidth());
        const QRectF line(baseline.x(), baseline.y() + measure.metrics.underlinePos(),
                          measure.width(item.text), thickness);
        ink = ink.isEmpty() ? line : ink.united(line);
    }
    return ink;
}

QRect Picture::paintedPixels(const QRectF& area, bool antiAliased, double pixelsPerTwip) {
    const double left = area.left() * pixelsPerTwip, right = area.right() * pixelsPerTwip;
    const double top = area.top() * pixelsPerTwip, bottom = area.bottom() * pixelsPerTwip;
    // Snapped, an edge goes to the nearest pixel boundary.
    const auto first = [&](double from) {
        // Antialiased, an edge pixel counts only when covered by more than 1/30 of a pixel: a left
        // edge at 2.02 px gives pixel 2, one at 2.98 gives 3. Snapped edges round to the nearest
        // boundary.
        return static_cast<int>(antiAliased ? std::floor(from + 1.0 / 30) : std::floor(from + 0.5));
    };
    const auto last = [&](double to) {
        // Returns the last covered pixel, inclusive. A right edge at 5.0 px gives ceil(4.967) − 1
        // = 4 antialiased, and floor(5.5) − 1 = 4 snapped.
        return static_cast<int>(antiAliased ? std::ceil(to - 1.0 / 30) : std::floor(to + 0.5)) - 1;
    };
    return QRect(QPoint(first(left), first(top)), QPoint(last(right), last(bottom)));
}

QRect Picture::textPixels(const PictureItem& item, QPointF at, double pixelsPerTwip) {
    const QRectF ink = textInk(item, at);
    if (ink.isEmpty()) return {};
    const double baseline =
        (at.y() + textMeasure(item.fontSize, item.bold, item.italic).metrics.ascent()) * pixelsPerTwip;
    const double quarter = 0.25 / pixelsPerTwip;
    // The ink is shifted by the amount the baseline moves when rounded to a whole pixel row. It is
    // then widened by a quarter pixel on each side and counted as antialiased.
    return paintedPixels(ink.translated(0, (std::round(baseline) - baseline) / pixelsPerTwip)
                             .adjusted(-quarter, 0, quarter, 0),
                         true, pixelsPerTwip);
}

Picture::TextMeasure& Picture::textMeasure(double points, bool bold, bool italic) {
    // The last font asked for is nearly always the next one.
    static int lastKey = -1;
    static TextMeasure* last = nullptr;
    // The key packs the pixel size with the bold and italic bits, as size × 4 + 2 × bold + italic.
    // Sizes that round to the same pixel size share one entry.
    const int key = std::max(1, qRound(points * twipsPerPoint)) * 4 + (bold ? 2 : 0) + (italic ? 1 : 0);
    if (key == lastKey) return *last;
    // Node-based, so references handed out stay valid as sizes are added.
    static std::unordered_map<int, TextMeasure> measured;
    auto it = measured.find(key);
    if (it == measured.end()) {
        const QFontMetricsF metrics(textFont(points, bold, italic));
        // Line spacing is stored once with the metrics; the width and ink caches start empty.
        it = measured.emplace(key, TextMeasure{metrics, metrics.lineSpacing(), {}, {}}).first;
    }
    lastKey = key;
    last = &it->second;
    return *last;
}

void Picture::notify() {
    // Thousands of items a second are drawn with no view attached (tests, sweeps, the test
    // runner's set-up); only a view needs to hear of each one.
    if (watched_) emit changed();
}

void Picture::connectNotify(const QMetaMethod& signal) {
    // Set once and never cleared, so notifications continue after a disconnect.
    if (signal == QMetaMethod::fromSignal(&Picture::changed)) watched_ = true;
}

PictureItem& Picture::ellipse(double x, double y, double radius, const QColor& color, double aspect) {
    PictureItem& item = styledItem(PictureItem::Kind::Ellipse, color);
    item.p1 = QPointF(x, y);
    item.p2 = item.p1;
    // Negative radius and aspect count as positive.
    radius = std::abs(radius);
    aspect = std::abs(aspect);
    // An aspect up to 1 squashes vertically and above 1 narrows horizontally. Radius 100 gives rx
    // 100 and ry 50 at aspect 0.5, and rx 50 and ry 100 at aspect 2.
    item.rx = aspect <= 1 ? radius : radius / aspect;
    item.ry = aspect <= 1 ? radius * aspect : radius;
    // The item is returned without notifying, so arc can set its angles first; the centre becomes
    // the current position.
    setCurrent(x, y);
    return item;
}

PictureItem& Picture::styledItem(PictureItem::Kind kind, const QColor& color) {
    // Built in place: items are drawn by the thousand a second. The colour is taken before the
    // list may grow, in case it is one of the list's own.
    const QColor drawn = color.isValid() ? color : foreColor_;
    // The reference stays valid only until the next item is added, as the vector may then move its
    // elements.
    PictureItem& item = items_.emplace_back();
    item.kind = kind;
    item.color = drawn;
    item.drawWidth = drawWidth_;
    item.drawStyle = drawStyle_;
    item.fillStyle = fillStyle_;
    item.fillColor = fillColor_;
    item.fontSize = fontSize_;
    item.bold = bold_;
    item.italic = italic_;
    item.underline = underline_;
    return item;
}

} // namespace platform
