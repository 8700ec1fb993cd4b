// The settings file prog.ini: what the reader makes of each key, and what the writer
// puts back without touching keys it does not own.

#include "app/einstellungen.h"
#include "document/inidatei.h"

#include "testhilfe.h"
#include "volleplatte.h"

#include <QDir>
#include <unistd.h>

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace orv;

namespace {

// Writes raw bytes as the whole settings file, replacing any earlier content. QVERIFY inside this
// void helper returns only from the helper, so a failed open is recorded as a failure but the
// calling test goes on.
void dateiSchreiben(const QString &pfad, const QByteArray &inhalt)
{
    QFile f(pfad);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(inhalt);
}

} // namespace

// Every slot uses the one temporary folder m_tmp, and QtTest calls init before each slot, so each
// slot sees m_ini freshly computed and removed.
class TestEinstellungen : public QObject {
    Q_OBJECT
    QTemporaryDir m_tmp;
    // Path of prog.ini inside m_tmp; the tests load, save and compare against this one path.
    QString m_ini;

private slots:
    void init()
    {
        QVERIFY(m_tmp.isValid());
        m_ini = m_tmp.filePath(QStringLiteral("prog.ini"));
        // Each test starts with no settings file, which ohneDateiDieVorgaben depends on; tests
        // that need content write their own file afterwards.
        QFile::remove(m_ini);
    }

    void ohneDateiDieVorgaben()
    {
        Editor e;
        // Set to 0 as at program start, so the expected 9 below shows that the reader itself
        // supplies the paper size when the file is missing.
        e.AktPapierformat = 0;
        // The reader fills the Editor fields in place and returns the window settings separately
        // as FensterEinstellungen.
        const FensterEinstellungen f = EinstellungenLaden(e, m_ini);
        QCOMPARE(e.StdSchriftart, QStringLiteral("Arial"));
        QCOMPARE(e.StdFontGr_Klein, QStringLiteral("8"));
        QCOMPARE(e.StdFontGr_Mittel, QStringLiteral("11"));
        QCOMPARE(e.StdFontGr_Gross, QStringLiteral("14"));
        QCOMPARE(e.Farbschema, 0);
        QCOMPARE(e.AktAltersanzeige, 0);
        QCOMPARE(e.ProgLanguage, QStringLiteral("en"));
        // The default paper code 9 comes with the text "DIN A4" and combo entry 1, the same
        // mapping the "papier 9" row checks.
        QCOMPARE(e.AktPapierformat, 9);
        QCOMPARE(e.Ausrichtung, 2);
        QCOMPARE(e.LetzterOrdner, QString());
        QCOMPARE(e.INI_Datei, m_ini);
        QCOMPARE(f.rasterIndex, 0);
        QCOMPARE(f.zoomIndex, 2);
        QVERIFY(f.werkzeugleisteGedrueckt);
        QCOMPARE(f.papierText, QStringLiteral("DIN A4"));
        QCOMPARE(f.papierEintrag, 1);
        QVERIFY(!e.mnuZuletztGeoeffnetAktiv);
        QVERIFY(!e.mnuStr3Sichtbar);
        // The default text-box record is built from the default font name and the medium size 11,
        // with the other fields at their defaults.
        QCOMPARE(e.AktuellerTextBoxString, QStringLiteral("-5_-5_Arial_11_0_0_0_0_0__0_0"));
        QVERIFY(!QFile::exists(m_ini)); // reading creates nothing
    }

