// The rubber band, moving a group selection, and the capture of a page area.
#include "canvas/leinwand_testhilfe.h"
#include "render/seite.h"

#include <QtTest>

using namespace orv;
using namespace orvtest;
using A = Aktionsmodus;

namespace {

// Parents 001 and 002 with line 001 and child 003, a text box, a circle line, an arrow.
void gruppe(Editor &e)
{
    e.doc.cboPersonen = {person(QStringLiteral("001"), 1, QStringLiteral("3"), QStringLiteral("3")),
                         person(QStringLiteral("002"), 2, QStringLiteral("6"), QStringLiteral("3")),
                         person(QStringLiteral("003"), 1, QStringLiteral("4.5"), QStringLiteral("7"))};
    FeldSetzen(e.doc.cboPersonen[2], PersonFeld::ElternLinie, QStringLiteral("001"));
    e.doc.cboPartnerschaftsLinien = {QStringLiteral("001__3_4.8_6_4.8_001_002_3_3_3_6__")};
    e.doc.cboKindlinien = {QStringLiteral("003_0_001_4.5_4.5_7_4.8")};
    e.doc.cboTextboxen = {QStringLiteral("2_10_Arial_10_0_0_0_0_0_Hallo_3_1")};
    e.doc.cboFreehandlines = {QStringLiteral("2^14_3^14_3^15_2^14")};
    e.doc.cboPfeile = {QStringLiteral("1_8_8_10_8")};
}

} // namespace

class TestAuswahl : public QObject {
    Q_OBJECT
private slots:
    void rahmenNachLinksOben();
    void personenNachSymbolgroesse_data();
    void personenNachSymbolgroesse();
    void allesGefangen();
    void nurPartnerschaftslinienIstKeineAuswahl();
    void klickOhneBewegung();
    void kreislinieEinmalPfeilNullLaenge();
    void einfuegenMenue_data();
    void einfuegenMenue();
    void linieImAuswahlrahmen_data();
    void linieImAuswahlrahmen();
    void gruppeVerschieben();
    void gruppeOhneBewegungNurSicherung();
    void gruppeRandIstAussen();
    void gruppeRechteTaste();
    void balkenOhnePartner();
    void ausschnitt_data();
    void ausschnitt();
    void ausschnittDoppelterZoom();
    void ausschnittNurAufnahme();
};

void TestAuswahl::rahmenNachLinksOben()
{
    // Pressing at 5.05 is expected to store the start as 5.1, so the start point is rounded to one
    // decimal; the width 3.1 and height 2.1 checked below are 5.1 - 2 and 5.1 - 3.
    Leinwandumgebung u;
    u.bewegen(5.05, 5.05);
    u.l.press(1, QPointF(5.05, 5.05));
    QCOMPARE(u.e.AktModus, A::AuswahlrahmenZiehen);
    QCOMPARE(u.l.AnfangspunktX, 5.1f);
    // Moving up and left of the start with button state 1 must still give a normal rectangle: left
    // and top come from the pointer, width and height from the stored start.
    u.bewegen(2, 3, 1);
    QCOMPARE(u.e.shpBox.left(), 2.0);
    QCOMPARE(u.e.shpBox.top(), 3.0);
    QVERIFY(qAbs(u.e.shpBox.width() - 3.1) < 1e-5);
    QVERIFY(qAbs(u.e.shpBox.height() - 2.1) < 1e-5);
    // only the left button alone stretches the frame
    u.bewegen(8, 8, 3);
    QCOMPARE(u.e.shpBox.left(), 2.0);
}

// Each row varies only the size of person 001, far away at 15/15, and checks whether person 002 at
// 3/3 is caught by a frame whose right edge is at "links".
void TestAuswahl::personenNachSymbolgroesse_data()
{
    QTest::addColumn<QString>("ersteGroesse");
    QTest::addColumn<double>("links");
    QTest::addColumn<bool>("gefangen");
    // the square of side Symbolgroesse - 0.2 around the centre, whatever the person's size
    QTest::newRow("1.2: edge outside") << "1.2" << 3.5 << false;
    QTest::newRow("1.2: overlap") << "1.2" << 3.45 << true;
    QTest::newRow("0.6: edge outside") << "0.6" << 3.2 << false;
    QTest::newRow("0.6: overlap") << "0.6" << 3.15 << true;
}

