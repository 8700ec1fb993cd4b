// One page render per user action: a host that keeps a page picture collects the repaint
// requests of a press, a move, a release or a command and draws once at its end, and what
// a render writes (measured text boxes, the legend's place) is there whenever it is read.
// Dragging a selected circle line draws the curve over the kept page; the release draws
// the page, and takes an undo step only when the circle line changed.
#include "canvas/leinwand_testhilfe.h"
#include "canvas/seitenansicht.h"
#include "document/loeschen.h"
#include "document/projektdatei.h"
#include "render/legende.h"
#include "render/seite.h"

#include <QtTest>

using namespace orv;
using namespace orvtest;
using A = Aktionsmodus;

namespace {

// Shows the legend of a loaded document as the main window does.
struct LadeHost : LeinwandHost {
    void legendeUmschalten() override { Legende(*e, e->LegendeAnzeigen); }
};

struct Umgebung {
    LadeHost host;
    Editor e;
    Leinwand l{e};

    explicit Umgebung(bool sammeln)
    {
        host.e = &e;
        host.sammeln = sammeln;
        e.setHost(&host);
        e.ProgLanguage = QStringLiteral("de");
        host.vorschau();
        host.vorschauen = 0;
    }
    void bewegen(double x, double y, int knoepfe = 0) { l.move(knoepfe, QPointF(x, y)); }
};

// Two persons with a partnership line, and a circle line that the press on a person
// tests first.
void familieMitKreislinie(Editor &e)
{
    e.doc.cboPersonen = {person(QStringLiteral("001"), 1, QStringLiteral("3"), QStringLiteral("3")),
                         person(QStringLiteral("002"), 2, QStringLiteral("9"), QStringLiteral("3"))};
    e.doc.cboPartnerschaftsLinien = {QStringLiteral("001_2_3_4.8_9_4.8_001_002_3_3_3_9__# 1.1.90##")};
    e.doc.cboFreehandlines = {QStringLiteral("2^10_4^10_4^12_2^12_2^10")};
    e.doc.cboTextboxen = {QStringLiteral("12_2_Arial_10_0_0_0_0_0_Hallo")};
}

const QString Kreis = QStringLiteral("2^2_4^2_4^4_2^4_2^2");

} // namespace

class TestVorschauen : public QObject {
    Q_OBJECT
private slots:
    void personKlickZeichnetEinmal();
    void personZiehenZeichnetBeimLoslassen();
    void rueckgaengigUndWiederholenEinmal();
    void befehlEinmal();
    void ladenMitLegendeEinmal();
    void textboxErstGemessenDannGetroffen();
    void sicherungHaeltGemesseneTextbox();
    void sicherungZeichnetNurWasGemessenWird_data();
    void sicherungZeichnetNurWasGemessenWird();
    void kreislinieZiehenOhneZeichnen();
    void kreislinieLoslassen_data();
    void kreislinieLoslassen();
    void gezogeneKreislinieWieGezeichnet();
};

void TestVorschauen::personKlickZeichnetEinmal()
{
    Umgebung sofort(false), gesammelt(true);
    for (Umgebung *u : {&sofort, &gesammelt}) {
        familieMitKreislinie(u->e);
        u->bewegen(9.2, 3.1);
        u->l.press(1, QPointF(9.2, 3.1));
    }
    // the circle-line test, the marker removal and the selection each ask for a repaint
    QCOMPARE(sofort.host.vorschauen, 3);
    QCOMPARE(gesammelt.host.vorschauen, 1);
    QCOMPARE(gesammelt.e.AktModus, A::PersonMarkiert);
    QCOMPARE(gesammelt.e.doc, sofort.e.doc); // the text box measured as at every request
    QCOMPARE(gesammelt.host.bild, sofort.host.bild);
    // a release without a move draws nothing
    gesammelt.l.release(1, QPointF(9.2, 3.1));
    QCOMPARE(gesammelt.host.vorschauen, 1);
}

