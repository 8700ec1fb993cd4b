// PDF export: one page of the document's paper and orientation, drawn as on paper.
#include "ausgabehilfe.h"

#include "grenze.h"
#include "document/zielname.h"
#include "output/ausgabedatei.h"
#include "output/druckausgabe.h"
#include "output/pdfexport.h"
#include "sonderdateien.h"
#include "volleplatte.h"

#include <QDir>
#include <QFile>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>
#include <csignal>
#include <fcntl.h>
#include <stdexcept>
#include <sys/resource.h>
#include <unistd.h>

using namespace orv;
using namespace orvtest;

namespace {

int seitenAnzahl(const QByteArray &pdf)
{
    static const QRegularExpression seite(QStringLiteral("/Type\\s*/Page(?!s)"));
    return int(QString::fromLatin1(pdf).count(seite));
}

QSizeF medienGroesse(const QByteArray &pdf)
{
    static const QRegularExpression box(
        QStringLiteral("/MediaBox\\s*\\[\\s*0\\s+0\\s+([0-9.]+)\\s+([0-9.]+)\\s*\\]"));
    const auto m = box.match(QString::fromLatin1(pdf));
    if (!m.hasMatch())
        return {};
    return QSizeF(m.captured(1).toDouble(), m.captured(2).toDouble());
}

// The first page of a PDF as an image at the given resolution; null without pdftoppm.
QImage pdfBild(const QString &pdf, int dpi, const QString &ablage = {})
{
    const QString programm = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
    if (programm.isEmpty())
        return {};
    const QString ziel = pdf + QStringLiteral("-bild");
    QProcess p;
    p.start(programm, {QStringLiteral("-png"), QStringLiteral("-r"), QString::number(dpi),
                       QStringLiteral("-singlefile"), pdf, ziel});
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return {};
    const QString png = ziel + QStringLiteral(".png");
    if (!ablage.isEmpty()) {
        QFile::remove(ablage);
        QFile::copy(png, ablage);
    }
    return QImage(png);
}

int farbigePixel(const QImage &bild)
{
    int n = 0;
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x) {
            const QColor c = bild.pixelColor(x, y);
            if (qMax(qAbs(c.red() - c.green()), qMax(qAbs(c.green() - c.blue()),
                                                     qAbs(c.red() - c.blue()))) > 40)
                ++n;
        }
    return n;
}

int dunklePixel(const QImage &bild, const QRect &bereich)
{
    int n = 0;
    const QRect r = bereich.intersected(bild.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (qGray(bild.pixel(x, y)) < 128)
                ++n;
    return n;
}

// While an object of this class lives, no file of the process grows past the given
// size: a write beyond it fails with "File too large" (the signal the system sends then
// is ignored), as the printer's output does when memory runs out part-way.
class GroessenGrenze {
public:
    explicit GroessenGrenze(rlim_t bytes)
        : m_signal(std::signal(SIGXFSZ, SIG_IGN)), m_grenze(RLIMIT_FSIZE, bytes)
    {
    }
    ~GroessenGrenze() { std::signal(SIGXFSZ, m_signal); }
    GroessenGrenze(const GroessenGrenze &) = delete;
    GroessenGrenze &operator=(const GroessenGrenze &) = delete;
    bool ok() const { return m_grenze.ok(); }

private:
    void (*m_signal)(int);
    orvtest::Prozessgrenze m_grenze;
};

} // namespace

class TestPdfExport : public QObject {
    Q_OBJECT
private slots:
    void eineSeiteInPapierUndAusrichtung_data();
    void eineSeiteInPapierUndAusrichtung();
    void farbeNurImFarbschema();
    void keineAuswahlKeinRasterKeinRand();
    void markierteLinieNichtImPdf_data();
    void markierteLinieNichtImPdf();
    void endungWirdErgaenzt();
    void dialogTitel_data();
    void dialogTitel();
    void projektDateiWirdNieErsetzt();
    void abbruchSchreibtNichts();
    void unbeschreibbarerOrdnerMeldetFehler_data();
    void unbeschreibbarerOrdnerMeldetFehler();
    void druckenStelltZustandWiederHer();
    void druckModusUeberstehtAusnahme();
    void vollePlatteBehaeltAlteDatei_data();
    void vollePlatteBehaeltAlteDatei();
    void abgeschnittenesPdfIstUnvollstaendig();
    void nichtsImTemporaerenOrdner();
    void vollePlatteNenntGrund();
    void druckBrichtAbBehaeltAlteDatei_data();
    void druckBrichtAbBehaeltAlteDatei();
    void druckerGrundInSprache_data();
    void druckerGrundInSprache();
    void keineGewoehnlicheDateiWirdAbgelehnt_data();
    void keineGewoehnlicheDateiWirdAbgelehnt();
};

