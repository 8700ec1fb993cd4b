// The screen image draws the outlines of wide pens from pictures of their strokes kept
// from one repaint to the next: each outline blends into the page exactly as the stroke
// drawn directly does, on whatever lies below it, and the state keeps only the pictures
// of the last repaint, within bounds.
#include "benchdokument.h"

#include "document/alter.h"
#include "document/projektdatei.h"
#include "render/seite.h"
#include "render/strichbilder.h"

#include "testhilfe.h"

#include <QDir>
#include <QRandomGenerator>
#include <QtTest>
#include <functional>
#include <memory>

using namespace orv;
using namespace orv::bench;

namespace {

const QSize Flaeche100(1728, 972);
const QSize Flaeche250(4320, 2430);

// A page of shapes from a seeded random source: lines along the axes and slanted, circles,
// ellipses, arcs with and without radii, pie sectors and rectangles, at fractions of a
// pixel, with pens of 1.5 to 6 pixels in many colours, filled or not, overlapping each
// other and what lies below them.
void zufallsformen(Zeichenflaeche &ziel, quint32 saat)
{
    QRandomGenerator zufall(saat);
    auto zahl = [&](double von, double bis) { return von + zufall.generateDouble() * (bis - von); };
    auto farbe = [&] { return RGB(int(zufall.bounded(256)), int(zufall.bounded(256)), int(zufall.bounded(256))); };
    Zeichenzustand &z = ziel.z();
    const double b = ziel.ScaleWidth();
    const double h = ziel.ScaleHeight();
    for (int i = 0; i < 400; ++i) {
        z.DrawWidth = 1 + int(zufall.bounded(4));
        z.ForeColor = farbe();
        z.FillStyle = zufall.bounded(3) == 0 ? 0 : 1;
        z.FillColor = farbe();
        const double x = zahl(0.3, b - 0.3);
        const double y = zahl(0.3, h - 0.3);
        const double r = zahl(0.02, 1.2);
        switch (zufall.bounded(7)) {
        case 0: // along an axis
            if (zufall.bounded(2))
                ziel.Line(x, y, x + zahl(-3, 3), y);
            else
                ziel.Line(x, y, x, y + zahl(-3, 3));
            break;
        case 1:
            ziel.Line(x, y, x + zahl(-3, 3), y + zahl(-3, 3));
            break;
        case 2:
            ziel.Linien({QLineF(x, y, x + r, y), QLineF(x + r, y, x + r, y + r),
                         QLineF(x + r, y + r, x, y + 2 * r)});
            break;
        case 3:
            ziel.Circle(x, y, r, {}, {}, {}, zufall.bounded(2) ? 1.0 : zahl(0.3, 3));
            break;
        case 4: {
            // arcs; negative ends draw their radius, both negative make a pie sector
            const double a = zahl(0, 6.2) * (zufall.bounded(3) ? 1 : -1);
            const double e = zahl(0, 6.2) * (zufall.bounded(3) ? 1 : -1);
            ziel.Circle(x, y, r, {}, a, e, zahl(0.5, 2));
            break;
        }
        case 5:
            ziel.Circle(x, y, r, {}, -zahl(0.01, 3), -zahl(3.2, 6.2));
            break;
        default:
            ziel.Box(x, y, x + zahl(-2, 2), y + zahl(-2, 2), {}, zufall.bounded(4) == 0);
            break;
        }
    }
}

struct Zufallsseite {
    double pxProCm;
    double pixelFaktor;
};

} // namespace

Q_DECLARE_METATYPE(Zufallsseite)

