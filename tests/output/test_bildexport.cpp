// Image export: the page at the largest zoom step as BMP or JPEG, and a captured area.
#include "ausgabehilfe.h"

#include "ersetzt.h"
#include "output/bildexport.h"
#include "sonderdateien.h"
#include "volleplatte.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImageReader>
#include <QScreen>
#include <QTemporaryDir>
#include <QtTest>
#include <cmath>

using namespace orv;
using namespace orvtest;

namespace {

// Tests the image export: a page through mnuExportieren_Click, an area through
// AuswahlAlsBildSpeichern or ExportBereichsBild. Each test loads a fixture into an Editor whose
// AusgabeHost answers the save dialogs from host.dateien and the questions from host.antworten,
// then calls the export and checks the bytes on disk, the messages and dialogs the host recorded,
// and that the editor's scale, line width, selection and print flag are as before. Full disk, a
// file replaced mid-save and names that are no regular file are staged by scoped objects. istBmp
// tells a BMP by its leading "BM" signature.
bool istBmp(const QByteArray &b) { return b.startsWith("BM"); }
// A JPEG starts with the start-of-image marker and then another marker, so these three bytes tell
// it from a BMP, which starts with "BM".
bool istJpeg(const QByteArray &b) { return b.startsWith("\xFF\xD8\xFF"); }


// Counts strongly red pixels: red above 200, green and blue each below 80. For example (255,0,0)
// counts but (255,100,100) does not, so pale anti-aliased edges around a red mark are mostly left
// out.
int rotePixel(const QImage &bild)
{
    int n = 0;
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x) {
            const QColor c = bild.pixelColor(x, y);
            if (c.red() > 200 && c.green() < 80 && c.blue() < 80)
                ++n;
        }
    return n;
}

// Counts only exact matches. Anti-aliased shades near the grey of the grid or the margin frame are
// not counted, which is why the callers ask for more than 100 pixels and not for a precise number.
int farbPixel(const QImage &bild, const QColor &farbe)
{
    int n = 0;
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x)
            if (bild.pixelColor(x, y) == farbe)
                ++n;
    return n;
}

} // namespace

// QTest runs each private slot as a test; a slot ending in _data fills the table of rows that the
// slot of the same name without the suffix reads with QFETCH.
class TestBildExport : public QObject {
    Q_OBJECT
private slots:
    void formatNachEndung_data();
    void formatNachEndung();
    void groesseDerGroesstenZoomstufe_data();
    void groesseDerGroesstenZoomstufe();
    void rasterUndRandWieAmSchirmOhneAuswahl_data();
    void rasterUndRandWieAmSchirmOhneAuswahl();
    void ueberschreibenNeinFragtErneut();
    void ueberschreibenJaErsetzt();
    void abbruchSchreibtNichts();
    void nieGespeichertesProjektOhneName();
    void unbeschreibbarerOrdnerMeldetFehler();
    void bereichImmerBmp();
    void bereichsBildIstAusschnitt();
    void projektDateiWirdNieErsetzt_data();
    void projektDateiWirdNieErsetzt();
    void vollePlatteBehaeltAlteDatei_data();
    void vollePlatteBehaeltAlteDatei();
    void vollePlatteNenntGrund_data();
    void vollePlatteNenntGrund();
    void keineGewoehnlicheDateiWirdAbgelehnt_data();
    void keineGewoehnlicheDateiWirdAbgelehnt();
    void ersetztSagtWasZuTunIst_data();
    void ersetztSagtWasZuTunIst();
};

void TestBildExport::formatNachEndung_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("bmp");
    // The extension is compared case-sensitively: only a lower-case ".bmp" gives BMP. "BMP",
    // "Bmp", ".jpg", no extension at all and ".bmp" in the folder's name all give JPEG.
    QTest::newRow("bmp") << "seite.bmp" << true;
    QTest::newRow("BMP gross") << "seite.BMP" << false;
    QTest::newRow("Bmp gemischt") << "seite.Bmp" << false;
    QTest::newRow("jpg") << "seite.jpg" << false;
    QTest::newRow("ohne Endung") << "seite" << false;
    QTest::newRow("Punkt im Ordner") << "ordner.bmp/seite" << false;
}