void TestPdfExport::eineSeiteInPapierUndAusrichtung_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<int>("papier");    // -1: as in the file
    QTest::addColumn<QSizeF>("punkte"); // page size in PDF points
    QTest::newRow("personen A4 hoch") << "personen.gpf" << -1 << QSizeF(595.3, 841.9);
    QTest::newRow("linien A4 quer") << "linien.gpf" << -1 << QSizeF(841.9, 595.3);
    QTest::newRow("linien A5 quer") << "linien.gpf" << 11 << QSizeF(595.3, 419.5);
    QTest::newRow("personen Letter hoch") << "personen.gpf" << 1 << QSizeF(612, 792);
}

void TestPdfExport::eineSeiteInPapierUndAusrichtung()
{
    QFETCH(QString, fixture);
    QFETCH(int, papier);
    QFETCH(QSizeF, punkte);
    AusgabeHost host;
    Editor e(&host);
    QVERIFY(fixtureLaden(e, fixture.toLatin1().constData()));
    if (papier > 0)
        e.AktPapierformat = papier;
    QTemporaryDir dir;
    const QString datei = dir.filePath(QStringLiteral("seite.pdf"));
    host.dateien = {datei};
    QVERIFY(mnuPDF_Export_Click(e));
    QVERIFY(host.meldungen.isEmpty());

    const QByteArray pdf = bytes(datei);
    QVERIFY(pdf.startsWith("%PDF-"));
    QCOMPARE(seitenAnzahl(pdf), 1);
    const QSizeF groesse = medienGroesse(pdf);
    QVERIFY2(qAbs(groesse.width() - punkte.width()) < 1.5
                 && qAbs(groesse.height() - punkte.height()) < 1.5,
             qPrintable(QStringLiteral("%1 x %2").arg(groesse.width()).arg(groesse.height())));
    // No temporary file stays behind.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);

    const QString ablage = orvtest::ablage(
        QStringLiteral("orvenda-pdf-%1.png").arg(QString::fromLatin1(QTest::currentDataTag())
                                                     .replace(u' ', u'_')));
    const QImage bild = pdfBild(datei, 50, ablage);
    if (bild.isNull())
        QSKIP("pdftoppm is not installed");
    QCOMPARE(bild.width() > bild.height(), punkte.width() > punkte.height());
    // The first person of both fixtures stands at the page's top left; its symbol is
    // printed there, measured from the paper's corner. The page is printed at its size
    // in centimetres: on its own paper the far corner is empty, on smaller paper the
    // page is cut off there.
    const double pxProCm = 50 / 2.54;
    const QRect erstePerson(int(1.0 * pxProCm), int(1.9 * pxProCm), int(1.2 * pxProCm),
                            int(1.2 * pxProCm));
    QVERIFY(dunklePixel(bild, erstePerson) > 10);
    const int ecke = dunklePixel(bild, QRect(bild.width() - 40, bild.height() - 40, 40, 40));
    if (papier < 0)
        QCOMPARE(ecke, 0);
    else if (fixture == QLatin1String("linien.gpf"))
        QVERIFY(ecke > 0);
}

void TestPdfExport::farbeNurImFarbschema()
{
    AusgabeHost host;
    Editor e(&host);
    QVERIFY(fixtureLaden(e, "linien.gpf"));
    QTemporaryDir dir;
    QImage bilder[3];
    for (int schema = 0; schema <= 2; ++schema) {
        e.Farbschema = schema;
        FarbschemaFarbenSetzen(e);
        const QString datei = dir.filePath(QStringLiteral("farbe%1.pdf").arg(schema));
        QVERIFY(PdfSchreiben(e, datei));
        bilder[schema] = pdfBild(datei, 40);
        if (bilder[schema].isNull())
            QSKIP("pdftoppm is not installed");
    }
    QCOMPARE(farbigePixel(bilder[0]), 0);
    QCOMPARE(farbigePixel(bilder[1]), 0);
    QVERIFY(farbigePixel(bilder[2]) > 20);
}