void TestAuswahl::personenNachSymbolgroesse()
{
    QFETCH(QString, ersteGroesse);
    QFETCH(double, links);
    QFETCH(bool, gefangen);
    Leinwandumgebung u;
    u.e.doc.cboPersonen = {person(QStringLiteral("001"), 1, QStringLiteral("15"), QStringLiteral("15"), ersteGroesse),
                           person(QStringLiteral("002"), 1, QStringLiteral("3"), QStringLiteral("3"))};
    // The frame is drawn from the lower right to the upper left, so the rectangle must be
    // normalised before the test against the persons.
    u.ziehen(QPointF(9, 9), QPointF(links, 0.5));
    QCOMPARE(u.e.lstMovedPers.contains(QStringLiteral("002")), gefangen);
    QCOMPARE(u.e.AktModus, gefangen ? A::AuswahlMarkiert : A::Keine);
}

void TestAuswahl::allesGefangen()
{
    Leinwandumgebung u;
    gruppe(u.e);
    u.ziehen(QPointF(0.3, 0.3), QPointF(12, 16));
    QCOMPARE(u.e.AktModus, A::AuswahlMarkiert);
    // Persons and partnership lines are listed by their ids, while text boxes, circle lines and
    // arrows are listed by their index in the document lists, here each "0".
    QCOMPARE(u.e.lstMovedPers, (QStringList{QStringLiteral("001"), QStringLiteral("002"), QStringLiteral("003")}));
    QCOMPARE(u.e.lstMovedPLines, QStringList{QStringLiteral("001")});
    QCOMPARE(u.e.lstMovedText, QStringList{QStringLiteral("0")});
    QCOMPARE(u.e.lstMovedKreisLinien, QStringList{QStringLiteral("0")});
    QCOMPARE(u.e.lstMovedPfeile, QStringList{QStringLiteral("0")});
    QVERIFY(u.e.mnuLoeschen1Aktiv);
    QVERIFY(u.e.mnuAusschneidenAktiv);
    QVERIFY(u.e.btnClipboardAktiv);
    // the frame stays where it was drawn; no snapshot for a selection
    QVERIFY(qAbs(u.e.shpBox.right() - 12.0) < 1e-5);
    QCOMPARE(u.sicherungen(), 0);
}

void TestAuswahl::nurPartnerschaftslinienIstKeineAuswahl()
{
    // A frame that catches only the partnership line of 001 and 002 and no person must not become
    // a selection.
    Leinwandumgebung u;
    gruppe(u.e);
    // The delete entry is switched on beforehand to prove that a failed selection switches it off
    // again.
    u.e.mnuLoeschen1Aktiv = true;
    u.ziehen(QPointF(4.2, 4.2), QPointF(5.5, 5.4));
    QCOMPARE(u.e.AktModus, A::Keine);
    QVERIFY(u.e.lstMovedPLines.isEmpty());
    QVERIFY(u.e.lstMovedPers.isEmpty());
    // After a failed selection the frame is expected at the reset value -1000, the delete and cut
    // entries are off, and the clipboard button stays on.
    QCOMPARE(u.e.shpBox.left(), -1000.0);
    QVERIFY(!u.e.mnuLoeschen1Aktiv);
    QVERIFY(!u.e.mnuAusschneidenAktiv);
    QVERIFY(u.e.btnClipboardAktiv);
}

void TestAuswahl::klickOhneBewegung()
{
    // A text index is put in the list by hand to show that a click on empty canvas clears any
    // leftover selection.
    Leinwandumgebung u;
    gruppe(u.e);
    u.e.lstMovedText << QStringLiteral("0");
    u.klick(12, 20);
    QCOMPARE(u.e.AktModus, A::Keine);
    QVERIFY(u.e.lstMovedText.isEmpty());
    QVERIFY(u.e.lstMovedPers.isEmpty());
}

