// The printer's unprintable margins and the button that shows them.
#include "ausgabehilfe.h"

#include "output/druckausgabe.h"
#include "output/druckraender.h"

#include <QPrinter>
#include <QtTest>

using namespace orv;
using namespace orvtest;

// Covers converting page and printable rectangles into margins in centimetres, reading them from a
// QPrinter, and the button that shows or hides the printable area.
class TestDruckRaender : public QObject {
    Q_OBJECT
private slots:
    void berechnen_data();
    void berechnen();
    void ausDruckerSeitenraendern_data();
    void ausDruckerSeitenraendern();
    void startOhneDrucker();
    void umschaltenMitDrucker();
    void umschaltenOhneDruckerMeldet_data();
    void umschaltenOhneDruckerMeldet();
};

void TestDruckRaender::berechnen_data()
{
    // Paper and printable area are in device pixels at the given dpi; the four expected margins
    // are in centimetres.
    QTest::addColumn<QRectF>("papier");
    QTest::addColumn<QRectF>("druckbar");
    QTest::addColumn<double>("dpi");
    QTest::addColumn<double>("links");
    QTest::addColumn<double>("oben");
    QTest::addColumn<double>("rechts");
    QTest::addColumn<double>("unten");

    // A4 at 600 dpi: 4961 x 7016 pixels.
    QTest::newRow("ohne Rand") << QRectF(0, 0, 4961, 7016) << QRectF(0, 0, 4961, 7016) << 600.0
                               << 0.0 << 0.0 << 0.0 << 0.0;
    // 100 pixels at 600 dpi are 0.4233 cm; right and bottom go through whole twips:
    // 100 px = 240 twips = 0.42328 cm.
    QTest::newRow("100 Pixel links und oben")
        << QRectF(0, 0, 4961, 7016) << QRectF(100, 100, 4761, 6816) << 600.0
        << 100 / 600.0 * 2.54 << 100 / 600.0 * 2.54 << 240 / 567.0 << 240 / 567.0;
    // Uneven strips: 50 px left, 150 px right, 30 px top, 70 px bottom at 300 dpi.
    // Right: 150 px = 720 twips; bottom: 70 px = 336 twips.
    QTest::newRow("ungleich, 300 dpi")
        << QRectF(0, 0, 2480, 3508) << QRectF(50, 30, 2280, 3408) << 300.0
        << 50 / 300.0 * 2.54 << 30 / 300.0 * 2.54 << 720 / 567.0 << 336 / 567.0;
    // The remainder is rounded to whole twips, halves to even: 1 px at 960 dpi is 1.5
    // twips and gives 2; 5 px at 2880 dpi is 2.5 twips and gives 2.
    QTest::newRow("halbe Twips") << QRectF(0, 0, 9600, 9600) << QRectF(0, 0, 9599, 9599)
                                 << 960.0 << 0.0 << 0.0 << 2 / 567.0 << 2 / 567.0;
    QTest::newRow("halbe Twips, gerade") << QRectF(0, 0, 28800, 28800)
                                         << QRectF(0, 0, 28795, 28795) << 2880.0 << 0.0 << 0.0
                                         << 2 / 567.0 << 2 / 567.0;
}

// The tolerance of 1e-9 means right and bottom must come out as exactly whole twips divided by
// 567, not the plain pixel-to-centimetre value used for left and top.
void TestDruckRaender::berechnen()
{
    QFETCH(QRectF, papier);
    QFETCH(QRectF, druckbar);
    QFETCH(double, dpi);
    QFETCH(double, links);
    QFETCH(double, oben);
    QFETCH(double, rechts);
    QFETCH(double, unten);
    Editor e;
    // The same dpi is passed for both axes; the function writes the four margins into the editor.
    DruckRaenderBerechnen(e, papier, druckbar, dpi, dpi);
    QVERIFY(qAbs(e.LinkerDruckRand - links) < 1e-9);
    QVERIFY(qAbs(e.ObererDruckRand - oben) < 1e-9);
    QVERIFY2(qAbs(e.RechterDruckRand - rechts) < 1e-9, qPrintable(QString::number(e.RechterDruckRand)));
    QVERIFY2(qAbs(e.UntererDruckRand - unten) < 1e-9, qPrintable(QString::number(e.UntererDruckRand)));
}

void TestDruckRaender::ausDruckerSeitenraendern_data()
{
    QTest::addColumn<int>("ausrichtung");
    // Both orientations expect the same values, so the margins are measured on the page as
    // oriented, not on the portrait sheet.
    QTest::newRow("hoch") << 1;
    QTest::newRow("quer") << 2;
}