namespace {

// The random page on a grey and striped ground (so that every blend shows), drawn for
// the screen with the given state.
QImage zufallsseite(const Zufallsseite &s, quint32 saat, Zeichenzustand &z)
{
    const double b = 12;
    const double h = 8;
    QImage bild(int(b * s.pxProCm), int(h * s.pxProCm), QImage::Format_RGB32);
    bild.fill(QColor(200, 190, 180));
    QPainter p(&bild);
    for (int x = 0; x < bild.width(); x += 7)
        p.fillRect(x, 0, 3, bild.height(), QColor(40, 90, 160));
    Zeichenflaeche ziel(p, z, s.pxProCm, s.pixelFaktor, b, h);
    ziel.setBildschirm(true);
    zufallsformen(ziel, saat);
    return bild;
}

// The page drawn with a state of its own and every outline stroked directly.
QImage direktGestrichen(Editor &e, QSize flaeche)
{
    Zeichenzustand zustand;
    zustand.behaltenes.strichbilderBehalten = false;
    QImage bild;
    VorschauZeichnen(e, bild, zustand, flaeche);
    return bild;
}

// One drawing and the one after it with a state that keeps pictures.
struct Wechsel {
    const char *name;
    std::function<void(Zeichenflaeche &)> erste, zweite;
    QPoint verschiebungErste, verschiebungZweite; // the painter's shift, whole pixels
};

// Draws on a white image of 30 x 30 cm at 100 pixels a cm for the screen, with pens of 3
// pixels.
void aufGrossemBild(QImage &bild, Zeichenzustand &z, const std::function<void(Zeichenflaeche &)> &f)
{
    bild.fill(Qt::white);
    QPainter p(&bild);
    Zeichenflaeche ziel(p, z, 100, 1.0, 30, 30);
    ziel.setBildschirm(true);
    ziel.z().DrawWidth = 3;
    f(ziel);
}

// Many middling circles, more than 64 MB of pictures, shifted by versatz cm.
void mittlereKreise(QImage &bild, Zeichenzustand &z, double versatz)
{
    aufGrossemBild(bild, z, [&](Zeichenflaeche &ziel) {
        for (int i = 0; i < 2000; ++i)
            ziel.Circle(5 + (i % 40) * 0.5 + versatz, 5 + (i / 40) * 0.4, 2.4);
    });
}

// The pictures a new state keeps after one repaint of the page.
Strichbilanz frischeStrichbilanz(Editor &e, QSize flaeche)
{
    Zeichenzustand neu;
    QImage bild;
    VorschauZeichnen(e, bild, neu, flaeche);
    return BehalteneStriche(neu);
}

QImage wechselseite(const std::function<void(Zeichenflaeche &)> &zeichnen, QPoint verschiebung,
                    Zeichenzustand &z)
{
    QImage bild(600, 500, QImage::Format_RGB32);
    bild.fill(Qt::white);
    QPainter p(&bild);
    p.translate(verschiebung);
    Zeichenflaeche ziel(p, z, 53.7, 1.0, 10, 8);
    ziel.setBildschirm(true);
    ziel.z().DrawWidth = 3;
    zeichnen(ziel);
    return bild;
}

QStringList fixturen()
{
    const QDir ordner(QStringLiteral(ORVENDA_FIXTURES));
    QStringList d;
    for (const QString &datei : ordner.entryList({QStringLiteral("*.gpf")}, QDir::Files, QDir::Name))
        d << ordner.filePath(datei);
    return d;
}

bool laden(Editor &e, const QString &dokument, QSize flaeche)
{
    if (dokument != QLatin1String("bench"))
        return ProjektLaden(e, dokument);
    grossesGenogramm(e);
    e.Strichstaerke = flaeche == Flaeche100 ? 1 : 2;
    return true;
}

} // namespace

