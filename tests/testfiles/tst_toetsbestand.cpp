/*
 * Tests how a practice test is saved and read. A test is a list of references stored as 30-byte
 * records padded with '#', with no line ends, in a file named "TOETS_" plus the upper-cased name
 * in the working directory. init gives each slot a fresh Werkmap as the working directory, and
 * cleanup removes it, so no slot sees another's files. The slots cover names, the exact byte
 * layout, round trips, decoding limits, failed reads and writes, listing, deletion and name
 * checks.
 */
#include "platform/numbers.h"
#include "testfiles/toetsbestand.h"
#include "teststart.h"
#include "werkmap.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTest>

using namespace toetsbestand;

namespace {

// Gives n distinct, short references: "TAAK 1 - opgave 0" up to "TAAK 1 - opgave n-1".
QStringList opgaven(int n) {
    QStringList lijst;
    for (int i = 0; i < n; ++i)
        lijst << QStringLiteral("TAAK 1 - opgave %1").arg(i);
    return lijst;
}

} // namespace

class TstToetsbestand : public QObject {
    Q_OBJECT

  private slots:
    // Runs before each slot. If the temporary directory cannot be made or entered, the slot fails
    // before touching the real working directory.
    void init() {
        werkmap_ = std::make_unique<Werkmap>();
        QVERIFY(werkmap_->geldig());
    }
    // Restores the old working directory and deletes the temporary one with all its files.
    void cleanup() { werkmap_.reset(); }

    // fileNameFor upper-cases the name behind the prefix. shownName drops the prefix whatever its
    // case and keeps the rest as written.
    void fileNames() {
        QCOMPARE(fileNameFor(QStringLiteral("breuken")), QStringLiteral("TOETS_BREUKEN"));
        QCOMPARE(fileNameFor(QStringLiteral("Week 3: delen")), QStringLiteral("TOETS_WEEK 3: DELEN"));
        QCOMPARE(shownName(QStringLiteral("TOETS_BREUKEN")), QStringLiteral("BREUKEN"));
        QCOMPARE(shownName(QStringLiteral("toets_klein.txt")), QStringLiteral("klein.txt"));
    }

    // The one example of a file that the other program must read as it stands.
    void exactBytes() {
        // The first record is 16 characters plus 14 '#' bytes, and the second is 29 characters
        // plus one.
        const QStringList toets{QStringLiteral("TAAK 8 - voetbal"),
                                QStringLiteral("BOEKJE 11 - grootste/kleinste")};
        QVERIFY(writeTest(fileNameFor(QStringLiteral("breuken")), toets));
        QCOMPARE(leesBytes(QStringLiteral("TOETS_BREUKEN")),
                 QByteArray("TAAK 8 - voetbal##############BOEKJE 11 - grootste/kleinste#"));
        QCOMPARE(readTest(QStringLiteral("TOETS_BREUKEN")), std::optional<QStringList>(toets));
    }

    void roundTrip_data() {
        // Edge cases for the round trip. A full 30-character record has no padding. A '#' that is
        // not trailing survives. An empty reference is a record of only '#' bytes.
        QTest::addColumn<QStringList>("toets");
        QTest::newRow("one item") << QStringList{"TAAK 1 - getallenlijn"};
        QTest::newRow("200 items") << opgaven(200);
        QTest::newRow("two equal items")
            << QStringList{"BOEKJE 5 - CD's", "TAAK 2 - maal", "BOEKJE 5 - CD's"};
        QTest::newRow("exactly 30 characters") << QStringList{"TAAK 99 - abcdefghijklmnopqrst"};
        QTest::newRow("hash inside stays") << QStringList{"A#B", "#A"};
        QTest::newRow("empty reference") << QStringList{"", "TAAK 4 - trein"};
        // Characters with codes 235 and 128 must each go out as one byte and come back the same.
        QTest::newRow("e-diaeresis and euro")
            << QStringList{QLatin1String("kopi") + platform::charFromCode(235) + QLatin1String("ren ") +
                           platform::charFromCode(128)};
    }
    void roundTrip() {
        QFETCH(QStringList, toets);
        QVERIFY(writeTest(QStringLiteral("TOETS_T"), toets));
        const QByteArray inhoud = leesBytes(QStringLiteral("TOETS_T"));
        // Always 30 bytes per reference: 200 references make 6,000 bytes.
        QCOMPARE(inhoud.size(), toets.size() * 30);
        for (qsizetype k = 0; k < toets.size(); ++k) {
            const QByteArray record = inhoud.mid(k * 30, 30);
            QCOMPARE(record.size(), qsizetype(30));
            // Padding only after the text, never a line end.
            QVERIFY(!record.contains('\n') && !record.contains('\r'));
            // The padding is 30 minus the text length. This works because every character here
            // takes one byte.
            QCOMPARE(record.mid(toets[k].size()), QByteArray(30 - toets[k].size(), '#'));
        }
        QCOMPARE(readTest(QStringLiteral("TOETS_T")), std::optional<QStringList>(toets));
    }

