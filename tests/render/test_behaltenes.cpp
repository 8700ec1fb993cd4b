// What the screen repaint keeps from one repaint to the next (texts laid out as glyphs,
// person values, names and ages, line records): the page it draws is the page drawn
// without anything kept, pixel for pixel, and stays so whatever changes in between.
#include "grundzeichnung.h"
#include "benchdokument.h"

#include "document/alter.h"
#include "document/genogramm.h"
#include "document/projektdatei.h"
#include "render/felder.h"
#include "render/rendersteps.h"
#include "render/seite.h"

#include "testhilfe.h"

#include <QDir>
#include <QtTest>
#include <functional>
#include <memory>

using namespace orv;
using namespace orv::bench;

namespace {

const QSize Flaeche100(1728, 972);
const QSize Flaeche250(4320, 2430);

QString person(const QString &nr, const QString &typ, double x, double y, const QString &vorname,
               const QString &nachname, const QString &geburt, const QString &tod = QStringLiteral("0"),
               const QString &groesse = QStringLiteral("1.2"))
{
    return QStringList{nr, typ, QString::number(x), QString::number(y), groesse,
                       QStringLiteral("0"), tod, QStringLiteral("0"), QStringLiteral("0"),
                       vorname, nachname, geburt, {}, {}}
        .join(u'_');
}

// A page of texts of every sort the page draws: names with umlauts, other scripts and
// blanks, names running off the page, every kind of birth and death text, status dates,
// child marks and text boxes in several fonts, sizes, styles, alignments and lines.
void textDokument(Editor &e)
{
    e.Ausrichtung = 2;
    e.AktPapierformat = 9;
    e.Farbschema = 2;
    FarbschemaFarbenSetzen(e);
    Genogramm &d = e.doc;
    d.cboPersonen
        << person(QStringLiteral("001"), QStringLiteral("1"), 2, 2, QStringLiteral("Jürgen"),
                  QStringLiteral("Åse Øvrebø"), QStringLiteral("12.03.1960"))
        << person(QStringLiteral("002"), QStringLiteral("2"), 5, 2, QStringLiteral("   "),
                  QStringLiteral("\u00a0"), QStringLiteral("1962"))
        << person(QStringLiteral("003"), QStringLiteral("1"), 8, 2, QStringLiteral(" Vorn"),
                  QStringLiteral("Hinten "), QStringLiteral("29.02.2000"), QStringLiteral("$2020"))
        << person(QStringLiteral("004"), QStringLiteral("2"), 11, 2, QStringLiteral("Ζωή"),
                  QStringLiteral("Юрий"), QStringLiteral("abc"), QStringLiteral("$  "))
        << person(QStringLiteral("005"), QStringLiteral("1"), 14, 2, QStringLiteral("李小龙"),
                  QStringLiteral("שרה"), QStringLiteral("1.1.30"), QStringLiteral("$"))
        << person(QStringLiteral("006"), QStringLiteral("2"), 17, 2, QStringLiteral("a\tb"),
                  QStringLiteral("x\u0301y"), QStringLiteral("  "))
        << person(QStringLiteral("007"), QStringLiteral("9"), 20, 2, QStringLiteral("AVATAR"),
                  QStringLiteral("Wolff-Tävåwé"), QStringLiteral("31.12.1999"))
        << person(QStringLiteral("008"), QStringLiteral("1.1"), 0.05, 6, QStringLiteral("Randlinks"),
                  QStringLiteral("Überlang am Rand"), QStringLiteral("1.6.2010"), QStringLiteral("0"),
                  QStringLiteral("0.9"))
        << person(QStringLiteral("009"), QStringLiteral("2.1"), 29.6, 6, QStringLiteral("Randrechts"),
                  QStringLiteral("Weit"), QStringLiteral("2024"), QStringLiteral("$1.1.2024"),
                  QStringLiteral("0.9"))
        << person(QStringLiteral("010"), QStringLiteral("1.2"), 5, 0.05, QStringLiteral("Oben"),
                  QStringLiteral("Rand"), QStringLiteral("15.05.1924"))
        << person(QStringLiteral("011"), QStringLiteral("1"), 5, 9, QStringLiteral(""),
                  QStringLiteral("Nur Nachname"), QStringLiteral("1980"), QStringLiteral("$1990"),
                  QStringLiteral("0.9"))
        << person(QStringLiteral("012"), QStringLiteral("2"), 8, 9, QStringLiteral("Kim"),
                  QStringLiteral(""), QStringLiteral("1980"));
    // The bar between the two first persons runs under the blank names of the second.
    d.cboPartnerschaftsLinien
        << QStringLiteral("001_0_2_2.95_5_2.95_001_002_2_2_2_5__1980#1985#1990#1995")
        << QStringLiteral("002_1_5_2.95_8_2.95_002_003_2_2_5_8__#  ##")
        << QStringLiteral("003_2_8_2.95_11_2.95_003_004_2_2_8_11_1_1999#2000#2001#2002")
        << QStringLiteral("004_3_11_2.95_14_2.95_004_005_2_2_11_14__a#b#c#Ω 3")
        << QStringLiteral("005_0_5_9.95_8_9.95_011_012_9_9_5_8__ ");
    d.cboKindlinien << QStringLiteral("011_0_001_5_3.5_9_2.95")
                    << QStringLiteral("012_1_001_8_3.5_9_2.95")
                    << QStringLiteral("010_2_002_5_6.5_0.05_2.95");
    d.cboBeziehungsLinien << QStringLiteral("_3_2_2_11_2_001_004")
                          << QStringLiteral("_6_5_9_8_9_011_012");
    d.cboTextboxen
        << QStringLiteral("2_12_Arial_11_0_0_0_0_0_Hallo#Welt¶x_3.21_0.85")
        << QStringLiteral("8_12_Times New Roman_14_255_1_1_0_2_Mitte#längere Zeile_4_1.2")
        << QStringLiteral("14_12_Courier New_9_32768_0_0_1_0_   _1_0.4")
        << QStringLiteral("18_12_Arial_10_0_0_0_0_1_   _1_0.4")
        << QStringLiteral("-1_14_Arial_12_0_1_0_0_0_Links hinaus_2_0.5")
        << QStringLiteral("20_14_Arial_9_0_0_0_1_1_Rechts#bündig  _3_0.8")
        // glyphs this large are filled as outlines, not blitted from the glyph cache
        << QStringLiteral("4_16_Arial_40_0_1_0_0_0_Groß Äy_6_1.6");
}

// The documents the page is checked with: every fixture and the text page; the bench
// page on its own.
struct Dokument {
    QString name;
    std::function<bool(Editor &)> laden;
};

QVector<Dokument> dokumente()
{
    QVector<Dokument> d;
    const QDir ordner(QStringLiteral(ORVENDA_FIXTURES));
    for (const QString &datei : ordner.entryList({QStringLiteral("*.gpf")}, QDir::Files, QDir::Name))
        d.append({datei, [pfad = ordner.filePath(datei)](Editor &e) { return ProjektLaden(e, pfad); }});
    d.append({QStringLiteral("texte"), [](Editor &e) { textDokument(e); return true; }});
    return d;
}

const Dokument benchDokument{QStringLiteral("bench"), [](Editor &e) { grossesGenogramm(e); return true; }};

QImage seite(Editor &e, Zeichenzustand &zustand, QSize flaeche)
{
    QImage bild;
    VorschauZeichnen(e, bild, zustand, flaeche);
    return bild;
}

// The page drawn with a state of its own, with texts as drawText draws them.
QImage ohneBehaltenes(Editor &e, QSize flaeche)
{
    Zeichenzustand zustand;
    zustand.behaltenes.texteBehalten = false;
    return seite(e, zustand, flaeche);
}

// A change between two repaints.
struct Aenderung {
    const char *name;
    std::function<void(Editor &)> vorher; // sets the document up
    std::function<void(Editor &, QSize &)> aendern;
};

void feldSetzen(QStringList &liste, int i, int feld, const QString &wert)
{
    FeldSetzen(liste[i], feld, wert);
}

const QVector<Aenderung> &aenderungen()
{
    static const QVector<Aenderung> a = {
        {"name edited", textDokument,
         [](Editor &e, QSize &) { feldSetzen(e.doc.cboPersonen, 0, PersonFeld::Vorname, QStringLiteral("Zoë")); }},
        {"name made blank", textDokument,
         [](Editor &e, QSize &) { feldSetzen(e.doc.cboPersonen, 6, PersonFeld::Vorname, QStringLiteral("  ")); }},
        {"birth date edited", textDokument,
         [](Editor &e, QSize &) { feldSetzen(e.doc.cboPersonen, 0, PersonFeld::Geburtsdatum, QStringLiteral("1.1.1901")); }},
        {"death entered", textDokument,
         [](Editor &e, QSize &) { feldSetzen(e.doc.cboPersonen, 1, PersonFeld::Tod, QStringLiteral("$2001")); }},
        {"symbol moved", textDokument,
         [](Editor &e, QSize &) { feldSetzen(e.doc.cboPersonen, 0, PersonFeld::X, QStringLiteral("2.7")); }},
        {"next day", textDokument,
         [](Editor &, QSize &) { Altersberechnung::setHeuteFuerTests(QDate(2025, 3, 12)); }},
        {"zoom", textDokument, [](Editor &, QSize &f) { f = Flaeche250; }},
        {"age display", textDokument, [](Editor &e, QSize &) { e.AktAltersanzeige = 2; }},
        {"colour scheme", textDokument,
         [](Editor &e, QSize &) {
             e.Farbschema = 0;
             FarbschemaFarbenSetzen(e);
         }},
        {"status date edited", textDokument,
         [](Editor &e, QSize &) { feldSetzen(e.doc.cboPartnerschaftsLinien, 0, PLinieFeld::Daten, QStringLiteral("1981#1985#1990#1995")); }},
        {"status changed", textDokument,
         [](Editor &e, QSize &) { feldSetzen(e.doc.cboPartnerschaftsLinien, 0, PLinieFeld::Status, QStringLiteral("3")); }},
        {"partners apart", textDokument,
         [](Editor &e, QSize &) { feldSetzen(e.doc.cboPartnerschaftsLinien, 1, PLinieFeld::Distanziert, QStringLiteral("1")); }},
        {"child kind changed", textDokument,
         [](Editor &e, QSize &) { feldSetzen(e.doc.cboKindlinien, 0, KindLinieFeld::Art, QStringLiteral("2")); }},
        {"child's size changed", textDokument,
         [](Editor &e, QSize &) { feldSetzen(e.doc.cboPersonen, 10, PersonFeld::Groesse, QStringLiteral("1.5")); }},
        {"relationship kind changed", textDokument,
         [](Editor &e, QSize &) { feldSetzen(e.doc.cboBeziehungsLinien, 0, BezLinieFeld::Art, QStringLiteral("7")); }},
        {"text box edited", textDokument,
         [](Editor &e, QSize &) { feldSetzen(e.doc.cboTextboxen, 0, TextboxFeld::Text, QStringLiteral("Hallo#Welt")); }},
        {"persons removed", textDokument,
         [](Editor &e, QSize &) {
             e.doc.cboPersonen.removeLast();
             e.doc.cboPersonen.removeAt(3);
         }},
        {"lines removed", textDokument,
         [](Editor &e, QSize &) {
             e.doc.cboPartnerschaftsLinien.removeFirst();
             e.doc.cboKindlinien.removeFirst();
             e.doc.cboBeziehungsLinien.removeFirst();
         }},
        {"document replaced", textDokument,
         [](Editor &e, QSize &) {
             Editor anderer;
             grossesGenogramm(anderer, 60);
             e.doc = anderer.doc;
         }},
    };
    return a;
}

bool nurLeerraum(const QString &t)
{
    for (const QChar c : t)
        if (!c.isSpace())
            return false;
    return true;
}

} // namespace