void TestBildExport::formatNachEndung()
{
    QFETCH(QString, name);
    QFETCH(bool, bmp);
    AusgabeHost host;
    Editor e(&host);
    QVERIFY(fixtureLaden(e, "personen.gpf"));
    QTemporaryDir dir;
    // Makes the folder that the row "Punkt im Ordner" writes into, so the dot sits in a real
    // folder's name while the file itself has no extension.
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("ordner.bmp")));
    const QString datei = dir.filePath(name);
    host.dateien = {datei};
    QVERIFY(mnuExportieren_Click(e, QSize(400, 300)));
    QVERIFY(host.meldungen.isEmpty());
    const QByteArray inhalt = bytes(datei);
    QVERIFY(bmp ? istBmp(inhalt) : istJpeg(inhalt));
    // The name is used as typed.
    QCOMPARE(QDir(QFileInfo(datei).path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
    QImage bild;
    QVERIFY(bild.loadFromData(inhalt));
    QCOMPARE(bild.size(), SeitenBild(e, QSize(400, 300)).size());
}

void TestBildExport::groesseDerGroesstenZoomstufe_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::newRow("hoch") << "personen.gpf";
    QTest::newRow("quer") << "linien.gpf";
}

void TestBildExport::groesseDerGroesstenZoomstufe()
{
    QFETCH(QString, fixture);
    AusgabeHost host;
    Editor e(&host);
    QVERIFY(fixtureLaden(e, fixture.toLatin1().constData()));
    // 250 %: nine tenths of the screen times 2.5, narrowed to the page's proportions as
    // the canvas is.
    const QSize schirm = QGuiApplication::primaryScreen()->size();
    const QSize flaeche(int(std::lround(schirm.width() * 0.9 * 2.5)),
                        int(std::lround(schirm.height() * 0.9 * 2.5)));
    QCOMPARE(GroessteZoomFlaeche(), flaeche);
    const QSize erwartet = SeitenBild(e, flaeche).size();
    // Values different from those the export draws with, so the checks after the export show that
    // it gives both back.
    e.dbSkaleFak = 0.75;
    e.Strichstaerke = 1;

    QTemporaryDir dir;
    const QString datei = dir.filePath(QStringLiteral("gross.bmp"));
    host.dateien = {datei};
    // No size is passed, so the export works out the largest zoom area itself, and the result must
    // equal erwartet.
    QVERIFY(mnuExportieren_Click(e));
    QImage bild(datei);
    QCOMPARE(bild.size(), erwartet);
    // The picture is wider than high exactly when Ausrichtung is not 1.
    QCOMPARE(bild.width() > bild.height(), e.Ausrichtung != 1);
    // The canvas's scale and the screen line width stay as they were.
    QCOMPARE(e.dbSkaleFak, 0.75);
    QCOMPARE(e.Strichstaerke, 1);
    QVERIFY(!e.DruckAktiv);
    // A PNG copy is written under the path that ablage returns; nothing in the test reads it back.
    bild.save(ablage(QStringLiteral("orvenda-bild-%1.png").arg(fixture)));
}

void TestBildExport::rasterUndRandWieAmSchirmOhneAuswahl_data()
{
    QTest::addColumn<bool>("raster");
    QTest::addColumn<bool>("rand");
    QTest::newRow("beides") << true << true;
    QTest::newRow("nur Raster") << true << false;
    QTest::newRow("nur Rand") << false << true;
    QTest::newRow("keins") << false << false;
}

