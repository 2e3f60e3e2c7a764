#include "testfiles/toetsbestand.h"

#include "platform/numbers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSaveFile>

namespace toetsbestand {

namespace {

constexpr char opvulteken = '#';

// The longest file name the usual Linux file systems take, less the ".XXXXXX" that the
// temporary file of a save adds to it.
constexpr qsizetype langsteBestandsnaam = 255 - 7;

const QHash<char16_t, char>& codetabel() {
    static const QHash<char16_t, char> tabel = [] {
        QHash<char16_t, char> t;
        for (int code = 0; code < 256; ++code)
            t.insert(platform::charFromCode(code).at(0).unicode(), char(code));
        return t;
    }();
    return tabel;
}

// Control characters and line or paragraph breaks: a name holding one would not show as
// what it is.
bool isBreakOrControl(QChar c) {
    switch (c.category()) {
    case QChar::Other_Control:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
        return true;
    default:
        return false;
    }
}

} // namespace

QString fileNameFor(const QString& toetsnaam) {
    return voorvoegsel + toetsnaam.toUpper();
}

QString shownName(const QString& fileName) {
    return fileName.mid(voorvoegsel.size());
}

QString nameProblem(const QString& toetsnaam) {
    if (toetsnaam.contains(QLatin1Char('/')) || toetsnaam.contains(QLatin1Char('\\')))
        return QStringLiteral("Een toetsnaam mag geen / of \\ bevatten...");
    for (QChar c : toetsnaam)
        if (isBreakOrControl(c))
            return QStringLiteral("Een toetsnaam mag geen regeleinde of ander stuurteken bevatten...");
    if (toetsnaam == QLatin1String(".") || toetsnaam == QLatin1String(".."))
        return QStringLiteral("Een toetsnaam mag niet alleen uit . of .. bestaan...");
    if (QFile::encodeName(fileNameFor(toetsnaam)).size() > langsteBestandsnaam)
        return QStringLiteral("Deze toetsnaam is te lang, kies een kortere naam...");
    return {};
}

QByteArray encode(const QStringList& opgaven) {
    const auto& tabel = codetabel();
    QByteArray inhoud;
    inhoud.reserve(opgaven.size() * recordlengte);
    for (const QString& opgave : opgaven) {
        const QStringView tekst = QStringView(opgave).left(recordlengte);
        for (QChar c : tekst)
            inhoud.append(tabel.value(c.unicode(), '?'));
        inhoud.append(recordlengte - tekst.size(), opvulteken);
    }
    return inhoud;
}

QStringList decode(QByteArrayView inhoud) {
    const qsizetype aantal = std::min(inhoud.size() / recordlengte, maximumOpgaven);
    QStringList opgaven;
    opgaven.reserve(aantal);
    for (qsizetype k = 0; k < aantal; ++k) {
        QByteArrayView record = inhoud.sliced(k * recordlengte, recordlengte);
        while (record.endsWith(opvulteken))
            record.chop(1);
        QString opgave;
        opgave.reserve(record.size());
        for (char byte : record)
            opgave += platform::charFromCode(static_cast<unsigned char>(byte));
        opgaven << opgave;
    }
    return opgaven;
}

bool writeTest(const QString& fileName, const QStringList& opgaven) {
    QSaveFile bestand(fileName);
    // Unbuffered, so a short write shows here: Qt 6.4 still renames a save file whose final
    // flush failed, which would put a cut-off test in place of the old one.
    if (!bestand.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return false;
    const QByteArray inhoud = encode(opgaven);
    if (bestand.write(inhoud) != inhoud.size() || bestand.error() != QFileDevice::NoError) {
        bestand.cancelWriting(); // the temporary file goes, the old test stays as it was
        return false;
    }
    return bestand.commit();
}

std::optional<QStringList> readTest(const QString& fileName) {
    QFile bestand(fileName);
    if (!bestand.open(QIODevice::ReadOnly)) return std::nullopt;
    // Only the records that can be used are read, however long the file is.
    const QByteArray inhoud = bestand.read(recordlengte * maximumOpgaven);
    if (bestand.error() != QFileDevice::NoError) return std::nullopt;
    return decode(inhoud);
}

QStringList listTests() {
    // Test files are "TOETS_" and a name, with or without a dot, in any case, listed in name
    // order.
    const QStringList alle = QDir::current().entryList(QDir::Files, QDir::Name | QDir::IgnoreCase);
    QStringList toetsen;
    for (const QString& naam : alle)
        if (naam.startsWith(voorvoegsel, Qt::CaseInsensitive)) toetsen << naam;
    return toetsen;
}

bool deleteTest(const QString& fileName) {
    return QFile::remove(fileName) || !QFileInfo(fileName).exists();
}

} // namespace toetsbestand