void TestVorschauen::personZiehenZeichnetBeimLoslassen()
{
    Umgebung sofort(false), gesammelt(true);
    for (Umgebung *u : {&sofort, &gesammelt}) {
        familieMitKreislinie(u->e);
        u->bewegen(3, 3);
        u->l.press(1, QPointF(3, 3));
        u->host.vorschauen = 0;
        u->bewegen(4, 4, 1);
        u->bewegen(5, 6, 1);
        QCOMPARE(u->host.vorschauen, 0);
        u->l.release(1, QPointF(5, 6));
    }
    // the lines following the person and the move itself each ask for a repaint
    QCOMPARE(sofort.host.vorschauen, 2);
    QCOMPARE(gesammelt.host.vorschauen, 1);
    QCOMPARE(gesammelt.e.doc, sofort.e.doc);
    QCOMPARE(gesammelt.e.undoSlots[gesammelt.e.UndoPosition], sofort.e.undoSlots[sofort.e.UndoPosition]);
    QCOMPARE(gesammelt.host.bild, sofort.host.bild);
}

void TestVorschauen::rueckgaengigUndWiederholenEinmal()
{
    Umgebung u(true);
    familieMitKreislinie(u.e);
    u.e.Sichern();
    u.e.doc.cboPersonen.removeLast();
    u.e.Sichern();
    u.host.vorschauen = 0;
    {
        Editor::Benutzeraktion aktion(u.e);
        u.e.RueckgaengigAusfuehren();
        QCOMPARE(u.host.vorschauen, 0);
    }
    QCOMPARE(u.host.vorschauen, 1);
    QCOMPARE(u.e.doc.cboPersonen.size(), 2);
    {
        Editor::Benutzeraktion aktion(u.e);
        u.e.WiederholenAusfuehren();
    }
    QCOMPARE(u.host.vorschauen, 2);
    QCOMPARE(u.e.doc.cboPersonen.size(), 1);
}

void TestVorschauen::befehlEinmal()
{
    Umgebung sofort(false), gesammelt(true);
    for (Umgebung *u : {&sofort, &gesammelt}) {
        familieMitKreislinie(u->e);
        u->bewegen(3, 3);
        u->l.press(1, QPointF(3, 3));
        u->l.release(1, QPointF(3, 3));
        u->host.vorschauen = 0;
        Editor::Benutzeraktion aktion(u->e);
        mnuSymbolLoeschen_Click(u->e);
    }
    // the deletion and the marker removal each ask for a repaint
    QCOMPARE(sofort.host.vorschauen, 2);
    QCOMPARE(gesammelt.host.vorschauen, 1);
    QCOMPARE(gesammelt.e.doc, sofort.e.doc);
    QCOMPARE(gesammelt.host.bild, sofort.host.bild);
}

void TestVorschauen::ladenMitLegendeEinmal()
{
    Umgebung sofort(false), gesammelt(true);
    for (Umgebung *u : {&sofort, &gesammelt}) {
        Editor::Benutzeraktion aktion(u->e);
        QVERIFY(ProjektLaden(u->e, QStringLiteral(ORVENDA_FIXTURES "/legende.gpf")));
    }
    // the legend off, the legend of the file, the loaded page
    QCOMPARE(sofort.host.vorschauen, 3);
    QCOMPARE(gesammelt.host.vorschauen, 1);
    // the legend kept inside the page and on the grid, as the render left it
    QVERIFY(gesammelt.e.LegendeAnzeigen);
    QCOMPARE(gesammelt.e.LegendeX, sofort.e.LegendeX);
    QCOMPARE(gesammelt.e.LegendeY, sofort.e.LegendeY);
    QCOMPARE(gesammelt.e.LegendeHoehe, sofort.e.LegendeHoehe);
    QCOMPARE(gesammelt.e.doc, sofort.e.doc);
    QCOMPARE(gesammelt.e.undoSlots[1], sofort.e.undoSlots[1]);
    QVERIFY(!gesammelt.e.ProjektGeaendert);
    QCOMPARE(gesammelt.host.bild, sofort.host.bild);
}