void TestAuswahl::kreislinieEinmalPfeilNullLaenge()
{
    Leinwandumgebung u;
    // The circle line starts and ends at the same point 2/2; it must still be listed once.
    u.e.doc.cboFreehandlines = {QStringLiteral("2^2_2.5^2_2.5^2.5_2^2.5_2^2")};
    // The first arrow has zero length at 2.2/2.2, and the second runs from 0.2 to 9, with both
    // ends outside the frame.
    u.e.doc.cboPfeile = {QStringLiteral("1_2.2_2.2_2.2_2.2"), QStringLiteral("1_0.2_2.3_9_2.3")};
    u.ziehen(QPointF(1.5, 1.5), QPointF(3, 3));
    QCOMPARE(u.e.lstMovedKreisLinien, QStringList{QStringLiteral("0")});
    // the zero-length arrow by its point, the long one by a sample inside the frame
    QCOMPARE(u.e.lstMovedPfeile, (QStringList{QStringLiteral("0"), QStringLiteral("1")}));
}

void TestAuswahl::einfuegenMenue_data()
{
    QTest::addColumn<QString>("liste");
    QTest::addColumn<bool>("aktiv");
    QTest::newRow("clipboard empty") << "" << false;
    QTest::newRow("one arrow") << "ZA_Pfeile" << true;
    QTest::newRow("one person") << "ZA_Personen" << true;
    QTest::newRow("only a partnership line") << "ZA_PLines" << false;
}

// Fills exactly one clipboard list per row, then opens the context menu with a right press on
// empty canvas.
void TestAuswahl::einfuegenMenue()
{
    QFETCH(QString, liste);
    QFETCH(bool, aktiv);
    Leinwandumgebung u;
    if (liste == QLatin1String("ZA_Pfeile"))
        u.e.ZA_Pfeile << QStringLiteral("1_1_1_5_5");
    else if (liste == QLatin1String("ZA_Personen"))
        u.e.ZA_Personen << person(QStringLiteral("001"), 1, QStringLiteral("1"), QStringLiteral("1"));
    else if (liste == QLatin1String("ZA_PLines"))
        u.e.ZA_PLines << QStringLiteral("001__1_2_3_2_001_002_1_1_1_3__");
    bool sichtbarImMenue = false, aktivImMenue = false;
    // The menu state is read inside the callback, at the moment the menu opens, since it may
    // change once the press handling goes on.
    u.host.beiMenue = [&](const QString &) {
        sichtbarImMenue = u.e.mnuEinfuegen8Sichtbar;
        aktivImMenue = u.e.mnuEinfuegen8Aktiv;
    };
    u.bewegen(10, 10);
    // A right press on empty canvas is expected to open the insert menu and still enter frame
    // dragging.
    u.l.press(2, QPointF(10, 10));
    QCOMPARE(u.host.menues, QStringList{QStringLiteral("mnuSymbolEinfuegen")});
    QVERIFY(sichtbarImMenue);
    // The paste entry is always visible, but the rows expect it to be active only for a clipboard
    // with persons or arrows, not for one holding only a partnership line.
    QCOMPARE(aktivImMenue, aktiv);
    QCOMPARE(u.e.AktModus, A::AuswahlrahmenZiehen);
}

// Each row gives a frame and a line and whether the line counts as inside. The rows show that only
// sample points along the line are tested, not an exact intersection.
void TestAuswahl::linieImAuswahlrahmen_data()
{
    QTest::addColumn<QRectF>("rahmen");
    QTest::addColumn<QLineF>("linie");
    QTest::addColumn<bool>("drinnen");
    QTest::newRow("horizontal through") << QRectF(4, 4, 1, 1) << QLineF(0, 4.5, 10, 4.5) << true;
    // The frame spans x 4.21 to 4.29 across a line it really crosses, yet the expected result is
    // false, so no sample point falls in that gap.
    QTest::newRow("narrow frame between samples") << QRectF(4.21, 4, 0.08, 1) << QLineF(0, 4.5, 10, 4.5) << false;
    QTest::newRow("zero length inside") << QRectF(4, 4, 1, 1) << QLineF(4.5, 4.5, 4.5, 4.5) << true;
    QTest::newRow("zero length outside") << QRectF(4, 4, 1, 1) << QLineF(6, 6, 6, 6) << false;
    // The flat and steep rows run from the far end back to the origin, so the direction of the
    // line must not matter.
    QTest::newRow("flat") << QRectF(4.9, 0.9, 0.3, 0.3) << QLineF(10, 2, 0, 0) << true;
    QTest::newRow("steep") << QRectF(0.4, 4.9, 0.3, 0.3) << QLineF(1, 10, 0, 0) << true;
    // The frame contains the end point 0/1 and the expected result is still false, so the second
    // end is not among the sampled points.
    QTest::newRow("far end not sampled") << QRectF(-0.1, 0.95, 0.2, 0.2) << QLineF(0, 0, 0, 1) << false;
    QTest::newRow("both ends outside, middle inside") << QRectF(4, 0, 1, 10) << QLineF(0, 5, 10, 6) << true;
}