void TestPdfExport::keineAuswahlKeinRasterKeinRand()
{
    AusgabeHost host;
    Editor e(&host);
    QVERIFY(fixtureLaden(e, "linien.gpf"));
    e.Farbschema = 2;
    FarbschemaFarbenSetzen(e);
    e.RasterSichtbar = false;
    e.DruckrandAnzeigen = false;
    QTemporaryDir dir;
    const QString ohne = dir.filePath(QStringLiteral("ohne.pdf"));
    QVERIFY(PdfSchreiben(e, ohne));

    QVERIFY(!e.doc.cboBeziehungsLinien.isEmpty());
    allesMarkieren(e);
    const QString mit = dir.filePath(QStringLiteral("mit.pdf"));
    QVERIFY(PdfSchreiben(e, mit));

    const QImage a = pdfBild(ohne, 60);
    const QImage b = pdfBild(mit, 60, ablage(QStringLiteral("orvenda-pdf-auswahl.png")));
    if (a.isNull() || b.isNull())
        QSKIP("pdftoppm is not installed");
    QVERIFY(a == b);
}

void TestPdfExport::markierteLinieNichtImPdf_data()
{
    QTest::addColumn<int>("modus");
    QTest::newRow("Partnerschaftslinie") << int(Aktionsmodus::PartnerschaftslinieMarkiert);
    QTest::newRow("Kindlinie") << int(Aktionsmodus::KindlinieMarkiert);
    QTest::newRow("Beziehungslinie ziehen") << int(Aktionsmodus::BeziehungslinieZiehen);
}

void TestPdfExport::markierteLinieNichtImPdf()
{
    QFETCH(int, modus);
    AusgabeHost host;
    Editor e(&host);
    QVERIFY(fixtureLaden(e, "linien.gpf"));
    QVERIFY(!e.doc.cboPartnerschaftsLinien.isEmpty());
    QVERIFY(!e.doc.cboKindlinien.isEmpty());
    QTemporaryDir dir;
    const QString ohne = dir.filePath(QStringLiteral("ohne.pdf"));
    QVERIFY(PdfSchreiben(e, ohne));

    e.AktModus = Aktionsmodus(modus);
    e.AktPLinienIndex = 0;
    e.AktKindlinienIndex = 0;
    e.AktBezLinienIndex = 0;
    e.Zielperson = 1;
    e.LinienStartX = 1.0f;
    e.LinienStartY = 1.0f;
    e.MausX = 20.0f;
    e.MausY = 15.0f;
    const QString mit = dir.filePath(QStringLiteral("mit.pdf"));
    QVERIFY(PdfSchreiben(e, mit));
    // The editor keeps its mode.
    QCOMPARE(int(e.AktModus), modus);

    const QImage a = pdfBild(ohne, 60);
    const QImage b = pdfBild(mit, 60, ablage(QStringLiteral("orvenda-pdf-linie.png")));
    if (a.isNull() || b.isNull())
        QSKIP("pdftoppm is not installed");
    QVERIFY(a == b);
}

void TestPdfExport::endungWirdErgaenzt()
{
    AusgabeHost host;
    Editor e(&host);
    QVERIFY(fixtureLaden(e, "personen.gpf"));
    QTemporaryDir dir;
    host.dateien = {dir.filePath(QStringLiteral("ohne_endung"))};
    QVERIFY(mnuPDF_Export_Click(e));
    QVERIFY(bytes(dir.filePath(QStringLiteral("ohne_endung.pdf"))).startsWith("%PDF-"));
    QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("ohne_endung"))));
    // The dialog offers the project's name with the PDF extension.
    QCOMPARE(host.dialoge.size(), 1);
    QCOMPARE(host.dialoge[0].name, QStringLiteral("personen.pdf"));
    QCOMPARE(host.dialoge[0].filter, QStringLiteral("PDF  (*.pdf)|*.pdf"));
}

void TestPdfExport::dialogTitel_data()
{
    QTest::addColumn<QString>("sprache");
    QTest::addColumn<QString>("titel");
    QTest::newRow("en") << "en" << "Export genogram as PDF";
    QTest::newRow("de") << "de" << "Genogramm als PDF exportieren";
}

