// The widgets: the palette with its looks and tool tips, the person bar, and the page
// widget turning mouse events into page centimetres and painting the feedback.
#include "canvas/leinwand.h"
#include "canvas/leinwand_testhilfe.h"
#include "canvas/seitenansicht.h"
#include "canvas/werkzeugpalette.h"
#include "render/seite.h"

#include <QMouseEvent>
#include <QtTest>

using namespace orv;
using namespace orvtest;
using A = Aktionsmodus;

namespace {

// Hands each redraw request to the page widget once Fenster has set it. Before then the request is
// dropped.
struct AnsichtHost : EditorHost {
    SeitenAnsicht *ansicht = nullptr;
    void vorschau() override
    {
        if (ansicht)
            ansicht->vorschau();
    }
};

// Editor, page widget and palette as the main window puts them together.
struct Fenster {
    AnsichtHost host;
    Editor e;
    // rahmen is the parent of the page widget and the palette, which both use e. Because members
    // are destroyed in reverse order, rahmen and its children go before e and host.
    QWidget rahmen;
    SeitenAnsicht *ansicht;
    Werkzeugpalette *palette;

    Fenster()
    {
        // The host is set before the widgets are built, and the host learns the page widget before
        // the first redraw.
        e.setHost(&host);
        ansicht = new SeitenAnsicht(e, &rahmen);
        ansicht->setFlaeche(QSize(600, 849));
        host.ansicht = ansicht;
        palette = new Werkzeugpalette(ansicht->leinwand(), &rahmen);
        // The palette sits at the left, and the page widget starts 10 px to its right.
        ansicht->move(palette->width() + 10, 0);
        ansicht->vorschau();
        rahmen.resize(palette->width() + 20 + ansicht->width(), 900);
        // The frame is shown so that isVisible and the painted images reflect real widget state.
        rahmen.show();
    }
    Leinwand &l() { return ansicht->leinwand(); }
    // Turns page centimetres into widget pixels, rounded to whole pixels by toPoint.
    QPoint px(double x, double y) const { return ansicht->zuPixel(QPointF(x, y)).toPoint(); }
};

void senden(QWidget *w, QEvent::Type typ, QPoint pos, Qt::MouseButton knopf, Qt::MouseButtons knoepfe)
{
    // Builds a mouse event with both the local and the global position, then delivers it at once
    // with sendEvent.
    QMouseEvent ereignis(typ, QPointF(pos), w->mapToGlobal(QPointF(pos)), knopf, knoepfe, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &ereignis);
}

void ueber(QWidget *w)
{
    // A move with no button at 5, 5 inside the widget counts as hovering over it.
    senden(w, QEvent::MouseMove, QPoint(5, 5), Qt::NoButton, Qt::NoButton);
}

} // namespace

class TestPalette : public QObject {
    Q_OBJECT
private slots:
    void toolTippTexte_data();
    void toolTippTexte();
    void toolTippNachVerzoegerung();
    void toolTippZwillingeSofort();
    void knopfKlickArmiertUndDrueckt();
    void menueDrueckNichtOhneKlick();
    void personenleiste();
    void eigenschaftsknopfSchaltet();
    void klickAufSeiteFuegtEin();
    void rueckmeldungGemalt();
};

void TestPalette::toolTippTexte_data()
{
    QTest::addColumn<QString>("knopf");
    QTest::addColumn<QString>("sprache");
    QTest::addColumn<QString>("text");
    // Keys are a button index as text, E with a flag number, or Z for twins. An empty or unknown
    // language gives German, and an unknown index gives an empty string. Some texts end in a
    // blank.
    QTest::newRow("male en") << "1" << "en" << "Male";
    QTest::newRow("male de") << "1" << "de" << "Männlich";
    QTest::newRow("empty language is German") << "2" << "" << "Weiblich";
    QTest::newRow("other language is German") << "17" << "fr" << "Institution, Einrichtung etc.";
    QTest::newRow("link as child ends with a blank") << "14" << "en" << "Link As Child ";
    QTest::newRow("arrow de with a blank") << "15" << "de" << "Pfeil ";
    QTest::newRow("index 8") << "8" << "en" << "Twins";
    QTest::newRow("flag 4 de") << "E4" << "de" << "Körperliche oder psychische Erkrankung";
    QTest::newRow("twins button") << "Z" << "de" << "Zwillinge";
    QTest::newRow("unknown") << "21" << "en" << "";
}

void TestPalette::toolTippTexte()
{
    QFETCH(QString, knopf);
    QFETCH(QString, sprache);
    QFETCH(QString, text);
    QCOMPARE(Werkzeugpalette::ToolTippText(knopf, sprache), text);
}