void TestDruckRaender::ausDruckerSeitenraendern()
{
    QFETCH(int, ausrichtung);
    // A printer whose printable area leaves 5, 10, 15 and 20 mm (left, top, right,
    // bottom).
    QPrinter drucker(QPrinter::HighResolution);
    drucker.setOutputFormat(QPrinter::PdfFormat);
    drucker.setPageSize(QPageSize(QPageSize::A4));
    drucker.setPageOrientation(SeitenAusrichtung(ausrichtung));
    // setPageMargins returns false if the margins are not accepted. The margins are given in
    // millimetres, while the editor stores centimetres: 5 mm is expected as 0.5.
    QVERIFY(drucker.setPageMargins(QMarginsF(5, 10, 15, 20), QPageLayout::Millimeter));
    Editor e;
    DruckRaenderAusDrucker(e, drucker);
    // The PDF printer keeps its printable area in whole points (0.35 mm).
    QVERIFY2(qAbs(e.LinkerDruckRand - 0.5) < 0.04, qPrintable(QString::number(e.LinkerDruckRand)));
    QVERIFY2(qAbs(e.ObererDruckRand - 1.0) < 0.04, qPrintable(QString::number(e.ObererDruckRand)));
    QVERIFY2(qAbs(e.RechterDruckRand - 1.5) < 0.04, qPrintable(QString::number(e.RechterDruckRand)));
    QVERIFY2(qAbs(e.UntererDruckRand - 2.0) < 0.04, qPrintable(QString::number(e.UntererDruckRand)));
}

void TestDruckRaender::startOhneDrucker()
{
    // This test runs only where no system printer exists; otherwise it is skipped.
    if (!SystemDrucker().isEmpty())
        QSKIP("this machine has a printer");
    Editor e;
    // The flag is set to true first, so the check below shows that finding margins clears it when
    // there is no printer.
    e.StandardDruckerVorhanden = true;
    QVERIFY(!DruckerVorhanden());
    // With no printer, this clears the flag and sets all four margins to zero.
    DruckRaenderErmitteln(e);
    QVERIFY(!e.StandardDruckerVorhanden);
    QCOMPARE(e.LinkerDruckRand, 0.0);
    QCOMPARE(e.ObererDruckRand, 0.0);
    QCOMPARE(e.RechterDruckRand, 0.0);
    QCOMPARE(e.UntererDruckRand, 0.0);
    // Druck_Raender on its own leaves them as they are.
    e.LinkerDruckRand = 0.7;
    Druck_Raender(e);
    QCOMPARE(e.LinkerDruckRand, 0.7);
}

// Each toggle returns the new state, flips DruckrandAnzeigen, and asks the host for one preview
// refresh, counted in host.vorschauen.
void TestDruckRaender::umschaltenMitDrucker()
{
    AusgabeHost host;
    Editor e(&host);
    e.StandardDruckerVorhanden = true;
    e.LinkerDruckRand = 0.5;
    QVERIFY(DruckrandUmschalten(e));
    QVERIFY(e.DruckrandAnzeigen);
    QCOMPARE(host.vorschauen, 1);
    QVERIFY(!DruckrandUmschalten(e));
    QVERIFY(!e.DruckrandAnzeigen);
    QCOMPARE(host.vorschauen, 2);
    QVERIFY(host.meldungen.isEmpty());
    // The margins themselves do not change.
    QCOMPARE(e.LinkerDruckRand, 0.5);
}

void TestDruckRaender::umschaltenOhneDruckerMeldet_data()
{
    // Languages other than "de" get the English text, as the "fr" row shows.
    QTest::addColumn<QString>("sprache");
    QTest::addColumn<QString>("text");
    QTest::newRow("de") << "de"
                        << QStringLiteral("Der bedruckbare Bereich kann nicht angezeigt werden,\n"
                                          "da keine Druckerinformationen vorliegen.\n"
                                          "Stellen Sie sicher, dass der Drucker richtig "
                                          "installiert ist.\n\n"
                                          "Evtl. wurde noch gar kein Drucker installiert.");
    QTest::newRow("fr") << "fr"
                        << QStringLiteral("The printable area cannot be displayed because there "
                                          "is no printer information.\n"
                                          "Make sure the printer is installed correctly. A "
                                          "printer may not have been installed yet.");
}

// Without a default printer, the toggle reports false, leaves the display off, refreshes nothing
// and shows exactly one message.
void TestDruckRaender::umschaltenOhneDruckerMeldet()
{
    QFETCH(QString, sprache);
    QFETCH(QString, text);
    AusgabeHost host;
    Editor e(&host);
    e.ProgLanguage = sprache;
    e.StandardDruckerVorhanden = false;
    QVERIFY(!DruckrandUmschalten(e));
    QVERIFY(!e.DruckrandAnzeigen);
    QCOMPARE(host.vorschauen, 0);
    QCOMPARE(host.meldungen.size(), 1);
    QCOMPARE(host.meldungen[0].text, text);
    QCOMPARE(host.meldungen[0].titel, QStringLiteral("Orvenda"));
    QCOMPARE(host.meldungen[0].symbol, Symbol::Ausruf);
}

// QTEST_MAIN supplies main() and the application object for the printer calls.
QTEST_MAIN(TestDruckRaender)
#include "test_druckraender.moc"