    void padding() {
        QCOMPARE(encode({QStringLiteral("BOEKJE 11 - grootste/kleinste")}),
                 QByteArray("BOEKJE 11 - grootste/kleinste#"));
        QCOMPARE(encode({QStringLiteral("TAAK 99 - abcdefghijklmnopqrst")}),
                 QByteArray("TAAK 99 - abcdefghijklmnopqrst"));
        // An empty reference still takes a whole record, while an empty list writes no bytes at
        // all.
        QCOMPARE(encode({QString()}), QByteArray(30, '#'));
        QCOMPARE(encode({}), QByteArray());
        // Text that cannot be a record is kept to the record: cut at 30, unknown characters "?".
        QCOMPARE(encode({QString(40, QLatin1Char('x'))}), QByteArray(30, 'x'));
        QCOMPARE(encode({QStringLiteral("a\u4e00b")}), QByteArray("a?b").append(27, '#'));
        QCOMPARE(encode({QLatin1String("kopi") + platform::charFromCode(235)}),
                 QByteArray("kopi\xeb").append(25, '#'));
    }

    // decode reads size / 30 whole records, rounded down, and strips only trailing '#'. For
    // example, 65 bytes give 2 references and the last 5 bytes are dropped, and 29 bytes give
    // none. Every byte, printable or not, becomes one character.
    void decodeRecords_data() {
        QTest::addColumn<QByteArray>("inhoud");
        QTest::addColumn<QStringList>("verwacht");
        const QByteArray twee = "TAAK 8 - voetbal##############BOEKJE 11 - grootste/kleinste#";
        QTest::newRow("empty file") << QByteArray() << QStringList{};
        QTest::newRow("short of one record") << QByteArray(29, 'x') << QStringList{};
        QTest::newRow("65 bytes: two items, rest ignored")
            << QByteArray(twee).append("12345")
            << QStringList{"TAAK 8 - voetbal", "BOEKJE 11 - grootste/kleinste"};
        QTest::newRow("all padding") << QByteArray(30, '#') << QStringList{""};
        QTest::newRow("hash inside stays") << QByteArray("#A#").append(27, '#') << QStringList{"#A"};
        QTest::newRow("bytes outside printable ASCII")
            << QByteArray("\x00\x01\n\r\x7f\x80\xeb\xff", 8).append(22, '#')
            << QStringList{QString(QChar(0)) + QChar(1) + QChar('\n') + QChar('\r') + QChar(0x7f) +
                           platform::charFromCode(128) + platform::charFromCode(235) +
                           platform::charFromCode(255)};
    }
    void decodeRecords() {
        QFETCH(QByteArray, inhoud);
        QFETCH(QStringList, verwacht);
        QCOMPARE(decode(inhoud), verwacht);
    }

    // Files the save never writes: only the first 200 records are read, also past the length a
    // 16-bit number holds.
    void longFiles_data() {
        QTest::addColumn<int>("lengte");
        QTest::addColumn<int>("items");
        QTest::newRow("201 records") << 201 * 30 << 200;
        QTest::newRow("32,767 bytes") << 32767 << 200;
        QTest::newRow("32,768 bytes") << 32768 << 200;
        QTest::newRow("65,566 bytes") << 65566 << 200;
        QTest::newRow("1 MB") << (1 << 20) << 200;
    }
    void longFiles() {
        QFETCH(int, lengte);
        QFETCH(int, items);
        QByteArray inhoud;
        // Appends padded records "TAAK 1 - k" until the length is reached, then cuts at it, so the
        // last record may be partial. The first is k = 0, and the 200th, k = 199, is the last one
        // read.
        for (int k = 0; inhoud.size() < lengte; ++k)
            inhoud += QStringLiteral("TAAK 1 - %1").arg(k).toLatin1().leftJustified(30, '#');
        inhoud.truncate(lengte);
        schrijfBytes(QStringLiteral("TOETS_LANG"), inhoud);
        const auto gelezen = readTest(QStringLiteral("TOETS_LANG"));
        QVERIFY(gelezen);
        QCOMPARE(gelezen->size(), items);
        QCOMPARE(gelezen->first(), QStringLiteral("TAAK 1 - 0"));
        QCOMPARE(gelezen->last(), QStringLiteral("TAAK 1 - 199"));
    }

    // A missing file and a directory both give no list at all, which differs from an empty test.
    void readFailures() {
        QCOMPARE(readTest(QStringLiteral("TOETS_ONTBREEKT")), std::nullopt);
        QVERIFY(QDir().mkdir(QStringLiteral("TOETS_MAP")));
        QCOMPARE(readTest(QStringLiteral("TOETS_MAP")), std::nullopt);
    }