void TestPdfExport::dialogTitel()
{
    QFETCH(QString, sprache);
    QFETCH(QString, titel);
    AusgabeHost host;
    Editor e(&host);
    e.ProgLanguage = sprache;
    host.dateien = {QString()};
    QVERIFY(!mnuPDF_Export_Click(e));
    QCOMPARE(host.dialoge.size(), 1);
    QCOMPARE(host.dialoge[0].titel, titel);
}

void TestPdfExport::projektDateiWirdNieErsetzt()
{
    // A project kept under a ".pdf" name: the name typed without extension becomes
    // exactly that file, which the export refuses; the next name is written.
    QTemporaryDir dir;
    const QString projekt = dir.filePath(QStringLiteral("genogramm.pdf"));
    QVERIFY(QFile::copy(fixture("personen.gpf"), projekt));
    QFile::setPermissions(projekt, QFile::ReadOwner | QFile::WriteOwner);
    const QByteArray inhalt = bytes(projekt);
    AusgabeHost host;
    Editor e(&host);
    QVERIFY(ProjektLaden(e, projekt));
    e.ProgLanguage = QStringLiteral("en");
    const QString neu = dir.filePath(QStringLiteral("seite.pdf"));
    host.dateien = {dir.filePath(QStringLiteral("genogramm")), neu};
    host.antworten = {Knopf::Ja, Knopf::Ja};
    QVERIFY(mnuPDF_Export_Click(e));
    QCOMPARE(bytes(projekt), inhalt);
    QVERIFY(bytes(neu).startsWith("%PDF-"));
    QCOMPARE(host.dialoge.size(), 2);
    QCOMPARE(host.meldungen.size(), 1);
    QCOMPARE(host.meldungen[0].text,
             QStringLiteral("The file ") + projekt
                 + QStringLiteral(" holds the open project and cannot be replaced by an export.\n"
                                  "Please choose another name."));
}

void TestPdfExport::abbruchSchreibtNichts()
{
    AusgabeHost host;
    Editor e(&host);
    QVERIFY(fixtureLaden(e, "personen.gpf"));
    host.dateien = {QString()};
    QVERIFY(!mnuPDF_Export_Click(e));
    QVERIFY(host.meldungen.isEmpty());
}

void TestPdfExport::unbeschreibbarerOrdnerMeldetFehler_data()
{
    QTest::addColumn<QString>("sprache");
    QTest::addColumn<QString>("anfang");
    QTest::newRow("de") << "de" << "Die Datei ";
    QTest::newRow("en") << "en" << "The file ";
}

void TestPdfExport::unbeschreibbarerOrdnerMeldetFehler()
{
    QFETCH(QString, sprache);
    QFETCH(QString, anfang);
    AusgabeHost host;
    Editor e(&host);
    QVERIFY(fixtureLaden(e, "personen.gpf"));
    e.ProgLanguage = sprache;
    e.Strichstaerke = 2;
    QTemporaryDir dir;
    // A folder that does not exist, and a "folder" that is a file.
    QFile datei(dir.filePath(QStringLiteral("eine_datei")));
    QVERIFY(datei.open(QIODevice::WriteOnly));
    datei.close();
    const QStringList ziele = {dir.filePath(QStringLiteral("fehlt/seite.pdf")),
                               dir.filePath(QStringLiteral("eine_datei/seite.pdf"))};
    for (const QString &ziel : ziele) {
        host.meldungen.clear();
        host.dateien = {ziel};
        QVERIFY(!mnuPDF_Export_Click(e));
        QCOMPARE(host.meldungen.size(), 1);
        QVERIFY(host.meldungen[0].text.startsWith(anfang + ziel));
        QCOMPARE(host.meldungen[0].symbol, Symbol::Ausruf);
        QVERIFY(!QFile::exists(ziel));
        QVERIFY(!e.DruckAktiv);
        QCOMPARE(e.Strichstaerke, 2);
    }
}

void TestPdfExport::druckenStelltZustandWiederHer()
{
    AusgabeHost host;
    Editor e(&host);
    QVERIFY(fixtureLaden(e, "personen.gpf"));
    QTemporaryDir dir;
    for (int vorher : {1, 2}) {
        e.Strichstaerke = vorher;
        // A job that cannot start.
        QPrinter fehlt(QPrinter::HighResolution);
        fehlt.setOutputFormat(QPrinter::PdfFormat);
        fehlt.setOutputFileName(dir.filePath(QStringLiteral("fehlt/x.pdf")));
        QVERIFY(!GenogrammDrucken(e, fehlt));
        QVERIFY(!e.DruckAktiv);
        QCOMPARE(e.Strichstaerke, vorher);
        // A job that runs: the person step raised the width to 6 while printing.
        QPrinter gut(QPrinter::HighResolution);
        gut.setOutputFormat(QPrinter::PdfFormat);
        gut.setOutputFileName(dir.filePath(QStringLiteral("gut.pdf")));
        QVERIFY(GenogrammDrucken(e, gut));
        QVERIFY(!e.DruckAktiv);
        QCOMPARE(e.Strichstaerke, vorher);
    }
}