    // Each row writes one key line, names in "feld" which result schluesselLesen reads back, and
    // gives the expected text. For language, only lowercase "de" counts after blanks are trimmed;
    // "DE", "fr" and an empty value fall back to "en".
    void schluesselLesen_data()
    {
        QTest::addColumn<QByteArray>("zeile");
        QTest::addColumn<QString>("feld");
        QTest::addColumn<QString>("erwartet");
        QTest::newRow("sprache de") << QByteArray("language=de") << "sprache" << "de";
        QTest::newRow("sprache DE") << QByteArray("language=DE") << "sprache" << "en";
        QTest::newRow("sprache blanks") << QByteArray("language= de ") << "sprache" << "de";
        QTest::newRow("sprache fr") << QByteArray("language=fr") << "sprache" << "en";
        QTest::newRow("sprache leer") << QByteArray("language=") << "sprache" << "en";
        // gridsize selects raster index 1 only for the integer 1, with or without a leading blank.
        // The values 2 and "1.0" both give 0.
        QTest::newRow("raster 1") << QByteArray("gridsize= 1") << "raster" << "1";
        QTest::newRow("raster 2") << QByteArray("gridsize= 2") << "raster" << "0";
        QTest::newRow("raster 1.0") << QByteArray("gridsize=1.0") << "raster" << "0";
        // toolbar "1" and "1x" leave the toolbar not pressed ("los"). "0" and "1.4" give pressed,
        // so a trailing letter still reads as 1 but a decimal does not.
        QTest::newRow("palette 1") << QByteArray("toolbar=1") << "palette" << "los";
        QTest::newRow("palette 1 mit Text") << QByteArray("toolbar=1x") << "palette" << "los";
        QTest::newRow("palette 0") << QByteArray("toolbar=0") << "palette" << "gedrueckt";
        QTest::newRow("palette 1.4") << QByteArray("toolbar=1.4") << "palette" << "gedrueckt";
        // clscheme "2.5" and "1.5" both give 2, as rounding half to even does. A value beyond int
        // range is clamped to the largest int.
        QTest::newRow("schema 7") << QByteArray("clscheme= 7") << "schema" << "7";
        QTest::newRow("schema 2.5") << QByteArray("clscheme=2.5") << "schema" << "2";
        QTest::newRow("schema 1.5") << QByteArray("clscheme=1.5") << "schema" << "2";
        QTest::newRow("schema riesig") << QByteArray("clscheme=99999999999999999999") << "schema"
                                       << QString::number(std::numeric_limits<int>::max());
        // agedisplay keeps 0 to 2 and maps -1, 3 and 7 to 0; "1.5" rounds to 2.
        QTest::newRow("alter 2") << QByteArray("agedisplay= 2") << "alter" << "2";
        // A value that names no age form shows the current age.
        QTest::newRow("alter -1") << QByteArray("agedisplay=-1") << "alter" << "0";
        QTest::newRow("alter 7") << QByteArray("agedisplay= 7") << "alter" << "0";
        QTest::newRow("alter 3") << QByteArray("agedisplay=3") << "alter" << "0";
        QTest::newRow("alter 1.5") << QByteArray("agedisplay=1.5") << "alter" << "2";
        QTest::newRow("alter 1") << QByteArray("agedisplay= 1") << "alter" << "1";
        // papersize maps empty and 9 to DIN A4 with entry 1, 11 to DIN A5 with entry 2, and 1 to
        // US Letter with entry 3. For 5 or "A4", AktPapierformat stays at its preset 0, with empty
        // text and entry 0.
        QTest::newRow("papier leer") << QByteArray("papersize=") << "papier" << "9|DIN A4|1";
        QTest::newRow("papier 9") << QByteArray("papersize= 9") << "papier" << "9|DIN A4|1";
        QTest::newRow("papier 11") << QByteArray("papersize=11") << "papier" << "11|DIN A5|2";
        QTest::newRow("papier 1") << QByteArray("papersize=1") << "papier" << "1|US Letter|3";
        QTest::newRow("papier 5") << QByteArray("papersize=5") << "papier" << "0||0";
        QTest::newRow("papier A4") << QByteArray("papersize=A4") << "papier" << "0||0";
        // A blanks-only font size falls back to "11" and other text is kept as written, but an
        // underscore is removed: "1_2" becomes "12".
        QTest::newRow("schrift leer") << QByteArray("stdfont_m=   ") << "mittel" << "11";
        QTest::newRow("schrift Text") << QByteArray("stdfont_m=gross") << "mittel" << "gross";
        QTest::newRow("schrift mit _") << QByteArray("stdfont_m=1_2") << "mittel" << "12";
        // The font name goes into text-box records: no field separator.
        QTest::newRow("schriftart mit _") << QByteArray("stdfontname=Ari_al") << "schriftart"
                                          << "Arial|-5_-5_Arial_11_0_0_0_0_0__0_0";
        // psize 9 gives zoom index 2, the same index as with no file.
        QTest::newRow("zoom 9") << QByteArray("psize= 9") << "zoom" << "2";
    }

