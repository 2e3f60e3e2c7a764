#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QLatin1StringView>
#include <QString>
#include <QStringList>
#include <optional>

// The test file: one file per test in the working directory, named "TOETS_" and the test
// name in upper case, holding the exercise references of the test as records of 30
// single-byte characters padded with "#", with nothing before, between or after them.
// The test maker writes and deletes these files; both programs list and read them.
namespace toetsbestand {

inline constexpr qsizetype recordlengte = 30;
inline constexpr qsizetype maximumOpgaven = 200;
inline constexpr QLatin1StringView voorvoegsel{"TOETS_"};

// "breuken" -> "TOETS_BREUKEN".
QString fileNameFor(const QString& toetsnaam);
// "TOETS_BREUKEN" -> "BREUKEN": the name as the lists show it.
QString shownName(const QString& fileName);

// Why a test name (already in upper case and not empty) cannot become a file name in the
// working directory, as a message for the teacher; empty when it can.
QString nameProblem(const QString& toetsnaam);

// The file content of a test. A reference is cut at 30 characters and written in
// Windows-1252; a character that code page lacks becomes "?".
QByteArray encode(const QStringList& opgaven);
// The references of a file content: its whole records, at most 200, each without the "#"
// at its end. Any bytes are accepted.
QStringList decode(QByteArrayView inhoud);

// Writes through a temporary file in the same directory, so a failure leaves an earlier test
// of that name whole. False when the file could not be written.
bool writeTest(const QString& fileName, const QStringList& opgaven);
// nullopt when the file cannot be opened or read.
std::optional<QStringList> readTest(const QString& fileName);
// The test files of the working directory, in name order.
QStringList listTests();
// False when the file is still there afterwards.
bool deleteTest(const QString& fileName);

} // namespace toetsbestand