    // A shorter save replaces the longer one completely: 2 × 30 = 60 bytes. Only the one file
    // remains, so no temporary copy is left.
    void replaceExisting() {
        QVERIFY(writeTest(QStringLiteral("TOETS_A"), opgaven(5)));
        QVERIFY(writeTest(QStringLiteral("TOETS_A"), opgaven(2)));
        QCOMPARE(leesBytes(QStringLiteral("TOETS_A")).size(), 60);
        QCOMPARE(QDir().entryList(QDir::Files), QStringList{"TOETS_A"});
    }

    // A name that is a directory: the rename at the end of the save fails, whoever we are.
    void writeOverDirectoryFails() {
        QVERIFY(QDir().mkpath(QStringLiteral("TOETS_X/binnen")));
        QVERIFY(!writeTest(QStringLiteral("TOETS_X"), opgaven(3)));
        // The directory and its contents survive the failed save, and no file is left behind.
        QVERIFY(QFileInfo(QStringLiteral("TOETS_X/binnen")).isDir());
        QCOMPARE(QDir().entryList(QDir::Files), QStringList{});
    }

    // The disk refuses midway (file size limit): the earlier test stays whole and no
    // temporary file is left behind.
    void failureKeepsEarlierTest() {
        QVERIFY(writeTest(QStringLiteral("TOETS_B"), opgaven(1)));
        const QByteArray eerder = leesBytes(QStringLiteral("TOETS_B"));

        bool gelukt = true;
        {
            // Limits files to 100 bytes while in scope. 200 records need 6,000, so the save fails.
            // The limit is lifted before the file is read back.
            Bestandsgrens grens(100);
            QVERIFY(grens.gezet());
            gelukt = writeTest(QStringLiteral("TOETS_B"), opgaven(200));
        }

        QVERIFY(!gelukt);
        QCOMPARE(leesBytes(QStringLiteral("TOETS_B")), eerder);
        QCOMPARE(QDir().entryList(QDir::Files), QStringList{"TOETS_B"});
    }

