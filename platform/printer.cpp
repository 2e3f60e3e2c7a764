/*
 * Collects printed text into a PrintedDocument and puts it on paper or in a PDF file. tab() and
 * setX() set where the next piece starts, print() appends a piece in the current font, endLine()
 * closes the line, and newPage() and endDoc() close the open line first. endDoc() hands the
 * finished document to send(). In QtPrinter, send() lays the document out through paint() on the
 * default printer or in a new PDF file, and reports the outcome in a message box.
 */
#include "platform/printer.h"

#include "platform/dialogs.h"
#include "platform/twips.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QFontMetricsF>
#include <QLocale>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

#include <algorithm>

namespace platform {

QString PrintedLine::text() const {
    QString t;
    for (const PrintedText& piece : pieces)
        t += piece.text;
    return t;
}

// Clamps the column to at least 1 and cancels any pending x position. It also marks the line open,
// so a tab with nothing printed after it still records a line.
void Printer::tab(int column) {
    lineOpen_ = true;
    column_ = std::max(1, column);
    xTwips_ = -1;
}

// Clamps a negative x to 0 and cancels any pending tab column.
void Printer::setX(int twips) {
    lineOpen_ = true;
    xTwips_ = std::max(0, twips);
    column_ = 0;
}

void Printer::print(const QString& text) {
    lineOpen_ = true;
    // An empty text with no pending position adds no piece, but the line stays open, so
    // printLine() with no text still records an empty line.
    if (text.isEmpty() && column_ == 0 && xTwips_ < 0) return;
    line_.pieces.append({text, points_, bold_, column_, xTwips_});
    // A tab or x position applies only to the one piece that follows it.
    column_ = 0;
    xTwips_ = -1;
}

void Printer::endLine() {
    // The font in force now sets an empty line's height in paint(). pages.last() is valid because
    // the document is built with one page and endDoc() restores one.
    line_.points = points_;
    line_.bold = bold_;
    document_.pages.last().lines.append(line_);
    line_ = PrintedLine{};
    lineOpen_ = false;
    column_ = 0;
    xTwips_ = -1;
}

void Printer::newPage() {
    if (lineOpen_) endLine();
    document_.pages.append(PrintedPage{});
}

void Printer::endDoc() {
    if (lineOpen_) endLine();
    const PrintedDocument finished = std::move(document_);
    // The fresh document and default font are in place before send(), which works on the moved-out
    // copy; the message title is kept.
    document_ = PrintedDocument{{PrintedPage{}}};
    points_ = defaultPoints;
    bold_ = false;
    send(finished);
}

namespace {

Printer* installed = nullptr;

QFont printFont(double points, bool bold) {
    QFont font(sansFamily());
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

// A tab column is as wide as an average letter of the font in force: the mean advance of the
// lower-case alphabet, which is what a line of ordinary text averages.
double columnWidth(const QFontMetricsF& metrics) {
    static const QString alphabet = QStringLiteral("abcdefghijklmnopqrstuvwxyz");
    return metrics.horizontalAdvance(alphabet) / alphabet.size();
}

struct Placed {
    const PrintedText* piece;
    double x;
};

// Lays out and paints every page. A tab to a column that the line has already passed goes on
// at that column on a new line, as a line printer does.
bool paint(const PrintedDocument& document, QPrinter& device) {
    QPainter painter;
    if (!painter.begin(&device)) return false;
    const double pageHeight = device.height();
    // There are 1440 twips to the inch, so at 600 dpi a piece set at x 1440 lands 600 pixels, one
    // inch, from the painter's origin.
    const double pixelsPerTwip = device.logicalDpiX() / 1440.0;

    bool firstPage = true;
    double y = 0;
    for (const PrintedPage& page : document.pages) {
        // A device page break goes between printed pages, never before the first.
        if (!firstPage && !device.newPage()) return false;
        firstPage = false;
        y = 0;
        for (const PrintedLine& line : page.lines) {
            // A line is split into rows when a tab goes back to a column the line has already
            // passed; each row after the first starts with the piece that went back.
            QList<QList<Placed>> rows(1);
            double x = 0;
            for (const PrintedText& piece : line.pieces) {
                const QFontMetricsF metrics(printFont(piece.points, piece.bold), &device);
                if (piece.column > 0) {
                    const double target = (piece.column - 1) * columnWidth(metrics);
                    // Allows half a pixel for rounding. With x at 300.2, a tab target of 300 stays
                    // on the row, while a target of 200 opens a new row with the piece at 200. An
                    // x position never opens a row.
                    if (target < x - 0.5) rows.append(QList<Placed>{});
                    x = target;
                } else if (piece.xTwips >= 0) {
                    x = piece.xTwips * pixelsPerTwip;
                }
                rows.last().append({&piece, x});
                x += metrics.horizontalAdvance(piece.text);
            }
            for (const QList<Placed>& row : rows) {
                const QFontMetricsF lineMetrics(printFont(line.points, line.bold), &device);
                // A row is empty only when the line has no pieces, and then the line's own font
                // gives its height. Otherwise the tallest piece sets the ascent and spacing, so
                // all pieces share one baseline.
                double ascent = row.isEmpty() ? lineMetrics.ascent() : 0;
                double height = row.isEmpty() ? lineMetrics.lineSpacing() : 0;
                for (const Placed& placed : row) {
                    const QFontMetricsF metrics(printFont(placed.piece->points, placed.piece->bold), &device);
                    ascent = std::max(ascent, metrics.ascent());
                    height = std::max(height, metrics.lineSpacing());
                }
                // The y > 0 test keeps a row taller than the page from asking for new pages
                // endlessly; it prints at the top instead.
                if (y > 0 && y + height > pageHeight) {
                    if (!device.newPage()) return false;
                    y = 0;
                }
                for (const Placed& placed : row) {
                    painter.setFont(printFont(placed.piece->points, placed.piece->bold));
                    painter.drawText(QPointF(placed.x, y + ascent), placed.piece->text);
                }
                y += height;
            }
        }
    }
    return painter.end() && device.printerState() != QPrinter::Error;
}

void tell(const QString& text, Icon icon, const QString& title) {
    dialogs().message(text, Buttons::Ok, icon, title);
}

} // namespace

Printer& printer() {
    static QtPrinter qtPrinter;
    // A test's installed printer wins; the static Qt printer is built on the first call either
    // way.
    return installed ? *installed : qtPrinter;
}

void setPrinter(Printer* replacement) {
    installed = replacement;
}

QtPrinter::QtPrinter(Destination destination, QString folder)
    : destination_(destination), folder_(std::move(folder)) {}

QString QtPrinter::freeFileName() const {
    const QDir dir(folder_.isEmpty() ? QDir::currentPath() : folder_);
    const QString stem =
        QStringLiteral("afdruk-") + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString path = dir.absoluteFilePath(stem + QStringLiteral(".pdf"));
    // When the name is taken, -2, -3 and so on are appended to the stem until a free name is
    // found.
    for (int n = 2; QFileInfo::exists(path); ++n)
        path = dir.absoluteFilePath(stem + QStringLiteral("-%1.pdf").arg(n));
    return path;
}

void QtPrinter::send(const PrintedDocument& document) {
    const QString docName = QCoreApplication::applicationName();
    // A failed print on the default printer is reported and the document is dropped, with no PDF
    // written. The Pdf destination, or having no default printer, goes straight to the file.
    if (destination_ == Destination::SystemOrPdf) {
        const QPrinterInfo info = QPrinterInfo::defaultPrinter();
        if (!info.isNull()) {
            QPrinter device(info, QPrinter::HighResolution);
            device.setDocName(docName);
            if (!paint(document, device))
                tell(QStringLiteral("Het blad kon niet worden afgedrukt op ") + info.printerName() +
                         QStringLiteral("."),
                     Icon::Exclamation, messageTitle());
            return;
        }
    }

    const QString path = freeFileName();
    QPrinter device(QPrinter::HighResolution);
    device.setOutputFormat(QPrinter::PdfFormat);
    device.setOutputFileName(path);
    device.setDocName(docName);
    // A4 portrait with a 20 mm left margin and 15 mm on the other sides.
    device.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                     QMarginsF(20, 15, 15, 15), QPageLayout::Millimeter));
    const QString shown = QDir::toNativeSeparators(path);
    // lastFile_ is set only when painting succeeded and the file exists with content.
    if (paint(document, device) && QFileInfo(path).size() > 0) {
        lastFile_ = path;
        tell(QStringLiteral("Er is geen printer gevonden. Het blad is bewaard als ") + shown +
                 QStringLiteral("."),
             Icon::Information, messageTitle());
    } else {
        tell(QStringLiteral("Er is geen printer gevonden, en het blad kon niet worden bewaard als ") + shown +
                 QStringLiteral("."),
             Icon::Exclamation, messageTitle());
    }
}

QString printDateTime(const QDateTime& moment) {
    // Takes the first character that is neither a letter nor a quote in the locale's short format:
    // "dd-MM-yy" gives '-'. The fallback is used when there is none.
    auto separator = [](const QString& format, QChar fallback) {
        for (QChar c : format)
            if (!c.isLetter() && c != u'\'') return c;
        return fallback;
    };
    const QLocale locale;
    const QChar dateSeparator = separator(locale.dateFormat(QLocale::ShortFormat), u'/');
    const QChar timeSeparator = separator(locale.timeFormat(QLocale::ShortFormat), u':');
    const QDate date = moment.date();
    const QTime time = moment.time();
    // Keeps two digits, zero-padded: year 2025 gives "25", month 7 gives "07".
    auto two = [](int n) { return QStringLiteral("%1").arg(n % 100, 2, 10, QLatin1Char('0')); };
    return two(date.day()) + dateSeparator + two(date.month()) + dateSeparator + two(date.year()) +
           QLatin1Char(' ') + two(time.hour()) + timeSeparator + two(time.minute());
}

} // namespace platform
