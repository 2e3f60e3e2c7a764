#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

namespace platform {

// A piece of text on a printed line, in the font that was in force when it was printed.
struct PrintedText {
    QString text;
    double points = 10;
    bool bold = false;
    // Where the piece starts: a tab column counted from 1 in average character widths of its
    // font, or else an x position in twips from the left margin; with neither (0 and -1) it
    // follows what came before on the line.
    int column = 0;
    int xTwips = -1;

    bool operator==(const PrintedText&) const = default;
};

struct PrintedLine {
    QList<PrintedText> pieces;
    // The font in force when the line ended: an empty line is as high as this font's lines.
    double points = 10;
    bool bold = false;

    // The pieces' texts one after the other, ignoring where they start.
    QString text() const;
};

struct PrintedPage {
    QList<PrintedLine> lines;
};

struct PrintedDocument {
    QList<PrintedPage> pages;
};

// The printer the programs print through. It works like a line printer with fonts: set the font
// size and bold, print texts at the print position (optionally at a tab column or an x position),
// end lines, start new pages; endDoc() hands the finished document over for printing.
class Printer {
  public:
    virtual ~Printer() = default;

    void setFontSize(double points) { points_ = points; }
    double fontSize() const { return points_; }
    void setBold(bool on) { bold_ = on; }
    bool bold() const { return bold_; }

    // The next text starts at this column (from 1) or x position on the current line.
    void tab(int column);
    void setX(int twips);
    // Prints at the print position; the line stays open.
    void print(const QString& text);
    void endLine();
    void printLine(const QString& text = QString()) {
        print(text);
        endLine();
    }
    void newPage();
    // Ends an open line, sends the document, and starts a fresh one in the default font.
    void endDoc();

    // What has been printed since the last endDoc().
    const PrintedDocument& pending() const { return document_; }

    // The title of the boxes the printer shows (no printer, a failed print), as the program's
    // own boxes are titled; empty gives the program's name.
    void setMessageTitle(const QString& title) { messageTitle_ = title; }
    const QString& messageTitle() const { return messageTitle_; }

    static constexpr double defaultPoints = 10;

  protected:
    virtual void send(const PrintedDocument& document) = 0;

  private:
    PrintedDocument document_{{PrintedPage{}}};
    PrintedLine line_;
    bool lineOpen_ = false;
    int column_ = 0;
    int xTwips_ = -1;
    double points_ = defaultPoints;
    bool bold_ = false;
    QString messageTitle_;
};

// The program-wide printer; the Qt printer unless a test installed another.
Printer& printer();
// Installs the given printer (not owned); nullptr goes back to the Qt printer.
void setPrinter(Printer* replacement);

// Prints on the system's default printer. Where there is none it writes the document as a PDF
// file in a folder (the working directory unless told otherwise) and says so in a message box;
// a document that cannot be printed or written is reported in a message box and dropped.
class QtPrinter : public Printer {
  public:
    enum class Destination { SystemOrPdf, Pdf };
    explicit QtPrinter(Destination destination = Destination::SystemOrPdf, QString folder = QString());

    // The PDF file written last, empty when none.
    QString lastFile() const { return lastFile_; }

  protected:
    void send(const PrintedDocument& document) override;

  private:
    QString freeFileName() const;

    Destination destination_;
    QString folder_;
    QString lastFile_;
};

// Keeps every document it is sent, for tests.
class RecordingPrinter : public Printer {
  public:
    QList<PrintedDocument> documents;

  protected:
    void send(const PrintedDocument& document) override { documents.append(document); }
};

// Installs a printer for the lifetime of the object.
class ScopedPrinter {
  public:
    explicit ScopedPrinter(Printer& p) { setPrinter(&p); }
    ~ScopedPrinter() { setPrinter(nullptr); }
    ScopedPrinter(const ScopedPrinter&) = delete;
    ScopedPrinter& operator=(const ScopedPrinter&) = delete;
};

// Date and time as "dd/mm/yy hh:nn" with the locale's own date and time separators
// ("31-01-25 14:05" in Dutch).
QString printDateTime(const QDateTime& moment);

} // namespace platform
