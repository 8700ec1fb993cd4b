/*
 * Qt Test suite for reading and writing project files through an Editor, and for its recent-file
 * list. ProjektLaden and ProjektAusIniLesen fill the editor's doc lists, legend, page settings and
 * undo state, and report unreadable entries in a LeseBericht. ProjektSchreiben and
 * ProjektInIniSchreiben turn that state back into INI sections, and the tests compare the written
 * bytes with fixtures. Most tests pair an Editor with a MerkHost, which collects user messages and
 * the window title. The host's e must point at the editor before anything updates the title. Files
 * are copied or written into one QTemporaryDir that all test slots share.
 */
#include "document/editor.h"
#include "document/inidatei.h"
#include "document/projektdatei.h"
#include "document/zuletztgeoeffnet.h"

#include "testhilfe.h"
#include "volleplatte.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace orv;
using namespace orvtest;

namespace {

// Test host that records each message text and always answers Ok, so a load or save never waits on
// a dialog. Its e starts null and is read by titelAktualisieren, so every test sets it right after
// building the Editor and before the first load or save.
struct MerkHost : EditorHost {
    // Texts in the order they were shown; tests count them to check that a failure or damage is
    // reported exactly once.
    QStringList meldungen;
    QString titel;
    Editor *e = nullptr;
    // Caption, buttons and symbol are ignored; only the text is kept for the checks.
    Knopf meldung(const QString &text, const QString &, Knoepfe, Symbol) override
    {
        meldungen.append(text);
        return Knopf::Ok;
    }
    void titelAktualisieren() override { titel = e->Fenstertitel; }
};

// Builds an IniDatei from raw bytes in memory, so the reader can be checked on tiny texts without
// writing a file.
IniDatei ini(const QByteArray &text)
{
    return IniDatei::ausBytes(text);
}

} // namespace

class TestProjektdatei : public QObject {
    Q_OBJECT
private:
    // Holds all copies and written files for the whole run; QTemporaryDir deletes the folder when
    // the test object is destroyed.
    QTemporaryDir m_tmp;

    // Copies a fixture into the temporary folder, under ziel if given. Any earlier copy is removed
    // first because QFile::copy refuses to overwrite. The copy is then made owner-readable and
    // writable so a later save can replace it. Returns an empty string if the copy fails, and
    // callers check for that.
    QString kopie(const char *name, const char *ziel = nullptr)
    {
        const QString p = m_tmp.filePath(QLatin1String(ziel ? ziel : name));
        QFile::remove(p);
        if (!QFile::copy(fixture(name), p))
            return {};
        QFile::setPermissions(p, QFile::ReadOwner | QFile::WriteOwner);
        return p;
    }

private slots:
    // Every slot below writes into m_tmp, so the run stops here if the folder could not be
    // created.
    void initTestCase() { QVERIFY(m_tmp.isValid()); }

    // ---------- reading ----------

    void vollstaendigLesen()
    {
        MerkHost host;
        Editor e(&host);
        // Must follow the Editor's construction, since a successful load updates the title through
        // the host.
        host.e = &e;
        const QString pfad = fixture("projekt_vollstaendig.gpf");
        QVERIFY(ProjektLaden(e, pfad));
        QVERIFY(host.meldungen.isEmpty());
        QVERIFY(!e.ProjektBeschaedigt);
        QCOMPARE(e.doc.cboPersonen.size(), 5);
        // The file stores these symbol types as dotted codes (see datensaetzeFuerDatei, where 10,
        // 11 and 12 are written as 1.1, 2.1 and 1.2), so this checks that the reader maps them
        // back.
        QCOMPARE(Feld(e.doc.cboPersonen[1], PersonFeld::Symboltyp), QStringLiteral("10"));
        QCOMPARE(Feld(e.doc.cboPersonen[2], PersonFeld::Symboltyp), QStringLiteral("11"));
        QCOMPARE(Feld(e.doc.cboPersonen[3], PersonFeld::Symboltyp), QStringLiteral("12"));
        QCOMPARE(Feld(e.doc.cboPersonen[3], PersonFeld::Nachname), QStringLiteral("Müller"));
        // A loaded person always has 14 fields, whatever the record held.
        QCOMPARE(FeldAnzahl(e.doc.cboPersonen[0]), 14);
        QCOMPARE(e.doc.cboBeziehungsLinien.size(), 1);
        QCOMPARE(e.doc.cboPartnerschaftsLinien.size(), 1);
        QCOMPARE(e.doc.cboKindlinien.size(), 2);
        QCOMPARE(e.doc.cboFreehandlines.size(), 1);
        QCOMPARE(e.doc.cboPfeile.size(), 1);
        QCOMPARE(e.doc.cboTextboxen,
                 QStringList{QStringLiteral("2_8_Arial_11_0_0_0_0_0_Hallo#Welt\u00b6x_3.21_0.85")});
        QCOMPARE(e.Ausrichtung, 2);
        QCOMPARE(e.AktPapierformat, 9);
        QVERIFY(e.LegendeAnzeigen);
        QCOMPARE(e.LegendeX, 24.5);
        QCOMPARE(e.LegendeY, 0.5);
        QVERIFY(e.LegendeQuerformat);
        QVERIFY(e.LegendeOhneMW);
        // The state after a load.
        QCOMPARE(e.ProjektDatei, pfad);
        // A load points both the project path and the settings path at the loaded file.
        QCOMPARE(e.INI_Datei, pfad);
        // Title is a fixed prefix, two blanks, then the full path.
        QCOMPARE(host.titel, QStringLiteral("Orvenda  ") + pfad);
        QVERIFY(!e.ProjektGeaendert);
        // A load leaves one undo snapshot in slot 1, equal to the loaded document, with nothing to
        // undo.
        QCOMPARE(e.UndoPosition, 1);
        QCOMPARE(e.UndoAnzahl, 0);
        QCOMPARE(e.undoSlots[1], e.doc);
        QCOMPARE(e.ZuletztGeoeffnet[0], pfad);
        // Person 005 is a gap in the numbering: it is the next new number.
        QCOMPARE(e.lstGeloeschtePersNr, QStringList{QStringLiteral("005")});
    }