class TestBehaltenes : public QObject {
    Q_OBJECT
private slots:
    void init() { Altersberechnung::setHeuteFuerTests(QDate(2024, 5, 15)); }

    // Every check that runs in parts has all its parts, and only those.
    void alleTeileDa()
    {
        const QStringList fehler = orvtest::teilungsFehler(
            *metaObject(), {{"wieOhneBehaltenes", kTeileWieOhneBehaltenes},
                            {"benchWieOhneBehaltenes250", 2},
                            {"aenderungZwischenRepaints", kTeileAenderungen}});
        QVERIFY2(fehler.isEmpty(), qPrintable(fehler.join(u'\n')));
    }

    // Every fixture, the text page and the bench page at 100 % and 250 %: the first
    // repaint and the one after it, with what the first one kept, are the page drawn
    // without anything kept. The fixtures and the text page run in parts, a document
    // each; the bench page at each zoom is a part of its own, at 250 % in two parts, the
    // second going on with the page and state the first left (orvtest::nachTeil).
    void wieOhneBehaltenes_teil1_data() { zeilenWieOhneBehaltenes(1); }
    void wieOhneBehaltenes_teil1() { zeileWieOhneBehaltenes(); }
    void wieOhneBehaltenes_teil2_data() { zeilenWieOhneBehaltenes(2); }
    void wieOhneBehaltenes_teil2() { zeileWieOhneBehaltenes(); }
    void wieOhneBehaltenes_teil3_data() { zeilenWieOhneBehaltenes(3); }
    void wieOhneBehaltenes_teil3() { zeileWieOhneBehaltenes(); }
    void wieOhneBehaltenes_teil4_data() { zeilenWieOhneBehaltenes(4); }
    void wieOhneBehaltenes_teil4() { zeileWieOhneBehaltenes(); }
    void wieOhneBehaltenes_teil5_data() { zeilenWieOhneBehaltenes(5); }
    void wieOhneBehaltenes_teil5() { zeileWieOhneBehaltenes(); }
    void wieOhneBehaltenes_teil6_data() { zeilenWieOhneBehaltenes(6); }
    void wieOhneBehaltenes_teil6() { zeileWieOhneBehaltenes(); }
    void wieOhneBehaltenes_teil7_data() { zeilenWieOhneBehaltenes(7); }
    void wieOhneBehaltenes_teil7() { zeileWieOhneBehaltenes(); }
    void wieOhneBehaltenes_teil8_data() { zeilenWieOhneBehaltenes(8); }
    void wieOhneBehaltenes_teil8() { zeileWieOhneBehaltenes(); }
    void wieOhneBehaltenes_teil9_data() { zeilenWieOhneBehaltenes(9); }
    void wieOhneBehaltenes_teil9() { zeileWieOhneBehaltenes(); }
    void wieOhneBehaltenes_teil10_data() { zeilenWieOhneBehaltenes(10); }
    void wieOhneBehaltenes_teil10() { zeileWieOhneBehaltenes(); }
    void benchWieOhneBehaltenes100() { wieOhneBehaltenes(benchDokument, Flaeche100, 0); }
    void benchWieOhneBehaltenes250_teil1() { ersteWiederholung(m_bench250, benchDokument, Flaeche250, 0); }
    void benchWieOhneBehaltenes250_teil2()
    {
        const auto teil1 = [this] { benchWieOhneBehaltenes250_teil1(); };
        if (Wiederholung *w = orvtest::nachTeil(m_bench250, 2, teil1))
            zweiteWiederholung(*w);
        m_bench250.reset();
    }

private:
    static constexpr int kTeileWieOhneBehaltenes = 10;