void TestAuswahl::linieImAuswahlrahmen()
{
    QFETCH(QRectF, rahmen);
    QFETCH(QLineF, linie);
    QFETCH(bool, drinnen);
    Leinwandumgebung u;
    // The frame is set directly, without dragging, so the method is checked alone.
    u.e.shpBox = rahmen;
    QCOMPARE(u.l.LinieImAuswahlrahmen(float(linie.x1()), float(linie.y1()), float(linie.x2()),
                                      float(linie.y2())),
             drinnen);
}

void TestAuswahl::gruppeVerschieben()
{
    Leinwandumgebung u;
    gruppe(u.e);
    u.ziehen(QPointF(0.3, 0.3), QPointF(12, 16));
    // The second drag starts inside the selection frame, so it moves the group instead of drawing
    // a new frame. The offset in x is 0.65, but the persons and the frame are expected to move by
    // 0.6.
    u.ziehen(QPointF(5, 5), QPointF(5.65, 5.3));
    QCOMPARE(u.e.doc.cboPersonen[0], QStringLiteral("001_1_3.6_3.3_1.2_0__0_0_____"));
    QCOMPARE(u.e.doc.cboPersonen[1], QStringLiteral("002_2_6.6_3.3_1.2_0__0_0_____"));
    QCOMPARE(Feld(u.e.doc.cboPersonen[2], PersonFeld::X), QStringLiteral("5.1"));
    QCOMPARE(Feld(u.e.doc.cboPersonen[2], PersonFeld::Y), QStringLiteral("7.2"));
    QCOMPARE(u.e.doc.cboPartnerschaftsLinien[0],
             QStringLiteral("001__3.6_5.1_6.6_5.1_001_002_3.3_3.3_3.6_6.6__"));
    QCOMPARE(u.e.doc.cboKindlinien[0], QStringLiteral("003_0_001_5.1_5.1_7.2_5.1"));
    QCOMPARE(u.e.doc.cboTextboxen[0], QStringLiteral("2.7_10.2_Arial_10_0_0_0_0_0_Hallo_3_1"));
    // circle lines and arrows move by exactly the offset, not onto the grid
    QCOMPARE(u.e.doc.cboFreehandlines[0], QStringLiteral("2.6^14.3_3.6^14.3_3.6^15.3_2.6^14.3"));
    QCOMPARE(u.e.doc.cboPfeile[0], QStringLiteral("1_8.6_8.3_10.6_8.3"));
    QCOMPARE(u.e.AktModus, A::AuswahlMarkiert);
    // Moving a group takes exactly one snapshot, and slot 1 is expected to equal the moved
    // document.
    QCOMPARE(u.sicherungen(), 1);
    QCOMPARE(u.e.undoSlots[1], u.e.doc);
    QCOMPARE(u.e.lstMovedPers.size(), 3);
    // The frame moves with the group, from 0.3 to 0.9, so the same area still marks the selection.
    QVERIFY(qAbs(u.e.shpBox.left() - 0.9) < 1e-5);
    // the group can be dragged again at once
    u.ziehen(QPointF(5, 5), QPointF(5, 5.6));
    QCOMPARE(Feld(u.e.doc.cboPersonen[0], PersonFeld::Y), QStringLiteral("3.9"));
    QCOMPARE(u.sicherungen(), 2);
}

// A click inside the selection without movement must leave the document unchanged, yet it still
// takes one snapshot and redraws the preview at least once.
void TestAuswahl::gruppeOhneBewegungNurSicherung()
{
    Leinwandumgebung u;
    gruppe(u.e);
    u.ziehen(QPointF(0.3, 0.3), QPointF(12, 16));
    const Genogramm vorher = u.e.doc;
    u.host.vorschauen = 0;
    u.klick(5, 5);
    QCOMPARE(u.e.doc, vorher);
    QCOMPARE(u.sicherungen(), 1);
    QVERIFY(u.host.vorschauen >= 1);
    QCOMPARE(u.e.AktModus, A::AuswahlMarkiert);
}

