// One page render per user action: a host that keeps a page picture collects the repaint
// requests of a press, a move, a release or a command and draws once at its end, and what
// a render writes (measured text boxes, the legend's place) is there whenever it is read.
// Dragging a selected circle line draws the page once without it and the curve over that
// page; the release draws the page, and takes an undo step only when the circle line changed.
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

// The page widget as the main window keeps it: the repaint requests of one user action are
// collected and drawn into the widget's picture.
struct SeitenHost : EditorHost {
    SeitenAnsicht *seite = nullptr;
    int vorschauen = 0;
    void vorschau() override
    {
        ++vorschauen;
        seite->vorschau();
    }
    bool vorschauSammeln() const override { return true; }
};

// The page as a render shows it that follows a render of the same document (the pen a
// render ends with is the one the next draws the grid with).
QImage seiteNachSeite(Editor &e, QSize flaeche)
{
    Zeichenzustand zustand;
    QImage bild;
    VorschauZeichnen(e, bild, zustand, flaeche);
    VorschauZeichnen(e, bild, zustand, flaeche);
    return bild;
}

// Red pixels (a selected circle line on the screen) inside a page rectangle in centimetres.
int rotePixel(const QImage &bild, const QRectF &cm, double pxProCm)
{
    const QRect r = QRectF(cm.topLeft() * pxProCm, cm.size() * pxProCm).toAlignedRect();
    int n = 0;
    for (int y = std::max(0, r.top()); y <= std::min(bild.height() - 1, r.bottom()); ++y)
        for (int x = std::max(0, r.left()); x <= std::min(bild.width() - 1, r.right()); ++x) {
            const QRgb p = bild.pixel(x, y);
            n += qRed(p) > 200 && qGreen(p) < 100 && qBlue(p) < 100 ? 1 : 0;
        }
    return n;
}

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
    void speichernHaeltGezeichneteSeite();
    void sicherungZeichnetNurWasGemessenWird_data();
    void sicherungZeichnetNurWasGemessenWird();
    void kreislinieZiehenZeichnetEinmal();
    void kreislinieLoslassen_data();
    void kreislinieLoslassen();
    void kreislinieZurueckAmDruckpunkt_data();
    void kreislinieZurueckAmDruckpunkt();
    void gezogeneKreislinieWieGezeichnet();
    void gezogeneKreislinieNichtAmAltenOrt();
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

// A save inside an action writes the document as drawn: the box with its measured size
// and the legend where the render keeps it on the page.
void TestVorschauen::speichernHaeltGezeichneteSeite()
{
    QTemporaryDir ordner;
    Umgebung u(true);
    u.e.ProjektDatei = ordner.filePath(QStringLiteral("gezeichnet.gpf"));
    Editor::Benutzeraktion aktion(u.e);
    u.e.doc.cboTextboxen = {QStringLiteral("2_2_Arial_10_0_0_0_0_0_Hallo")};
    u.e.doc.cboPersonen = {person(QStringLiteral("001"), 1, QStringLiteral("3"), QStringLiteral("3"))};
    u.e.LegendeX = 80;
    Legende(u.e, true);
    QVERIFY(u.e.vorschauFaellig());
    QVERIFY(ProjektSchreiben(u.e));
    QCOMPARE(u.host.vorschauen, 1);
    Editor geladen;
    QVERIFY(ProjektLaden(geladen, u.e.ProjektDatei));
    QCOMPARE(geladen.doc.cboTextboxen, u.e.doc.cboTextboxen);
    QCOMPARE(FeldAnzahl(geladen.doc.cboTextboxen[0]), TextboxFeld::Anzahl);
    QVERIFY(u.e.LegendeX < u.e.Blattbreite);
    QCOMPARE(geladen.LegendeX, u.e.LegendeX);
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

void TestVorschauen::kreislinieZiehenZeichnetEinmal()
{
    Umgebung u(true);
    u.e.doc.cboFreehandlines = {Kreis};
    u.bewegen(3, 2.05);
    u.l.press(1, QPointF(3, 2.05));
    QCOMPARE(u.e.AktModus, A::KreislinieMarkiert);
    u.host.vorschauen = 0;
    for (int i = 1; i <= 20; ++i)
        u.bewegen(3 + 0.4 * i, 2.05, 1);
    // the record follows the pointer; the page is drawn once, at the first move, without
    // the line, and the curve goes over it
    QCOMPARE(u.host.vorschauen, 1);
    QCOMPARE(u.e.doc.cboFreehandlines[0], QStringLiteral(" 10^ 2_ 12^ 2_ 12^ 4_ 10^ 4_ 10^ 2"));
    QCOMPARE(u.e.GezogeneKreislinie, u.e.doc.cboFreehandlines[0]);
    QCOMPARE(u.e.gezogeneKreisliniePosition(), 0);
    u.l.release(1, QPointF(11, 2.05));
    QCOMPARE(u.host.vorschauen, 2);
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
        // a changed circle line is one undo step and is drawn (the page was drawn once
        // more without it at the first move); an unchanged one stays selected and leaves
        // the document as it was
        QCOMPARE(u.e.UndoPosition, geaendert ? 1 : 0);
        QCOMPARE(u.e.ProjektGeaendert, geaendert);
        QCOMPARE(u.e.AktModus, geaendert ? A::Keine : A::KreislinieMarkiert);
        QCOMPARE(u.e.AktKreislinienNr, geaendert ? 0 : 1);
        QCOMPARE(u.e.lstMovedKreisLinien, QStringList{QStringLiteral("0")});
        QCOMPARE(u.host.vorschauen, geaendert ? 2 : 0);
        if (geaendert)
            QCOMPARE(u.e.undoSlots[1].cboFreehandlines[0], satz);
    }
}