    // A document after its first repaint, with what that repaint kept.
    struct Wiederholung {
        int teil = 0;
        Editor e;
        QSize flaeche;
        QImage soll;
        Zeichenzustand zustand;
    };
    std::unique_ptr<Wiederholung> m_bench250;

    // The rows of the documents of one part: every age display at 100 %, the first one
    // at 250 %.
    void zeilenWieOhneBehaltenes(int teil)
    {
        QTest::addColumn<int>("dokument");
        QTest::addColumn<QSize>("flaeche");
        QTest::addColumn<int>("anzeige");
        const QVector<Dokument> d = dokumente();
        const orvtest::Teil t = orvtest::teilDerFaelle(int(d.size()), teil, kTeileWieOhneBehaltenes);
        for (int i = t.von; i < t.bis; ++i)
            for (const QSize &f : {Flaeche100, Flaeche250})
                for (int anzeige = 0; anzeige < (f == Flaeche250 ? 1 : 3); ++anzeige)
                    QTest::addRow("%s %s age display %d", qPrintable(d[i].name),
                                  f == Flaeche100 ? "100 %" : "250 %", anzeige)
                        << i << f << anzeige;
    }
    void zeileWieOhneBehaltenes()
    {
        QFETCH(int, dokument);
        QFETCH(QSize, flaeche);
        QFETCH(int, anzeige);
        wieOhneBehaltenes(dokumente().at(dokument), flaeche, anzeige);
    }
    void wieOhneBehaltenes(const Dokument &d, QSize flaeche, int anzeige)
    {
        std::unique_ptr<Wiederholung> w;
        ersteWiederholung(w, d, flaeche, anzeige);
        if (w)
            zweiteWiederholung(*w);
    }
    // The first repaint is the page drawn without anything kept; where it is, w gets the
    // document and state as that repaint left them.
    void ersteWiederholung(std::unique_ptr<Wiederholung> &w, const Dokument &d, QSize flaeche, int anzeige)
    {
        auto neu = std::make_unique<Wiederholung>();
        Editor &e = neu->e;
        QVERIFY(d.laden(e));
        e.AktAltersanzeige = anzeige;
        if (d.name == QLatin1String("bench"))
            e.Strichstaerke = flaeche == Flaeche100 ? 1 : 2;
        neu->flaeche = flaeche;
        neu->soll = ohneBehaltenes(e, flaeche);
        const QImage erste = seite(e, neu->zustand, flaeche);
        ORV_GLEICHE_BILDER(erste, neu->soll);
        neu->teil = 1;
        w = std::move(neu);
    }
    // The repaint after it, with what the first one kept, is that page too.
    void zweiteWiederholung(Wiederholung &w)
    {
        const QImage zweite = seite(w.e, w.zustand, w.flaeche);
        ORV_GLEICHE_BILDER(zweite, w.soll);
        // the texts really came from kept glyphs
        if (!w.e.doc.cboPersonen.isEmpty() || !w.e.doc.cboTextboxen.isEmpty())
            QVERIFY(!BehalteneTexte(w.zustand).isEmpty());
    }

private slots:
    // Whatever changes between two repaints, the second one draws the changed page. The
    // changes run in parts.
    void aenderungZwischenRepaints_teil1_data() { zeilenAenderungen(1); }
    void aenderungZwischenRepaints_teil1() { aenderungZwischenRepaints(); }
    void aenderungZwischenRepaints_teil2_data() { zeilenAenderungen(2); }
    void aenderungZwischenRepaints_teil2() { aenderungZwischenRepaints(); }
    void aenderungZwischenRepaints_teil3_data() { zeilenAenderungen(3); }
    void aenderungZwischenRepaints_teil3() { aenderungZwischenRepaints(); }

private:
    static constexpr int kTeileAenderungen = 3;