    // Builds a [DEFAULT] section with CRLF line ends around the row's line, loads it into a fresh
    // Editor, and turns the field named by feld into one string. "papier" and "schriftart" join
    // several values with '|' so that one compare covers them all.
    void schluesselLesen()
    {
        QFETCH(QByteArray, zeile);
        QFETCH(QString, feld);
        QFETCH(QString, erwartet);
        dateiSchreiben(m_ini, "[DEFAULT]\r\n" + zeile + "\r\n");
        Editor e;
        e.AktPapierformat = 0; // as at program start
        const FensterEinstellungen f = EinstellungenLaden(e, m_ini);
        QString ist;
        // A feld matching no branch leaves ist empty, so the compare fails unless the row expects
        // empty text.
        if (feld == u"sprache")
            ist = e.ProgLanguage;
        else if (feld == u"raster")
            ist = QString::number(f.rasterIndex);
        else if (feld == u"palette")
            ist = f.werkzeugleisteGedrueckt ? QStringLiteral("gedrueckt") : QStringLiteral("los");
        else if (feld == u"schema")
            ist = QString::number(e.Farbschema);
        else if (feld == u"alter")
            ist = QString::number(e.AktAltersanzeige);
        else if (feld == u"papier")
            ist = QString::number(e.AktPapierformat) + u'|' + f.papierText + u'|'
                  + QString::number(f.papierEintrag);
        else if (feld == u"mittel")
            ist = e.StdFontGr_Mittel;
        else if (feld == u"schriftart")
            ist = e.StdSchriftart + u'|' + e.AktuellerTextBoxString;
        else if (feld == u"zoom")
            ist = QString::number(f.zoomIndex);
        QCOMPARE(ist, erwartet);
    }

    // lastpath_3 is absent and lastpath_2 holds only a folder, while lastpath itself sets the last
    // folder.
    void zuletztGeoeffnet()
    {
        dateiSchreiben(m_ini, "[DEFAULT]\r\nlastpath_1=/a/eins.gpf\r\nlastpath_2=/a/\r\n"
                              "lastpath_4=zwei.gpf\r\nlastpath=/a/\r\n");
        Editor e;
        EinstellungenLaden(e, m_ini);
        QCOMPARE(e.LetzterOrdner, QStringLiteral("/a/"));
        // Each menu text is the slot number, two blanks, then the file name without its folder.
        QCOMPARE(e.mnuRecentText[0], QStringLiteral("1  eins.gpf"));
        QVERIFY(e.mnuRecentSichtbar[0]);
        QVERIFY(!e.mnuRecentSichtbar[1]); // a folder names no file
        // A missing lastpath_3 hides its menu slot.
        QVERIFY(!e.mnuRecentSichtbar[2]);
        // "zwei.gpf" has no folder part and is still shown.
        QVERIFY(e.mnuRecentSichtbar[3]);
        // Because at least one slot is visible, the recent-files menu is enabled and mnuStr3 is
        // shown.
        QVERIFY(e.mnuZuletztGeoeffnetAktiv);
        QVERIFY(e.mnuStr3Sichtbar);
        // The folder-only entry stays in ZuletztGeoeffnet as written, although its menu slot is
        // hidden.
        QCOMPARE(e.ZuletztGeoeffnet[1], QStringLiteral("/a/"));
    }