void TestBildExport::rasterUndRandWieAmSchirmOhneAuswahl()
{
    QFETCH(bool, raster);
    QFETCH(bool, rand);
    AusgabeHost host;
    Editor e(&host);
    QVERIFY(fixtureLaden(e, "linien.gpf"));
    const QSize flaeche(1200, 900);
    // allesMarkieren also sets every print margin to 1.0; only the grid and the frame are then set
    // per row.
    allesMarkieren(e);
    e.RasterSichtbar = raster;
    e.DruckrandAnzeigen = rand;
    // The screen shows the marks in red; the black-and-white scheme has no other red.
    QVERIFY(rotePixel(SeitenBild(e, flaeche)) > 50);
    e.dbSkaleFak = 0.5;
    e.Strichstaerke = 1;

    // The canvas at the largest zoom step without the selection.
    Editor ohne(&host);
    QVERIFY(fixtureLaden(ohne, "linien.gpf"));
    ohne.RasterSichtbar = raster;
    ohne.DruckrandAnzeigen = rand;
    ohne.LinkerDruckRand = ohne.ObererDruckRand = ohne.RechterDruckRand = ohne.UntererDruckRand = 1.0;
    ohne.Strichstaerke = 2;
    const QImage schirm = SeitenBild(ohne, flaeche);

    QTemporaryDir dir;
    const QString datei = dir.filePath(QStringLiteral("markiert.bmp"));
    host.dateien = {datei};
    QVERIFY(mnuExportieren_Click(e, flaeche));
    const QImage mit(datei);
    mit.save(ablage(QStringLiteral("orvenda-bild-markiert.png")));
    QCOMPARE(rotePixel(mit), 0);
    QCOMPARE(farbPixel(mit, QColor(240, 240, 240)) > 100, raster);
    QCOMPARE(farbPixel(mit, QColor(192, 192, 192)) > 100, rand);
    // Both sides are converted to RGB32 so that a different pixel format alone does not fail the
    // comparison.
    QVERIFY(mit.convertToFormat(QImage::Format_RGB32) == schirm.convertToFormat(QImage::Format_RGB32));
    // The editor is as it was: selection, scale and line width.
    QCOMPARE(e.AktModus, Aktionsmodus::BeziehungslinieMarkiert);
    QVERIFY(!e.lstMovedPers.isEmpty());
    QCOMPARE(e.dbSkaleFak, 0.5);
    QCOMPARE(e.Strichstaerke, 1);
}

void TestBildExport::ueberschreibenNeinFragtErneut()
{
    AusgabeHost host;
    Editor e(&host);
    QVERIFY(fixtureLaden(e, "personen.gpf"));
    QTemporaryDir dir;
    const QString alt = dir.filePath(QStringLiteral("alt.bmp"));
    QFile f(alt);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("bleibt");
    f.close();
    const QString neu = dir.filePath(QStringLiteral("neu.bmp"));
    // First answer: the existing file, so the replace question comes and is answered "No"; the
    // dialog then opens again, and neu does not exist yet, so no second question is asked.
    host.dateien = {alt, neu};
    host.antworten = {Knopf::Nein};
    QVERIFY(mnuExportieren_Click(e, QSize(300, 200)));
    QCOMPARE(bytes(alt), QByteArray("bleibt"));
    QVERIFY(istBmp(bytes(neu)));
    QCOMPARE(host.meldungen.size(), 1);
    // Expected exactly, including the space before the line break.
    QCOMPARE(host.meldungen[0].text, QStringLiteral("The file ") + alt
                                         + QStringLiteral(" already exists. \nDo you want to replace it?"));
    QCOMPARE(host.meldungen[0].titel, QString());
    QCOMPARE(host.meldungen[0].knoepfe, Knoepfe::JaNein);
    // The dialog opens again with the default name, not with the refused one.
    QCOMPARE(host.dialoge.size(), 2);
    // Both dialogs propose the project's base name without extension; the name refused the first
    // time is not carried into the second dialog.
    QCOMPARE(host.dialoge[0].name, QStringLiteral("personen"));
    QCOMPARE(host.dialoge[1].name, QStringLiteral("personen"));
    QCOMPARE(host.dialoge[0].titel, QStringLiteral("Export genogram as image file as ..."));
    QCOMPARE(host.dialoge[0].filter, QStringLiteral("Bitmap  (*.bmp)|*.bmp"));
}

void TestBildExport::ueberschreibenJaErsetzt()
{
    AusgabeHost host;
    Editor e(&host);
    QVERIFY(fixtureLaden(e, "personen.gpf"));
    e.ProgLanguage = QStringLiteral("de");
    QTemporaryDir dir;
    const QString alt = dir.filePath(QStringLiteral("alt.jpg"));
    QFile f(alt);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("wird ersetzt");
    f.close();
    host.dateien = {alt};
    host.antworten = {Knopf::Ja};
    QVERIFY(mnuExportieren_Click(e, QSize(300, 200)));
    QVERIFY(istJpeg(bytes(alt)));
    QCOMPARE(host.meldungen.size(), 1);
    QCOMPARE(host.meldungen[0].text, QStringLiteral("Die Datei ") + alt
                                         + QStringLiteral(" besteht bereits. \nMöchten Sie sie ersetzen ?"));
    QCOMPARE(host.dialoge[0].titel, QStringLiteral("Genogramm als Bilddatei speichern unter ..."));
}