void TestPdfExport::druckModusUeberstehtAusnahme()
{
    Editor e;
    e.Strichstaerke = 2;
    try {
        DruckModus modus(e);
        QVERIFY(e.DruckAktiv);
        QCOMPARE(e.Strichstaerke, 3);
        e.Strichstaerke = 6;
        throw std::runtime_error("Zeichenfehler");
    } catch (const std::runtime_error &) {
    }
    QVERIFY(!e.DruckAktiv);
    QCOMPARE(e.Strichstaerke, 2);
}

// A disk that fills up while the PDF is written: the former file stays as it was, no
// stray file is left, and the user is told.
void TestPdfExport::vollePlatteBehaeltAlteDatei_data()
{
    QTest::addColumn<int>("frei");
    QTest::newRow("8 KiB free") << 8192;
    QTest::newRow("12 KB free") << 12000;
}

void TestPdfExport::vollePlatteBehaeltAlteDatei()
{
    QFETCH(int, frei);
    AusgabeHost host;
    Editor e(&host);
    QVERIFY(fixtureLaden(e, "linien.gpf"));
    e.ProgLanguage = QStringLiteral("de");
    QTemporaryDir dir;
    const QString datei = dir.filePath(QStringLiteral("seite.pdf"));
    const QByteArray alt("%PDF-1.4 the former file");
    QVERIFY(alteDateiAnlegen(datei, alt));
    host.dateien = {datei};
    host.antworten = {Knopf::Ja};
    {
        VollePlatte platte(frei);
        QVERIFY(!mnuPDF_Export_Click(e));
    }
    QCOMPARE(bytes(datei), alt);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"seite.pdf"});
    QCOMPARE(host.meldungen.size(), 2); // the question to replace it, then the failure
    QVERIFY(host.meldungen[1].text.startsWith(QStringLiteral("Die Datei ") + datei
                                              + QStringLiteral(" konnte nicht geschrieben werden.")));
    // With room again the export goes through and is a whole PDF.
    host.dateien = {datei};
    host.antworten = {Knopf::Ja};
    QVERIFY(mnuPDF_Export_Click(e));
    QVERIFY(PdfVollstaendig(bytes(datei)));
}

// What the printer wrote is taken only when it is whole: a file cut anywhere is not.
void TestPdfExport::abgeschnittenesPdfIstUnvollstaendig()
{
    AusgabeHost host;
    Editor e(&host);
    QVERIFY(fixtureLaden(e, "personen.gpf"));
    QTemporaryDir dir;
    const QString datei = dir.filePath(QStringLiteral("ganz.pdf"));
    QVERIFY(PdfSchreiben(e, datei));
    const QByteArray pdf = bytes(datei);
    QVERIFY(PdfVollstaendig(pdf));
    for (qsizetype n : {qsizetype(0), qsizetype(5), qsizetype(4096), pdf.size() / 2, pdf.size() - 40,
                        pdf.size() - 7, pdf.size() - 3})
        QVERIFY2(!PdfVollstaendig(pdf.left(n)), qPrintable(QString::number(n)));
    // A block lost in the middle moves the table away from where the end says it is.
    QVERIFY(!PdfVollstaendig(pdf.left(100) + pdf.mid(4196)));
}

// What the temporary folder holds while the PDF is written.
struct TempBeobachter {
    static inline QString ordner;
    static inline QStringList beimSchreiben;
    static qint64 schritt(int nr, const char *daten, qint64 laenge)
    {
        beimSchreiben = QDir(ordner).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        return ::write(nr, daten, size_t(laenge));
    }
};