const QVector<Wechsel> &wechsel()
{
    using Z = Zeichenflaeche;
    static const QVector<Wechsel> w = {
        {"colour", [](Z &z) { z.Circle(5, 4, 1, RGB(200, 0, 0)); },
         [](Z &z) { z.Circle(5, 4, 1, RGB(0, 0, 200)); }, {}, {}},
        {"width", [](Z &z) { z.Circle(5, 4, 1); },
         [](Z &z) { z.z().DrawWidth = 4; z.Circle(5, 4, 1); }, {}, {}},
        {"start angle", [](Z &z) { z.Circle(5, 4, 1, {}, 0.5, 2.0); },
         [](Z &z) { z.Circle(5, 4, 1, {}, 0.6, 2.0); }, {}, {}},
        {"span", [](Z &z) { z.Circle(5, 4, 1, {}, 0.5, 2.0); },
         [](Z &z) { z.Circle(5, 4, 1, {}, 0.5, 2.5); }, {}, {}},
        {"arc to pie", [](Z &z) { z.Circle(5, 4, 1, {}, 0.5, 2.0); },
         [](Z &z) { z.Circle(5, 4, 1, {}, -0.5, -2.0); }, {}, {}},
        {"circle to rectangle", [](Z &z) { z.Circle(5, 4, 1); },
         [](Z &z) { z.Box(4, 3, 6, 5); }, {}, {}},
        {"line end", [](Z &z) { z.Line(1, 1, 6, 1); }, [](Z &z) { z.Line(1, 1, 6.01, 1); }, {}, {}},
        {"painter shifted", [](Z &z) { z.Circle(5, 4, 1); }, [](Z &z) { z.Circle(5, 4, 1); },
         {}, {7, -3}},
    };
    return w;
}

class TestStrichbilder : public QObject {
    Q_OBJECT
private slots:
    void init() { Altersberechnung::setHeuteFuerTests(QDate(2024, 5, 15)); }

    // Every check that runs in parts has all its parts, and only those.
    void alleTeileDa()
    {
        const QStringList fehler = orvtest::teilungsFehler(
            *metaObject(), {{"zufallsformenWieGestrichen", kTeileZufallsformen},
                            {"seitenWieGestrichen", kTeileSeitenWieGestrichen},
                            {"nurLetzteStrichbilderBehalten", 3},
                            {"speicherBegrenzt", 3}});
        QVERIFY2(fehler.isEmpty(), qPrintable(fehler.join(u'\n')));
    }

    // Random shapes at several scales and pen factors (pens of 0.75 to 8 pixels): drawn
    // from new pictures and then from the kept ones, each page is the page stroked
    // directly. Each seed is a part of its own.
    void zufallsformenWieGestrichen_teil1_data() { zeilenZufallsformen(1); }
    void zufallsformenWieGestrichen_teil1() { zufallsformenWieGestrichen(); }
    void zufallsformenWieGestrichen_teil2_data() { zeilenZufallsformen(2); }
    void zufallsformenWieGestrichen_teil2() { zufallsformenWieGestrichen(); }
    void zufallsformenWieGestrichen_teil3_data() { zeilenZufallsformen(3); }
    void zufallsformenWieGestrichen_teil3() { zufallsformenWieGestrichen(); }

private:
    static constexpr int kTeileZufallsformen = 3;

    void zeilenZufallsformen(quint32 saat)
    {
        QTest::addColumn<Zufallsseite>("seite");
        QTest::addColumn<quint32>("saat");
        const Zufallsseite seiten[] = {{37.8, 1.5}, {94.5, 1.0}, {94.5, 1.5}, {61.3, 2.0},
                                       {50.17, 1.25}, {120.0, 0.75}};
        for (const Zufallsseite &s : seiten)
            QTest::addRow("%g px/cm, pen factor %g, seed %u", s.pxProCm, s.pixelFaktor, saat)
                << s << saat;
    }
    void zufallsformenWieGestrichen()
    {
        QFETCH(Zufallsseite, seite);
        QFETCH(quint32, saat);
        Zeichenzustand direkt;
        direkt.behaltenes.strichbilderBehalten = false;
        const QImage soll = zufallsseite(seite, saat, direkt);
        QCOMPARE(BehalteneStriche(direkt).bilder, 0);
        Zeichenzustand z;
        const QImage erste = zufallsseite(seite, saat, z);
        ORV_GLEICHE_BILDER(erste, soll);
        const Strichbilanz bilanz = BehalteneStriche(z);
        // most shapes have a wide pen and lie inside the page
        QVERIFY2(bilanz.bilder > 150, qPrintable(QString::number(bilanz.bilder)));
        const QImage zweite = zufallsseite(seite, saat, z);
        ORV_GLEICHE_BILDER(zweite, soll);
        QCOMPARE(BehalteneStriche(z).bilder, bilanz.bilder);
        QCOMPARE(BehalteneStriche(z).bytes, bilanz.bytes);
    }

private slots:
    // A picture is drawn again only for the same shape, pen and place: whatever of them
    // changes, the next repaint draws the changed outline.
    void nurGleichesWiederverwendet_data()
    {
        QTest::addColumn<int>("fall");
        for (int i = 0; i < wechsel().size(); ++i)
            QTest::newRow(wechsel().at(i).name) << i;
    }
    void nurGleichesWiederverwendet()
    {
        QFETCH(int, fall);
        const Wechsel &w = wechsel().at(fall);
        Zeichenzustand z;
        const QImage erste = wechselseite(w.erste, w.verschiebungErste, z);
        const Strichbilanz bilanz = BehalteneStriche(z);
        QVERIFY(bilanz.bilder > 0);
        const QImage zweite = wechselseite(w.zweite, w.verschiebungZweite, z);
        Zeichenzustand direkt;
        direkt.behaltenes.strichbilderBehalten = false;
        const QImage soll = wechselseite(w.zweite, w.verschiebungZweite, direkt);
        QVERIFY(!orvtest::bildUnterschied(erste, soll).isEmpty());
        ORV_GLEICHE_BILDER(zweite, soll);
    }