void TestBildExport::abbruchSchreibtNichts()
{
    AusgabeHost host;
    Editor e(&host);
    QVERIFY(fixtureLaden(e, "personen.gpf"));
    e.Strichstaerke = 2;
    // An empty answer stands for Cancel: the export returns false, shows nothing and leaves the
    // line width as it was.
    host.dateien = {QString()};
    QVERIFY(!mnuExportieren_Click(e, QSize(300, 200)));
    QVERIFY(host.meldungen.isEmpty());
    QCOMPARE(e.Strichstaerke, 2);
}

void TestBildExport::nieGespeichertesProjektOhneName()
{
    AusgabeHost host;
    Editor e(&host);
    // A fresh Editor with no project loaded: the dialog proposes an empty name.
    host.dateien = {QString()};
    QVERIFY(!mnuExportieren_Click(e, QSize(300, 200)));
    QCOMPARE(host.dialoge.size(), 1);
    QCOMPARE(host.dialoge[0].name, QString());
}

void TestBildExport::unbeschreibbarerOrdnerMeldetFehler()
{
    AusgabeHost host;
    Editor e(&host);
    QVERIFY(fixtureLaden(e, "personen.gpf"));
    e.ProgLanguage = QStringLiteral("de");
    e.Strichstaerke = 2;
    QTemporaryDir dir;
    // The folder "fehlt" does not exist, so the write fails; only the start of the message is
    // compared because the system's reason may follow it.
    const QString ziel = dir.filePath(QStringLiteral("fehlt/seite.bmp"));
    host.dateien = {ziel};
    QVERIFY(!mnuExportieren_Click(e, QSize(300, 200)));
    QCOMPARE(host.meldungen.size(), 1);
    QVERIFY(host.meldungen[0].text.startsWith(QStringLiteral("Die Datei ") + ziel
                                              + QStringLiteral(" konnte nicht geschrieben werden.")));
    QCOMPARE(host.meldungen[0].titel, QStringLiteral("Orvenda"));
    QVERIFY(!QFile::exists(ziel));
    QVERIFY(!e.DruckAktiv);
    QCOMPARE(e.Strichstaerke, 2);

    // The area export says the same.
    host.meldungen.clear();
    host.dateien = {ziel};
    // Same missing folder for the area export; the one dialog answer was queued again after the
    // first export used it up.
    QVERIFY(!AuswahlAlsBildSpeichern(e, QImage(10, 10, QImage::Format_RGB32)));
    QCOMPARE(host.meldungen.size(), 1);
}

void TestBildExport::bereichImmerBmp()
{
    AusgabeHost host;
    Editor e(&host);
    QVERIFY(fixtureLaden(e, "personen.gpf"));
    QTemporaryDir dir;
    // The name ends in .jpg, yet the area is written as BMP under exactly that name and at its own
    // 40x30 size.
    const QString datei = dir.filePath(QStringLiteral("bereich.jpg"));
    host.dateien = {datei};
    QImage bereich(40, 30, QImage::Format_RGB32);
    bereich.fill(Qt::blue);
    QVERIFY(AuswahlAlsBildSpeichern(e, bereich));
    QVERIFY(istBmp(bytes(datei)));
    QCOMPARE(QImage(datei).size(), QSize(40, 30));
    QCOMPARE(host.dialoge[0].titel, QStringLiteral("Export selection as image file"));
    QCOMPARE(host.dialoge[0].name, QStringLiteral("personen"));
}

