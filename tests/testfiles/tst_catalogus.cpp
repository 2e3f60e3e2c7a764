/*
 * Tests the catalogue of practice references. It has 28 entries, each with a combo box text and a
 * list of titles. opgaveverwijzingen takes a 1-based entry number and gives that entry's
 * references, and alleOpgaveverwijzingen gives all of them. generatorVoorVerwijzing maps the exact
 * text of a reference to a generator name, or to empty text. titelVoorVerwijzing maps a reference
 * back to its Titel inside the catalogue.
 */
#include "testfiles/catalogus.h"
#include "teststart.h"

#include <QRegularExpression>
#include <QSet>
#include <QTest>

// The whole catalogue is fixed data, so the tests need no setup.
class TstCatalogus : public QObject {
    Q_OBJECT

  private slots:
    // Every entry as the combo box shows it, with what its list starts and ends with. The
    // titles come from the practice program's lists, so this also holds those lists to the
    // catalogue.
    void entries_data() {
        QTest::addColumn<int>("ingang");
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<int>("aantal");
        QTest::addColumn<QString>("eerste");
        QTest::addColumn<QString>("laatste");
        // Adds one row named after its entry number, with texts given as Latin-1.
        auto rij = [](int i, const char* tekst, int n, const char* eerste, const char* laatste) {
            QTest::addRow("%d", i) << i << QString::fromLatin1(tekst) << n << QString::fromLatin1(eerste)
                                   << QString::fromLatin1(laatste);
        };
        // Entry numbers are positions, not task numbers. The combo text writes the task number
        // with two digits, while references write it plain: entry 5 is "TAAK 06" with references
        // "TAAK 6 - ...". Tasks 5, 10 and 15 have no entry.
        rij(1, "TAAK 01 - GETALLEN", 12, "TAAK 1 - getallenlijn", "TAAK 1 - tabel");
        rij(2, "TAAK 02 - VERMENIGVULDIGEN, DELEN", 9, "TAAK 2 - tafels", "TAAK 2 - memory");
        rij(3, "TAAK 03 - BREUKEN (1)", 11, "TAAK 3 - chocolade", "TAAK 3 - snel!");
        rij(4, "TAAK 04 - TIJD", 10, "TAAK 4 - datum", "TAAK 4 - wereldtijden");
        rij(5, "TAAK 06 - KOMMAGETALLEN", 15, "TAAK 6 - pijl (1)", "TAAK 6 - komma");
        rij(6, "TAAK 07 - GELD", 19, "TAAK 7 - spaarpot", "TAAK 7 - sponsorloop");
        rij(7, "TAAK 08 - PROCENTEN", 12, "TAAK 8 - alcohol", "TAAK 8 - kommaprocenten");
        rij(8, "TAAK 09 - LENGTEMATEN", 11, "TAAK 9 - schatten (1)", "TAAK 9 - vliegtuig");
        rij(9, "TAAK 11 - MACHTSVERHEFFEN", 10, "TAAK 11 - snel!", "TAAK 11 - spaargeld");
        rij(10, "TAAK 12 - OMTREK, OPPERVLAKTE", 11, "TAAK 12 - oppervlakte", "TAAK 12 - tegels");
        rij(11, "TAAK 13 - DE CIRKEL", 10, "TAAK 13 - cirkel (1)", "TAAK 13 - terras");
        rij(12, "TAAK 14 - BREUKEN(2)", 10, "TAAK 14 - optellen", "TAAK 14 - vermenigvuldigen");
        rij(13, "TAAK 16 - VERHOUDINGEN", 12, "TAAK 16 - huis", "TAAK 16 - uitgaven");
        rij(14, "TAAK 17 - INHOUD, GEWICHT", 10, "TAAK 17 - inhoud", "TAAK 17 - volumeprocent");
        rij(15, "TAAK 18 - GETALLEN IN BEELD", 11, "TAAK 18 - inwoners", "TAAK 18 - verkiezingen");
        rij(16, "TAAK 19 - MATEN EN METEN", 10, "TAAK 19 - energie", "TAAK 19 - gas (2)");
        // The booklets follow the 16 task entries, from entry 17 to entry 28.
        rij(17, "BOEKJE 01 - PROCENTEN", 11, "BOEKJE 1 - alcohol", "BOEKJE 1 - kommaprocenten");
        rij(18, "BOEKJE 02 - VERHOUDINGEN", 11, "BOEKJE 2 - huis", "BOEKJE 2 - uitgaven");
        rij(19, "BOEKJE 03 - BREUKEN", 21, "BOEKJE 3 - chocolade", "BOEKJE 3 - vermenigvuldigen");
        rij(20, "BOEKJE 04 - GRAFIEKEN", 11, "BOEKJE 4 - inwoners", "BOEKJE 4 - verkiezingen");
        rij(21, "BOEKJE 05 - GELD", 16, "BOEKJE 5 - spaarpot", "BOEKJE 5 - huren");
        rij(22, "BOEKJE 06 - TIJD", 10, "BOEKJE 6 - datum", "BOEKJE 6 - wereldtijden");
        rij(23, "BOEKJE 07 - METEN EN MEETKUNDE (1)", 18, "BOEKJE 7 - oppervlakte", "BOEKJE 7 - tegels");
        rij(24, "BOEKJE 08 - METEN EN MEETKUNDE (2)", 8, "BOEKJE 8 - inhoud", "BOEKJE 8 - worst");
        rij(25, "BOEKJE 09 - HOOFDREKENEN", 7, "BOEKJE 9 - tafels", "BOEKJE 9 - komma");
        rij(26, "BOEKJE 10 - SCHATTEN", 8, "BOEKJE 10 - gestreept", "BOEKJE 10 - seconden");
        rij(27, "BOEKJE 11 - GETALKENNIS", 15, "BOEKJE 11 - getallenlijn", "BOEKJE 11 - tabel");
        rij(28, "BOEKJE 12 - CIJFEREN", 15, "BOEKJE 12 - inwoners (1)", "BOEKJE 12 - sponsorloop");
    }
    void entries() {
        QFETCH(int, ingang);
        QFETCH(QString, tekst);
        QFETCH(int, aantal);
        QFETCH(QString, eerste);
        QFETCH(QString, laatste);
        // The catalogue itself is indexed from 0, while opgaveverwijzingen counts entries from 1.
        QCOMPARE(opgavencatalogus().at(std::size_t(ingang - 1)).tekst, tekst);
        const QStringList verwijzingen = opgaveverwijzingen(ingang);
        QCOMPARE(verwijzingen.size(), aantal);
        QCOMPARE(verwijzingen.first(), eerste);
        QCOMPARE(verwijzingen.last(), laatste);
    }