    // The file holds a comment line, a key the program does not own, and a second section, so the
    // test can check what the writer must leave in place and in order.
    void schreibenBehaeltFremdeSchluessel()
    {
        dateiSchreiben(m_ini, "; Kommentar\r\n[DEFAULT]\r\nfremd=bleibt\r\nlanguage=de\r\n"
                              "agedisplay= 2\r\npsize= 5\r\n[ANDERS]\r\nx=1\r\n");
        Editor e;
        e.ProjektDatei = QStringLiteral("/projekte/familie.gpf");
        e.StdSchriftart = QStringLiteral("Georgia");
        e.StdFontGr_Klein = QStringLiteral("7");
        e.StdFontGr_Mittel = QStringLiteral("13");
        e.StdFontGr_Gross = QStringLiteral("20");
        e.Farbschema = 2;
        e.Ausrichtung = 2;
        e.AktPapierformat = 11;
        e.ZuletztGeoeffnet = {QStringLiteral("/projekte/familie.gpf"), QString(), QStringLiteral("/x/"),
                              QString()};
        FensterEinstellungen f;
        // zoomIndex is stored under the key psize, replacing the file's 5.
        f.zoomIndex = 17;
        f.rasterIndex = 1;
        f.werkzeugleisteGedrueckt = false;
        QVERIFY(EinstellungenSpeichern(e, f, m_ini));
        const IniDatei ini = IniDatei::laden(m_ini);
        const QString d = QStringLiteral("DEFAULT");
        QCOMPARE(ini.lesen(d, QStringLiteral("fremd")), QStringLiteral("bleibt"));
        QCOMPARE(ini.lesen(QStringLiteral("ANDERS"), QStringLiteral("x")), QStringLiteral("1"));
        // language and agedisplay keep the file's values: this save does not write them.
        QCOMPARE(ini.lesen(d, QStringLiteral("language")), QStringLiteral("de"));
        QCOMPARE(ini.lesen(d, QStringLiteral("agedisplay")), QStringLiteral("2"));
        const QByteArray roh = ini.zuBytes();
        // Keys already in the file keep their place and their leading blank; only psize changes
        // its value.
        QVERIFY(roh.startsWith("; Kommentar\r\n[DEFAULT]\r\nfremd=bleibt\r\nlanguage=de\r\n"
                               "agedisplay= 2\r\npsize= 17\r\n"));
        // New keys go at the end of [DEFAULT], before [ANDERS]. Numbers take a leading blank,
        // lastpath is the folder of ProjektDatei with its trailing slash, toolbar=1 stands for not
        // pressed, and empty recent slots are written with empty values. The raw bytes are printed
        // if the check fails.
        QVERIFY2(roh.contains("orientation=2\r\nlastpath=/projekte/\r\nstdfontname=Georgia\r\n"
                              "stdfont_s=7\r\nstdfont_m=13\r\nstdfont_l=20\r\nclscheme= 2\r\n"
                              "papersize= 11\r\ngridsize= 1\r\ntoolbar=1\r\n"
                              "lastpath_1=/projekte/familie.gpf\r\nlastpath_2=\r\n"
                              "lastpath_3=/x/\r\nlastpath_4=\r\n[ANDERS]"),
                 roh.constData());
    }

    // Without a ProjektDatei the lastpath key is removed, not left empty. Default
    // FensterEinstellungen write toolbar=0 and gridsize=0.
    void neuesProjektEntferntLastpath()
    {
        dateiSchreiben(m_ini, "[DEFAULT]\r\nlastpath=/alt/\r\n");
        Editor e; // never saved: no project path
        QVERIFY(EinstellungenSpeichern(e, FensterEinstellungen{}, m_ini));
        const IniDatei ini = IniDatei::laden(m_ini);
        QVERIFY(!ini.hatSchluessel(QStringLiteral("DEFAULT"), QStringLiteral("lastpath")));
        QCOMPARE(ini.lesen(QStringLiteral("DEFAULT"), QStringLiteral("toolbar")), QStringLiteral("0"));
        QCOMPARE(ini.lesen(QStringLiteral("DEFAULT"), QStringLiteral("gridsize")), QStringLiteral("0"));
    }