    // Loading must drop everything from the previous session: selection, moved items, undo and
    // redo counts, freed line numbers and mode. The free person numbers are recomputed from the
    // loaded persons, not merged with the old ones.
    void ladenErsetztAuswahlRingUndFreieNummern()
    {
        Editor e;
        e.doc.cboPersonen = {QStringLiteral("001_1_1_1_1.2_0__0_0_A_B___"),
                             QStringLiteral("009_1_1_1_1.2_0__0_0_A_B___")};
        // Four snapshots give a non-zero undo count that the load has to reset.
        for (int i = 0; i < 4; ++i)
            e.Sichern();
        e.lstGeloeschtePersNr = {QStringLiteral("002"), QStringLiteral("008")};
        e.lstGeloeschtePLinien = {QStringLiteral("004")};
        e.lstMovedPers = {QStringLiteral("009")};
        e.lstMovedPfeile = {QStringLiteral("3")};
        e.AktuellePerson = 2;
        e.AktPfeilIndex = 3;
        e.AktModus = Aktionsmodus::PfeilMarkiert;
        QVERIFY(ProjektLaden(e, fixture("projekt_kurze_person.gpf")));
        QVERIFY(e.lstMovedPers.isEmpty());
        QVERIFY(e.lstMovedPfeile.isEmpty());
        QCOMPARE(e.AktuellePerson, 0);
        QCOMPARE(e.AktPfeilIndex, -1);
        QCOMPARE(e.AktModus, Aktionsmodus::Keine);
        QCOMPARE(e.UndoAnzahl, 0);
        QCOMPARE(e.RedoAnzahl, 0);
        QVERIFY(e.lstGeloeschtePLinien.isEmpty());
        // The fixture holds persons 001 and 003, so 002 is the only gap; the old 008 is discarded.
        QCOMPARE(e.lstGeloeschtePersNr, QStringList{QStringLiteral("002")});
    }

    // A person record with too few fields is skipped and counted. Reading goes on, and the user
    // gets one message in the chosen language.
    void kurzePersonWirdUebersprungen()
    {
        MerkHost host;
        Editor e(&host);
        host.e = &e;
        // ProgLanguage selects the message language; the checks below look for English text.
        e.ProgLanguage = QStringLiteral("en");
        QVERIFY(ProjektLaden(e, fixture("projekt_kurze_person.gpf")));
        // The persons around the short one and the later sections are all there.
        QCOMPARE(e.doc.cboPersonen.size(), 2);
        QVERIFY(e.doc.cboPersonen[0].startsWith(QLatin1String("001_")));
        QVERIFY(e.doc.cboPersonen[1].startsWith(QLatin1String("003_")));
        QCOMPARE(e.doc.cboBeziehungsLinien.size(), 1);
        QCOMPARE(e.doc.cboPfeile.size(), 1);
        QCOMPARE(e.Ausrichtung, 1);
        QCOMPARE(e.AktPapierformat, 11);
        QCOMPARE(e.LegendeX, 20.0);
        // Reported and marked; still a clean, unmodified document with one snapshot.
        QVERIFY(e.ProjektBeschaedigt);
        QCOMPARE(host.meldungen.size(), 1);
        QVERIFY(host.meldungen[0].contains(QLatin1String("damaged")));
        QVERIFY(host.meldungen[0].contains(QLatin1String("1 entry could not be read")));
        QVERIFY(!e.ProjektGeaendert);
        QCOMPARE(e.UndoPosition, 1);
        // The free numbers are rebuilt: a new person never takes a loaded number.
        const QString neu = e.NeuePersonNr();
        // 002 is the gap left by the skipped record, so NeuePersonNr hands it out and it matches
        // no loaded person.
        QCOMPARE(neu, QStringLiteral("002"));
        QCOMPARE(NummerSuchen(e.doc.cboPersonen, neu), -1);
    }

    // A missing key inside a numbered section counts as one unreadable entry but adds no empty
    // record. Records after the gap and later sections still load, and the report is in German
    // here.
    void schluesselLueckeLaedtAlleLesbaren()
    {
        MerkHost host;
        Editor e(&host);
        host.e = &e;
        e.ProgLanguage = QStringLiteral("de");
        QVERIFY(ProjektLaden(e, fixture("projekt_schluesselluecke.gpf")));
        QCOMPARE(e.doc.cboPersonen.size(), 3);
        for (const QString &p : e.doc.cboPersonen)
            QVERIFY(!p.isEmpty()); // the gap is never an empty record
        QVERIFY(e.doc.cboPersonen[2].startsWith(QLatin1String("004_")));
        QCOMPARE(e.doc.cboTextboxen.size(), 1);
        QCOMPARE(e.doc.cboPartnerschaftsLinien.size(), 1);
        QCOMPARE(e.doc.cboKindlinien.size(), 1);
        QVERIFY(e.LegendeAnzeigen);
        QCOMPARE(e.LegendeX, 10.0);
        QVERIFY(e.ProjektBeschaedigt);
        QCOMPARE(host.meldungen.size(), 1);
        QVERIFY(host.meldungen[0].contains(QStringLiteral("beschädigt")));
        QVERIFY(host.meldungen[0].contains(QStringLiteral("1 Eintrag konnte nicht gelesen werden")));
        // The persons loaded are 001, 002 and 004, so 003 is the free number.
        QCOMPARE(e.lstGeloeschtePersNr, QStringList{QStringLiteral("003")});
        // With one partnership line loaded, the next line number is 002.
        QCOMPARE(e.NeuePLinienNr(), QStringLiteral("002"));
    }

    // Without a legende key the legend is hidden, but its position and flags keep their previous
    // values. This counts as no damage and gives no message.
    void fehlendeLegendeIstKeinSchaden()
    {
        MerkHost host;
        Editor e(&host);
        host.e = &e;
        e.LegendeAnzeigen = true;
        e.LegendeX = 7.5;
        e.LegendeY = 3.0;
        e.LegendeQuerformat = true;
        e.LegendeOhneMW = true;
        QVERIFY(ProjektLaden(e, fixture("projekt_ohne_legende.gpf")));
        QVERIFY(!e.LegendeAnzeigen);
        QCOMPARE(e.LegendeX, 7.5);
        QCOMPARE(e.LegendeY, 3.0);
        QVERIFY(e.LegendeQuerformat);
        QVERIFY(e.LegendeOhneMW);
        // Reading went on after the legend.
        QCOMPARE(e.doc.cboPersonen.size(), 1);
        QCOMPARE(e.doc.cboPfeile.size(), 1);
        QCOMPARE(e.AktPapierformat, 1);
        QVERIFY(!e.ProjektBeschaedigt);
        QVERIFY(host.meldungen.isEmpty());
    }