    void whole() {
        // The counts add up. The 16 task entries hold
        // 12+9+11+10+15+19+12+11+10+11+10+10+12+10+11+10 = 183 references and the 12 booklets hold
        // 151, for 334 in all.
        QCOMPARE(opgavencatalogus().size(), std::size_t(28));
        const QStringList alle = alleOpgaveverwijzingen();
        QCOMPARE(alle.size(), 334);
        // No reference appears twice, not even across entries: the set of references is as large
        // as the list.
        QCOMPARE(QSet<QString>(alle.begin(), alle.end()).size(), 334);
        // 183 plus 151 is 334, so every reference starts with "TAAK " or "BOEKJE ".
        QCOMPARE(alle.filter(QRegularExpression("^TAAK ")).size(), 183);
        QCOMPARE(alle.filter(QRegularExpression("^BOEKJE ")).size(), 151);
        // Each reference must fit a 30-byte test-file record and still read back unchanged. Only
        // printable ASCII is allowed, with no trailing '#' that the reader would take for padding.
        qsizetype langste = 0;
        for (const QString& v : alle) {
            langste = std::max(langste, v.size());
            for (QChar c : v)
                QVERIFY2(c.unicode() >= 32 && c.unicode() < 127, qPrintable(v));
            QVERIFY2(!v.endsWith(QLatin1Char('#')), qPrintable(v));
        }
        // The longest is "BOEKJE 11 - grootste/kleinste" at 29 characters, one short of a full
        // record.
        QCOMPARE(langste, qsizetype(29));
        QVERIFY(alle.contains(QStringLiteral("BOEKJE 11 - grootste/kleinste")));
        for (const char* v : {"BOEKJE 7 - snel! (2)", "TAAK 12 - L-vorm", "BOEKJE 5 - CD's", "TAAK 8 - BTW"})
            QVERIFY2(alle.contains(QLatin1String(v)), v);
    }