void TestAuswahl::gruppeRandIstAussen()
{
    Leinwandumgebung u;
    gruppe(u.e);
    u.ziehen(QPointF(0.3, 0.3), QPointF(12, 16));
    // x = 12 is exactly the right edge of the frame drawn before, and it must count as outside, so
    // the selection is dropped and the frame goes back to -1000.
    u.klick(12, 8); // on the right edge of the frame
    QCOMPARE(u.e.AktModus, A::Keine);
    QVERIFY(u.e.lstMovedPers.isEmpty());
    QCOMPARE(u.e.shpBox.left(), -1000.0);
}

void TestAuswahl::gruppeRechteTaste()
{
    Leinwandumgebung u;
    gruppe(u.e);
    u.ziehen(QPointF(0.3, 0.3), QPointF(12, 16));
    const Genogramm vorher = u.e.doc;
    // Dragging with the right button inside the selection only opens the selection menu and must
    // not move anything.
    u.ziehen(QPointF(5, 5), QPointF(8, 8), 2);
    QCOMPARE(u.host.menues, QStringList{QStringLiteral("mnuAuswahlBox")});
    QCOMPARE(u.e.doc, vorher);
    QCOMPARE(u.e.AktModus, A::AuswahlMarkiert);
}

void TestAuswahl::balkenOhnePartner()
{
    Leinwandumgebung u;
    gruppe(u.e);
    // The bar is tilted, with its ends at 4.8 and 4.9, to check where both ends land after the
    // move.
    u.e.doc.cboPartnerschaftsLinien[0] = QStringLiteral("001__3_4.8_6_4.9_001_002_3_3_3_6__");
    u.e.doc.cboTextboxen.clear();
    u.e.doc.cboFreehandlines.clear();
    // The arrow lies inside the frame drawn next, so the selection holds a bar and an arrow but no
    // person.
    u.e.doc.cboPfeile = {QStringLiteral("1_4_5.5_4.5_5.5")};
    // the frame catches the bar and an arrow, none of the persons
    u.ziehen(QPointF(3.9, 4.2), QPointF(5.1, 5.7));
    QCOMPARE(u.e.lstMovedPLines, QStringList{QStringLiteral("001")});
    QVERIFY(u.e.lstMovedPers.isEmpty());
    QCOMPARE(u.e.AktModus, A::AuswahlMarkiert);
    // Moving the bar by 0.6 is expected to put both of its ends at 5.4, and the child line of 003
    // follows it to 5.4, while the person coordinates in the string stay as they were.
    u.ziehen(QPointF(4.5, 5), QPointF(4.5, 5.6));
    QCOMPARE(u.e.doc.cboPartnerschaftsLinien[0], QStringLiteral("001__3_5.4_6_5.4_001_002_3_3_3_6__"));
    QCOMPARE(u.e.doc.cboKindlinien[0], QStringLiteral("003_0_001_4.5_4.5_7_5.4"));
}

// Rows of frame width and height in cm, whether to save to a file, the program language, whether
// an image is expected, and the expected message.
void TestAuswahl::ausschnitt_data()
{
    QTest::addColumn<double>("breite");
    QTest::addColumn<double>("hoehe");
    QTest::addColumn<bool>("datei");
    QTest::addColumn<QString>("sprache");
    QTest::addColumn<bool>("aufgenommen");
    QTest::addColumn<QString>("meldung");
    const QString en = QStringLiteral("Info: The selected image section has been copied to the clipboard!");
    // A side of 1.2 cm gives no image while 1.3 does, so each side of the frame must lie between
    // these values.
    QTest::newRow("1.2 wide: nothing") << 1.2 << 2.0 << false << "de" << false << "";
    QTest::newRow("1.2 high: nothing") << 2.0 << 1.2 << false << "de" << false << "";
    QTest::newRow("1.3 square: German") << 1.3 << 1.3 << false << "de"
                                        << true << "Info: Der gewählte Bildausschnitt wurde in die Zwischnablage kopiert!";
    QTest::newRow("English") << 2.0 << 3.0 << false << "en" << true << en;
    // An empty language setting falls back to the English message; saving to a file gives no
    // message at all.
    QTest::newRow("empty language: English") << 2.0 << 3.0 << false << "" << true << en;
    QTest::newRow("to a file") << 2.0 << 3.0 << true << "de" << true << "";
}