void TestBildExport::bereichsBildIstAusschnitt()
{
    AusgabeHost host;
    Editor e(&host);
    QVERIFY(fixtureLaden(e, "personen.gpf"));
    allesMarkieren(e);
    const QSize flaeche(800, 1131);
    const QImage seite = ExportSeitenBild(e, flaeche);
    // Pixels per centimetre, from the page picture's width and the sheet width.
    const double pxProCm = seite.width() / e.Blattbreite;
    const QImage bereich = ExportBereichsBild(e, QRectF(1, 2, 4, 3), flaeche);
    // The area spans 1 to 5 cm across and 2 to 5 cm down; its edges round outward, near edges down
    // and far edges up. At 40 px/cm that gives 200-40=160 by 200-80=120 pixels.
    QCOMPARE(bereich.size(), QSize(int(std::ceil(5 * pxProCm)) - int(std::floor(1 * pxProCm)),
                                   int(std::ceil(5 * pxProCm)) - int(std::floor(2 * pxProCm))));
    // The area picture must be exactly that crop of the page picture, with no red even though
    // allesMarkieren marked everything.
    QCOMPARE(bereich, seite.copy(int(std::floor(pxProCm)), int(std::floor(2 * pxProCm)),
                                 bereich.width(), bereich.height()));
    QCOMPARE(rotePixel(bereich), 0);
    // A rectangle lying wholly outside the page gives a null image.
    QVERIFY(ExportBereichsBild(e, QRectF(-10, -10, 2, 2), flaeche).isNull());
}


void TestBildExport::projektDateiWirdNieErsetzt_data()
{
    QTest::addColumn<bool>("bereich");
    QTest::addColumn<QString>("sprache");
    QTest::newRow("page image") << false << "en";
    QTest::newRow("area image") << true << "de";
}

void TestBildExport::projektDateiWirdNieErsetzt()
{
    // A project saved without an extension: the export proposes exactly its name. The
    // name typed as it is, and the same file reached another way, are both refused; the
    // dialog opens again until another name is given.
    QFETCH(bool, bereich);
    QFETCH(QString, sprache);
    QTemporaryDir dir;
    // The project has no extension, so the proposed export name is exactly the project file's
    // name.
    const QString projekt = dir.filePath(QStringLiteral("Berg family"));
    QVERIFY(QFile::copy(fixture("personen.gpf"), projekt));
    QFile::setPermissions(projekt, QFile::ReadOwner | QFile::WriteOwner);
    const QByteArray inhalt = bytes(projekt);
    // A link to the project, reached below as "./verweis", so the same file is named a second way.
    QVERIFY(QFile::link(projekt, dir.filePath(QStringLiteral("verweis"))));
    AusgabeHost host;
    Editor e(&host);
    QVERIFY(ProjektLaden(e, projekt));
    e.ProgLanguage = sprache;
    const QString neu = dir.filePath(QStringLiteral("bild.bmp"));
    host.dateien = {projekt, dir.filePath(QStringLiteral("./verweis")), neu};
    host.antworten = {Knopf::Ja, Knopf::Ja, Knopf::Ja}; // Enter at any overwrite question
    QImage flaeche(40, 30, QImage::Format_RGB32);
    flaeche.fill(Qt::blue);
    QVERIFY(bereich ? AuswahlAlsBildSpeichern(e, flaeche) : mnuExportieren_Click(e, QSize(300, 200)));
    // The project's bytes are unchanged although every overwrite question would have been answered
    // "Yes".
    QCOMPARE(bytes(projekt), inhalt);
    QVERIFY(istBmp(bytes(neu)));
    // Three dialogs: the project name is refused, the link to it is refused, and neu is taken; neu
    // does not exist, so no overwrite question is asked.
    QCOMPARE(host.dialoge.size(), 3);
    QCOMPARE(host.dialoge[0].name, QStringLiteral("Berg family"));
    QCOMPARE(host.meldungen.size(), 2);
    const QString text = sprache == u"de"
        ? QStringLiteral(" enthält das geöffnete Projekt und kann nicht durch einen Export "
                         "ersetzt werden.\nBitte wählen Sie einen anderen Namen.")
        : QStringLiteral(" holds the open project and cannot be replaced by an export.\n"
                         "Please choose another name.");
    QCOMPARE(host.meldungen[0].text,
             (sprache == u"de" ? QStringLiteral("Die Datei ") : QStringLiteral("The file ")) + projekt + text);
    QCOMPARE(host.meldungen[0].knoepfe, Knoepfe::Ok);
    QCOMPARE(host.meldungen[0].symbol, Symbol::Ausruf);
    QCOMPARE(host.meldungen[0].titel, QStringLiteral("Orvenda"));
    // The second refusal names the link path, so only the end of the text is compared.
    QVERIFY(host.meldungen[1].text.endsWith(text));
}

