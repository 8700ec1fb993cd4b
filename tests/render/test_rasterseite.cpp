// The screen repaint starts from a kept page with the grid: after any change of what the
// grid depends on, the next repaint shows the page exactly as a first repaint does.
#include "document/alter.h"
#include "render/seite.h"

#include <QtTest>

using namespace orv;

namespace {

// Gives the document two entries in cboPersonen and one each in cboPartnerschaftsLinien and
// cboBeziehungsLinien, so the compared pages hold more than the grid.
void beispiel(Editor &e)
{
    e.doc.cboPersonen = {QStringLiteral("001_1_5_5_1.2_0_0_0_0_Max_Berg_1960__"),
                         QStringLiteral("002_2_9.3_5_1.2_0_$_0_0_Eva_Berg_1961__")};
    e.doc.cboPartnerschaftsLinien = {QStringLiteral(
        "001_0_5_5.6_9.3_5.6_001_002_5_5_5_9.3_1_1980#1985#1990#1995")};
    e.doc.cboBeziehungsLinien = {QStringLiteral("_6_5_5_9.3_8_001_002")};
}

// Counts the pixels whose red, green and blue differ, masking off the alpha byte; images of
// different sizes give -1, so a comparison with 0 fails for them as well.
int abweichend(const QImage &a, const QImage &b)
{
    if (a.size() != b.size())
        return -1;
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if ((a.pixel(x, y) & 0xFFFFFF) != (b.pixel(x, y) & 0xFFFFFF))
                ++n;
    return n;
}

} // namespace

class TestRasterseite : public QObject {
    Q_OBJECT
private slots:
    // Fixes the date taken as today, so whatever the page derives from it is the same on every
    // run.
    void initTestCase() { Altersberechnung::setHeuteFuerTests(QDate(2024, 5, 15)); }

    void aenderungNachKopie_data()
    {
        QTest::addColumn<QString>("aenderung");
        QTest::newRow("grid step") << "step";
        QTest::newRow("grid off") << "off";
        QTest::newRow("paper") << "paper";
        QTest::newRow("orientation") << "orientation";
        QTest::newRow("canvas size") << "canvas";
        QTest::newRow("pen width") << "pen";
        QTest::newRow("nothing") << "";
    }
    void aenderungNachKopie()
    {
        QFETCH(QString, aenderung);
        Editor e;
        beispiel(e);
        e.RasterSichtbar = true;
        e.Rastergroesse = 1.0f;
        QSize flaeche(900, 700);
        Zeichenzustand zustand;
        QImage bild;
        // The second repaint runs on what the first one kept, so the change below meets a state
        // that already holds a kept page.
        VorschauZeichnen(e, bild, zustand, flaeche);
        VorschauZeichnen(e, bild, zustand, flaeche);

        if (aenderung == u"step")
            e.Rastergroesse = 0.5f;
        else if (aenderung == u"off")
            e.RasterSichtbar = false;
        else if (aenderung == u"paper")
            e.AktPapierformat = 11;
        else if (aenderung == u"orientation")
            e.Ausrichtung = e.Ausrichtung == 1 ? 2 : 1;
        else if (aenderung == u"canvas")
            flaeche = QSize(1300, 1000);
        else if (aenderung == u"pen")
            zustand.DrawWidth = 2;
        // The state as the repaint under test starts with it; the reference below starts from a
        // copy of it, with the same pen width and position.
        const Zeichenzustand vorher = zustand;
        VorschauZeichnen(e, bild, zustand, flaeche);

        // A first repaint with the same drawing state.
        Zeichenzustand frisch = vorher;
        // Without the kept grid page and fonts, the reference repaint is a first one.
        frisch.behaltenes.rasterseite.reset();
        frisch.behaltenes.schriften.reset();
        QImage erwartet;
        VorschauZeichnen(e, erwartet, frisch, flaeche);
        QCOMPARE(abweichend(bild, erwartet), 0);
        // Reusing the kept page must leave the drawing position where a first repaint leaves it.
        QCOMPARE(zustand.CurrentX, frisch.CurrentX);
        QCOMPARE(zustand.CurrentY, frisch.CurrentY);
        // The grid is on the page when it is shown.
        int rasterPixel = 0;
        // Row 2 is expected to hold nothing but grid lines on this page, so any non-white pixel
        // there counts as grid.
        for (int x = 0; x < bild.width(); ++x)
            if ((bild.pixel(x, 2) & 0xFFFFFF) != 0xFFFFFF)
                ++rasterPixel;
        QCOMPARE(rasterPixel > 0, e.RasterSichtbar);
    }
};

QTEST_MAIN(TestRasterseite)
#include "test_rasterseite.moc"