    void zeilenAenderungen(int teil)
    {
        QTest::addColumn<int>("aenderung");
        const orvtest::Teil t = orvtest::teilDerFaelle(int(aenderungen().size()), teil, kTeileAenderungen);
        for (int i = t.von; i < t.bis; ++i)
            QTest::newRow(aenderungen().at(i).name) << i;
    }
    void aenderungZwischenRepaints()
    {
        QFETCH(int, aenderung);
        const Aenderung &a = aenderungen().at(aenderung);
        Editor e;
        a.vorher(e);
        QSize flaeche = Flaeche100;
        Zeichenzustand zustand;
        const QImage vorher = seite(e, zustand, flaeche);
        a.aendern(e, flaeche);
        const QImage soll = ohneBehaltenes(e, flaeche);
        QVERIFY(!orvtest::bildUnterschied(vorher, soll).isEmpty());
        const QImage ist = seite(e, zustand, flaeche);
        ORV_GLEICHE_BILDER(ist, soll);
    }

private slots:
    // Texts of blanks draw nothing and do not reach the painter, unless underlined; the
    // white box behind a blank name is still drawn, since it covers the lines behind it.
    void leereTexteNichtGemalt()
    {
        Editor e;
        textDokument(e);
        Zeichenzustand zustand;
        const Grundzeichnung z = Aufnehmen(e, Flaeche100, zustand);
        QStringList leere;
        for (const Grundzug &g : z.zuege)
            if (g.art == Grundzug::Text && nurLeerraum(g.text))
                leere << (g.text + (z.schriften.at(g.schrift).underline() ? "underlined" : ""));
        QCOMPARE(leere, QStringList{QStringLiteral("   underlined")});
        // white boxes: one per name of some width, blank names too (12 persons, 2 names
        // each, 2 of them empty)
        int weisseKaesten = 0;
        for (const Grundzug &g : z.zuege)
            if (g.art == Grundzug::Rechteck && z.stifte.at(g.stift).style() == Qt::NoPen
                && z.pinsel.at(g.pinsel).color() == Qt::white)
                ++weisseKaesten;
        QCOMPARE(weisseKaesten, 22);
        // and where a blank name lies over the bar, the bar is covered as before
        const QImage soll = ohneBehaltenes(e, Flaeche100);
        QImage ist;
        VorschauZeichnen(e, ist, zustand, Flaeche100);
        ORV_GLEICHE_BILDER(ist, soll);
    }