    // Every fixture and the bench page at 100 % and 250 %: the first repaint and the one
    // after it are the page with every outline stroked directly. The fixtures run in
    // parts, each at both zooms; the bench page at each zoom is a part of its own.
    void seitenWieGestrichen_teil1_data() { zeilenSeitenWieGestrichen(1); }
    void seitenWieGestrichen_teil1() { zeileSeitenWieGestrichen(); }
    void seitenWieGestrichen_teil2_data() { zeilenSeitenWieGestrichen(2); }
    void seitenWieGestrichen_teil2() { zeileSeitenWieGestrichen(); }
    void seitenWieGestrichen_teil3_data() { zeilenSeitenWieGestrichen(3); }
    void seitenWieGestrichen_teil3() { zeileSeitenWieGestrichen(); }
    void seitenWieGestrichen_teil4_data() { zeilenSeitenWieGestrichen(4); }
    void seitenWieGestrichen_teil4() { zeileSeitenWieGestrichen(); }
    void seitenWieGestrichen_teil5_data() { zeilenSeitenWieGestrichen(5); }
    void seitenWieGestrichen_teil5() { zeileSeitenWieGestrichen(); }
    void benchWieGestrichen100() { seitenWieGestrichen(QStringLiteral("bench"), Flaeche100); }
    void benchWieGestrichen250() { seitenWieGestrichen(QStringLiteral("bench"), Flaeche250); }

private:
    static constexpr int kTeileSeitenWieGestrichen = 5;

    // What the parts of a case leave for the next one, and the last part they passed.
    struct Verschoben {
        int teil = 0;
        Editor e;
        Zeichenzustand zustand;
        QImage bild;
        Strichbilanz verschoben;
    };
    struct Voll {
        int teil = 0;
        QImage bild{3000, 3000, QImage::Format_RGB32};
        Zeichenzustand z, neu;
        QImage soll;
    };
    std::unique_ptr<Verschoben> m_verschoben;
    std::unique_ptr<Voll> m_voll;