void TestVorschauen::textboxErstGemessenDannGetroffen()
{
    // A box just written has no size until a render measures it; the press's earlier
    // repaint requests would have measured it, so its hit test finds it all the same.
    Umgebung sofort(false), gesammelt(true);
    for (Umgebung *u : {&sofort, &gesammelt}) {
        u->e.doc.cboTextboxen = {QStringLiteral("2_2_Arial_10_0_0_0_0_0_Hallo Welt")};
        u->bewegen(2.3, 2.2);
        u->l.press(1, QPointF(2.3, 2.2));
        QCOMPARE(u->e.AktModus, A::TextboxMarkiert);
    }
    QCOMPARE(gesammelt.e.doc, sofort.e.doc);
    QCOMPARE(gesammelt.e.MarkierungBreite, sofort.e.MarkierungBreite);
    QCOMPARE(gesammelt.host.bild, sofort.host.bild);
}

void TestVorschauen::sicherungHaeltGemesseneTextbox()
{
    Umgebung u(true);
    Editor::Benutzeraktion aktion(u.e);
    u.e.doc.cboTextboxen = {QStringLiteral("2_2_Arial_10_0_0_0_0_0_Hallo")};
    u.e.Vorschau();
    QVERIFY(u.e.vorschauFaellig());
    u.e.Sichern();
    // the snapshot holds the box with the size the render measured
    QCOMPARE(FeldAnzahl(u.e.undoSlots[u.e.UndoPosition].cboTextboxen[0]), TextboxFeld::Anzahl);
    QCOMPARE(u.host.vorschauen, 1);
}

// A box the page does not draw (far off the page) is never measured: a snapshot does not
// render the page for it, and the render leaves it as it is.
void TestVorschauen::sicherungZeichnetNurWasGemessenWird_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<bool>("gemessen");
    QTest::newRow("on the page") << "2_2_Arial_10_0_0_0_0_0_Hallo" << true;
    QTest::newRow("far right") << "1000000_2_Arial_10_0_0_0_0_0_Hallo" << false;
    QTest::newRow("far above") << "2_-200000_Arial_10_0_0_0_0_0_Hallo" << false;
    QTest::newRow("sized already") << "2_2_Arial_10_0_0_0_0_0_Hallo_1.5_0.6" << false;
    QTest::newRow("ends before its text") << "2_2_Arial_10_0_0_0_0_0" << false;
}

void TestVorschauen::sicherungZeichnetNurWasGemessenWird()
{
    QFETCH(QString, box);
    QFETCH(bool, gemessen);
    Umgebung u(true);
    {
        Editor::Benutzeraktion aktion(u.e);
        u.e.doc.cboTextboxen = {box};
        QCOMPARE(u.e.TextboxOhneGroesse(), gemessen);
        u.e.Vorschau();
        u.e.Sichern();
        QCOMPARE(u.host.vorschauen, gemessen ? 1 : 0);
    }
    QCOMPARE(u.host.vorschauen, 1);
    QCOMPARE(u.e.doc.cboTextboxen[0] != box, gemessen);
}

void TestVorschauen::kreislinieZiehenOhneZeichnen()
{
    Umgebung u(true);
    u.e.doc.cboFreehandlines = {Kreis};
    u.bewegen(3, 2.05);
    u.l.press(1, QPointF(3, 2.05));
    QCOMPARE(u.e.AktModus, A::KreislinieMarkiert);
    u.host.vorschauen = 0;
    for (int i = 1; i <= 20; ++i)
        u.bewegen(3 + 0.4 * i, 2.05, 1);
    // the record follows the pointer, the page is not drawn, the curve goes over it
    QCOMPARE(u.host.vorschauen, 0);
    QCOMPARE(u.e.doc.cboFreehandlines[0], QStringLiteral(" 10^ 2_ 12^ 2_ 12^ 4_ 10^ 4_ 10^ 2"));
    QCOMPARE(u.e.GezogeneKreislinie, u.e.doc.cboFreehandlines[0]);
    u.l.release(1, QPointF(11, 2.05));
    QCOMPARE(u.host.vorschauen, 1);
    QVERIFY(u.e.GezogeneKreislinie.isEmpty());
    QCOMPARE(u.e.AktModus, A::Keine);
}