// The printer's output never goes to the temporary folder: nothing is there while the
// PDF is written, and an export works when that folder is missing.
void TestPdfExport::nichtsImTemporaerenOrdner()
{
    AusgabeHost host;
    Editor e(&host);
    QVERIFY(fixtureLaden(e, "linien.gpf"));
    QTemporaryDir dir;
    const QString temp = dir.filePath(QStringLiteral("temp"));
    QVERIFY(QDir().mkdir(temp));
    const QByteArray vorher = qgetenv("TMPDIR");
    const bool gesetzt = qEnvironmentVariableIsSet("TMPDIR");
    qputenv("TMPDIR", QFile::encodeName(temp));
    TempBeobachter::ordner = temp;
    TempBeobachter::beimSchreiben = {QStringLiteral("not written")};
    const SchreibSchritt alt = SchreibSchrittSetzen(&TempBeobachter::schritt);
    const bool mitOrdner = PdfSchreiben(e, dir.filePath(QStringLiteral("a.pdf")));
    SchreibSchrittSetzen(alt);
    Schreibfehler fehler;
    qputenv("TMPDIR", QFile::encodeName(dir.filePath(QStringLiteral("fehlt"))));
    const bool ohneOrdner = PdfSchreiben(e, dir.filePath(QStringLiteral("b.pdf")), &fehler);
    if (gesetzt)
        qputenv("TMPDIR", vorher);
    else
        qunsetenv("TMPDIR");
    QVERIFY(mitOrdner);
    QCOMPARE(TempBeobachter::beimSchreiben, QStringList());
    QVERIFY2(ohneOrdner, qPrintable(SchreibGrund(fehler, true)));
    QVERIFY(PdfVollstaendig(bytes(dir.filePath(QStringLiteral("a.pdf")))));
    QVERIFY(PdfVollstaendig(bytes(dir.filePath(QStringLiteral("b.pdf")))));
    QCOMPARE(QDir(temp).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), (QStringList{"a.pdf", "b.pdf"}));
}

// The message of a failed export gives the system's reason, as a failed save does.
void TestPdfExport::vollePlatteNenntGrund()
{
    AusgabeHost host;
    Editor e(&host);
    QVERIFY(fixtureLaden(e, "linien.gpf"));
    e.ProgLanguage = QStringLiteral("en");
    QTemporaryDir dir;
    const QString datei = dir.filePath(QStringLiteral("seite.pdf"));
    host.dateien = {datei};
    {
        VollePlatte platte(8192);
        QVERIFY(!mnuPDF_Export_Click(e));
    }
    QCOMPARE(host.meldungen.size(), 1);
    QCOMPARE(host.meldungen[0].text, QStringLiteral("The file ") + datei
                                         + QStringLiteral(" could not be written.\n")
                                         + qt_error_string(ENOSPC));
    QVERIFY(!QFile::exists(datei));
}

// The printing step stops part-way (its output cannot grow past a limit): the former
// file stays byte for byte, nothing is left beside it, and the message gives the reason.
void TestPdfExport::druckBrichtAbBehaeltAlteDatei_data()
{
    // Where the printer's output stops: that share of the whole PDF less so many bytes.
    QTest::addColumn<double>("anteil");
    QTest::addColumn<int>("weniger");
    QTest::newRow("at the start") << 0.0 << 0;
    QTest::newRow("after 4 KiB") << 0.0 << -4096;
    QTest::newRow("half way") << 0.5 << 0;
    QTest::newRow("in the last line") << 1.0 << 4;
}

void TestPdfExport::druckBrichtAbBehaeltAlteDatei()
{
    QFETCH(double, anteil);
    QFETCH(int, weniger);
    AusgabeHost host;
    Editor e(&host);
    QVERIFY(fixtureLaden(e, "linien.gpf"));
    e.ProgLanguage = QStringLiteral("en");
    QTemporaryDir dir;
    const QString datei = dir.filePath(QStringLiteral("seite.pdf"));
    QVERIFY(PdfSchreiben(e, datei));
    const qint64 ganz = bytes(datei).size();
    const qint64 grenze = qint64(double(ganz) * anteil) - weniger;
    QVERIFY(grenze >= 0 && grenze < ganz);
    const QByteArray alt("%PDF-1.4 the former file");
    QVERIFY(alteDateiAnlegen(datei, alt));
    host.dateien = {datei};
    host.antworten = {Knopf::Ja};
    {
        GroessenGrenze begrenzt{rlim_t(grenze)};
        QVERIFY(begrenzt.ok());
        QVERIFY(!mnuPDF_Export_Click(e));
    }
    QCOMPARE(bytes(datei), alt);
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{"seite.pdf"});
    QCOMPARE(host.meldungen.size(), 2); // the question to replace it, then the failure
    QCOMPARE(host.meldungen[1].text, QStringLiteral("The file ") + datei
                                         + QStringLiteral(" could not be written.\n")
                                         + qt_error_string(EFBIG));
    // Without the limit the export goes through.
    host.dateien = {datei};
    host.antworten = {Knopf::Ja};
    QVERIFY(mnuPDF_Export_Click(e));
    QVERIFY(PdfVollstaendig(bytes(datei)));
}