void TestPalette::toolTippNachVerzoegerung()
{
    Fenster f;
    f.e.ProgLanguage = QStringLiteral("en");
    QLabel *tipp = f.palette->picToolTipp();
    ueber(f.palette->cmdSymb(1));
    // The tip stays hidden right after the hover and shows after a delay. QTRY_VERIFY polls until
    // it appears.
    QVERIFY(!tipp->isVisible());
    QTRY_VERIFY(tipp->isVisible());
    QCOMPARE(tipp->text(), QStringLiteral("Male"));
    // from one button straight to another: hidden, the new one after the delay
    ueber(f.palette->cmdSymb(2));
    QVERIFY(!tipp->isVisible());
    QTRY_VERIFY(tipp->isVisible());
    QCOMPARE(tipp->text(), QStringLiteral("Female"));
    // a move over the page hides it; the same button again shows no tip
    f.l().move(0, QPointF(5, 5));
    QVERIFY(!tipp->isVisible());
    ueber(f.palette->cmdSymb(2));
    QTest::qWait(700);
    QVERIFY(!tipp->isVisible());
    // the wider German text widens the box
    f.e.ProgLanguage = QStringLiteral("de");
    ueber(f.palette->cmdSymb(18));
    QTRY_VERIFY(tipp->isVisible());
    QCOMPARE(tipp->text(), QStringLiteral("Transgender - weiblich zu männlich"));
    // The label is widened beyond the advance of its text.
    QVERIFY(tipp->width() > tipp->fontMetrics().horizontalAdvance(tipp->text()));
}

void TestPalette::toolTippZwillingeSofort()
{
    Fenster f;
    f.e.ProgLanguage = QStringLiteral("de");
    ueber(f.palette->cmdZwillinge());
    // The twins button shows its tip at once, with no delay.
    QVERIFY(f.palette->picToolTipp()->isVisible());
    QCOMPARE(f.palette->picToolTipp()->text(), QStringLiteral("Zwillinge"));
}

void TestPalette::knopfKlickArmiertUndDrueckt()
{
    Fenster f;
    QTest::mouseClick(f.palette->cmdSymb(1), Qt::LeftButton);
    // A palette click arms the tool, gives the button its pressed look and sets the cross cursor.
    // Clicking another tool takes the pressed look off the first.
    QCOMPARE(f.e.AktModus, A::SymbolSetzen);
    QCOMPARE(f.e.Symbolcode, 1);
    QVERIFY(f.e.cmdSymbGedrueckt[1]);
    QVERIFY(f.palette->cmdSymb(1)->gedrueckt());
    QCOMPARE(f.ansicht->cursor().shape(), Qt::CrossCursor);
    QTest::mouseClick(f.palette->cmdSymb(15), Qt::LeftButton);
    QVERIFY(!f.palette->cmdSymb(1)->gedrueckt());
    QVERIFY(f.palette->cmdSymb(15)->gedrueckt());
    QCOMPARE(f.e.AktModus, A::PfeilZiehen);
}

void TestPalette::menueDrueckNichtOhneKlick()
{
    Fenster f;
    // Calling the canvas directly arms tool 1 without the pressed look. Tool 9 still gets it.
    f.l().cmdSymb_Click(1); // as the Insert menu does
    QCOMPARE(f.e.AktModus, A::SymbolSetzen);
    QVERIFY(!f.palette->cmdSymb(1)->gedrueckt());
    f.l().cmdSymb_Click(9);
    QVERIFY(f.palette->cmdSymb(9)->gedrueckt());
}

void TestPalette::personenleiste()
{
    Fenster f;
    f.e.doc.cboPersonen = {person(QStringLiteral("001"), 1, QStringLiteral("3"), QStringLiteral("3")),
                           person(QStringLiteral("002"), 9, QStringLiteral("8"), QStringLiteral("3")),
                           person(QStringLiteral("003"), 2, QStringLiteral("3"), QStringLiteral("8"))};
    // The third person is linked to person 001 as a child through ElternLinie. The second person
    // has code 9, an institution.
    FeldSetzen(f.e.doc.cboPersonen[2], PersonFeld::ElternLinie, QStringLiteral("001"));
    QVERIFY(!f.palette->personenleiste()->isVisible());
    const auto klick = [&](double x, double y) {
        // The hover before each click sets the position the press works from.
        senden(f.ansicht, QEvent::MouseMove, f.px(x, y), Qt::NoButton, Qt::NoButton);
        QTest::mouseClick(f.ansicht, Qt::LeftButton, Qt::NoModifier, f.px(x, y));
    };
    klick(3, 3);
    QVERIFY(f.palette->personenleiste()->isVisible());
    QVERIFY(f.palette->cmdSymb(14)->isVisible());
    klick(8, 3); // an institution has no person bar
    QVERIFY(!f.palette->personenleiste()->isVisible());
    klick(3, 8); // a linked child: no link-as-child tool
    QVERIFY(f.palette->personenleiste()->isVisible());
    QVERIFY(!f.palette->cmdSymb(14)->isVisible());
}