    // The legend value is split on underscores: display flag, x, y, landscape flag, and a fifth
    // field inverted into OhneMW. Traced rows: "1_3.5_.5_0_0" gives shown, 3.5/0.5, portrait, and
    // OhneMW true because the fifth field is 0. With only four fields, OhneMW keeps its start
    // value. A first field other than exactly 1 hides the legend, and a fourth field other than 1
    // means portrait. Fewer than four fields hide the legend and leave x and y untouched. No row
    // counts as damage.
    void legendeLesen_data()
    {
        QTest::addColumn<QString>("wert");
        QTest::addColumn<bool>("anzeigen");
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("y");
        QTest::addColumn<bool>("quer");
        QTest::addColumn<bool>("ohneMW");
        // Start state: shown at 9/9, portrait layout, standard symbols included.
        QTest::newRow("five fields") << "1_3.5_.5_0_0" << true << 3.5 << 0.5 << false << true;
        QTest::newRow("four fields keep OhneMW") << "1_4_2_1" << true << 4.0 << 2.0 << true << false;
        QTest::newRow("hidden") << "0_4_2_1_1" << false << 4.0 << 2.0 << true << false;
        QTest::newRow("not exactly 1") << "2_4_2_2_x" << false << 4.0 << 2.0 << false << false;
        QTest::newRow("short value") << "1_5" << false << 9.0 << 9.0 << false << false;
        QTest::newRow("empty value") << "" << false << 9.0 << 9.0 << false << false;
    }
    void legendeLesen()
    {
        QFETCH(QString, wert);
        QFETCH(bool, anzeigen);
        QFETCH(double, x);
        QFETCH(double, y);
        QFETCH(bool, quer);
        QFETCH(bool, ohneMW);
        // A fresh Editor gives the start state described in the data function; only display and
        // position are set explicitly.
        Editor e;
        e.LegendeAnzeigen = true;
        e.LegendeX = e.LegendeY = 9.0;
        // Reads straight from the in-memory INI. The returned LeseBericht carries the damage flag
        // and the count of unreadable entries.
        const LeseBericht b = ProjektAusIniLesen(
            e, ini("[DEFAULT]\nlegende=" + wert.toUtf8() + "\n"));
        QVERIFY(!b.beschaedigt);
        QCOMPARE(e.LegendeAnzeigen, anzeigen);
        QCOMPARE(e.LegendeX, x);
        QCOMPARE(e.LegendeY, y);
        QCOMPARE(e.LegendeQuerformat, quer);
        QCOMPARE(e.LegendeOhneMW, ohneMW);
    }