    // The state keeps the glyphs of the texts of the last repaint only: renamed persons'
    // old names and texts of another zoom are let go.
    void nurLetzteTexteBehalten()
    {
        Editor e;
        grossesGenogramm(e);
        Zeichenzustand zustand;
        QImage bild;
        VorschauZeichnen(e, bild, zustand, Flaeche100);
        const QStringList erste = BehalteneTexte(zustand);
        QVERIFY(erste.contains(QStringLiteral("P1")));
        QVERIFY(erste.size() >= 2 * 999);
        for (int runde = 0; runde < 5; ++runde) {
            for (int i = 0; i < e.doc.cboPersonen.size(); ++i)
                FeldSetzen(e.doc.cboPersonen[i], PersonFeld::Vorname,
                           QStringLiteral("R%1-%2").arg(runde).arg(i));
            VorschauZeichnen(e, bild, zustand, Flaeche100);
        }
        const QStringList danach = BehalteneTexte(zustand);
        QVERIFY(!danach.contains(QStringLiteral("P1")));
        QVERIFY(!danach.contains(QStringLiteral("R3-1")));
        QVERIFY(danach.contains(QStringLiteral("R4-1")));
        QCOMPARE(danach.size(), erste.size());
        // at another zoom the texts are kept once, in the fonts of that zoom
        VorschauZeichnen(e, bild, zustand, Flaeche250);
        QCOMPARE(BehalteneTexte(zustand).size(), erste.size());
    }