    void specialEntries() {
        // Entry 5 is task 6. Its 14th reference is "snel" without the exclamation mark that other
        // entries use.
        QCOMPARE(opgaveverwijzingen(6 - 1).at(13), QStringLiteral("TAAK 6 - snel"));
        QVERIFY(!alleOpgaveverwijzingen().contains(QStringLiteral("TAAK 6 - snel!")));
        // Entry numbers outside 1 to 28 give an empty list rather than failing.
        for (int buiten : {-1, 0, 29, 1000})
            QVERIFY(opgaveverwijzingen(buiten).isEmpty());
    }

    // The test runner finds the generator of a reference here; only the exact text counts.
    void generators_data() {
        // Expected generator per reference, with empty text where none exists. The same title in
        // different entries can need different generators, and different titles can share one.
        QTest::addColumn<QString>("verwijzing");
        QTest::addColumn<QString>("generator");
        QTest::newRow("task") << "TAAK 8 - voetbal"
                              << "L_voetbal_01_08_click";
        QTest::newRow("booklet") << "BOEKJE 11 - grootste/kleinste"
                                 << "M_grootste_kleinste_11_01_click";
        QTest::newRow("same title, other task") << "TAAK 3 - grootste/kleinste"
                                                << "M_grootste_kleinste_03_03_click";
        QTest::newRow("snel without mark") << "TAAK 6 - snel"
                                           << "M_snel_12_06_click";
        QTest::newRow("task 4 is booklet 6") << "TAAK 4 - huren"
                                             << "Z_huren_05_07_click";
        QTest::newRow("task 18 is booklet 4") << "TAAK 18 - bevolking"
                                              << "L_bevolking_01_08_click";
        QTest::newRow("other title, same generator") << "TAAK 13 - cirkel (2)"
                                                     << "L_cirkels_02_16_click";
        QTest::newRow("capital in title") << "BOEKJE 12 - BTW"
                                          << "Z_BTW_12_08_click";
        QTest::newRow("snel with mark in task 6") << "TAAK 6 - snel!"
                                                  << "";
        QTest::newRow("leading zero") << "TAAK 01 - getallenlijn"
                                      << "";
        QTest::newRow("review task") << "TAAK 5 - getallenlijn"
                                     << "";
        QTest::newRow("task 10 is no entry") << "TAAK 10 - tafels"
                                             << "";
        QTest::newRow("no booklet 13") << "BOEKJE 13 - tafels"
                                       << "";
        // Case, a trailing blank, leftover padding, a leading zero, a missing title or an entry's
        // combo text all fail the exact match.
        QTest::newRow("lower case part") << "taak 1 - getallenlijn"
                                         << "";
        QTest::newRow("trailing blank") << "TAAK 1 - getallenlijn "
                                        << "";
        QTest::newRow("padding left on") << "TAAK 1 - getallenlijn#"
                                         << "";
        QTest::newRow("no title") << "TAAK 1 - "
                                  << "";
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("title of another entry") << "TAAK 1 - voetbal"
                                                << "";
        QTest::newRow("entry text") << "TAAK 01 - GETALLEN"
                                    << "";
    }
    void generators() {
        QFETCH(QString, verwijzing);
        QFETCH(QString, generator);
        // The generator name is Latin-1 bytes. An unknown reference must come out as empty text.
        QCOMPARE(QString::fromLatin1(generatorVoorVerwijzing(verwijzing)), generator);
    }

    // Every reference names one title, the one of its own entry and position.
    void everyReferenceResolves() {
        // The loop runs by reference, so &titel is the catalogue's own object. titelVoorVerwijzing
        // must return that very address, not an equal copy.
        for (const Catalogusingang& ingang : opgavencatalogus())
            for (const Titel& titel : ingang.titels) {
                const QString v = ingang.verwijzing(titel);
                QCOMPARE(titelVoorVerwijzing(v), &titel);
                // Every catalogue reference also has a non-empty generator name.
                QVERIFY(QByteArray(generatorVoorVerwijzing(v)).size() > 0);
            }
    }
};

// Same start as the programs, for this test class.
REKEN_TEST_MAIN(TstCatalogus)
#include "tst_catalogus.moc"
