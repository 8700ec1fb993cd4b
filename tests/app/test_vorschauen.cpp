// The main window draws the page once per user action: the start, a mouse press on the
// page, a menu item, a toolbar item, opening a file, New, undo and redo each end with one
// render however many of the procedures they run ask for a repaint.
#include "app/hauptfenster.h"
#include "canvas/seitenansicht.h"
#include "meldungen.h"

#include <QAction>
#include <QFile>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTest>

using namespace orv;

namespace {

// The main window, counting the page renders.
struct Fenster : Hauptfenster {
    using Hauptfenster::Hauptfenster;
    int vorschauen = 0;
    void vorschau() override
    {
        ++vorschauen;
        Hauptfenster::vorschau();
    }
};

// Two persons with a partnership line and a circle line that every press tests first.
void familieMitKreislinie(Editor &e)
{
    e.doc.cboPersonen = {QStringLiteral("001_1_3_3_1.2_0__0_0______"),
                         QStringLiteral("002_2_9_3_1.2_0__0_0______")};
    e.doc.cboPartnerschaftsLinien = {QStringLiteral("001_2_3_4.8_9_4.8_001_002_3_3_3_9__# 1.1.90##")};
    e.doc.cboFreehandlines = {QStringLiteral("2^10_4^10_4^12_2^12_2^10")};
    e.FreieNummernErmitteln();
    e.Sichern();
    e.ProjektGeaendert = false;
}

void senden(QWidget *w, QEvent::Type typ, QPoint pos, Qt::MouseButton knopf, Qt::MouseButtons knoepfe)
{
    QMouseEvent ereignis(typ, QPointF(pos), w->mapToGlobal(QPointF(pos)), knopf, knoepfe, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &ereignis);
}

// A click as the mouse makes it: over the place, press, release.
void klick(QWidget *w, QPoint p)
{
    senden(w, QEvent::MouseMove, p, Qt::NoButton, Qt::NoButton);
    senden(w, QEvent::MouseButtonPress, p, Qt::LeftButton, Qt::LeftButton);
    senden(w, QEvent::MouseButtonRelease, p, Qt::LeftButton, Qt::NoButton);
}

} // namespace

class TestVorschauen : public QObject {
    Q_OBJECT
    QTemporaryDir m_tmp;
    QString ini() const { return m_tmp.filePath(QStringLiteral("prog.ini")); }

private slots:
    void start_data();
    void start();
    void personKlick();
    void oeffnenMitLegende();
    void neu();
    void rueckgaengigUndWiederholen();
    void menuebefehl();
    void werkzeugleistenEintrag();
};

void TestVorschauen::start_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<int>("personen");
    QTest::newRow("without a file") << QString() << 0;
    QTest::newRow("with a file") << QStringLiteral("legende.gpf") << 15;
    QTest::newRow("with a file that is missing") << QStringLiteral("fehlt.gpf") << 0;
}

void TestVorschauen::start()
{
    // From the window's making to a quiet window (the command-line file opened 200 ms
    // after the window shows) the page is drawn once, and shows the page as it is.
    QFETCH(QString, fixture);
    QFETCH(int, personen);
    QString datei;
    if (!fixture.isEmpty()) {
        datei = m_tmp.filePath(fixture);
        QFile::remove(datei);
        QFile::copy(QStringLiteral(ORVENDA_FIXTURES "/") + fixture, datei);
    }
    orvtest::MeldungenSchliessen meldungen; // that the missing file was not found
    Hauptfenster w(ini(), datei);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    if (!datei.isEmpty())
        QTRY_VERIFY(!meldungen.text.isEmpty() || w.editor().ProjektDatei == datei);
    QTest::qWait(300); // and nothing follows
    QCOMPARE(w.editor().doc.cboPersonen.size(), personen);
    QCOMPARE(meldungen.text.isEmpty(), !datei.endsWith(QLatin1String("fehlt.gpf")));
    QVERIFY(!w.editor().vorschauFaellig());
    QCOMPARE(w.vorschauAnzahl(), 1);
    // what the window shows is the page drawn anew
    const QImage gezeigt = w.seitenAnsicht()->bild();
    QCOMPARE(w.seitenAnsicht()->size(), gezeigt.size());
    w.editor().Vorschau();
    QCOMPARE(w.vorschauAnzahl(), 2);
    QCOMPARE(gezeigt, w.seitenAnsicht()->bild());
    w.editor().ProjektGeaendert = false;
}

