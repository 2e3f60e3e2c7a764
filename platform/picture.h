#pragma once

#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QImage>
#include <QObject>
#include <QPointF>
#include <QString>
#include <memory>
#include <vector>

class QPainter;
class QSvgRenderer;

namespace platform {

// Draw styles of lines and outlines.
enum DrawStyle {
    Solid = 0,
    Dash = 1,
    Dot = 2,
    DashDot = 3,
    DashDotDot = 4,
    Transparent = 5,
    InsideSolid = 6
};

// Fill styles of boxes and circles (0 solid, 1 transparent, 2..7 hatches).
enum FillStyle {
    FillSolid = 0,
    FillTransparent = 1,
    FillHorizontal = 2,
    FillVertical = 3,
    FillUpwardDiagonal = 4,
    FillDownwardDiagonal = 5,
    FillCross = 6,
    FillDiagonalCross = 7
};

enum class Box { None, Outline, Filled }; // plain line, "B", "BF"

// A single point in its own colour, one of many drawn as one item.
struct Spot {
    QPointF at;
    QColor color;
    bool operator==(const Spot&) const = default;
};

// One thing drawn on a picture, with the drawing settings it was drawn with. Coordinates are
// twips from the top-left corner, y growing downwards.
struct PictureItem {
    // Written out so that a new item is not zeroed byte by byte before its members are set:
    // pictures add items by the thousand.
    PictureItem() {}
    enum class Kind { Line, Box, Ellipse, Text, Point, Points };
    Kind kind = Kind::Line;
    QPointF p1, p2;                      // line ends, box corners; for an ellipse p1 is the centre
    double rx = 0, ry = 0;               // ellipse radii in twips
    bool arc = false;                    // an arc from startAngle to endAngle instead of a whole ellipse
    double startAngle = 0, endAngle = 0; // radians, counterclockwise on screen, >= 0
    bool radiusAtStart = false, radiusAtEnd = false; // negative angles given: radius lines
    bool filledBox = false;                          // "BF": filled in the line colour
    QColor color;
    int drawWidth = 1;
    int drawStyle = Solid;
    int fillStyle = FillTransparent;
    QColor fillColor;
    QString text;
    double fontSize = 8;
    bool bold = false, italic = false, underline = false;
    std::shared_ptr<const std::vector<Spot>> dots; // Points: each drawn as a Point item would be,
                                                   // or as this text when it holds one
};

// The picture box: a retained list of drawing operations plus the drawing state the
// generators rely on. It holds no pixels, so it paints sharp at any scale and tests can
// read what was drawn.
class Picture : public QObject {
    Q_OBJECT
  public:
    explicit Picture(int widthTwips = 5380, int heightTwips = 2130, QObject* parent = nullptr);

    int width() const { return width_; }
    int height() const { return height_; }
    void setSize(int widthTwips, int heightTwips);

    // Setting the background colour clears everything drawn before.
    void setBackColor(const QColor& color);
    QColor backColor() const { return backColor_; }
    void setForeColor(const QColor& color) { foreColor_ = color; }
    QColor foreColor() const { return foreColor_; }

    void setFontSize(double points) { fontSize_ = points; }
    double fontSize() const { return fontSize_; }
    void setBold(bool on) { bold_ = on; }
    bool bold() const { return bold_; }
    void setItalic(bool on) { italic_ = on; }
    bool italic() const { return italic_; }
    // Underline is switched on and off by the drawing that wants it; no reset touches it.
    void setUnderline(bool on) { underline_ = on; }
    bool underline() const { return underline_; }

    void setDrawWidth(int pixels) { drawWidth_ = pixels < 1 ? 1 : pixels; }
    int drawWidth() const { return drawWidth_; }
    void setDrawStyle(int style) { drawStyle_ = style; }
    int drawStyle() const { return drawStyle_; }
    void setFillStyle(int style) { fillStyle_ = style; }
    int fillStyle() const { return fillStyle_; }
    void setFillColor(const QColor& color) { fillColor_ = color; }
    QColor fillColor() const { return fillColor_; }

    void setCurrentX(double x) { currentX_ = x; }
    void setCurrentY(double y) { currentY_ = y; }
    void setCurrent(double x, double y) {
        currentX_ = x;
        currentY_ = y;
    }
    double currentX() const { return currentX_; }
    double currentY() const { return currentY_; }

    // Puts every drawing setting back as a new picture has it (colours, font, pen, fill);
    // what is drawn, the background and the position stay.
    void resetSettings();

    // Removes everything drawn (not the background bitmap); the position goes to (0, 0).
    void clear();

    // Becomes the same picture as another: size, background, what is drawn, every drawing
    // setting and the position, so that drawing on it leaves the other as it was.
    void assign(const Picture& other);

    // Prints at the current position (the text's top-left corner) in the current font and
    // foreground colour. With a line end the position moves to the start of the next line,
    // without it the position stays right after the text. A line break (code 13 or 10) in
    // the text starts a new line at the left edge.
    void print(const QString& text, bool lineEnd = true);