void TestVorschauen::kreislinieZurueckAmDruckpunkt_data()
{
    QTest::addColumn<QString>("satz");
    QTest::addColumn<QPointF>("zuletzt"); // the last move and the release
    QTest::addColumn<QString>("danach");
    const QPointF druck(3.0423f, 2.0317f);
    QTest::newRow("as the file holds it, back at the press point") << Kreis << druck << Kreis;
    const QString gepolstert = QStringLiteral(" 2^ 2_ 4^ 2_ 4^ 4_ 2^ 4_ 2^ 2");
    QTest::newRow("padded, back at the press point") << gepolstert << druck << gepolstert;
    QTest::newRow("back in the same hundredth") << Kreis << druck + QPointF(0.002, -0.001) << Kreis;
    QTest::newRow("a grid step away") << Kreis << druck + QPointF(0.4, 0)
                                      << QStringLiteral(" 2.4^ 2_ 4.4^ 2_ 4.4^ 4_ 2.4^ 4_ 2.4^ 2");
    // the drag writes two decimals: a point that had more is a change
    QTest::newRow("three decimals, back at the press point")
        << QStringLiteral("2.004^2_4^2_4^4_2^4_2.004^2") << druck << gepolstert;
}

// A circle line dragged away, around and back to the pixel where it was pressed is where it
// was: no undo step, not modified, the redo step kept, its record as it was, and the page
// shows it at its place again. Any other place is a change.
void TestVorschauen::kreislinieZurueckAmDruckpunkt()
{
    QFETCH(QString, satz);
    QFETCH(QPointF, zuletzt);
    QFETCH(QString, danach);
    const bool geaendert = danach != satz;
    const QPointF druck(3.0423f, 2.0317f);
    QImage bilder[2];
    for (const bool sammeln : {false, true}) {
        Umgebung u(sammeln);
        // as loaded, with one step undone: it can be redone
        u.e.doc.cboFreehandlines = {satz};
        u.e.Sichern();
        u.e.doc.cboPersonen = {person(QStringLiteral("001"), 1, QStringLiteral("9"), QStringLiteral("9"))};
        u.e.Sichern();
        u.e.RueckgaengigAusfuehren();
        u.e.ProjektGeaendert = false;
        const int position = u.e.UndoPosition;

        u.bewegen(druck.x(), druck.y());
        u.l.press(1, druck);
        QCOMPARE(u.e.AktModus, A::KreislinieMarkiert);
        for (const QPointF p : {druck + QPointF(1.6, 0), druck + QPointF(1.6, 1.5),
                                druck + QPointF(-0.9, 2.2), druck + QPointF(-0.7, 0.4), zuletzt})
            u.bewegen(p.x(), p.y(), 1);
        u.l.release(1, zuletzt);

        QCOMPARE(u.e.doc.cboFreehandlines, QStringList{danach});
        QCOMPARE(u.e.ProjektGeaendert, geaendert);
        QCOMPARE(u.e.redoMoeglich(), !geaendert);
        QCOMPARE(u.e.UndoPosition, position + (geaendert ? 1 : 0));
        QCOMPARE(u.e.AktModus, geaendert ? A::Keine : A::KreislinieMarkiert);
        QVERIFY(u.e.GezogeneKreislinie.isEmpty());
        // the page shows the circle line where its record has it, selected
        Editor f;
        f.ProgLanguage = u.e.ProgLanguage;
        f.doc = u.e.doc;
        f.lstMovedKreisLinien = {QStringLiteral("0")};
        QCOMPARE(u.host.bild, seiteNachSeite(f, u.host.flaeche));
        bilder[sammeln ? 1 : 0] = u.host.bild;
    }
    QCOMPARE(bilder[1], bilder[0]);
}