// The printer stopped where one more byte can still be written: it stopped on its own,
// and the message says so in the user's language. Where that byte cannot be written,
// the system's reason is given instead.
void TestPdfExport::druckerGrundInSprache_data()
{
    QTest::addColumn<QString>("sprache");
    QTest::addColumn<bool>("beschreibbar"); // the printer's output takes one more byte
    QTest::addColumn<QString>("meldung");   // %1: the file
    QTest::newRow("English") << "en" << true
                             << "The file %1 could not be written.\nThe PDF printer did not finish the page.";
    QTest::newRow("German") << "de" << true
                            << "Die Datei %1 konnte nicht geschrieben werden.\nDer PDF-Drucker hat die Seite "
                               "nicht zu Ende geschrieben.";
    QTest::newRow("German, the system's reason") << "de" << false
                                                 << "Die Datei %1 konnte nicht geschrieben werden.\n"
                                                    + qt_error_string(EBADF);
}

void TestPdfExport::druckerGrundInSprache()
{
    QFETCH(QString, sprache);
    QFETCH(bool, beschreibbar);
    QFETCH(QString, meldung);
    AusgabeHost host;
    Editor e(&host);
    e.ProgLanguage = sprache;
    QTemporaryDir dir;
    const QString ausgabe = dir.filePath(QStringLiteral("gedruckt"));
    QVERIFY(QFile(ausgabe).open(QIODevice::WriteOnly));
    const int nr = ::open(QFile::encodeName(ausgabe).constData(), (beschreibbar ? O_RDWR : O_RDONLY) | O_CLOEXEC);
    QVERIFY(nr >= 0);
    const Schreibfehler grund = PdfDruckGrund(e, nr, 100);
    ::close(nr);
    QCOMPARE(grund.code, beschreibbar ? 0 : EBADF);
    const QString datei = dir.filePath(QStringLiteral("seite.pdf"));
    SchreibfehlerMelden(e, datei, grund);
    QCOMPARE(host.meldungen.size(), 1);
    QCOMPARE(host.meldungen[0].text, meldung.arg(datei));
}

// A name that stands for no regular file, or another user's link in a shared folder, is
// refused when it is chosen, before anything is printed; nothing waits for a pipe.
void TestPdfExport::keineGewoehnlicheDateiWirdAbgelehnt_data()
{
    QTest::addColumn<QString>("art"); // as abgelehnterName takes it
    QTest::newRow("pipe") << "pipe";
    QTest::newRow("socket") << "socket";
    QTest::newRow("another user's link") << "foreign link";
}

void TestPdfExport::keineGewoehnlicheDateiWirdAbgelehnt()
{
    QFETCH(QString, art);
    const Wecker wecker;
    AusgabeHost host;
    Editor e(&host);
    QVERIFY(fixtureLaden(e, "personen.gpf"));
    e.ProgLanguage = QStringLiteral("en");
    QTemporaryDir dir;
    const QString datei = abgelehnterName(dir.path(), art, QStringLiteral("pdf"));
    if (datei.isEmpty())
        QSKIP("needs root");
    const mode_t vorher = knotenArt(datei);
    host.dateien = {datei};
    QVERIFY(!mnuPDF_Export_Click(e));
    QCOMPARE(host.dialoge.size(), 2);
    QCOMPARE(host.meldungen.size(), 1);
    QCOMPARE(host.meldungen[0].text, nichtVerwendbar(datei, art == u"foreign link"));
    QCOMPARE(knotenArt(datei), vorher);
    QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("ziel.pdf"))));
    // Written directly, the writer refuses too.
    QVERIFY(!PdfSchreiben(e, datei));
    QCOMPARE(knotenArt(datei), vorher);
}

QTEST_MAIN(TestPdfExport)
#include "test_pdfexport.moc"