    // A line from (x1, y1) to (x2, y2), or the outline ("B") or filled ("BF") box with those
    // corners. A negative colour draws in the foreground colour. The current position moves to
    // the second point.
    void line(double x1, double y1, double x2, double y2, const QColor& color, Box box = Box::None);
    void line(double x1, double y1, double x2, double y2, Box box = Box::None);
    // The second point given relative to the first.
    void lineStep(double x1, double y1, double dx, double dy, const QColor& color, Box box = Box::None);
    // From the current position to (x2, y2).
    void lineTo(double x2, double y2, const QColor& color);

    // A circle or ellipse around (x, y). aspect is height over width: below 1 the radius is the
    // horizontal one, above 1 the vertical one. With start and end angles (radians,
    // counterclockwise on screen) an arc; a negative angle means the same angle, with a radius
    // line to that end; equal angles give a full circle. The current position moves to the centre.
    void circle(double x, double y, double radius, const QColor& color, double aspect = 1.0);
    void arc(double x, double y, double radius, const QColor& color, double start, double end,
             double aspect = 1.0);

    void point(double x, double y, const QColor& color);
    // Many points, each in its own colour, as one item: a pattern of a thousand dots costs one
    // entry, and paints exactly as the same calls of point() would. The current position moves
    // to the last dot.
    void points(std::vector<Spot> dots);
    // One text printed with a line end at each of many positions, in the current font and
    // foreground colour, as one item (points carrying the text): a sprinkling of a thousand
    // marks costs one entry and paints exactly as the same print() calls would. The position
    // ends as after the last of them. texts() does not list it.
    void printAt(const QString& text, const std::vector<QPointF>& at);

    // A bitmap drawn at its own size under everything else; an empty name removes it.
    // Names are looked up among the compiled-in bitmaps first, then in the working directory.
    void setBackgroundBitmap(const QString& fileName);
    QString backgroundBitmap() const { return bitmapName_; }

    double textWidth(const QString& text) const;
    double textHeight(const QString& text = QStringLiteral("A")) const;

    // Tells the view to repaint; what is drawn stays in the list either way.
    void refresh();

    const std::vector<PictureItem>& items() const { return items_; }
    // The texts printed, in order (a convenience for tests and tools).
    QStringList texts() const;
    // Bounding box of all items in twips (empty when nothing is drawn).
    QRectF bounds() const;
    // The ink of a printed text in twips: where its glyphs (and underline) put paint, not the
    // advance box with its line spacing and side bearings, so texts that merely stand close in
    // print do not count as touching. `at` is the text's top-left corner (a Points item prints
    // its text at each dot); blank text has none.
    static QRectF textInk(const PictureItem& item, QPointF at);
    static QRectF textInk(const PictureItem& item) { return textInk(item, item.p1); }
    // The pixels that paint over `area` (twips) colours at a scale: anti-aliased (texts, lines,
    // circles), every pixel it enters, but for a sliver of a thirtieth, which takes no visible
    // shade; snapped to whole pixels (boxes), its edges moved to the nearest pixel boundary.
    static QRect paintedPixels(const QRectF& area, bool antiAliased, double pixelsPerTwip = 1.0 / 15);
    // The pixels a text printed at `at` shades at a scale: its glyphs are placed with their
    // baseline on a whole pixel and their start within a quarter pixel of where it is printed.
    static QRect textPixels(const PictureItem& item, QPointF at, double pixelsPerTwip = 1.0 / 15);

    // Paints the picture into a painter whose coordinates are already twips.
    void paint(QPainter& painter) const;
    // Renders to an image at the given pixels per twip (default: the program's scale).
    QImage render(double pixelsPerTwip = 0) const;

    // The font a text item is drawn with, sized in twips.
    static QFont textFont(double points, bool bold, bool italic, bool underline = false);
    // Its metrics, measured once per size and style.
    static const QFontMetricsF& textMetrics(double points, bool bold, bool italic);

    // A font's metrics with what printing asks of them over and over kept at hand.
    struct TextMeasure {
        QFontMetricsF metrics;
        double lineSpacing;
        QHash<QString, double> widths;
        QHash<QString, QRectF> inks; // relative to the baseline's start
        double width(const QString& text);
    };
    static TextMeasure& textMeasure(double points, bool bold, bool italic);

  signals:
    void changed();

  protected:
    void connectNotify(const QMetaMethod& signal) override;

  private:
    void notify();
    // A new item at the end of the list, in the current drawing settings.
    PictureItem& styledItem(PictureItem::Kind kind, const QColor& color);
    PictureItem& ellipse(double x, double y, double radius, const QColor& color, double aspect);

    int width_, height_;
    QColor backColor_;
    QColor foreColor_;
    double fontSize_ = 8.25;
    bool bold_ = false, italic_ = false, underline_ = false;
    int drawWidth_ = 1;
    int drawStyle_ = Solid;
    int fillStyle_ = FillTransparent;
    QColor fillColor_;
    double currentX_ = 0, currentY_ = 0;
    QString bitmapName_;
    QImage bitmap_;
    std::shared_ptr<QSvgRenderer> svg_; // a compiled-in drawing, parsed once per program
    std::vector<PictureItem> items_;
    bool watched_ = false; // a view listens to changed()
};

} // namespace platform