    void zeilenSeitenWieGestrichen(int teil)
    {
        QTest::addColumn<QString>("dokument");
        QTest::addColumn<QSize>("flaeche");
        const QStringList d = fixturen();
        const orvtest::Teil t = orvtest::teilDerFaelle(int(d.size()), teil, kTeileSeitenWieGestrichen);
        for (int i = t.von; i < t.bis; ++i)
            for (const QSize &f : {Flaeche100, Flaeche250})
                QTest::addRow("%s %s", qPrintable(QFileInfo(d[i]).fileName()),
                              f == Flaeche100 ? "100 %" : "250 %")
                    << d[i] << f;
    }
    void zeileSeitenWieGestrichen()
    {
        QFETCH(QString, dokument);
        QFETCH(QSize, flaeche);
        seitenWieGestrichen(dokument, flaeche);
    }
    void seitenWieGestrichen(const QString &dokument, QSize flaeche)
    {
        Editor e;
        QVERIFY(laden(e, dokument, flaeche));
        const QImage soll = direktGestrichen(e, flaeche);
        Zeichenzustand zustand;
        QImage bild;
        VorschauZeichnen(e, bild, zustand, flaeche);
        ORV_GLEICHE_BILDER(bild, soll);
        VorschauZeichnen(e, bild, zustand, flaeche);
        ORV_GLEICHE_BILDER(bild, soll);
        // the bench page's symbols at 250 % come from pictures
        if (dokument == QLatin1String("bench") && flaeche == Flaeche250)
            QVERIFY(BehalteneStriche(zustand).bilder > 500);
    }

private slots:
    // The state keeps the pictures of the last repaint only: after the persons moved,
    // or at another zoom, it holds what a new state holds after one repaint; printing
    // through the same state neither uses nor drops them. In three parts, each going on
    // with the page and state the part before it left (orvtest::nachTeil).
    void nurLetzteStrichbilderBehalten_teil1()
    {
        auto v = std::make_unique<Verschoben>();
        Editor &e = v->e;
        grossesGenogramm(e);
        e.Strichstaerke = 2;
        VorschauZeichnen(e, v->bild, v->zustand, Flaeche250);
        const Strichbilanz erste = BehalteneStriche(v->zustand);
        QVERIFY(erste.bilder > 0);
        for (QString &p : e.doc.cboPersonen) {
            const double x = FeldWert(p, PersonFeld::X);
            FeldSetzen(p, PersonFeld::X, QString::number(x + 0.37));
        }
        VorschauZeichnen(e, v->bild, v->zustand, Flaeche250);
        v->teil = 1;
        m_verschoben = std::move(v);
    }
    void nurLetzteStrichbilderBehalten_teil2()
    {
        Verschoben *v = orvtest::nachTeil(m_verschoben, 2, [this] { nurLetzteStrichbilderBehalten_teil1(); });
        if (!v)
            return;
        v->verschoben = frischeStrichbilanz(v->e, Flaeche250);
        QCOMPARE(BehalteneStriche(v->zustand).bilder, v->verschoben.bilder);
        QCOMPARE(BehalteneStriche(v->zustand).bytes, v->verschoben.bytes);
        v->teil = 2;
    }
    void nurLetzteStrichbilderBehalten_teil3()
    {
        if (!orvtest::nachTeil(m_verschoben, 3, [this] { nurLetzteStrichbilderBehalten_teil2(); }))
            return;
        const std::unique_ptr<Verschoben> v = std::move(m_verschoben);
        Editor &e = v->e;
        VorschauZeichnen(e, v->bild, v->zustand, Flaeche100);
        const Strichbilanz klein = frischeStrichbilanz(e, Flaeche100);
        QCOMPARE(BehalteneStriche(v->zustand).bilder, klein.bilder);
        QCOMPARE(BehalteneStriche(v->zustand).bytes, klein.bytes);
        VorschauZeichnen(e, v->bild, v->zustand, Flaeche250);
        QImage druck(QSize(2000, 1400), QImage::Format_RGB32);
        {
            QPainter p(&druck);
            SeiteZeichnen(e, p, v->zustand, 600 / 2.54, 1.0, 1.0);
        }
        QCOMPARE(BehalteneStriche(v->zustand).bilder, v->verschoben.bilder);
    }

    // Pictures larger than 512 x 512 pixels are not kept (a long line along an axis is
    // small).
    void grosseStrichbilderNichtBehalten()
    {
        QImage bild(3000, 3000, QImage::Format_RGB32);
        Zeichenzustand gross;
        aufGrossemBild(bild, gross, [](Zeichenflaeche &ziel) {
            ziel.Circle(15, 15, 10);
            ziel.Line(1, 1, 29, 29);
            QCOMPARE(BehalteneStriche(ziel.z()).bilder, 0);
            ziel.Line(1, 1, 1, 29);
            QCOMPARE(BehalteneStriche(ziel.z()).bilder, 1);
        });
    }