    void rundreise()
    {
        // What one run writes, the next reads back.
        Editor a;
        a.StdSchriftart = QStringLiteral("Verdana");
        a.StdFontGr_Mittel = QStringLiteral("12");
        a.AktPapierformat = 1;
        FensterEinstellungen f;
        f.rasterIndex = 1;
        f.werkzeugleisteGedrueckt = false;
        QVERIFY(EinstellungenSpeichern(a, f, m_ini));
        Editor b;
        const FensterEinstellungen g = EinstellungenLaden(b, m_ini);
        QCOMPARE(b.StdSchriftart, QStringLiteral("Verdana"));
        QCOMPARE(b.StdFontGr_Mittel, QStringLiteral("12"));
        // Paper code 1 written and read back gives the text "US Letter".
        QCOMPARE(b.AktPapierformat, 1);
        QCOMPARE(g.rasterIndex, 1);
        QVERIFY(!g.werkzeugleisteGedrueckt);
        QCOMPARE(g.papierText, QStringLiteral("US Letter"));
    }

    void einzelnerSchluessel()
    {
        const QString tief = m_tmp.filePath(QStringLiteral("neu/ordner/prog.ini"));
        // The folders "neu/ordner" do not exist in the fresh temporary folder, so success shows
        // the single-key writer creates them.
        QVERIFY(EinstellungSchreiben(tief, QStringLiteral("language"), QStringLiteral("en")));
        QCOMPARE(IniLesen(tief, QStringLiteral("DEFAULT"), QStringLiteral("language")), QStringLiteral("en"));
        // Removing the key leaves the file in place; hatSchluessel then reports the key absent.
        QVERIFY(EinstellungEntfernen(tief, QStringLiteral("language")));
        QVERIFY(!IniDatei::laden(tief).hatSchluessel(QStringLiteral("DEFAULT"), QStringLiteral("language")));
    }

    // A disk that fills up while prog.ini is written: the file stays as it was, also
    // when it is larger than the 16 KiB a buffered writer keeps.
    void vollePlatteBehaeltEinstellungen_data()
    {
        // fremdeBytes pads a foreign key to make the file larger, and frei is the room the
        // simulated disk allows.
        QTest::addColumn<int>("fremdeBytes");
        QTest::addColumn<int>("frei");
        QTest::newRow("small, nothing free") << 0 << 0;
        QTest::newRow("small, half free") << 0 << 150;
        QTest::newRow("40 KB, 20 KB free") << 40000 << 20000;
    }
    void vollePlatteBehaeltEinstellungen()
    {
        QFETCH(int, fremdeBytes);
        QFETCH(int, frei);
        // The file holds the foreign padding and clscheme 1, so any partial write would change
        // these bytes.
        const QByteArray vorher = "[DEFAULT]\r\nlanguage=de\r\nnotiz=" + QByteArray(fremdeBytes, 'n')
                                  + "\r\nclscheme= 1\r\n";
        dateiSchreiben(m_ini, vorher);
        Editor e;
        e.Farbschema = 2;
        {
            // While platte exists, the test expects both the full save and the single-key write to
            // report failure.
            orvtest::VollePlatte platte(frei);
            QVERIFY(!EinstellungenSpeichern(e, FensterEinstellungen{}, m_ini));
            QVERIFY(!EinstellungSchreiben(m_ini, QStringLiteral("agedisplay"), QStringLiteral("1")));
        }
        QCOMPARE(orvtest::bytes(m_ini), vorher);
        // Hidden files are listed too, so no temporary file may be left beside prog.ini.
        QCOMPARE(QDir(m_tmp.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"prog.ini"});
        // Once platte is gone, the same save succeeds, so the earlier failure came only from the
        // disk.
        QVERIFY(EinstellungenSpeichern(e, FensterEinstellungen{}, m_ini));
        // The file stores "clscheme= 2", and IniLesen returns it without the blank.
        QCOMPARE(IniLesen(m_ini, QStringLiteral("DEFAULT"), QStringLiteral("clscheme")), QStringLiteral("2"));
    }