void TestVorschauen::personKlick()
{
    Fenster w(ini());
    familieMitKreislinie(w.editor());
    SeitenAnsicht *seite = w.seitenAnsicht();
    w.vorschauen = 0;
    const QPoint p = seite->zuPixel(QPointF(9.1, 3.1)).toPoint();
    senden(seite, QEvent::MouseMove, p, Qt::NoButton, Qt::NoButton);
    senden(seite, QEvent::MouseButtonPress, p, Qt::LeftButton, Qt::LeftButton);
    QCOMPARE(w.editor().AktModus, Aktionsmodus::PersonMarkiert);
    QCOMPARE(w.vorschauen, 1);
    senden(seite, QEvent::MouseButtonRelease, p, Qt::LeftButton, Qt::NoButton);
    QCOMPARE(w.vorschauen, 1);
}

void TestVorschauen::oeffnenMitLegende()
{
    Fenster w(ini());
    const QString datei = m_tmp.filePath(QStringLiteral("legende.gpf"));
    QFile::remove(datei);
    QVERIFY(QFile::copy(QStringLiteral(ORVENDA_FIXTURES "/legende.gpf"), datei));
    w.editor().ZuletztGeoeffnet[0] = datei;
    w.vorschauen = 0;
    w.aktion(QStringLiteral("mnuRecent1"))->trigger();
    QCOMPARE(w.editor().doc.cboPersonen.size(), 15);
    QVERIFY(w.editor().LegendeAnzeigen);
    QVERIFY(w.knopf(QStringLiteral("btnLegende"))->isChecked());
    QCOMPARE(w.vorschauen, 1);
    QVERIFY(!w.editor().ProjektGeaendert);
}

void TestVorschauen::neu()
{
    Fenster w(ini());
    w.vorschauen = 0;
    w.aktion(QStringLiteral("mnuNeu"))->trigger();
    QCOMPARE(w.vorschauen, 1);
}

void TestVorschauen::rueckgaengigUndWiederholen()
{
    Fenster w(ini());
    familieMitKreislinie(w.editor());
    w.editor().doc.cboPersonen.removeLast();
    w.editor().Sichern();
    w.befehleAktualisieren();
    w.vorschauen = 0;
    w.aktion(QStringLiteral("mnuRueckgaengig"))->trigger();
    QCOMPARE(w.editor().doc.cboPersonen.size(), 2);
    QCOMPARE(w.vorschauen, 1);
    w.aktion(QStringLiteral("mnuWiederholen"))->trigger();
    QCOMPARE(w.editor().doc.cboPersonen.size(), 1);
    QCOMPARE(w.vorschauen, 2);
}

void TestVorschauen::menuebefehl()
{
    // the person's popup item "delete" removes it with its partnership line
    Fenster w(ini());
    familieMitKreislinie(w.editor());
    SeitenAnsicht *seite = w.seitenAnsicht();
    const QPoint p = seite->zuPixel(QPointF(3, 3)).toPoint();
    klick(seite, p);
    QCOMPARE(w.editor().AktuellePerson, 1);
    w.vorschauen = 0;
    w.aktion(QStringLiteral("mnuSymbolLoeschen"))->trigger();
    QCOMPARE(w.editor().doc.cboPersonen.size(), 1);
    QCOMPARE(w.vorschauen, 1);
}

void TestVorschauen::werkzeugleistenEintrag()
{
    // a colour scheme of the toolbar's drop-down also lays the page out anew
    Fenster w(ini());
    w.vorschauen = 0;
    w.knopfEintrag(QStringLiteral("keySchwarzweiss"))->trigger();
    QCOMPARE(w.editor().Farbschema, 0);
    QCOMPARE(w.vorschauen, 1);
}

QTEST_MAIN(TestVorschauen)
#include "test_vorschauen.moc"