void TestVorschauen::kreislinieLoslassen_data()
{
    QTest::addColumn<QList<double>>("wege");
    QTest::addColumn<double>("los");
    QTest::addColumn<QString>("satz");
    QTest::addColumn<bool>("geaendert");
    // the moves update the record only beyond a grid step from the last update
    QTest::newRow("away and back to the press point")
        << QList<double>{3.5, 3.25} << 3.0 << QStringLiteral(" 2.5^ 2_ 4.5^ 2_ 4.5^ 4_ 2.5^ 4_ 2.5^ 2") << true;
    QTest::newRow("less than a grid step, released away")
        << QList<double>{3.2} << 3.2 << Kreis << false;
    QTest::newRow("moved and released there")
        << QList<double>{3.5} << 3.5 << QStringLiteral(" 2.5^ 2_ 4.5^ 2_ 4.5^ 4_ 2.5^ 4_ 2.5^ 2") << true;
    QTest::newRow("click") << QList<double>{} << 3.0 << Kreis << false;
}

void TestVorschauen::kreislinieLoslassen()
{
    QFETCH(QList<double>, wege);
    QFETCH(double, los);
    QFETCH(QString, satz);
    QFETCH(bool, geaendert);
    for (const bool sammeln : {false, true}) {
        Umgebung u(sammeln);
        u.e.doc.cboFreehandlines = {Kreis};
        u.bewegen(3, 2.05);
        u.l.press(1, QPointF(3, 2.05));
        u.host.vorschauen = 0;
        for (const double x : wege)
            u.bewegen(x, 2.05, 1);
        u.l.release(1, QPointF(los, 2.05));
        QCOMPARE(u.e.doc.cboFreehandlines[0], satz);
        // a changed circle line is one undo step and is drawn; an unchanged one stays
        // selected and leaves the document as it was
        QCOMPARE(u.e.UndoPosition, geaendert ? 1 : 0);
        QCOMPARE(u.e.ProjektGeaendert, geaendert);
        QCOMPARE(u.e.AktModus, geaendert ? A::Keine : A::KreislinieMarkiert);
        QCOMPARE(u.e.AktKreislinienNr, geaendert ? 0 : 1);
        QCOMPARE(u.e.lstMovedKreisLinien, QStringList{QStringLiteral("0")});
        QCOMPARE(u.host.vorschauen, geaendert ? 1 : 0);
        if (geaendert)
            QCOMPARE(u.e.undoSlots[1].cboFreehandlines[0], satz);
    }
}

void TestVorschauen::gezogeneKreislinieWieGezeichnet()
{
    // The curve drawn over the page while the circle line is dragged looks exactly as the
    // render draws the selected circle line there.
    const QString satz = QStringLiteral(" 5.5^ 4_ 9.1^ 3.2_ 10^ 7.4_ 6^ 8.8_ 4.2^ 6_ 5.5^ 4");
    Editor gezeichnet;
    gezeichnet.doc.cboFreehandlines = {satz};
    gezeichnet.lstMovedKreisLinien = {QStringLiteral("0")};
    SeitenAnsicht seite(gezeichnet);
    seite.setFlaeche(QSize(900, 1273));
    seite.vorschau();

    Editor e;
    SeitenAnsicht ansicht(e);
    ansicht.setFlaeche(QSize(900, 1273));
    ansicht.vorschau();
    QVERIFY(ansicht.bildMitRueckmeldung() != seite.bild());
    e.GezogeneKreislinie = satz;
    QCOMPARE(ansicht.bildMitRueckmeldung(), seite.bild());
    // the next render draws the circle line where the record has it, and no curve over it
    ansicht.vorschau();
    QVERIFY(e.GezogeneKreislinie.isEmpty());
}

QTEST_MAIN(TestVorschauen)
#include "test_vorschauen.moc"