    // All pictures together stay within 64 MB; when a repaint runs out of them, the last
    // repaint's pictures give way to its own. In three parts, as above: the state filled,
    // the next repaint with a new state, the same repaint with the filled one.
    void speicherBegrenzt_teil1()
    {
        auto v = std::make_unique<Voll>();
        mittlereKreise(v->bild, v->z, 0);
        const Strichbilanz b = BehalteneStriche(v->z);
        QVERIFY2(b.bilder > 50 && b.bilder < 2000, qPrintable(QString::number(b.bilder)));
        QVERIFY(b.bytes <= 64ll << 20);
        QVERIFY(b.bytes > 48ll << 20);
        v->teil = 1;
        m_voll = std::move(v);
    }
    void speicherBegrenzt_teil2()
    {
        Voll *v = orvtest::nachTeil(m_voll, 2, [this] { speicherBegrenzt_teil1(); });
        if (!v)
            return;
        mittlereKreise(v->bild, v->neu, 0.013);
        v->soll = v->bild;
        v->teil = 2;
    }
    void speicherBegrenzt_teil3()
    {
        if (!orvtest::nachTeil(m_voll, 3, [this] { speicherBegrenzt_teil2(); }))
            return;
        const std::unique_ptr<Voll> v = std::move(m_voll);
        mittlereKreise(v->bild, v->z, 0.013);
        ORV_GLEICHE_BILDER(v->bild, v->soll);
        QCOMPARE(BehalteneStriche(v->z).bilder, BehalteneStriche(v->neu).bilder);
        QCOMPARE(BehalteneStriche(v->z).bytes, BehalteneStriche(v->neu).bytes);
    }

    // The scratch image new pictures are drawn on grows with them, but never beyond the
    // largest picture kept: a long horizontal and a long vertical stroke do not make it as
    // high as wide. Each picture is the stroke as drawn on a scratch image of its own.
    void strichflaecheBegrenzt()
    {
        QPen pen(QColor(20, 90, 200), 3);
        pen.setCapStyle(Qt::RoundCap);
        auto strich = [&](Strichflaeche &f, const QRect &bereich, const QLineF &l) {
            return f.bild(bereich, QPointF(), QPainter::Antialiasing, [&](QPainter &p) {
                p.setPen(pen);
                p.drawLine(l);
            });
        };
        auto gleich = [](const Strichbild &a, const Strichbild &b) {
            if (a.stuecke.size() != b.stuecke.size() || a.bytes != b.bytes)
                return false;
            for (qsizetype i = 0; i < a.stuecke.size(); ++i)
                if (a.stuecke[i].ort != b.stuecke[i].ort || a.stuecke[i].bild != b.stuecke[i].bild)
                    return false;
            return true;
        };
        const QRect waagrechtIn(10, 700, 3000, 40), senkrechtIn(900, 5, 40, 3000);
        const QLineF waagrecht(30, 720.4, 2990, 720.4), senkrecht(920.3, 25, 920.3, 2985);
        Strichflaeche f;
        const Strichbild erstes = strich(f, waagrechtIn, waagrecht);
        const Strichbild zweites = strich(f, senkrechtIn, senkrecht);
        const Strichbild drittes = strich(f, waagrechtIn, waagrecht);
        const QSize groesse = f.groesse();
        QVERIFY2(qint64(groesse.width()) * groesse.height() <= GroesstesStrichbild,
                 qPrintable(QStringLiteral("%1 x %2").arg(groesse.width()).arg(groesse.height())));
        Strichflaeche nurWaagrecht, nurSenkrecht;
        const Strichbild sollWaagrecht = strich(nurWaagrecht, waagrechtIn, waagrecht);
        QVERIFY(!sollWaagrecht.stuecke.isEmpty());
        QVERIFY(gleich(erstes, sollWaagrecht));
        QVERIFY(gleich(zweites, strich(nurSenkrecht, senkrechtIn, senkrecht)));
        QVERIFY(gleich(drittes, sollWaagrecht));
    }
};

QTEST_MAIN(TestStrichbilder)
#include "test_strichbilder.moc"