    // Starting from paper 11 and orientation 1, missing keys do not keep those values but set 9
    // and 2. A blank after '=' is accepted. Orientation 0 or negative falls back to 2, while 7 is
    // taken as is. Orientation 300 also falls back to 2 but is counted as one unreadable entry.
    void seiteLesen_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("papier");
        QTest::addColumn<int>("ausrichtung");
        QTest::addColumn<int>("nichtGelesen");
        QTest::newRow("missing keys") << QByteArray("[DEFAULT]\n") << 9 << 2 << 0;
        QTest::newRow("A5 portrait") << QByteArray("[DEFAULT]\npapersize= 11\norientation= 1\n")
                                     << 11 << 1 << 0;
        QTest::newRow("letter") << QByteArray("[DEFAULT]\npapersize=1\norientation=2\n") << 1 << 2 << 0;
        // A papersize of 5 is not applied, and the start value stays.
        QTest::newRow("paper 5 keeps") << QByteArray("[DEFAULT]\npapersize=5\n") << 11 << 2 << 0;
        QTest::newRow("orientation 0") << QByteArray("[DEFAULT]\norientation=0\n") << 9 << 2 << 0;
        QTest::newRow("orientation -3") << QByteArray("[DEFAULT]\norientation=-3\n") << 9 << 2 << 0;
        QTest::newRow("orientation 7 taken") << QByteArray("[DEFAULT]\norientation=7\n") << 9 << 7 << 0;
        QTest::newRow("orientation 300 unreadable")
            << QByteArray("[DEFAULT]\norientation=300\n") << 9 << 2 << 1;
    }
    void seiteLesen()
    {
        QFETCH(QByteArray, text);
        QFETCH(int, papier);
        QFETCH(int, ausrichtung);
        QFETCH(int, nichtGelesen);
        Editor e;
        e.AktPapierformat = 11;
        e.Ausrichtung = 1;
        const LeseBericht b = ProjektAusIniLesen(e, ini(text));
        // For the papersize 5 row the test compares with the start value 11, set above, rather
        // than with a column value.
        if (!text.contains("papersize=5"))
            QCOMPARE(e.AktPapierformat, papier);
        else
            QCOMPARE(e.AktPapierformat, 11);
        QCOMPARE(e.Ausrichtung, ausrichtung);
        QCOMPARE(b.nichtGelesen, nichtGelesen);
        // The damage flag is set exactly when at least one entry was counted as unreadable.
        QCOMPARE(b.beschaedigt, nichtGelesen > 0);
    }

    // Damage cases in the numbered arrow section LINEE. A foreign key or an empty value counts
    // once and the other records load. Keys 1 and 4 leave gaps at 0, 2 and 3, giving three counts.
    // Keys out of order are sorted numerically without damage, and comments and blank lines are
    // ignored. A record split by a line end yields two arrows and one count. A repeated key or a
    // repeated section header yields two arrows and one count.
    void beschaedigteAbschnitte_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("pfeile");
        QTest::addColumn<int>("nichtGelesen");
        QTest::newRow("foreign key") << QByteArray("[LINEE]\n0=1_1_1_2_2\nnote=x\n1=1_2_2_3_3\n") << 2 << 1;
        QTest::newRow("empty value") << QByteArray("[LINEE]\n0=1_1_1_2_2\n1=\n2=1_2_2_3_3\n") << 2 << 1;
        QTest::newRow("two gaps") << QByteArray("[LINEE]\n1=1_1_1_2_2\n4=1_2_2_3_3\n") << 2 << 3;
        QTest::newRow("keys out of order") << QByteArray("[LINEE]\n1=1_2_2_3_3\n0=1_1_1_2_2\n") << 2 << 0;
        QTest::newRow("sound") << QByteArray("[LINEE]\n0=1_1_1_2_2\n") << 1 << 0;
        QTest::newRow("comment and blank line") << QByteArray("[LINEE]\n; note\n\n0=1_1_1_2_2\n") << 1 << 0;
        QTest::newRow("record broken by a line end")
            << QByteArray("[LINEE]\n0=1_1_1_2_2\n1=1_2_2\n_3_3\n") << 2 << 1;
        QTest::newRow("repeated key") << QByteArray("[LINEE]\n0=1_1_1_2_2\n0=9_9_9_9_9\n1=1_2_2_3_3\n")
                                      << 2 << 1;
        QTest::newRow("repeated section")
            << QByteArray("[LINEE]\n0=1_1_1_2_2\n1=1_2_2_3_3\n[LINEE]\n2=1_3_3_4_4\n") << 2 << 1;
    }
    void beschaedigteAbschnitte()
    {
        QFETCH(QByteArray, text);
        QFETCH(int, pfeile);
        QFETCH(int, nichtGelesen);
        Editor e;
        const LeseBericht b = ProjektAusIniLesen(e, ini(text));
        QCOMPARE(e.doc.cboPfeile.size(), pfeile);
        // In every two-arrow row the record from key 0 comes first, also when it stands last in
        // the text.
        if (pfeile == 2)
            QCOMPARE(e.doc.cboPfeile[0], QStringLiteral("1_1_1_2_2")); // numeric order
        QCOMPARE(b.nichtGelesen, nichtGelesen);
    }

    // A missing file makes the load fail with one message. The old document, path, modified flag
    // and undo position all stay.
    void unlesbareDateiAendertNichts()
    {
        MerkHost host;
        Editor e(&host);
        host.e = &e;
        e.doc.cboPersonen = {QStringLiteral("001_1_1_1_1.2_0__0_0_A_B___")};
        // After Sichern the document counts as modified with undo position 1, and the failed load
        // must keep both.
        e.Sichern();
        e.ProjektDatei = QStringLiteral("/alt.gpf");
        QVERIFY(!ProjektLaden(e, m_tmp.filePath(QStringLiteral("gibt/es/nicht.gpf"))));
        QCOMPARE(host.meldungen.size(), 1);
        QCOMPARE(e.doc.cboPersonen.size(), 1);
        QCOMPARE(e.ProjektDatei, QStringLiteral("/alt.gpf"));
        QVERIFY(e.ProjektGeaendert);
        QCOMPARE(e.UndoPosition, 1);
    }

    // Files that are refused outright: content that is not recognised as a project, or a size over
    // the limit. The last row shows the limit sits at 64 MiB, since one byte more is refused.
    void fremdeDateiAendertNichts_data()
    {
        QTest::addColumn<QByteArray>("inhalt");
        QTest::addColumn<qint64>("groesse"); // > 0: a sparse file of that size
        QTest::addColumn<QString>("sprache");
        QTest::addColumn<QString>("meldung"); // after the path
        const QString keine = QStringLiteral(" ist keine Orvenda-Projektdatei.");
        // The length is given explicitly because the bytes contain NULs. A section header inside
        // the bytes still does not make the file acceptable.
        QTest::newRow("picture") << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR[OBJECTS]\n0=x", 29)
                                 << qint64(0) << "de" << keine;
        QTest::newRow("foreign text") << QByteArray("Dear Sir,\nplease find attached.\n") << qint64(0)
                                      << "de" << keine;
        QTest::newRow("foreign profile") << QByteArray("[Settings]\nColor=red\n") << qint64(0)
                                         << "de" << keine;
        QTest::newRow("far too large") << QByteArray("[DEFAULT]\n") << qint64(80) * 1024 * 1024 << "de"
                                       << QStringLiteral(" ist zu groß, um geöffnet zu werden.");
        QTest::newRow("just too large, English")
            << QByteArray("[DEFAULT]\n") << qint64(64) * 1024 * 1024 + 1 << "en"
            << QStringLiteral(" is too large to be opened.");
    }
    void fremdeDateiAendertNichts()
    {
        QFETCH(QByteArray, inhalt);
        QFETCH(qint64, groesse);
        QFETCH(QString, sprache);
        QFETCH(QString, meldung);
        // One file name is reused for every row and removed at the end.
        const QString p = m_tmp.filePath(QStringLiteral("fremd.gpf"));
        {
            QFile f(p);
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(inhalt);
            if (groesse > 0)
                QVERIFY(f.resize(groesse));
        }
        MerkHost host;
        Editor e(&host);
        host.e = &e;
        e.ProgLanguage = sprache;
        e.doc.cboPersonen = {QStringLiteral("001_1_1_1_1.2_0__0_0_A_B___")};
        e.Sichern();
        e.ProjektDatei = QStringLiteral("/alt.gpf");
        QVERIFY(!ProjektLaden(e, p));
        // Exactly one message: a language-dependent prefix, the path, then the row's suffix.
        QCOMPARE(host.meldungen,
                 QStringList{(sprache == QLatin1String("de") ? QStringLiteral("Die Datei ")
                                                             : QStringLiteral("The file "))
                             + p + meldung});
        QCOMPARE(e.doc.cboPersonen.size(), 1);
        QCOMPARE(e.ProjektDatei, QStringLiteral("/alt.gpf"));
        // A refused file is not entered in the recent list.
        QVERIFY(e.ZuletztGeoeffnet[0].isEmpty());
        QVERIFY(e.ProjektGeaendert);
        QFile::remove(p);
    }

    // A file holding only a line end loads as an empty project with no message, and its path is
    // adopted.
    void leereDateiIstLeeresProjekt()
    {
        const QString p = m_tmp.filePath(QStringLiteral("leer.gpf"));
        {
            QFile f(p);
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write("\r\n");
        }
        MerkHost host;
        Editor e(&host);
        host.e = &e;
        QVERIFY(ProjektLaden(e, p));
        QVERIFY(host.meldungen.isEmpty());
        QVERIFY(e.doc.leer());
        QCOMPARE(e.ProjektDatei, p);
    }

    // ---------- writing ----------

    void fremdeDateiWirdGanzErsetzt()
    {
        // Save As onto a file that is no project file, after the user agreed to replace
        // it: the result is a clean project file, nothing of the old bytes is kept.
        Editor e;
        // The loaded complete fixture is the document that gets written over the foreign file.
        QVERIFY(ProjektLaden(e, fixture("projekt_vollstaendig.gpf")));
        const QString p = m_tmp.filePath(QStringLiteral("ersetzt.gpf"));
        {
            QFile f(p);
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            // Explicit length, because the content contains NUL bytes.
            f.write(QByteArray("GIF89a\0\0\nkey=value\n", 19));
        }
        e.ProjektDatei = p;
        QVERIFY(ProjektSchreiben(e));
        // The result equals the fixture byte for byte, so none of the foreign file's lines or keys
        // were merged in.
        QCOMPARE(bytes(p), bytes(fixture("projekt_vollstaendig.gpf")));
    }

    // Writing to a path with no file yet must produce exactly the fixture's bytes, so the fixture
    // is in the writer's own layout.
    void neuGeschriebeneDateiHatFesteGestalt()
    {
        Editor e;
        QVERIFY(ProjektLaden(e, fixture("projekt_vollstaendig.gpf")));
        const QString ziel = m_tmp.filePath(QStringLiteral("neu.gpf"));
        QFile::remove(ziel);
        e.ProjektDatei = ziel;
        QVERIFY(ProjektSchreiben(e));
        QCOMPARE(bytes(ziel), bytes(fixture("projekt_vollstaendig.gpf")));
    }

    void wiederGespeichertIstBytegleich_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("complete") << "projekt_vollstaendig.gpf";
        QTest::newRow("foreign keys") << "projekt_fremde_schluessel.gpf";
    }
    // Loading and saving a copy in place must give back its exact bytes, and a second save must
    // too, so saving is stable.
    void wiederGespeichertIstBytegleich()
    {
        QFETCH(QString, name);
        // kopie takes a C string, so the row name is converted to Latin-1.
        const QString p = kopie(name.toLatin1().constData());
        QVERIFY(!p.isEmpty());
        const QByteArray vorher = bytes(p);
        Editor e;
        QVERIFY(ProjektLaden(e, p));
        QVERIFY(ProjektSchreiben(e));
        QCOMPARE(bytes(p), vorher);
        QVERIFY(ProjektSchreiben(e));
        QCOMPARE(bytes(p), vorher);
    }

    // What a save writes reads back as the same document, and the next save writes the
    // same bytes: also for a person whose 14th field ends in a blank once the fields
    // beyond it are cut, for legend positions far from 1, and for quoted values.
    void rundreiseAendertNichts_data()
    {
        QTest::addColumn<QByteArray>("inhalt");
        QTest::newRow("fixture") << bytes(fixture("projekt_rundreise.gpf"));
        QTest::newRow("person quoted after cut")
            << QByteArray("[OBJECTS]\r\n0=\"001_1_2_2_1.2_0__0_0_A_B_1950_000_1\"_x\r\n");
        QTest::newRow("person double quotes")
            << QByteArray("[OBJECTS]\r\n0=\"\"001_1_2_2_1.2_0__0_0_A_B_1950_000_1\"\"\r\n");
        QTest::newRow("arrow double quotes") << QByteArray("[LINEE]\r\n0=\"\"1_1_1_2_2\"\"\r\n");
        QTest::newRow("arrow quote and blank") << QByteArray("[LINEE]\r\n0=' 1_1_1_2_2 '\r\n");
        QTest::newRow("legend tiny negative")
            << QByteArray("[DEFAULT]\r\nlegende=1_-0.00000000000000012_.5_1_1\r\n");
        QTest::newRow("legend of many digits")
            << QByteArray("[DEFAULT]\r\nlegende=1_2.4000000953674316_123456789012345678901234567890_1_1\r\n");
        QTest::newRow("circle line with blanks")
            << QByteArray("[LINED]\r\n0=1 .5^2_3^ 4_ 5 ^6_\r\n");
        QTest::newRow("quoted blank")
            << QByteArray("[LINEE]\r\n0=\" \"\r\n1=1_1_1_2_2\r\n");
    }
    // Editor a loads the raw input and writes it. The first write need not equal the input. Editor
    // b reads that result, must get a's document and legend, and must then write the same bytes
    // again.
    void rundreiseAendertNichts()
    {
        QFETCH(QByteArray, inhalt);
        const QString p = m_tmp.filePath(QStringLiteral("rundreise.gpf"));
        QFile::remove(p);
        {
            QFile f(p);
            QVERIFY(f.open(QIODevice::WriteOnly));
            QCOMPARE(f.write(inhalt), inhalt.size());
        }
        MerkHost host;
        Editor a(&host);
        host.e = &a;
        QVERIFY(ProjektLaden(a, p));
        QVERIFY(ProjektSchreiben(a));
        const QByteArray erste = bytes(p);

        Editor b;
        QVERIFY(ProjektLaden(b, p));
        QCOMPARE(b.doc, a.doc);
        QCOMPARE(b.LegendeX, a.LegendeX);
        QCOMPARE(b.LegendeY, a.LegendeY);
        QVERIFY(ProjektSchreiben(b));
        QCOMPARE(bytes(p), erste);
    }

    // Loading cuts persons to 14 fields and trims trailing blanks. Legend values far from 1 are
    // read exactly, here 4.4e-12 and 1e20.
    void personAbgeschnittenUndGetrimmt()
    {
        Editor e;
        QVERIFY(ProjektLaden(e, fixture("projekt_rundreise.gpf")));
        QCOMPARE(e.doc.cboPersonen,
                 (QStringList{"001_1_2_2_1.2_0__0_0_Anna_Alt_1950_000_1",
                              "002_2_5_2_1.2_0__0_0_Bert_Alt_1948_000_1"}));
        QCOMPARE(e.LegendeX, 4.4e-12);
        QCOMPARE(e.LegendeY, 1e20);
    }

    // After changing the lists, a save keeps the file's foreign keys and sections and the leading
    // comment line. It writes the changed arrow list and removes the TEXT section of the emptied
    // text list.
    void fremdeSchluesselUeberlebenAenderung()
    {
        const QString p = kopie("projekt_fremde_schluessel.gpf");
        Editor e;
        QVERIFY(ProjektLaden(e, p));
        e.doc.cboPfeile.append(QStringLiteral("2_1_1_5_5"));
        e.doc.cboTextboxen.clear();
        QVERIFY(ProjektSchreiben(e));
        const IniDatei d = IniDatei::laden(p);
        QCOMPARE(d.lesen(QStringLiteral("DEFAULT"), QStringLiteral("author")), QStringLiteral("Jane Doe"));
        QCOMPARE(d.lesen(QStringLiteral("NOTES"), QStringLiteral("remark")), QStringLiteral("keep me"));
        QVERIFY(!d.hatAbschnitt(QStringLiteral("TEXT")));
        QCOMPARE(d.lesen(QStringLiteral("LINEE"), QStringLiteral("0")), QStringLiteral("2_1_1_5_5"));
        // The untouched part keeps its order, the blank after '=' and CRLF line ends.
        QVERIFY(bytes(p).startsWith("; written by hand\r\n[DEFAULT]\r\norientation= 2\r\nauthor=Jane Doe\r\n"));
    }

    // Each index matches the order of the listen array in the test, so every row empties one list
    // and names the section it is stored in.
    void leereListeEntferntIhrenAbschnitt_data()
    {
        QTest::addColumn<int>("liste");
        QTest::addColumn<QString>("abschnitt");
        QTest::newRow("persons") << 0 << "OBJECTS";
        QTest::newRow("relationship lines") << 1 << "LINEA";
        QTest::newRow("partnership lines") << 2 << "LINEB";
        QTest::newRow("child lines") << 3 << "LINEC";
        QTest::newRow("circle lines") << 4 << "LINED";
        QTest::newRow("arrows") << 5 << "LINEE";
        QTest::newRow("text boxes") << 6 << "TEXT";
    }
    void leereListeEntferntIhrenAbschnitt()
    {
        QFETCH(int, liste);
        QFETCH(QString, abschnitt);
        // Each row works on a fresh copy under the same name, since kopie removes the earlier one.
        const QString p = kopie("projekt_vollstaendig.gpf", "leeren.gpf");
        Editor e;
        QVERIFY(ProjektLaden(e, p));
        QStringList *listen[] = {&e.doc.cboPersonen, &e.doc.cboBeziehungsLinien,
                                 &e.doc.cboPartnerschaftsLinien, &e.doc.cboKindlinien,
                                 &e.doc.cboFreehandlines, &e.doc.cboPfeile, &e.doc.cboTextboxen};
        listen[liste]->clear();
        QVERIFY(ProjektSchreiben(e));
        const IniDatei d = IniDatei::laden(p);
        QVERIFY(!d.hatAbschnitt(abschnitt));
        // Only the emptied list's section disappears, and the other seven remain.
        QCOMPARE(d.abschnitte().size(), 7);
    }

    // Checks the writer's record format. Symbol types 10, 11 and 12 are written as 1.1, 2.1 and
    // 1.2, and 9 stays 9. A 15-field person is cut to 14. Blanks in a circle line are removed. The
    // legend x is written with 15 significant digits, 0.5 as ".5", and flags as portrait 0 and
    // inverted OhneMW 0.
    void datensaetzeFuerDatei()
    {
        Editor e;
        e.doc.cboPersonen = {
            QStringLiteral("001_10_1_1_1.2_0__0_0_A_B____"), // 15 fields
            QStringLiteral("002_11_1_1_1.2_0__0_0_A_B___"),
            QStringLiteral("003_12_1_1_1.2_0__0_0_A_B___"),
            QStringLiteral("004_9_1_1_1.2_0__0_0_Heim____"),
        };
        // Blanks around numbers and separators go: " 1.00^ 2.00_1.50 ^2.50_ " becomes
        // "1.00^2.00_1.50^2.50_".
        e.doc.cboFreehandlines = {QStringLiteral(" 1.00^ 2.00_1.50 ^2.50_ ")};
        e.LegendeAnzeigen = true;
        e.LegendeX = 2.4000000953674316; // snapped on the single-precision grid
        e.LegendeY = 0.5;
        e.LegendeQuerformat = false;
        e.LegendeOhneMW = true;
        e.Ausrichtung = 1;
        e.AktPapierformat = 11;
        // An empty INI filled in memory, so nothing touches the disk.
        IniDatei d;
        ProjektInIniSchreiben(e, d);
        const QString O = QStringLiteral("OBJECTS");
        QCOMPARE(d.lesen(O, QStringLiteral("0")), QStringLiteral("001_1.1_1_1_1.2_0__0_0_A_B___"));
        QCOMPARE(d.lesen(O, QStringLiteral("1")), QStringLiteral("002_2.1_1_1_1.2_0__0_0_A_B___"));
        QCOMPARE(d.lesen(O, QStringLiteral("2")), QStringLiteral("003_1.2_1_1_1.2_0__0_0_A_B___"));
        QCOMPARE(d.lesen(O, QStringLiteral("3")), QStringLiteral("004_9_1_1_1.2_0__0_0_Heim____"));
        for (int i = 0; i < 4; ++i)
            QCOMPARE(FeldAnzahl(d.lesen(O, QString::number(i))), 14);
        QCOMPARE(d.lesen(QStringLiteral("LINED"), QStringLiteral("0")), QStringLiteral("1.00^2.00_1.50^2.50_"));
        QCOMPARE(d.lesen(QStringLiteral("DEFAULT"), QStringLiteral("legende")),
                 QStringLiteral("1_2.40000009536743_.5_0_0"));
        // Serialised with CRLF line ends. orientation and papersize get a blank after '=', the
        // legend does not.
        const QByteArray text = d.zuBytes();
        QVERIFY(text.contains("orientation= 1\r\npapersize= 11\r\nlegende=1_2.40000009536743_.5_0_0\r\n"));

        // Read back: the codes map back, persons keep 14 fields.
        Editor z;
        // Reads back the same in-memory INI; the report is not needed here.
        ProjektAusIniLesen(z, d);
        QCOMPARE(Feld(z.doc.cboPersonen[0], 1), QStringLiteral("10"));
        QCOMPARE(Feld(z.doc.cboPersonen[1], 1), QStringLiteral("11"));
        QCOMPARE(Feld(z.doc.cboPersonen[2], 1), QStringLiteral("12"));
        QCOMPARE(FeldAnzahl(z.doc.cboPersonen[0]), 14);
        // The read-back holds the 15-digit value that was written, not the original double.
        QCOMPARE(z.LegendeX, 2.40000009536743);
    }

    // Letters beyond Latin-1 must survive a save and a load unchanged.
    void fremdeZeichenUeberlebenAlsUtf8()
    {
        const QString p = m_tmp.filePath(QStringLiteral("polnisch.gpf"));
        QFile::remove(p);
        Editor e;
        e.doc.cboPersonen = {QStringLiteral("001_1_1_1_1.2_0__0_0_Łukasz_Öztürk_1990__")};
        e.ProjektDatei = p;
        QVERIFY(ProjektSchreiben(e));
        Editor z;
        QVERIFY(ProjektLaden(z, p));
        QCOMPARE(z.doc.cboPersonen, e.doc.cboPersonen);
    }

    // Saving into a folder that does not exist fails. The user gets one message naming the path,
    // the document stays modified, the recent list stays unchanged and no file appears.
    void fehlgeschlagenesSchreiben()
    {
        MerkHost host;
        Editor e(&host);
        host.e = &e;
        e.ZuletztGeoeffnet = {QStringLiteral("/a.gpf"), QString(), QString(), QString()};
        e.doc.cboPersonen = {QStringLiteral("001_1_1_1_1.2_0__0_0_A_B___")};
        e.Sichern();
        const QString p = m_tmp.filePath(QStringLiteral("fehlt/ordner/x.gpf"));
        e.ProjektDatei = p;
        QVERIFY(!ProjektSchreiben(e));
        QCOMPARE(host.meldungen.size(), 1);
        QVERIFY(host.meldungen[0].contains(p));
        QVERIFY(e.ProjektGeaendert);
        QCOMPARE(e.ZuletztGeoeffnet[0], QStringLiteral("/a.gpf"));
        QVERIFY(!QFile::exists(p));
    }

    // A disk that fills up during the save: the old file stays as it was, no stray file
    // is left, the user is told, and the document stays modified and out of the recent
    // list. Writes below and above the 16 KiB a buffered writer keeps.
    void vollePlatteBehaeltAlteDatei_data()
    {
        // 250 persons make about 12 KB and 850 about 40 KB, set against the free space given in
        // each row.
        QTest::addColumn<int>("personen");
        QTest::addColumn<int>("frei");
        QTest::newRow("about 12 KB, 8 KiB free") << 250 << 8192;
        QTest::newRow("about 12 KB, nothing free") << 250 << 0;
        QTest::newRow("about 40 KB, 20 KB free") << 850 << 20000;
    }
    void vollePlatteBehaeltAlteDatei()
    {
        QFETCH(int, personen);
        QFETCH(int, frei);
        QTemporaryDir ordner;
        const QString p = ordner.filePath(QStringLiteral("voll.gpf"));
        QVERIFY(QFile::copy(fixture("projekt_vollstaendig.gpf"), p));
        QFile::setPermissions(p, QFile::ReadOwner | QFile::WriteOwner);
        const QByteArray vorher = bytes(p);
        MerkHost host;
        Editor e(&host);
        host.e = &e;
        QVERIFY(ProjektLaden(e, p));
        // Snapshot of the recent list, to check that a failed save leaves it unchanged.
        QStringList zuletzt(e.ZuletztGeoeffnet.begin(), e.ZuletztGeoeffnet.end());
        for (int i = 0; i < personen; ++i)
            e.doc.cboPersonen.append(
                QStringLiteral("%1_1_%2_3_1.2_0__0_0_Vorname_Nachname_1970__").arg(i + 10).arg(i));
        // Marked modified explicitly, so the test can see that the failed save does not clear it.
        e.ProjektGeaendert = true;
        {
            // The block ends VollePlatte's lifetime before the checks, and the second save below
            // relies on that.
            VollePlatte platte(frei);
            QVERIFY(!ProjektSchreiben(e));
        }
        QCOMPARE(bytes(p), vorher);
        // Hidden files are listed too, so a leftover dot-file from the save would show up here.
        QCOMPARE(QDir(ordner.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"voll.gpf"});
        QCOMPARE(host.meldungen.size(), 1);
        QVERIFY(host.meldungen[0].contains(p));
        QVERIFY(e.ProjektGeaendert);
        QCOMPARE(QStringList(e.ZuletztGeoeffnet.begin(), e.ZuletztGeoeffnet.end()), zuletzt);
        // The next save, with room again, writes the whole document.
        QVERIFY(ProjektSchreiben(e));
        // With 250 added persons the file must exceed 12000 bytes, so the whole document was
        // written.
        QVERIFY(bytes(p).size() > 12000);
        Editor z;
        QVERIFY(ProjektLaden(z, p));
        QCOMPARE(z.doc, e.doc);
    }

    // When a folder stands at the target path, the save fails with one message. The folder
    // survives and the document stays modified.
    void schreibenAtomarBeiUnlesbarerAlterDatei()
    {
        // A folder where the file should be: nothing is written, the folder stays.
        const QString p = m_tmp.filePath(QStringLiteral("ordner.gpf"));
        QDir().mkpath(p);
        MerkHost host;
        Editor e(&host);
        host.e = &e;
        e.ProjektDatei = p;
        e.ProjektGeaendert = true;
        QVERIFY(!ProjektSchreiben(e));
        QVERIFY(e.ProjektGeaendert);
        QVERIFY(QFileInfo(p).isDir());
        QCOMPARE(host.meldungen.size(), 1);
    }

    // A successful save clears both the modified and the damaged flag and puts the path at the top
    // of a full list. /a/4.gpf drops out, so /a/3.gpf ends up last. Labels written by the save
    // carry no number.
    void speichernTraegtInZuletztGeoeffnetEin()
    {
        Editor e;
        e.ZuletztGeoeffnet = {QStringLiteral("/a/1.gpf"), QStringLiteral("/a/2.gpf"),
                              QStringLiteral("/a/3.gpf"), QStringLiteral("/a/4.gpf")};
        const QString p = m_tmp.filePath(QStringLiteral("neu5.gpf"));
        e.ProjektDatei = p;
        e.ProjektGeaendert = true;
        e.ProjektBeschaedigt = true;
        QVERIFY(ProjektSchreiben(e));
        QVERIFY(!e.ProjektGeaendert);
        QVERIFY(!e.ProjektBeschaedigt);
        QCOMPARE(e.ZuletztGeoeffnet[0], p);
        QCOMPARE(e.ZuletztGeoeffnet[3], QStringLiteral("/a/3.gpf"));
        QCOMPARE(e.mnuRecentText[0], QStringLiteral("neu5.gpf")); // no number after a save
        QCOMPARE(e.mnuRecentText[1], QStringLiteral("1.gpf"));
        // Saving again: already in the list, nothing moves.
        e.ZuletztGeoeffnet[0].swap(e.ZuletztGeoeffnet[1]);
        QVERIFY(ProjektSchreiben(e));
        QCOMPARE(e.ZuletztGeoeffnet[1], p);
    }

    // ---------- recent-file list ----------

    void zuletztGeoeffnet()
    {
        Editor e;
        QVERIFY(!e.mnuZuletztGeoeffnetAktiv);
        e.ProjektDatei = QStringLiteral("/d/eins.gpf");
        ChronikAktualisieren(e);
        QVERIFY(e.mnuZuletztGeoeffnetAktiv);
        QCOMPARE(e.mnuRecentText[0], QStringLiteral("1  eins.gpf"));
        QVERIFY(e.mnuRecentSichtbar[0]);
        QVERIFY(!e.mnuRecentSichtbar[1]);
        for (const char *n : {"/d/zwei.gpf", "/d/drei.gpf", "/d/vier.gpf"}) {
            e.ProjektDatei = QLatin1String(n);
            ChronikAktualisieren(e);
        }
        // Loading entry 3 again leaves the order unchanged.
        e.ProjektDatei = QStringLiteral("/d/zwei.gpf");
        ChronikAktualisieren(e);
        QCOMPARE(e.ZuletztGeoeffnet[2], QStringLiteral("/d/zwei.gpf"));
        // Choosing entry 3 moves it to the top.
        ZuletztGeoeffnetVorziehen(e, 3);
        const std::array<QString, 4> erwartet{QStringLiteral("/d/zwei.gpf"), QStringLiteral("/d/vier.gpf"),
                                              QStringLiteral("/d/drei.gpf"), QStringLiteral("/d/eins.gpf")};
        QCOMPARE(e.ZuletztGeoeffnet, erwartet);
        QCOMPARE(e.mnuRecentText[3], QStringLiteral("4  eins.gpf"));
        // A fifth file drops the oldest.
        e.ProjektDatei = QStringLiteral("/d/fuenf.gpf");
        // Entering a fifth path pushes it to the top, drops eins and relabels with plain file
        // names.
        ZuletztGeoeffnetEintragen(e);
        QCOMPARE(e.ZuletztGeoeffnet[0], QStringLiteral("/d/fuenf.gpf"));
        QCOMPARE(e.ZuletztGeoeffnet[3], QStringLiteral("/d/drei.gpf"));
        QCOMPARE(e.mnuRecentText[0], QStringLiteral("fuenf.gpf"));
    }

    // Damage that the reader must report: a repeated number, a section header broken
    // so that its records land in "DEFAULT". A save drops the unreadable lines.
    void beschaedigungGemeldet_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("personen");
        QTest::newRow("same-number") << QByteArray("[OBJECTS]\r\n0=001_1_3_4_1.2_0__0_0_A_B_1950__\r\n"
                                                   "1=001_2_6_4_1.2_0__0_0_C_D_1950__\r\n")
                                     << 1;
        // The header lacks its opening bracket, so the person record falls into DEFAULT and no
        // person loads.
        QTest::newRow("broken-header") << QByteArray("[DEFAULT]\r\npapersize= 9\r\nOBJECTS]\r\n"
                                                     "0=001_1_3_4_1.2_0__0_0_A_B_1950__\r\n")
                                       << 0;
        QTest::newRow("text-before-sections") << QByteArray("junk\r\n[OBJECTS]\r\n"
                                                            "0=001_1_3_4_1.2_0__0_0_A_B_1950__\r\n")
                                              << 1;
    }
    void beschaedigungGemeldet()
    {
        QFETCH(QByteArray, text);
        QFETCH(int, personen);
        const QString p = m_tmp.filePath(QStringLiteral("beschaedigt.gpf"));
        QFile::remove(p);
        {
            QFile f(p);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(text);
        }
        MerkHost host;
        Editor e(&host);
        host.e = &e;
        // Each case still loads, with one damage message.
        QVERIFY(ProjektLaden(e, p));
        QCOMPARE(e.doc.cboPersonen.size(), personen);
        QVERIFY(e.ProjektBeschaedigt);
        QCOMPARE(host.meldungen.size(), 1);
        // The save writes only what was read. Reloading the written file reports no damage and
        // gives the same document.
        QVERIFY(ProjektSchreiben(e));
        MerkHost host2;
        Editor e2(&host2);
        host2.e = &e2;
        QVERIFY(ProjektLaden(e2, p));
        QVERIFY(!e2.ProjektBeschaedigt);
        QCOMPARE(e2.doc, e.doc);
    }
};

// Runs the suite with a QCoreApplication, no GUI. The moc include is needed because the Q_OBJECT
// class is declared in this .cpp file.
QTEST_GUILESS_MAIN(TestProjektdatei)
#include "test_projektdatei.moc"