// A disk that fills up while the picture is written: the former file stays as it was,
// no stray file is left, and the user is told. Below and above 16 KiB written.
void TestBildExport::vollePlatteBehaeltAlteDatei_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("bereich");
    QTest::addColumn<int>("frei");
    QTest::newRow("page bmp, 8 KiB free") << "seite.bmp" << false << 8192;
    QTest::newRow("page bmp, 40 KB free") << "seite.bmp" << false << 40000;
    QTest::newRow("page jpeg, 8 KiB free") << "seite.jpg" << false << 8192;
    QTest::newRow("area, 20 KB free") << "bereich.bmp" << true << 20000;
}

void TestBildExport::vollePlatteBehaeltAlteDatei()
{
    QFETCH(QString, name);
    QFETCH(bool, bereich);
    QFETCH(int, frei);
    AusgabeHost host;
    Editor e(&host);
    QVERIFY(fixtureLaden(e, "personen.gpf"));
    e.ProgLanguage = QStringLiteral("en");
    QTemporaryDir dir;
    const QString datei = dir.filePath(name);
    const QByteArray alt("the former picture");
    QVERIFY(alteDateiAnlegen(datei, alt));
    host.dateien = {datei};
    host.antworten = {Knopf::Ja};
    QImage flaeche(300, 200, QImage::Format_RGB32);
    flaeche.fill(Qt::white);
    {
        // platte lives only in this block, so the checks that follow run after it is gone.
        VollePlatte platte(frei);
        QVERIFY(bereich ? !AuswahlAlsBildSpeichern(e, flaeche)
                        : !mnuExportieren_Click(e, QSize(300, 200)));
    }
    QCOMPARE(bytes(datei), alt);
    // The folder holds only the former file: no temporary or partly written file is left.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{name});
    QCOMPARE(host.meldungen.size(), 2); // the question to replace it, then the failure
    QVERIFY(host.meldungen[1].text.startsWith(QStringLiteral("The file ") + datei
                                              + QStringLiteral(" could not be written.")));
}

// The message of a failed export gives the system's reason, as a failed save does.
void TestBildExport::vollePlatteNenntGrund_data()
{
    QTest::addColumn<bool>("bereich");
    QTest::addColumn<QString>("sprache");
    QTest::newRow("page image") << false << "en";
    QTest::newRow("area") << true << "de";
}

void TestBildExport::vollePlatteNenntGrund()
{
    QFETCH(bool, bereich);
    QFETCH(QString, sprache);
    AusgabeHost host;
    Editor e(&host);
    QVERIFY(fixtureLaden(e, "personen.gpf"));
    e.ProgLanguage = sprache;
    QTemporaryDir dir;
    const QString datei = dir.filePath(QStringLiteral("seite.bmp"));
    host.dateien = {datei};
    QImage flaeche(300, 200, QImage::Format_RGB32);
    flaeche.fill(Qt::white);
    {
        // No former file exists here, so there is no replace question and only the failure message
        // is shown.
        VollePlatte platte(4096);
        QVERIFY(bereich ? !AuswahlAlsBildSpeichern(e, flaeche) : !mnuExportieren_Click(e, QSize(300, 200)));
    }
    QCOMPARE(host.meldungen.size(), 1);
    // The system's reason follows on a second line, in the language set for the program.
    QCOMPARE(host.meldungen[0].text,
             sprache == u"de" ? QStringLiteral("Die Datei ") + datei
                     + QStringLiteral(" konnte nicht geschrieben werden.\nKein freier Speicherplatz auf dem "
                                      "Gerät vorhanden")
                              : QStringLiteral("The file ") + datei
                     + QStringLiteral(" could not be written.\nNo space left on device"));
    // A failed first write leaves no file at that name.
    QVERIFY(!QFile::exists(datei));
}

// A former picture replaced by another file while the export writes: the message says
// what to do, and no reason of the system, which said nothing; the other file stays.
void TestBildExport::ersetztSagtWasZuTunIst_data()
{
    QTest::addColumn<QString>("sprache");
    QTest::addColumn<QString>("meldung"); // %1: the file
    QTest::newRow("English") << "en"
                             << "The file %1 could not be written.\nThe file was replaced by another one "
                                "while it was being saved. Please try again.";
    QTest::newRow("German") << "de"
                            << "Die Datei %1 konnte nicht geschrieben werden.\nDie Datei wurde während des "
                               "Speicherns durch eine andere ersetzt. Bitte versuchen Sie es noch einmal.";
}