    void unwritableDirectory() {
        // Root writes despite the permissions, which would defeat the test.
        if (geteuid() == 0) QSKIP("root writes into read-only directories");
        // Takes away write permission on the working directory.
        QVERIFY(QFile::setPermissions(QDir::currentPath(), QFile::ReadOwner | QFile::ExeOwner));
        const bool gelukt = writeTest(QStringLiteral("TOETS_C"), opgaven(1));
        // Write permission comes back before any check, so cleanup can still delete the directory
        // when a check fails.
        QFile::setPermissions(QDir::currentPath(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QVERIFY(!gelukt);
        QVERIFY(!QFile::exists(QStringLiteral("TOETS_C")));
    }

    // Only regular files whose name starts with "TOETS_" in any case are listed, including the
    // bare prefix. A name without the underscore, a name with the prefix later in it, a hidden
    // file and a directory are all left out. The order ignores case: "", "a.txt", "BREUKEN",
    // "klein", "REKENEN".
    void listing() {
        for (const char* naam : {"TOETS_REKENEN", "TOETS_BREUKEN", "TOETS_a.txt", "toets_klein", "TOETS_",
                                 "TOETS", "XTOETS_Y", "breuken", ".TOETS_VERBORGEN"})
            schrijfBytes(QLatin1String(naam), QByteArray(30, '#'));
        QVERIFY(QDir().mkdir(QStringLiteral("TOETS_MAP")));
        QCOMPARE(listTests(),
                 (QStringList{"TOETS_", "TOETS_a.txt", "TOETS_BREUKEN", "toets_klein", "TOETS_REKENEN"}));
    }

    void deleting() {
        schrijfBytes(QStringLiteral("TOETS_WEG"), QByteArray(30, '#'));
        QVERIFY(deleteTest(QStringLiteral("TOETS_WEG")));
        QVERIFY(!QFile::exists(QStringLiteral("TOETS_WEG")));
        // Already gone counts as deleted.
        QVERIFY(deleteTest(QStringLiteral("TOETS_WEG")));
        QVERIFY(QDir().mkpath(QStringLiteral("TOETS_MAP/binnen")));
        // A directory with something in it cannot be deleted as a test.
        QVERIFY(!deleteTest(QStringLiteral("TOETS_MAP")));
    }

    // An empty objection means the name is accepted. Blanks, punctuation, dots inside a name,
    // "..." and accented letters pass. 242 ASCII characters pass and 243 do not.
    void names_data() {
        QTest::addColumn<QString>("naam");
        QTest::addColumn<QString>("bezwaar");
        const QString scheiding = QStringLiteral("Een toetsnaam mag geen / of \\ bevatten...");
        const QString stuurteken =
            QStringLiteral("Een toetsnaam mag geen regeleinde of ander stuurteken bevatten...");
        const QString punten = QStringLiteral("Een toetsnaam mag niet alleen uit . of .. bestaan...");
        const QString lang = QStringLiteral("Deze toetsnaam is te lang, kies een kortere naam...");
        QTest::newRow("plain") << "BREUKEN"
                               << "";
        QTest::newRow("blanks and signs stay") << " WEEK 3: DELEN & MAAL! "
                                               << "";
        QTest::newRow("dots inside") << "...X.."
                                     << "";
        QTest::newRow("three dots") << "..."
                                    << "";
        QTest::newRow("accents") << QString(QChar(0xc9)) + "EN"
                                 << "";
        QTest::newRow("242 characters") << QString(242, 'A') << "";
        QTest::newRow("parent directory") << "../X" << scheiding;
        QTest::newRow("slash") << "A/B" << scheiding;
        QTest::newRow("backslash") << "A\\B" << scheiding;
        QTest::newRow("dot") << "." << punten;
        QTest::newRow("dot dot") << ".." << punten;
        QTest::newRow("line break") << "A\nB" << stuurteken;
        QTest::newRow("carriage return") << "A\rB" << stuurteken;
        QTest::newRow("tab") << "A\tB" << stuurteken;
        // NUL, DEL, the C1 control 0x85 and the Unicode line separator all count as control
        // characters.
        QTest::newRow("nul") << QString(QChar(0)) << stuurteken;
        QTest::newRow("delete") << QString(QChar(0x7f)) << stuurteken;
        QTest::newRow("C1 control") << QString(QChar(0x85)) << stuurteken;
        QTest::newRow("line separator") << QString(QChar(0x2028)) << stuurteken;
        QTest::newRow("243 characters") << QString(243, 'A') << lang;
        QTest::newRow("300 characters") << QString(300, 'A') << lang;
        // 130 characters are fewer than 243, but each É takes more than one byte, so the name is
        // still too long.
        QTest::newRow("long in bytes, short in characters") << QString(130, QChar(0xc9)) << lang;
    }
    // An accepted name must also save and then list as the only test in the directory.
    void names() {
        QFETCH(QString, naam);
        QFETCH(QString, bezwaar);
        QCOMPARE(nameProblem(naam), bezwaar);
        if (!bezwaar.isEmpty()) return;
        // Every name that passes is a file in the working directory that can be written.
        QVERIFY(writeTest(fileNameFor(naam), opgaven(1)));
        QCOMPARE(listTests(), QStringList{fileNameFor(naam)});
    }

    // Random bytes and lengths: never a crash, never more than 200 items, never a "#" at an
    // item's end, and writing what was read gives back the records that were read.
    void randomContent() {
        // The fixed seed makes every run see the same bytes.
        QRandomGenerator random(20240611);
        for (int ronde = 0; ronde < 2000; ++ronde) {
            // Every tenth round is up to 40,000 bytes long, which passes the 200-record cap. The
            // other rounds stay under 400 bytes.
            const int lengte = ronde % 10 == 0 ? int(random.bounded(40000)) : int(random.bounded(400));
            QByteArray inhoud(lengte, Qt::Uninitialized);
            // In every third round about half the bytes are '#', so trailing padding and all-'#'
            // records come up often.
            const bool veelHekjes = ronde % 3 == 0;
            for (char& byte : inhoud)
                byte = veelHekjes && random.bounded(2) ? '#' : char(random.bounded(256));
            const QStringList gelezen = decode(inhoud);
            // The number of references is the number of whole records, capped at 200.
            QCOMPARE(gelezen.size(), std::min(qsizetype(lengte / 30), qsizetype(200)));
            for (const QString& opgave : gelezen) {
                QVERIFY(opgave.size() <= 30);
                QVERIFY(!opgave.endsWith(QLatin1Char('#')));
            }
            // Encoding the decoded list gives back exactly the records that were read. This holds
            // because decode strips only trailing '#' and every byte maps to one character.
            QCOMPARE(encode(gelezen), inhoud.left(gelezen.size() * 30));
            // Every 50th round also goes through a real file and readTest.
            if (ronde % 50 == 0) {
                schrijfBytes(QStringLiteral("TOETS_R"), inhoud);
                QCOMPARE(readTest(QStringLiteral("TOETS_R")), std::optional<QStringList>(gelezen));
            }
        }
    }

  private:
    // Created anew by init and released by cleanup for every slot.
    std::unique_ptr<Werkmap> werkmap_;
};

// Same start as the programs, for this test class.
REKEN_TEST_MAIN(TstToetsbestand)
#include "tst_toetsbestand.moc"