    // Where the settings live, for every state of the file beside the program and of
    // the one in the user's configuration folder.
    void progIniWahl_data()
    {
        // nebenDa, lesbar and schreibbar describe the file beside the program, konfigDa whether
        // the configuration folder already has a copy, and wahl the expected choice.
        QTest::addColumn<bool>("nebenDa");
        QTest::addColumn<bool>("lesbar");
        QTest::addColumn<bool>("schreibbar");
        QTest::addColumn<bool>("konfigDa");
        QTest::addColumn<int>("wahl");
        const int neben = int(ProgIniWahl::Neben), konfig = int(ProgIniWahl::Konfig),
                  kopie = int(ProgIniWahl::KonfigAusNeben);
        // A writable file beside the program wins even when a configuration copy exists. With no
        // file but a writable folder, the file is also made beside the program.
        QTest::newRow("writable beside") << true << true << true << false << neben;
        QTest::newRow("writable beside, config too") << true << true << true << true << neben;
        QTest::newRow("none, folder writable") << false << false << true << false << neben;
        // A read-only file beside the program is copied into the configuration folder
        // (KonfigAusNeben) until a copy exists; from then on the copy is used.
        QTest::newRow("read-only beside") << true << true << false << false << kopie;
        QTest::newRow("read-only beside, config made") << true << true << false << true << konfig;
        QTest::newRow("none, folder read-only") << false << false << false << false << konfig;
        QTest::newRow("none, folder read-only, config") << false << false << false << true << konfig;
        // An unreadable file beside the program always leads to the configuration folder, never to
        // a copy.
        QTest::newRow("unreadable beside") << true << false << true << false << konfig;
        QTest::newRow("unreadable read-only beside") << true << false << false << true << konfig;
    }
    void progIniWahl()
    {
        QFETCH(bool, nebenDa);
        QFETCH(bool, lesbar);
        QFETCH(bool, schreibbar);
        QFETCH(bool, konfigDa);
        QFETCH(int, wahl);
        // The four flags are passed in column order as one brace-initialised argument.
        QCOMPARE(int(ProgIniWaehlen({nebenDa, lesbar, schreibbar, konfigDa})), wahl);
    }

    void progIniOrtImBeschreibbarenOrdner()
    {
        QTemporaryDir programm, konfig;
        const QString neben = programm.filePath(QStringLiteral("prog.ini"));
        // No file exists yet, but the folder is writable, so the path beside the program is
        // chosen.
        QCOMPARE(ProgIniPfadErmitteln(programm.path(), konfig.path()), neben);
        dateiSchreiben(neben, "[DEFAULT]\r\nlanguage=de\r\n");
        QCOMPARE(ProgIniPfadErmitteln(programm.path(), konfig.path()), neben);
        // Choosing the path beside the program creates nothing in the configuration folder.
        QCOMPARE(QDir(konfig.path()).entryList(QDir::Files), QStringList());
    }