void TestBildExport::ersetztSagtWasZuTunIst()
{
    QFETCH(QString, sprache);
    QFETCH(QString, meldung);
    AusgabeHost host;
    Editor e(&host);
    QVERIFY(fixtureLaden(e, "personen.gpf"));
    e.ProgLanguage = sprache;
    QTemporaryDir dir;
    const QString datei = dir.filePath(QStringLiteral("seite.bmp"));
    QVERIFY(alteDateiAnlegen(datei, "alt"));
    host.dateien = {datei};
    host.antworten = {Knopf::Ja};
    {
        // While ersetzt lives, the writer's first access check on a file puts a new file with the
        // bytes "fremd" at that name, which is seite.bmp here.
        const ErsetztBeimSpeichern ersetzt;
        QVERIFY(!mnuExportieren_Click(e, QSize(300, 200)));
        // Proves the replacement really happened during the export; otherwise the message checked
        // below would not come from this case.
        QVERIFY(ersetzt.getauscht());
    }
    QCOMPARE(host.meldungen.size(), 2); // replace the former file?, then why it failed
    QCOMPARE(host.meldungen[1].text, meldung.arg(datei));
    // The other file stays as it was put there, and the folder holds nothing else: no temporary
    // file and no leftover of the rename.
    QCOMPARE(bytes(datei), QByteArray("fremd"));
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{"seite.bmp"});
}

// A name that stands for no regular file, or another user's link in a shared folder, is
// refused when it is chosen, and the dialog opens again; nothing waits for a pipe.
void TestBildExport::keineGewoehnlicheDateiWirdAbgelehnt_data()
{
    QTest::addColumn<bool>("bereich");
    QTest::addColumn<QString>("art"); // as abgelehnterName takes it
    QTest::newRow("page image onto a pipe") << false << "pipe";
    QTest::newRow("area onto a link to a pipe") << true << "pipe link";
    QTest::newRow("page image onto a folder") << false << "folder";
    QTest::newRow("area onto a device") << true << "device";
    QTest::newRow("page image onto another user's link") << false << "foreign link";
}

void TestBildExport::keineGewoehnlicheDateiWirdAbgelehnt()
{
    QFETCH(bool, bereich);
    QFETCH(QString, art);
    const Wecker wecker;
    AusgabeHost host;
    Editor e(&host);
    QVERIFY(fixtureLaden(e, "personen.gpf"));
    e.ProgLanguage = QStringLiteral("en");
    QTemporaryDir dir;
    // abgelehnterName gives an empty name when this user cannot make that kind of entry; the row
    // is then skipped.
    const QString datei = abgelehnterName(dir.path(), art, QStringLiteral("bmp"));
    if (datei.isEmpty())
        QSKIP("this user may not make such a name (needs root)");
    // The kind of entry before the export; it must be the same afterwards, so a pipe, device or
    // folder is not replaced by a file.
    const mode_t vorher = knotenArt(datei);
    host.dateien = {datei};
    QImage flaeche(30, 20, QImage::Format_RGB32);
    flaeche.fill(Qt::white);
    QVERIFY(bereich ? !AuswahlAlsBildSpeichern(e, flaeche) : !mnuExportieren_Click(e, QSize(300, 200)));
    // The first dialog gives the refused name and the second finds no more answers, so it cancels;
    // that is why the export returns false.
    QCOMPARE(host.dialoge.size(), 2);
    QCOMPARE(host.meldungen.size(), 1);
    QCOMPARE(host.meldungen[0].text, nichtVerwendbar(datei, art == u"foreign link"));
    QCOMPARE(host.meldungen[0].symbol, Symbol::Ausruf);
    QCOMPARE(knotenArt(datei), vorher);
    QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("ziel.bmp"))));
}

// QTEST_MAIN creates the application object that primaryScreen and the image code need, then runs
// every test slot.
QTEST_MAIN(TestBildExport)
#include "test_bildexport.moc"