void TestPalette::eigenschaftsknopfSchaltet()
{
    Fenster f;
    f.e.doc.cboPersonen = {person(QStringLiteral("001"), 1, QStringLiteral("3"), QStringLiteral("3"))};
    senden(f.ansicht, QEvent::MouseMove, f.px(3, 3), Qt::NoButton, Qt::NoButton);
    QTest::mouseClick(f.ansicht, Qt::LeftButton, Qt::NoModifier, f.px(3, 3));
    QVERIFY(!f.palette->cmdEigenschaften(2)->gedrueckt());
    QTest::mouseClick(f.palette->cmdEigenschaften(2), Qt::LeftButton);
    // Property button 2 writes "$" into the Tod field of the selected person and shows as pressed.
    QCOMPARE(Feld(f.e.doc.cboPersonen[0], PersonFeld::Tod), QStringLiteral("$"));
    QVERIFY(f.palette->cmdEigenschaften(2)->gedrueckt());
}

void TestPalette::klickAufSeiteFuegtEin()
{
    Fenster f;
    QTest::mouseClick(f.palette->cmdSymb(2), Qt::LeftButton);
    const QPoint p = f.px(1.0, 2.0);
    senden(f.ansicht, QEvent::MouseMove, p, Qt::NoButton, Qt::NoButton);
    // Pixel rounding leaves the page position within 0.03 cm of 1.0.
    QVERIFY(qAbs(f.e.MausX - 1.0f) < 0.03f);
    QTest::mouseClick(f.ansicht, Qt::LeftButton, Qt::NoModifier, p);
    // The person lands on the 0.3 cm grid: 1.0 becomes 0.9 and 2.0 becomes 2.1.
    QCOMPARE(f.e.doc.cboPersonen, QStringList{QStringLiteral("001_2_0.9_2.1_1.2_0__0_0______")});
    QCOMPARE(f.e.AktModus, A::Keine);
    QVERIFY(!f.palette->cmdSymb(2)->gedrueckt()); // the release gives the normal look
    QCOMPARE(f.ansicht->cursor().shape(), Qt::ArrowCursor);
}

void TestPalette::rueckmeldungGemalt()
{
    Fenster f;
    const QPoint mitte = f.px(5, 5);
    QColor farbe(f.ansicht->bildMitRueckmeldung().pixel(mitte));
    QVERIFY(farbe.red() > 200 && farbe.green() > 200); // white page, grid at most
    // Line1 is a visible feedback line across the middle of the page, so the centre pixel turns
    // red.
    f.e.Line1 = {QLineF(3, 5, 7, 5), true};
    farbe = QColor(f.ansicht->bildMitRueckmeldung().pixel(mitte));
    QVERIFY(farbe.red() > 200 && farbe.green() < 60);
    // the page itself is not touched by the feedback
    QVERIFY(QColor(f.ansicht->bild().pixel(mitte)).green() > 200);
    f.e.Line1.sichtbar = false;
    farbe = QColor(f.ansicht->bildMitRueckmeldung().pixel(mitte));
    QVERIFY(farbe.green() > 200);
    // a rubber band drawn with the mouse shows as a frame
    senden(f.ansicht, QEvent::MouseMove, f.px(2, 2), Qt::NoButton, Qt::NoButton);
    // The press at 2.1, 2.1 and a move to 6, 6 with the left button held draw a frame 6 − 2.1 =
    // 3.9 cm wide.
    senden(f.ansicht, QEvent::MouseButtonPress, f.px(2.1, 2.1), Qt::LeftButton, Qt::LeftButton);
    senden(f.ansicht, QEvent::MouseMove, f.px(6, 6), Qt::NoButton, Qt::LeftButton);
    QCOMPARE(f.e.AktModus, A::AuswahlrahmenZiehen);
    QVERIFY(qAbs(f.e.shpBox.width() - 3.9) < 0.05);
    const QImage bild = f.ansicht->bildMitRueckmeldung();
    const QPoint kante = f.px(2.1, 4);
    bool dunkel = false;
    // Searches a strip 3 pixels wide and 10 tall at the frame's left edge near y 4 cm for any dark
    // pixel, which allows for rounding of the edge.
    for (int dy = 0; dy < 10; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            dunkel = dunkel || QColor(bild.pixel(kante.x() + dx, kante.y() + dy)).lightness() < 128;
    QVERIFY(dunkel);
}

QTEST_MAIN(TestPalette)
#include "test_palette.moc"
