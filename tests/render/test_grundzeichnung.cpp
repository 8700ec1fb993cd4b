// The bare-QPainter measure of the render benchmarks draws what the repaint of the bench
// document draws: the same number of lines, rectangles, ellipses, polygons, paths and
// texts (of the same lengths and font sizes), and nothing the measure cannot repeat.
#include "grundzeichnung.h"
#include "benchdokument.h"

#include "document/alter.h"

#include "testhilfe.h"

#include <QtTest>

using namespace orv;
using namespace orv::bench;

namespace {

QString zaehlungText(const QMap<QString, qint64> &n)
{
    QStringList t;
    for (auto it = n.begin(); it != n.end(); ++it)
        t << QStringLiteral("%1: %2").arg(it.key()).arg(it.value());
    return t.join(QStringLiteral(", "));
}

} // namespace

class TestGrundzeichnung : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { Altersberechnung::setHeuteFuerTests(QDate(2024, 5, 15)); }

    // The canvas sizes and pen widths of BM_Vorschau_100 and BM_Vorschau_250.
    void gleicheGrundzuege_data()
    {
        QTest::addColumn<QSize>("flaeche");
        QTest::addColumn<int>("strichstaerke");
        QTest::newRow("100 %") << QSize(1728, 972) << 1;
        QTest::newRow("250 %") << QSize(4320, 2430) << 2;
    }
    void gleicheGrundzuege()
    {
        QFETCH(QSize, flaeche);
        QFETCH(int, strichstaerke);
        Editor e;
        grossesGenogramm(e);
        e.Strichstaerke = strichstaerke;
        Zeichenzustand zustand;
        const Grundzeichnung programm = Aufnehmen(e, flaeche, zustand);
        QCOMPARE(programm.andere, 0);
        // Texts of blanks draw nothing and never reach the painter, in the repaint nor in
        // the measure, which replays what the page shows.
        for (const Grundzug &g : programm.zuege)
            if (g.art == Grundzug::Text)
                QVERIFY(!g.text.trimmed().isEmpty());

        Grundzeichnung basis;
        basis.groesse = programm.groesse;
        {
            GrundzugGeraet geraet(basis);
            QPainter p(&geraet);
            Abspielen(programm, p, true);
        }
        const QMap<QString, qint64> soll = Zaehlen(programm);
        const QMap<QString, qint64> ist = Zaehlen(basis);
        QVERIFY2(ist == soll, qPrintable(QStringLiteral("repaint: ") + zaehlungText(soll)
                                         + QStringLiteral("\nmeasure: ") + zaehlungText(ist)));
        // the bench document is drawn whole: every person with both names
        QVERIFY(soll.value(QStringLiteral("texts")) >= 2 * 999);
        QVERIFY(soll.value(QStringLiteral("lines")) > 5000);
    }

    // Played back with the pens of the repaint on the page with the grid, the primitives
    // give the repaint's page: the recording misses nothing that the repaint draws, and
    // the texts the measure draws with drawText are the glyphs the page keeps.
    void wiedergabeGibtDieSeite_data() { gleicheGrundzuege_data(); }
    void wiedergabeGibtDieSeite()
    {
        QFETCH(QSize, flaeche);
        QFETCH(int, strichstaerke);
        Editor e;
        grossesGenogramm(e);
        e.Strichstaerke = strichstaerke;
        Zeichenzustand zustand;
        const Grundzeichnung programm = Aufnehmen(e, flaeche, zustand);
        QImage seite;
        const double skala = VorschauZeichnen(e, seite, zustand, flaeche);
        QVERIFY(BehalteneTexte(zustand).size() >= 2 * 999);
        QImage wiedergabe(programm.groesse, QImage::Format_RGB32);
        wiedergabe.setDotsPerMeterX(3780);
        wiedergabe.setDotsPerMeterY(3780);
        VorschauSeiteVorbereiten(e, wiedergabe, zustand, skala);
        {
            QPainter p(&wiedergabe);
            Abspielen(programm, p, false);
        }
        QCOMPARE(wiedergabe.size(), seite.size());
        QCOMPARE(orvtest::abweichendePixel(seite, wiedergabe), 0);
    }
};

QTEST_MAIN(TestGrundzeichnung)
#include "test_grundzeichnung.moc"