    // A read-only prog.ini beside the program is read (its copy in the configuration
    // folder takes the changes and is read from then on); without one in a read-only
    // folder the configuration folder's is used; an unreadable one is never copied.
    void progIniOrtNurLesbar()
    {
        // The superuser ignores permission bits, so the read-only setups below would stay writable
        // and the expectations would not hold.
        if (::geteuid() == 0)
            QSKIP("the superuser may write every file");
        QTemporaryDir programm, konfigBasis;
        // This folder does not exist yet, so making the copy must also create it.
        const QString konfig = konfigBasis.filePath(QStringLiteral("orvenda"));
        const QString neben = programm.filePath(QStringLiteral("prog.ini"));
        const QString kopie = konfig + QStringLiteral("/prog.ini");
        const QByteArray inhalt("[DEFAULT]\r\nlanguage=de\r\nfremd=1\r\n");
        dateiSchreiben(neben, inhalt);
        // Owner read only: the file can be read but not written.
        QVERIFY(QFile::setPermissions(neben, QFile::ReadOwner));

        // The first call copies the file into the configuration folder and returns the copy's
        // path.
        QCOMPARE(ProgIniPfadErmitteln(programm.path(), konfig), kopie);
        QCOMPARE(orvtest::bytes(kopie), inhalt);
        Editor e;
        EinstellungenLaden(e, kopie);
        QCOMPARE(e.ProgLanguage, QStringLiteral("de"));
        e.Farbschema = 1;
        QVERIFY(EinstellungenSpeichern(e, FensterEinstellungen{}, kopie));
        // Saving to the copy leaves the file beside the program byte for byte as it was.
        QCOMPARE(orvtest::bytes(neben), inhalt);
        // The next start reads the copy, which kept every key.
        QCOMPARE(ProgIniPfadErmitteln(programm.path(), konfig), kopie);
        QCOMPARE(IniLesen(kopie, QStringLiteral("DEFAULT"), QStringLiteral("fremd")), QStringLiteral("1"));
        QCOMPARE(IniLesen(kopie, QStringLiteral("DEFAULT"), QStringLiteral("clscheme")), QStringLiteral("1"));

        // Unreadable beside the program: the configuration folder's, nothing copied.
        QTemporaryDir programm2, konfig2;
        const QString neben2 = programm2.filePath(QStringLiteral("prog.ini"));
        dateiSchreiben(neben2, inhalt);
        // No permission bits at all, so the file can be neither read nor written.
        QVERIFY(QFile::setPermissions(neben2, QFileDevice::Permissions()));
        QCOMPARE(ProgIniPfadErmitteln(programm2.path(), konfig2.path()),
                 konfig2.filePath(QStringLiteral("prog.ini")));
        // Nothing was copied from the unreadable file.
        QCOMPARE(QDir(konfig2.path()).entryList(QDir::Files), QStringList());
        // Owner read and write are restored before the temporary folder is removed.
        QFile::setPermissions(neben2, QFile::ReadOwner | QFile::WriteOwner);

        // A read-only program folder without a prog.ini.
        QTemporaryDir programm3, konfig3;
        // Read and execute only, so no prog.ini can be created in the program folder.
        QVERIFY(QFile::setPermissions(programm3.path(), QFile::ReadOwner | QFile::ExeOwner));
        QCOMPARE(ProgIniPfadErmitteln(programm3.path(), konfig3.path()),
                 konfig3.filePath(QStringLiteral("prog.ini")));
        QCOMPARE(QDir(konfig3.path()).entryList(QDir::Files), QStringList());
        // Owner write is restored on the folder before the temporary folders are removed at scope
        // end.
        QFile::setPermissions(programm3.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    // Non-negative numbers get a leading blank where a minus sign would stand; -3 keeps its sign
    // with no blank. This matches the " 11" form of the written keys.
    void zahlMitVorzeichenstelle()
    {
        QCOMPARE(ZahlMitVorzeichenstelle(0), QStringLiteral(" 0"));
        QCOMPARE(ZahlMitVorzeichenstelle(11), QStringLiteral(" 11"));
        QCOMPARE(ZahlMitVorzeichenstelle(-3), QStringLiteral("-3"));
    }
};

// Runs the tests with a QCoreApplication, which suffices because this file creates no widgets.
QTEST_GUILESS_MAIN(TestEinstellungen)
#include "test_einstellungen.moc"