void TestVorschauen::gezogeneKreislinieWieGezeichnet()
{
    // The curve drawn over the page while the circle line is dragged looks exactly as the
    // render draws the selected circle line there.
    const QString satz = QStringLiteral(" 5.5^ 4_ 9.1^ 3.2_ 10^ 7.4_ 6^ 8.8_ 4.2^ 6_ 5.5^ 4");
    // (without the grid, whose pen is the one the render before left)
    Editor gezeichnet;
    gezeichnet.RasterSichtbar = false;
    gezeichnet.doc.cboFreehandlines = {satz};
    gezeichnet.lstMovedKreisLinien = {QStringLiteral("0")};
    SeitenAnsicht seite(gezeichnet);
    seite.setFlaeche(QSize(900, 1273));
    seite.vorschau();

    // the same circle line while it is dragged: the page without it, the curve over it
    Editor e;
    e.RasterSichtbar = false;
    SeitenAnsicht ansicht(e);
    ansicht.setFlaeche(QSize(900, 1273));
    e.doc.cboFreehandlines = {satz};
    e.lstMovedKreisLinien = {QStringLiteral("0")};
    e.AktModus = Aktionsmodus::KreislinieMarkiert;
    e.AktKreislinienNr = 1;
    e.GezogeneKreislinie = satz;
    ansicht.vorschau();
    Editor leer;
    leer.RasterSichtbar = false;
    QCOMPARE(ansicht.bild(), SeitenBild(leer, QSize(900, 1273)));
    QCOMPARE(ansicht.bildMitRueckmeldung(), seite.bild());
    // a record that is no longer the dragged one is drawn by the render, with no curve over it
    e.doc.cboFreehandlines = {QStringLiteral(" 6^ 4_ 9.1^ 3.2_ 10^ 7.4_ 6^ 8.8_ 4.2^ 6_ 6^ 4")};
    QCOMPARE(e.gezogeneKreisliniePosition(), -1);
    e.doc.cboFreehandlines = {satz};
    e.GezogeneKreislinie.clear();
    ansicht.vorschau();
    QCOMPARE(ansicht.bild(), seite.bild());
    QCOMPARE(ansicht.bildMitRueckmeldung(), seite.bild());
}

// What the user sees while a circle line is dragged far from where it was: the page with
// the line where the pointer has taken it, exactly as a render at every move would show it,
// and not a pixel of the line at its old place (it lies round a person there).
void TestVorschauen::gezogeneKreislinieNichtAmAltenOrt()
{
    const QSize flaeche(900, 1273);
    SeitenHost host;
    Editor e(&host);
    e.ProgLanguage = QStringLiteral("de");
    SeitenAnsicht seite(e);
    host.seite = &seite;
    seite.setFlaeche(flaeche);
    e.doc.cboPersonen = {person(QStringLiteral("001"), 1, QStringLiteral("3"), QStringLiteral("3"))};
    e.doc.cboFreehandlines = {Kreis};
    seite.vorschau();
    Leinwand &l = seite.leinwand();
    l.move(0, QPointF(3, 2.05));
    l.press(1, QPointF(3, 2.05));
    QCOMPARE(e.AktModus, A::KreislinieMarkiert);
    host.vorschauen = 0;
    for (int i = 1; i <= 20; ++i)
        l.move(1, QPointF(3 + 0.4 * i, 2.05 + 0.3 * i));
    QCOMPARE(e.doc.cboFreehandlines[0], QStringLiteral(" 10^ 8_ 12^ 8_ 12^ 10_ 10^ 10_ 10^ 8"));

    Editor f;
    f.ProgLanguage = e.ProgLanguage;
    f.doc = e.doc;
    f.lstMovedKreisLinien = {QStringLiteral("0")};
    const QImage erwartet = seiteNachSeite(f, flaeche);
    const QImage mitte = seite.bildMitRueckmeldung();
    const double pxProCm = e.dbSkaleFak * BildschirmPixelProCm;
    QCOMPARE(rotePixel(mitte, QRectF(1.5, 1.5, 3, 3), pxProCm), 0);
    QVERIFY(rotePixel(mitte, QRectF(9.5, 7.5, 3, 3), pxProCm) > 0);
    QCOMPARE(mitte, erwartet);
    // drawn once for the drag, at its first move
    QCOMPARE(host.vorschauen, 1);

    l.release(1, QPointF(11, 8.05));
    QCOMPARE(host.vorschauen, 2);
    QCOMPARE(seite.bildMitRueckmeldung(), erwartet);
}

QTEST_MAIN(TestVorschauen)
#include "test_vorschauen.moc"