void TestAuswahl::ausschnitt()
{
    QFETCH(double, breite);
    QFETCH(double, hoehe);
    QFETCH(bool, datei);
    QFETCH(QString, sprache);
    QFETCH(bool, aufgenommen);
    QFETCH(QString, meldung);
    Leinwandumgebung u;
    u.e.ProgLanguage = sprache;
    u.e.doc.cboPfeile = {QStringLiteral("1_3_3_9_9")};
    // The preview is drawn first, and the canvas gets it as its image source, so the capture
    // copies the pixels that are shown rather than drawing anew.
    u.host.vorschau();
    u.l.setBildquelle([&] { return u.host.bild; });
    u.e.BildausschnittAktiv = true;
    u.e.BildausschnittAlsDatei = datei;
    u.ziehen(QPointF(3, 3), QPointF(3 + breite, 3 + hoehe));
    const QImage &bild = datei ? u.host.gespeichert : u.host.zwischenablage;
    QCOMPARE(!bild.isNull(), aufgenommen);
    QCOMPARE(u.host.meldungen, meldung.isEmpty() ? QStringList() : QStringList{meldung});
    if (aufgenommen) {
        // The pixels per cm on screen, with the zoom applied; a 2 by 3 cm frame must give an image
        // of 2f by 3f pixels, rounded.
        const double f = u.e.dbSkaleFak * BildschirmPixelProCm;
        QCOMPARE(bild.width(), int(std::lround(breite * f)));
        QCOMPARE(bild.height(), int(std::lround(hoehe * f)));
        // a one-to-one copy of the shown pixels: the arrow runs through the corner
        QCOMPARE(bild.pixel(0, 0), u.host.bild.pixel(int(std::lround(3 * f)), int(std::lround(3 * f))));
    }
    // Capturing is a one-time mode: afterwards it is switched off, the mode is reset, the frame
    // goes to -1000, the canvas holds no image, and no snapshot is taken, whether an image was
    // captured or not.
    QVERIFY(!u.e.BildausschnittAktiv);
    QCOMPARE(u.e.AktModus, A::Keine);
    QCOMPARE(u.e.shpBox.left(), -1000.0);
    QVERIFY(u.l.bildausschnitt().isNull());
    QCOMPARE(u.sicherungen(), 0);
}

void TestAuswahl::ausschnittDoppelterZoom()
{
    QSize groessen[2];
    for (int i = 0; i < 2; ++i) {
        Leinwandumgebung u;
        // The second run doubles the drawing area, from 800 by 1131 to 1600 by 2262, so the same 4
        // by 3 cm frame must give an image about twice as large, allowing one pixel for rounding.
        u.host.flaeche = QSize(800, 1131) * (i + 1);
        u.host.vorschau();
        u.l.setBildquelle([&] { return u.host.bild; });
        u.e.BildausschnittAktiv = true;
        u.ziehen(QPointF(3, 3), QPointF(7, 6));
        groessen[i] = u.host.zwischenablage.size();
    }
    QVERIFY(qAbs(groessen[1].width() - 2 * groessen[0].width()) <= 1);
    QVERIFY(qAbs(groessen[1].height() - 2 * groessen[0].height()) <= 1);
}

// A drag in capture mode that starts on person 001 must not move the person or take a snapshot; no
// image source is set here, yet the mode must still end.
void TestAuswahl::ausschnittNurAufnahme()
{
    Leinwandumgebung u;
    u.e.doc.cboPersonen = {person(QStringLiteral("001"), 1, QStringLiteral("3"), QStringLiteral("3"))};
    u.e.BildausschnittAktiv = true;
    u.ziehen(QPointF(3, 3), QPointF(8, 8));
    QCOMPARE(Feld(u.e.doc.cboPersonen[0], PersonFeld::X), QStringLiteral("3"));
    QCOMPARE(u.sicherungen(), 0);
    QCOMPARE(u.e.AktModus, A::Keine);
    QVERIFY(!u.e.BildausschnittAktiv);
}

QTEST_MAIN(TestAuswahl)
#include "test_auswahl.moc"