    // The readings of person and line records that the state keeps take at most
    // GeleseneSaetzeBytes for each list: the bench page's are kept whole; of a document
    // whose readings take more, the first ones, and the records after them are drawn as
    // they are, also after records within and beyond those kept changed, and after a kept
    // one grew beyond what may be kept.
    void gelesenesBegrenzt()
    {
        Editor bench;
        grossesGenogramm(bench);
        Zeichenzustand benchZustand;
        seite(bench, benchZustand, Flaeche100);
        QCOMPARE(BehaltenePersonen(benchZustand).saetze, 999);
        QCOMPARE(BehalteneLinien(benchZustand).saetze, 999 + 999 + 500);

        // Two documents of the same page: one whose persons' index fields (no mark) and
        // child lines' child numbers (no person) are 100,000 characters long, so that the
        // values of some 40 of them fill what may be kept, and one with short fields, all
        // of whose values are kept.
        Editor lang, kurz;
        grossesGenogramm(lang, 60);
        grossesGenogramm(kurz, 60);
        const QString nullen(100000, u'0');
        for (int i = 0; i < 60; ++i) {
            feldSetzen(lang.doc.cboPersonen, i, PersonFeld::Index, nullen);
            feldSetzen(lang.doc.cboKindlinien, i, KindLinieFeld::Kind, u'x' + benchNummer(i) + nullen);
            feldSetzen(kurz.doc.cboKindlinien, i, KindLinieFeld::Kind, u'x' + benchNummer(i));
        }
        auto beide = [&](int person, int feld, const QString &langer, const QString &kurzer) {
            feldSetzen(lang.doc.cboPersonen, person, feld, langer);
            feldSetzen(kurz.doc.cboPersonen, person, feld, kurzer);
        };
        Zeichenzustand zustand;
        // what is wrong with the next repaint, or nothing
        auto repaint = [&]() {
            const QImage soll = ohneBehaltenes(kurz, Flaeche100);
            QString fehler = orvtest::bildUnterschied(seite(lang, zustand, Flaeche100), soll);
            if (BehaltenePersonen(zustand).bytes > GeleseneSaetzeBytes)
                fehler += QStringLiteral(" persons beyond what may be kept");
            // three line lists and the sizes by number
            if (BehalteneLinien(zustand).bytes > 4 * GeleseneSaetzeBytes)
                fehler += QStringLiteral(" lines beyond what may be kept");
            return fehler;
        };
        QString fehler = repaint();
        QVERIFY2(fehler.isEmpty(), qPrintable(QStringLiteral("first repaint: ") + fehler));
        fehler = repaint();
        QVERIFY2(fehler.isEmpty(), qPrintable(QStringLiteral("second repaint: ") + fehler));
        const Satzbilanz personen = BehaltenePersonen(zustand);
        QVERIFY2(personen.saetze > 20 && personen.saetze < 60, qPrintable(QString::number(personen.saetze)));
        QVERIFY(BehalteneLinien(zustand).saetze < 60 + 60 + 30);
        beide(59, PersonFeld::X, QStringLiteral("3.3"), QStringLiteral("3.3"));
        beide(0, PersonFeld::Vorname, QStringLiteral("Erste"), QStringLiteral("Erste"));
        fehler = repaint();
        QVERIFY2(fehler.isEmpty(), qPrintable(QStringLiteral("persons changed: ") + fehler));
        QCOMPARE(BehaltenePersonen(zustand).saetze, personen.saetze);
        beide(1, PersonFeld::Index, QString(5'000'000, u'0'), QStringLiteral("0"));
        fehler = repaint();
        QVERIFY2(fehler.isEmpty(), qPrintable(QStringLiteral("a person grown beyond: ") + fehler));
        QCOMPARE(BehaltenePersonen(zustand).saetze, 1);
        beide(1, PersonFeld::Index, QStringLiteral("1"), QStringLiteral("1"));
        fehler = repaint();
        QVERIFY2(fehler.isEmpty(), qPrintable(QStringLiteral("and back: ") + fehler));
        QVERIFY(BehaltenePersonen(zustand).saetze > personen.saetze);
    }
};

QTEST_MAIN(TestBehaltenes)
#include "test_behaltenes.moc"
