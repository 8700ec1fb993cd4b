/*
 * Qt Test cases for the editor's project commands: New, Open, the recent-file entries, Save, Save
 * As, the question asked before closing, and opening a name passed on the command line. SkriptHost
 * takes the window's place: it answers each message box and file dialog from queues the test fills
 * beforehand, and it records every question and dialog. A test therefore scripts the user's
 * clicks, calls one command on the Editor, and then checks the document, the editor's flags, the
 * window title, the recent list and the files on disk. init and cleanup give each test a fresh
 * host and an Editor set to English, while one temporary folder serves all tests. The team-file
 * tests run only as root: they start callbacks under other user and group ids via
 * alsBenutzerStarten and order them against the parent with Zeichen objects, each given by one
 * side and awaited by the other.
 */
#include "app/projektbefehle.h"
#include "document/inidatei.h"
#include "document/pfade.h"
#include "document/projektdatei.h"

#include "ersetzt.h"
#include "sonderdateien.h"
#include "testhilfe.h"
#include "writer/netzfreigabe.h"
#include "writer/schreibhilfe.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <optional>
#include <sys/stat.h>
#include <unistd.h>

using namespace orv;
using namespace orvtest;

namespace {

// Answers message boxes and file dialogs from scripts and records what was asked.
struct SkriptHost : EditorHost {
    // One recorded message box: its text, its title and the buttons it offered. Tests check the
    // buttons to tell a Yes/No question from a plain Ok notice.
    struct Frage {
        QString text, titel;
        Knoepfe knoepfe;
    };
    // One recorded file dialog. speichern is true for the save dialog and false for the open
    // dialog; the other fields are the title, filter, start folder and suggested name as passed
    // in.
    struct Dialog {
        bool speichern;
        QString titel, filter, ordner, name;
    };
    // Scripted button answers, taken front first. A question asked while the list is empty gets
    // Abbrechen.
    QList<Knopf> antworten;
    // Scripted dialog results, shared by the open and save dialogs and taken front first. Once the
    // list is empty, every dialog returns an empty string, which the tests use as a cancelled
    // dialog.
    QStringList dateien;
    // Every message box shown, in order, including plain Ok notices that take no scripted answer.
    QList<Frage> fragen;
    // Every file dialog opened, in order. A count above one shows that a dialog was opened again
    // after a refused or declined name.
    QList<Dialog> dialoge;
    // Last title pushed by the editor. It starts as the bare program name, which the tests expect
    // back after New or after a refused open.
    QString titel = QStringLiteral("Orvenda");
    int legende = 0;
    // The Editor whose Fenstertitel titelAktualisieren copies. It must be set right after the
    // Editor is built, because a title refresh before that would dereference null.
    Editor *e = nullptr;

    // Records every box, then answers it. An Ok-only box returns Ok without taking a scripted
    // answer, so error notices never eat the answers meant for later questions; any other box
    // takes the next answer, or gets Abbrechen when none is left. The icon argument is ignored.
    Knopf meldung(const QString &text, const QString &t, Knoepfe k, Symbol) override
    {
        fragen.append({text, t, k});
        if (k == Knoepfe::Ok)
            return Knopf::Ok;
        return antworten.isEmpty() ? Knopf::Abbrechen : antworten.takeFirst();
    }
    // Open dialog: logged with speichern false, and it hands out the next scripted name.
    QString dateiOeffnenDialog(const QString &t, const QString &f, const QString &o,
                               const QString &n) override
    {
        dialoge.append({false, t, f, o, n});
        return dateien.isEmpty() ? QString() : dateien.takeFirst();
    }
    // Save dialog: uses the same queue as the open dialog and is logged with speichern true.
    QString dateiSpeichernDialog(const QString &t, const QString &f, const QString &o,
                                 const QString &n) override
    {
        dialoge.append({true, t, f, o, n});
        return dateien.isEmpty() ? QString() : dateien.takeFirst();
    }
    // Copies the title the editor built, so tests can compare h->titel rather than the editor's
    // field to see that a refresh actually happened.
    void titelAktualisieren() override { titel = e->Fenstertitel; }
    void legendeUmschalten() override { ++legende; }
    // A fixed page width, so whatever the editor derives from it is the same on every machine.
    double seitenflaecheBreite() const override { return 31.0; }
};

// A save held where it first finds the file locked by another program: it says so, and
// goes on once told to.
struct AmSchlossAngehalten {
    // The Zeichen the hook gives on the first failed lock, and the one it then awaits. They are
    // static because sperren is installed as a plain function pointer through SperrSchrittSetzen
    // and can carry no state of its own.
    static inline const Zeichen *wartet = nullptr;
    static inline const Zeichen *los = nullptr;
    // Makes the pause happen only once. After los, later failed attempts return at once.
    static inline bool gemeldet = false;
    // Wraps fcntl and keeps its arguments and result. Only a failed F_OFD_SETLK, the non-blocking
    // open-file-description lock, triggers the pause.
    static int sperren(int datei, int befehl, struct flock *sperre)
    {
        const int r = ::fcntl(datei, befehl, sperre);
        // errno is saved right after fcntl and restored before returning. This way the caller
        // still sees fcntl's errno, whatever the signalling in between does to it.
        const int code = errno;
        // While another program holds the lock, F_OFD_SETLK fails instead of blocking. The hook
        // then tells the test that it reached the lock, and it stays there until the test, which
        // may have changed the file meanwhile, lets it go on.
        if (r != 0 && befehl == F_OFD_SETLK && !gemeldet) {
            gemeldet = true;
            wartet->geben();
            los->abwarten();
        }
        errno = code;
        return r;
    }
};

// The project at p opened in another window, changed and saved there: 0, or 1 where it
// could not be opened, 2 where it could not be saved.
int inAnderemFensterGespeichert(const QString &p)
{
    // A separate host and Editor, so this second window shares no state with the test's window.
    // Its host has no scripted answers, so any question it asks is cancelled.
    SkriptHost host;
    Editor anderes(&host);
    host.e = &anderes;
    if (!ProjektLaden(anderes, p))
        return 1;
    // Adds one arrow entry so the document differs from the file and the save has something to
    // write. The damaged-team test later finds this entry under LINEE key 1.
    anderes.doc.cboPfeile.append(QStringLiteral("1_1_1_2_2"));
    return ProjektSchreiben(anderes) ? 0 : 2;
}

// The exact wording of the save-changes question in German and in English. Tests compare whole
// texts, so any change in wording makes them fail.
const QString kFrageDe = QStringLiteral("Möchten Sie die Änderungen im aktuellen Projekt speichern?");
const QString kFrageEn = QStringLiteral("Do you want to save the changes in the current project?");

} // namespace

// Each test gets a fresh SkriptHost and Editor from init, and cleanup deletes them. m_tmp outlives
// all tests, so tests remove their target names first; otherwise files left by earlier tests would
// trigger overwrite questions.
class TestProjektbefehle : public QObject {
    Q_OBJECT
private:
    QTemporaryDir m_tmp;
    SkriptHost *h = nullptr;
    Editor *e = nullptr;

    // Copies a fixture into the shared folder under ziel and returns its path, or an empty string
    // if the copy failed.
    QString kopie(const char *name, const QString &ziel)
    {
        const QString p = m_tmp.filePath(ziel);
        // QFile::copy does not overwrite an existing file, so a leftover copy from an earlier test
        // is removed first.
        QFile::remove(p);
        if (!QFile::copy(fixture(name), p))
            return {};
        // Sets owner read and write only, so the copy can be saved over whatever rights the
        // fixture file carries.
        QFile::setPermissions(p, QFile::ReadOwner | QFile::WriteOwner);
        return p;
    }
    // A modified, untitled document with two undo steps.
    void geaendertesDokument()
    {
        // Three edits, each followed by Sichern, give UndoAnzahl 2, as
        // neuMitAenderungenBleibtBeiAbbruch checks. The document ends with two person entries,
        // which several tests count, and one arrow.
        e->doc.cboPersonen = {QStringLiteral("001_1_3_3_1.2_0__0_0_A_B___")};
        e->Sichern();
        e->doc.cboPersonen.append(QStringLiteral("002_2_6_3_1.2_0__0_0_C_D___"));
        e->Sichern();
        e->doc.cboPfeile = {QStringLiteral("1_1_1_2_2")};
        e->Sichern();
        // The legend fields are set after the last Sichern. Tests check them to see that a
        // cancelled New leaves even these untouched.
        e->LegendeAnzeigen = true;
        e->LegendeX = 4.0;
    }

private slots:
    // All tests write below this one folder, so the run stops at once if the folder could not be
    // made.
    void initTestCase() { QVERIFY(m_tmp.isValid()); }
    void init()
    {
        h = new SkriptHost;
        e = new Editor(h);
        // h->e is set right after the Editor exists, before any command can call
        // titelAktualisieren.
        h->e = e;
        // English by default, so the expected texts are the English ones unless a test sets
        // another language.
        e->ProgLanguage = QStringLiteral("en");
    }
    void cleanup()
    {
        // The Editor is deleted before the host it was built with.
        delete e;
        delete h;
    }

    // ---------- New ----------

    void neuOhneAenderungenFragtNicht()
    {
        // A titled project full of state but not modified. New must ask nothing and must reset
        // everything, including the damaged flag and all four ZA lists.
        e->ProjektDatei = QStringLiteral("/x/alt.gpf");
        e->Fenstertitel = QStringLiteral("Orvenda  /x/alt.gpf");
        e->doc.cboPersonen = {QStringLiteral("001_1_3_3_1.2_0__0_0_A_B___")};
        e->ZA_Personen = {QStringLiteral("p")};
        e->ZA_Pfeile = {QStringLiteral("a")};
        e->ZA_Textboxen = {QStringLiteral("t")};
        e->ZA_Kreislinien = {QStringLiteral("k")};
        e->lstMovedPers = {QStringLiteral("001")};
        e->LegendeAnzeigen = true;
        e->ProjektBeschaedigt = true;
        mnuNeu_Click(*e);
        QVERIFY(h->fragen.isEmpty());
        QVERIFY(e->doc.leer());
        QVERIFY(e->ProjektDatei.isEmpty());
        QCOMPARE(h->titel, QStringLiteral("Orvenda"));
        QVERIFY(e->ZA_Personen.isEmpty());
        QVERIFY(e->ZA_Pfeile.isEmpty());
        // After New, the text box and circle lists each hold one entry while the person and arrow
        // lists are empty; the test pins these sizes.
        QCOMPARE(e->ZA_Textboxen.size(), 1);
        QCOMPARE(e->ZA_Kreislinien.size(), 1);
        QVERIFY(e->lstMovedPers.isEmpty());
        QVERIFY(!e->LegendeAnzeigen);
        QCOMPARE(e->LegendeX, 29.0);
        QCOMPARE(e->LegendeY, 1.2);
        QVERIFY(!e->ProjektGeaendert);
        QVERIFY(!e->ProjektBeschaedigt);
        // A fresh start means undo position 1 with no steps to undo.
        QCOMPARE(e->UndoPosition, 1);
        QCOMPARE(e->UndoAnzahl, 0);
    }

    void neuMitAenderungenBleibtBeiAbbruch_data()
    {
        QTest::addColumn<QList<Knopf>>("antworten");
        QTest::addColumn<bool>("speichernUnterAbbrechen");
        QTest::newRow("Cancel") << QList<Knopf>{Knopf::Abbrechen} << false;
        QTest::newRow("Yes, Save As cancelled") << QList<Knopf>{Knopf::Ja} << true;
    }
    void neuMitAenderungenBleibtBeiAbbruch()
    {
        QFETCH(QList<Knopf>, antworten);
        QFETCH(bool, speichernUnterAbbrechen);
        geaendertesDokument();
        const Genogramm vorher = e->doc;
        h->antworten = antworten;
        mnuNeu_Click(*e);
        QCOMPARE(h->fragen.value(0).text, kFrageEn);
        QCOMPARE(h->fragen.value(0).titel, QStringLiteral("Orvenda"));
        // There is one dialog only in the Yes row: the cancelled Save As.
        QCOMPARE(h->dialoge.size(), speichernUnterAbbrechen ? 1 : 0);
        QCOMPARE(e->doc, vorher);
        QVERIFY(e->ProjektGeaendert);
        QCOMPARE(e->UndoAnzahl, 2);
        QVERIFY(e->LegendeAnzeigen);
        QCOMPARE(e->LegendeX, 4.0);
    }

    void neuMitFehlgeschlagenemSpeichernWieAbbruch()
    {
        geaendertesDokument();
        const Genogramm vorher = e->doc;
        // A file name in a folder that does not exist. Yes saves straight to it without a dialog,
        // the write fails, and New must then stop as if cancelled.
        e->ProjektDatei = m_tmp.filePath(QStringLiteral("kein/ordner/x.gpf"));
        h->antworten = {Knopf::Ja};
        mnuNeu_Click(*e);
        QCOMPARE(h->fragen.size(), 2); // the question and the failure message
        QVERIFY(h->fragen[1].text.contains(QLatin1String("could not be saved")));
        QCOMPARE(h->fragen[1].titel, QStringLiteral("Error"));
        QCOMPARE(e->doc, vorher);
        QVERIFY(e->ProjektGeaendert);
        QCOMPARE(e->UndoAnzahl, 2);
    }

    void neuMitNeinVerwirft()
    {
        geaendertesDokument();
        // No discards the changes: New goes on without saving and leaves an empty, unmodified
        // document.
        h->antworten = {Knopf::Nein};
        mnuNeu_Click(*e);
        QVERIFY(e->doc.leer());
        QVERIFY(!e->ProjektGeaendert);
    }

    void neuMitJaSpeichertErst()
    {
        geaendertesDokument();
        const QString p = m_tmp.filePath(QStringLiteral("vorNeu.gpf"));
        // Removed first, so the OBJECTS count read back can only come from this save.
        QFile::remove(p);
        e->ProjektDatei = p;
        h->antworten = {Knopf::Ja};
        mnuNeu_Click(*e);
        QVERIFY(e->doc.leer());
        // Read back after New emptied the page, which shows the file holds the document as it was
        // before the reset.
        QCOMPARE(IniDatei::laden(p).schluessel(QStringLiteral("OBJECTS")).size(), 2);
    }

    // ---------- Open ----------

    void oeffnenDialogTexte_data()
    {
        // The fr row shows that an unknown language leaves the dialog title and filter fields as
        // they were; here the test sets them beforehand.
        QTest::addColumn<QString>("sprache");
        QTest::addColumn<QString>("titel");
        QTest::addColumn<QString>("filter");
        QTest::newRow("de") << "de" << "Genogrammprojekt öffnen" << "Orvenda Datei (*.gpf)|*.gpf";
        QTest::newRow("en") << "en" << "Open genogram project" << "orvenda  file (*.gpf)|*.gpf";
        QTest::newRow("fr keeps the last texts") << "fr" << "vorher" << "v|*.v";
    }
    void oeffnenDialogTexte()
    {
        QFETCH(QString, sprache);
        QFETCH(QString, titel);
        QFETCH(QString, filter);
        e->ProgLanguage = sprache;
        // Known values in the editor's fields, so the fr row can see them passed through
        // unchanged.
        e->OeffnenDialogTitel = QStringLiteral("vorher");
        e->OeffnenDialogFilter = QStringLiteral("v|*.v");
        mnuOeffnen_Click(*e);
        QCOMPARE(h->dialoge.size(), 1);
        QCOMPARE(h->dialoge[0].titel, titel);
        QCOMPARE(h->dialoge[0].filter, filter);
        QVERIFY(!h->dialoge[0].speichern);
        // With no LetzterOrdner set by the test, the dialog opens on the desktop, and Open then
        // stores that folder in LetzterOrdner.
        QCOMPARE(h->dialoge[0].ordner, SpezialOrdnerPfad(SpezialOrdner::Desktop));
        QCOMPARE(e->LetzterOrdner, SpezialOrdnerPfad(SpezialOrdner::Desktop));
    }

    void oeffnenLaedt()
    {
        const QString p = kopie("projekt_vollstaendig.gpf", QStringLiteral("offen.gpf"));
        // A remembered folder becomes the open dialog's start folder.
        e->LetzterOrdner = m_tmp.path();
        // p is already third in the four-slot recent list, which has an empty last slot. The check
        // further down shows that Open does not move an existing entry, whereas a recent-file load
        // moves it to the top.
        e->ZuletztGeoeffnet = {QStringLiteral("/a.gpf"), QStringLiteral("/b.gpf"), p, QString()};
        h->dateien = {p};
        mnuOeffnen_Click(*e);
        QCOMPARE(h->dialoge[0].ordner, m_tmp.path());
        QCOMPARE(e->doc.cboPersonen.size(), 5);
        QCOMPARE(e->ProjektDatei, p);
        QCOMPARE(h->titel, QStringLiteral("Orvenda  ") + p);
        QVERIFY(!e->ProjektGeaendert);
        QCOMPARE(e->ZuletztGeoeffnet[2], p); // already listed: stays at position 3
        // The dialog offers the last file name next time.
        mnuOeffnen_Click(*e);
        QCOMPARE(h->dialoge[1].name, p);
    }

    void oeffnenFehlenderNameBehaeltProjekt()
    {
        geaendertesDokument();
        e->ProjektDatei = QStringLiteral("/bisher.gpf");
        const Genogramm vorher = e->doc;
        // No answers the save question, so the changes would be dropped. The typed name does not
        // exist, so only the error follows, and the old project keeps its name and its unsaved
        // changes.
        h->antworten = {Knopf::Nein};
        h->dateien = {m_tmp.filePath(QStringLiteral("getippt.gpf"))};
        mnuOeffnen_Click(*e);
        QCOMPARE(h->fragen.size(), 2);
        QCOMPARE(h->fragen[1].text, QStringLiteral("The file could not be found!"));
        QCOMPARE(h->fragen[1].titel, QStringLiteral("Error"));
        QCOMPARE(e->ProjektDatei, QStringLiteral("/bisher.gpf"));
        QCOMPARE(e->doc, vorher);
    }

    void oeffnenAbbruchDerFrageZeigtKeinenDialog()
    {
        geaendertesDokument();
        e->ProgLanguage = QStringLiteral("de");
        // Cancel at the question must stop before the dialog. The scripted file is therefore never
        // handed out, and the two-person document stays.
        h->antworten = {Knopf::Abbrechen};
        h->dateien = {fixture("projekt_vollstaendig.gpf")};
        mnuOeffnen_Click(*e);
        QCOMPARE(h->fragen.value(0).text, kFrageDe);
        QVERIFY(h->dialoge.isEmpty());
        QCOMPARE(e->doc.cboPersonen.size(), 2);
    }

    // ---------- recent files ----------

    void recentMitAenderungenFragt_data()
    {
        // Cancel keeps the modified document; No drops it and loads the entry.
        QTest::addColumn<Knopf>("antwort");
        QTest::addColumn<bool>("geladen");
        QTest::newRow("Cancel") << Knopf::Abbrechen << false;
        QTest::newRow("No") << Knopf::Nein << true;
    }
    void recentMitAenderungenFragt()
    {
        QFETCH(Knopf, antwort);
        QFETCH(bool, geladen);
        const QString p = kopie("projekt_vollstaendig.gpf", QStringLiteral("recent.gpf"));
        geaendertesDokument();
        e->ZuletztGeoeffnet = {QStringLiteral("/a.gpf"), QStringLiteral("/b.gpf"), p, QString()};
        // A person is marked beforehand, so the test can see that the load resets the action mode
        // to Keine.
        e->AktModus = Aktionsmodus::PersonMarkiert;
        h->antworten = {antwort};
        // Entry numbers count from 1, so 3 selects ZuletztGeoeffnet[2], which is p.
        mnuRecent_Click(*e, 3);
        QCOMPARE(h->fragen.value(0).text, kFrageEn);
        QCOMPARE(e->doc.cboPersonen.size(), geladen ? 5 : 2);
        QCOMPARE(e->ProjektGeaendert, !geladen);
        if (geladen) {
            // After a load, the entry moves to the top and the others shift down one place. Its
            // menu text is its number, two blanks and the bare file name.
            QCOMPARE(e->ZuletztGeoeffnet[0], p);
            QCOMPARE(e->ZuletztGeoeffnet[1], QStringLiteral("/a.gpf"));
            QCOMPARE(e->mnuRecentText[0], QStringLiteral("1  recent.gpf"));
            QCOMPARE(e->AktModus, Aktionsmodus::Keine);
        } else {
            QCOMPARE(e->ZuletztGeoeffnet[2], p);
        }
    }

    void recentFehlendeDatei()
    {
        // A missing file gives one German error notice, and the entry stays in the list instead of
        // being removed.
        e->ZuletztGeoeffnet = {m_tmp.filePath(QStringLiteral("weg.gpf")), QString(), QString(), QString()};
        e->ProgLanguage = QStringLiteral("de");
        mnuRecent_Click(*e, 1);
        QCOMPARE(h->fragen.size(), 1);
        QCOMPARE(h->fragen[0].text, QStringLiteral("Datei konnte nicht gefunden werden!"));
        QCOMPARE(h->fragen[0].titel, QStringLiteral("Fehler"));
        QCOMPARE(e->ZuletztGeoeffnet[0], m_tmp.filePath(QStringLiteral("weg.gpf")));
    }

    void recentDerGeradeGespeichertenDateiTutNichts()
    {
        const QString p = kopie("projekt_vollstaendig.gpf", QStringLiteral("eben.gpf"));
        e->ZuletztGeoeffnet = {p, QString(), QString(), QString()};
        // The window title equals the entry, so the command treats it as the project already
        // shown: nothing is loaded and nothing is asked.
        e->Fenstertitel = p;
        mnuRecent_Click(*e, 1);
        QVERIFY(e->doc.leer());
        QVERIFY(h->fragen.isEmpty());
    }

    void recentNachSpeichernUnterInDerFrage()
    {
        // The Save As of the question pushes the chosen entry out of the list; the load
        // puts it back at the top.
        const QString p = kopie("projekt_vollstaendig.gpf", QStringLiteral("vierter.gpf"));
        const QString neu = m_tmp.filePath(QStringLiteral("frage_neu.gpf"));
        QFile::remove(neu);
        geaendertesDokument();
        e->ZuletztGeoeffnet = {QStringLiteral("/a.gpf"), QStringLiteral("/b.gpf"),
                               QStringLiteral("/c.gpf"), p};
        // Entry 4 is p. The question's Yes first saves the untitled document under neu; afterwards
        // the list shows p back on top and neu second.
        h->antworten = {Knopf::Ja};
        h->dateien = {neu};
        mnuRecent_Click(*e, 4);
        QVERIFY(QFile::exists(neu));
        QCOMPARE(e->ProjektDatei, p);
        QCOMPARE(e->doc.cboPersonen.size(), 5);
        QCOMPARE(e->ZuletztGeoeffnet[0], p);
        QCOMPARE(e->ZuletztGeoeffnet[1], neu);
    }

    void fremdeDateiBleibtUnangetastet_data()
    {
        // weg picks the way in: 0 Open, 1 a recent entry, 2 the command line. All three must end
        // alike.
        QTest::addColumn<int>("weg");
        QTest::newRow("Open") << 0;
        QTest::newRow("recent file") << 1;
        QTest::newRow("command line") << 2;
    }
    void fremdeDateiBleibtUnangetastet()
    {
        // A picture opened as a project: a message, the untitled document stays, and a
        // following Save can never write over the picture.
        QFETCH(int, weg);
        const QString p = m_tmp.filePath(QStringLiteral("foto.gpf"));
        // The length of 23 is given explicitly because the data holds NUL bytes, which would end a
        // plain C string early. The contents also hold the [DEFAULT] line that a saved project
        // starts with, yet the file must still be refused.
        const QByteArray foto("\xff\xd8\xff\xe0\0\x10JFIF\0\x01\n[DEFAULT]\n", 23);
        {
            QFile f(p);
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(foto);
        }
        e->doc.cboPersonen = {QStringLiteral("001_1_3_3_1.2_0__0_0_A_B___")};
        e->Sichern();
        // One undo step with the flag cleared makes an unchanged document, so no save question
        // comes before the load attempt.
        e->ProjektGeaendert = false;
        if (weg == 0) {
            h->dateien = {p};
            mnuOeffnen_Click(*e);
        } else if (weg == 1) {
            e->ZuletztGeoeffnet = {QStringLiteral("/a.gpf"), p, QString(), QString()};
            mnuRecent_Click(*e, 2);
        } else {
            KommandozeileOeffnen(*e, p);
        }
        QCOMPARE(h->fragen.size(), 1);
        QCOMPARE(h->fragen[0].text,
                 QStringLiteral("The file ") + p + QStringLiteral(" is not an Orvenda project file."));
        QCOMPARE(h->fragen[0].titel, QStringLiteral("Error"));
        QVERIFY(e->ProjektDatei.isEmpty());
        QCOMPARE(h->titel, QStringLiteral("Orvenda"));
        QCOMPARE(e->doc.cboPersonen.size(), 1);
        // The recent list is not touched: only in the recent-entry row was there an entry at the
        // top, and it stays there.
        QCOMPARE(e->ZuletztGeoeffnet[0], weg == 1 ? QStringLiteral("/a.gpf") : QString());
        GenogrammSpeichern(*e); // untitled: Save As, cancelled by the script
        // The foreign file's bytes are still exactly as written.
        QCOMPARE(bytes(p), foto);
    }

    // ---------- Save and Save As ----------

    void speichernOhneDialog()
    {
        const QString p = kopie("projekt_vollstaendig.gpf", QStringLiteral("speichern.gpf"));
        // Loaded from a file, so Save writes straight to it with no dialog, clears the modified
        // flag and sets the title to the prefixed path.
        QVERIFY(ProjektLaden(*e, p));
        e->doc.cboPfeile.append(QStringLiteral("2_5_5_6_6"));
        e->Sichern();
        GenogrammSpeichern(*e);
        QVERIFY(h->dialoge.isEmpty());
        QVERIFY(!e->ProjektGeaendert);
        QCOMPARE(h->titel, QStringLiteral("Orvenda  ") + p);
        // The appended arrow reads back under LINEE key 1.
        QCOMPARE(IniDatei::laden(p).lesen(QStringLiteral("LINEE"), QStringLiteral("1")),
                 QStringLiteral("2_5_5_6_6"));
    }

    void speichernUeberBeschaedigteDateiFragt_data()
    {
        QTest::addColumn<Knopf>("antwort");
        QTest::newRow("No keeps the file") << Knopf::Nein;
        QTest::newRow("Yes replaces it") << Knopf::Ja;
    }
    void speichernUeberBeschaedigteDateiFragt()
    {
        QFETCH(Knopf, antwort);
        // A fixture that loads with ProjektBeschaedigt set. Its bytes are kept so the test can
        // show that No writes nothing.
        const QString p = kopie("projekt_kurze_person.gpf", QStringLiteral("kaputt.gpf"));
        const QByteArray vorher = bytes(p);
        QVERIFY(ProjektLaden(*e, p));
        QVERIFY(e->ProjektBeschaedigt);
        // Sichern marks the document changed, and fragen is cleared so that only the save's own
        // question is counted.
        e->Sichern();
        h->fragen.clear();
        h->antworten = {antwort};
        GenogrammSpeichern(*e);
        QCOMPARE(h->fragen.size(), 1);
        QCOMPARE(h->fragen[0].knoepfe, Knoepfe::JaNein);
        QVERIFY(h->fragen[0].text.contains(p));
        // No keeps the file and both flags and counts as a cancelled save. Yes writes the file and
        // clears both flags.
        if (antwort == Knopf::Nein) {
            QCOMPARE(bytes(p), vorher);
            QVERIFY(e->ProjektGeaendert);
            QVERIFY(e->ProjektBeschaedigt);
            QVERIFY(e->SpeichernAbgebrochen);
        } else {
            QVERIFY(bytes(p) != vorher);
            QVERIFY(!e->ProjektGeaendert);
            QVERIFY(!e->ProjektBeschaedigt);
            // The next Save asks no more.
            GenogrammSpeichern(*e);
            QCOMPARE(h->fragen.size(), 1);
        }
    }

    void speichernUnterTexte_data()
    {
        QTest::addColumn<QString>("sprache");
        QTest::addColumn<QString>("titel");
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("name");
        // The fr row gets the German texts, whereas the open dialog's fr row keeps the earlier
        // texts.
        QTest::newRow("de") << "de" << "Genogramm speichern unter ..." << "Orvenda Datei (*.gpf)|*.gpf"
                            << "Genogrammprojekt 1";
        QTest::newRow("en") << "en" << "Save genogram as ..." << "orvenda file (*.gpf)|*.gpf"
                            << "Genogram Project 1";
        QTest::newRow("fr gives German") << "fr" << "Genogramm speichern unter ..."
                                         << "Orvenda Datei (*.gpf)|*.gpf" << "Genogrammprojekt 1";
    }
    void speichernUnterTexte()
    {
        QFETCH(QString, sprache);
        QFETCH(QString, titel);
        QFETCH(QString, filter);
        QFETCH(QString, name);
        e->ProgLanguage = sprache;
        // LetzterOrdner is set, yet the untitled Save As dialog is expected to open on the
        // desktop.
        e->LetzterOrdner = m_tmp.path();
        GenogrammSpeichernUnter(*e);
        QCOMPARE(h->dialoge.size(), 1);
        QVERIFY(h->dialoge[0].speichern);
        QCOMPARE(h->dialoge[0].titel, titel);
        QCOMPARE(h->dialoge[0].filter, filter);
        QCOMPARE(h->dialoge[0].name, name);
        QCOMPARE(h->dialoge[0].ordner, SpezialOrdnerPfad(SpezialOrdner::Desktop));
        // The script returns no name, so the dialog counts as cancelled.
        QVERIFY(e->SpeichernAbgebrochen);
    }

    void speichernUnterUeberschreibfrage()
    {
        const QString vorhanden = kopie("projekt_ohne_legende.gpf", QStringLiteral("da.gpf"));
        const QString anders = m_tmp.filePath(QStringLiteral("anders.gpf"));
        QFile::remove(anders);
        geaendertesDokument();
        e->ProgLanguage = QStringLiteral("de");
        // First No (dialog again), then an existing file with Yes.
        h->dateien = {vorhanden, vorhanden};
        // The first No reopens the dialog, which returns the same existing file again. Yes then
        // overwrites it, giving two dialogs and two questions.
        h->antworten = {Knopf::Nein, Knopf::Ja};
        GenogrammSpeichernUnter(*e);
        QCOMPARE(h->dialoge.size(), 2);
        QCOMPARE(h->fragen.size(), 2);
        QCOMPARE(h->fragen[0].text, QStringLiteral("Die Datei ") + vorhanden
                                        + QStringLiteral(" besteht bereits. \nMöchten Sie sie ersetzen ?"));
        QCOMPARE(h->fragen[0].knoepfe, Knoepfe::JaNein);
        // After Save As, the title is the bare path and the menu text is the bare file name,
        // unlike the prefixed forms a load produces; both forms are pinned here.
        QCOMPARE(h->titel, vorhanden);
        QCOMPARE(e->ProjektDatei, vorhanden);
        QVERIFY(!e->ProjektGeaendert);
        QCOMPARE(IniDatei::laden(vorhanden).schluessel(QStringLiteral("OBJECTS")).size(), 2);
        QCOMPARE(e->ZuletztGeoeffnet[0], vorhanden);
        QCOMPARE(e->mnuRecentText[0], QStringLiteral("da.gpf"));
    }

    void speichernUnterErgaenztEndung_data()
    {
        QTest::addColumn<QString>("getippt");
        QTest::addColumn<QString>("datei");
        // The rows trace the extension rule. No extension gets .gpf, and a final dot gets gpf
        // after it. Any other extension stays, and so does an upper-case GPF.
        QTest::newRow("no extension") << "Berg family" << "Berg family.gpf";
        QTest::newRow("trailing point") << "Berg." << "Berg.gpf";
        QTest::newRow("own extension kept") << "Berg.txt" << "Berg.txt";
        QTest::newRow("upper case kept") << "Berg.GPF" << "Berg.GPF";
    }
    void speichernUnterErgaenztEndung()
    {
        QFETCH(QString, getippt);
        QFETCH(QString, datei);
        const QString ziel = m_tmp.filePath(datei);
        // Both names are removed so that neither an old file nor an overwrite question interferes;
        // the empty fragen at the end proves no question came.
        QFile::remove(ziel);
        QFile::remove(m_tmp.filePath(getippt));
        geaendertesDokument();
        h->dateien = {m_tmp.filePath(getippt)};
        GenogrammSpeichernUnter(*e);
        QCOMPARE(e->ProjektDatei, ziel);
        QCOMPARE(h->titel, ziel);
        QCOMPARE(IniDatei::laden(ziel).schluessel(QStringLiteral("OBJECTS")).size(), 2);
        // Where the extension was added, nothing may be created under the typed name.
        if (getippt != datei)
            QVERIFY(!QFile::exists(m_tmp.filePath(getippt)));
        QVERIFY(h->fragen.isEmpty());
    }

    // Links that lead in a circle: Save As says so at once and changes nothing.
    void speichernUnterVerweisKreis()
    {
        const Wecker wecker;
        const QString a = m_tmp.filePath(QStringLiteral("kreis_a.gpf"));
        const QString b = m_tmp.filePath(QStringLiteral("kreis_b.gpf"));
        QFile::remove(a);
        QFile::remove(b);
        // Relative targets, so each link points at the other in the same folder. Opening either
        // one follows the loop until the system reports ELOOP.
        QVERIFY(::symlink("kreis_b.gpf", QFile::encodeName(a).constData()) == 0);
        QVERIFY(::symlink("kreis_a.gpf", QFile::encodeName(b).constData()) == 0);
        geaendertesDokument();
        h->dateien = {a};
        GenogrammSpeichernUnter(*e);
        // One dialog only: unlike a refused name, a failed open is reported once and Save As ends.
        QCOMPARE(h->dialoge.size(), 1);
        QCOMPARE(h->fragen.size(), 1);
        QCOMPARE(h->fragen[0].text, QStringLiteral("The file ") + a + QStringLiteral(" could not be saved.\n")
                                        + qt_error_string(ELOOP));
        QVERIFY(e->SpeichernAbgebrochen);
        QVERIFY(e->ProjektGeaendert);
        QCOMPARE(e->ProjektDatei, QString());
        // Both links still point at each other, so nothing was created or replaced.
        QCOMPARE(QFile::symLinkTarget(a), b);
        QCOMPARE(QFile::symLinkTarget(b), a);
        // Removed here because m_tmp is shared with the later tests.
        QVERIFY(QFile::remove(a));
        QVERIFY(QFile::remove(b));
    }

    void speichernUnterFragtNachDemEndgueltigenNamen()
    {
        // The overwrite question names the file that would be replaced.
        const QString vorhanden = kopie("projekt_ohne_legende.gpf", QStringLiteral("Berg.gpf"));
        const QByteArray alt = bytes(vorhanden);
        geaendertesDokument();
        // The typed name lacks the extension. With the extension added, the name is the existing
        // Berg.gpf, and the question names that file.
        h->dateien = {m_tmp.filePath(QStringLiteral("Berg"))};
        // No leaves the file as it is. Any dialog opened again finds the script empty and is
        // cancelled, so Save As ends cancelled.
        h->antworten = {Knopf::Nein};
        GenogrammSpeichernUnter(*e);
        QCOMPARE(h->fragen.size(), 1);
        QCOMPARE(h->fragen[0].text, QStringLiteral("The file ") + vorhanden
                                        + QStringLiteral(" already exists. \nDo you want to replace?"));
        QCOMPARE(bytes(vorhanden), alt);
        QVERIFY(e->SpeichernAbgebrochen);
    }

    // A name that stands for no regular file, directly or through a link, or a link of
    // another user in a shared folder, is refused with a message that names it, before
    // anything is opened; the dialog opens again. Nothing waits, not even for a pipe.
    void speichernUnterLehntKeineDateiAb_data()
    {
        // abgelehnterName makes one of these kinds under dir. The foreign-link rows check both
        // languages.
        QTest::addColumn<QString>("sprache");
        QTest::addColumn<QString>("art"); // as abgelehnterName takes it
        QTest::newRow("pipe") << "en" << "pipe";
        QTest::newRow("link to a pipe") << "de" << "pipe link";
        QTest::newRow("link to a device") << "en" << "device link";
        QTest::newRow("folder") << "de" << "folder";
        QTest::newRow("another user's link") << "en" << "foreign link";
        QTest::newRow("another user's link, de") << "de" << "foreign link";
    }
    void speichernUnterLehntKeineDateiAb()
    {
        QFETCH(QString, sprache);
        QFETCH(QString, art);
        const Wecker wecker;
        QTemporaryDir dir;
        // Empty when the current user cannot make that kind of name; the test is then skipped.
        const QString name = abgelehnterName(dir.path(), art, QStringLiteral("gpf"));
        if (name.isEmpty())
            QSKIP("this user may not make such a name (needs root)");
        // The node's type before the save, compared at the end to show that nothing was replaced
        // or created at the name.
        const mode_t vorher = knotenArt(name);
        geaendertesDokument();
        e->ProgLanguage = sprache;
        h->dateien = {name};
        GenogrammSpeichernUnter(*e);
        // Two dialogs: the refused name reopens the dialog, and the second, unscripted dialog
        // cancels Save As.
        QCOMPARE(h->dialoge.size(), 2);
        QCOMPARE(h->fragen.size(), 1);
        const bool en = sprache == u"en";
        // The reason line depends only on whether the name is another user's link. Every other
        // kind gets the not-a-regular-file line.
        const QString grund = art == u"foreign link"
            ? (en ? QStringLiteral("It is a link of another user in a folder that everyone may "
                                   "write to. Such a link is not followed.")
                  : QStringLiteral("Sie ist eine Verknüpfung eines anderen Benutzers in einem "
                                   "Ordner, in den alle schreiben dürfen. Einer solchen "
                                   "Verknüpfung wird nicht gefolgt."))
            : (en ? QStringLiteral("It is not a regular file but a folder, a device, a pipe or a "
                                   "socket.")
                  : QStringLiteral("Sie ist keine gewöhnliche Datei, sondern ein Ordner, ein "
                                   "Gerät, eine Pipe oder ein Socket."));
        QCOMPARE(h->fragen[0].text,
                 en ? QStringLiteral("The file ") + name + QStringLiteral(" cannot be used.\n") + grund
                          + QStringLiteral("\nPlease choose another name.")
                    : QStringLiteral("Die Datei ") + name
                          + QStringLiteral(" kann nicht verwendet werden.\n") + grund
                          + QStringLiteral("\nBitte wählen Sie einen anderen Namen."));
        // An Ok notice titled with the program name, not an Error box, so it takes no scripted
        // answer.
        QCOMPARE(h->fragen[0].knoepfe, Knoepfe::Ok);
        QCOMPARE(h->fragen[0].titel, QStringLiteral("Orvenda"));
        QVERIFY(e->SpeichernAbgebrochen);
        QVERIFY(e->ProjektGeaendert);
        QCOMPARE(knotenArt(name), vorher);
        QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("ziel.gpf"))));
    }

    void undoNachSpeichernFragtWieder_data()
    {
        // In the undo row, the project is saved and then one step is undone. In the other row, the
        // undone state is saved and then redone. Either way the page ends unlike the file.
        QTest::addColumn<bool>("redo");
        QTest::newRow("undo") << false;
        QTest::newRow("undo, save, redo") << true;
    }
    void undoNachSpeichernFragtWieder()
    {
        QFETCH(bool, redo);
        const QString ziel = m_tmp.filePath(QStringLiteral("gespeichert.gpf"));
        QFile::remove(ziel);
        geaendertesDokument();
        h->dateien = {ziel};
        GenogrammSpeichernUnter(*e);
        QVERIFY(!e->ProjektGeaendert);
        // One undo after a clean save means the page no longer matches the file, so it must count
        // as modified again.
        e->RueckgaengigAusfuehren();
        if (redo) {
            GenogrammSpeichern(*e);
            QVERIFY(!e->ProjektGeaendert);
            e->WiederholenAusfuehren();
        }
        // The page differs from the file: closing asks, and Cancel keeps the window.
        h->antworten = {Knopf::Abbrechen};
        // Cancel at the close question forbids closing.
        QVERIFY(!SchliessenErlaubt(*e));
        QCOMPARE(h->fragen.size(), 1);
        QCOMPARE(h->fragen[0].text, kFrageEn);
    }

    void speichernUnterFehlschlagAendertNichts()
    {
        geaendertesDokument();
        e->ProjektDatei = QStringLiteral("/bisher.gpf");
        e->Fenstertitel = QStringLiteral("Orvenda  /bisher.gpf");
        e->ZuletztGeoeffnet = {QStringLiteral("/bisher.gpf"), QString(), QString(), QString()};
        // A name in folders that do not exist, so the write fails after the dialog. The old name,
        // title and recent list must stay, with one error box and the save marked cancelled.
        h->dateien = {m_tmp.filePath(QStringLiteral("nicht/da/x.gpf"))};
        GenogrammSpeichernUnter(*e);
        QCOMPARE(h->fragen.size(), 1);
        QCOMPARE(h->fragen[0].titel, QStringLiteral("Error"));
        QCOMPARE(e->ProjektDatei, QStringLiteral("/bisher.gpf"));
        QCOMPARE(e->Fenstertitel, QStringLiteral("Orvenda  /bisher.gpf"));
        QVERIFY(e->ProjektGeaendert);
        QVERIFY(e->SpeichernAbgebrochen);
        QCOMPARE(e->ZuletztGeoeffnet[0], QStringLiteral("/bisher.gpf"));
        QVERIFY(e->ZuletztGeoeffnet[1].isEmpty());
    }

    // A Save As that failed gives the project its place back: where a link was put at
    // its name since, the next Save is refused and writes nothing through it.
    void speichernUnterFehlschlagBehaeltOrt()
    {
        const QString p = kopie("projekt_vollstaendig.gpf", QStringLiteral("ort.gpf"));
        const QString notizen = m_tmp.filePath(QStringLiteral("ort-notizen.txt"));
        QFile::remove(notizen);
        QFile n(notizen);
        // A notes file with seven known bytes, used as a link target that must stay unwritten.
        QVERIFY(n.open(QIODevice::WriteOnly) && n.write("Notizen") == 7);
        n.close();
        QVERIFY(ProjektLaden(*e, p));
        e->doc.cboPfeile.append(QStringLiteral("1_1_1_2_2"));
        e->Sichern();
        h->dateien = {m_tmp.filePath(QStringLiteral("nicht/da/x.gpf"))};
        GenogrammSpeichernUnter(*e);
        QCOMPARE(h->fragen.size(), 1);
        QCOMPARE(e->ProjektDatei, p);
        // The project file is replaced by a link to the notes; the Save must notice that the name
        // now leads elsewhere.
        QVERIFY(QFile::remove(p) && QFile::link(notizen, p));
        h->fragen.clear();
        GenogrammSpeichern(*e);
        QCOMPARE(h->fragen.size(), 1);
        // The expected refusal comes from abgelehntMeldung, in English and with the AndererOrt
        // reason.
        QCOMPARE(h->fragen[0].text, abgelehntMeldung(p, false, true, Schreibhindernis::AndererOrt));
        QVERIFY(e->ProjektGeaendert);
        QCOMPARE(bytes(notizen), QByteArray("Notizen"));
        QFile::remove(p);
        QFile::remove(notizen);
    }

    // A team file (the owner's, 0660 to the team, in the team's folder) is open in the
    // owner's window and in a team member's. The owner saves first, by a new file; the
    // member's Save is then refused, as another file took the place of the one he opened.
    // His Save As onto the same name, answered Yes, saves his document into the team
    // file, which keeps its owner, group, rights and lists: where the project's access list
    // names the member and keeps the rest of the team out (or lets it only read), it still
    // does. Where the file at the name would let in someone whom the project kept out, or
    // give anyone a right the project did not, the member's Save As is refused as the Save
    // was and the file stays as it was: another member's file, a file everyone may write,
    // a set-group-id bit, a foreign security label, a second name of another team file, a
    // plain copy where the project's list keeps members out, a list that names a stranger
    // too; on a share that keeps the lists as set, a list of the mode where the project's
    // names the member, one more entry that lets a stranger change the list or the owner.
    // Answered No, nothing is written either. The owner's own Save As onto the file his
    // other window saved goes through; onto a file of his that would let others in (a
    // set-user-id bit, another group, a share's list that lets everyone read and write) it
    // saves as his Save does onto a file put in the project's place: a new file with the
    // project's group and list, no right that either file lacks.
    void speichernUnterInsTeamdatei_data()
    {
        QTest::addColumn<QString>("ort");   // "local", "mode share" (its lists follow the mode),
                                            // "share" (it keeps the lists as set)
        QTest::addColumn<QString>("liste"); // the project's list: "" none (on the shares their
                                            // own), "member only" (the named member writes, the
                                            // rest of the team nothing), "team reads", "of the
                                            // mode" (on a share: the list of mode 0660)
        QTest::addColumn<bool>("mitglied"); // the member saves, else the owner
        QTest::addColumn<QString>("was");    // at the name: "owner's save", "member's file", "0666",
                                             // "stranger's entry", "hard link", "owner's copy",
                                             // "stranger too", "02660", "04660", "other group",
                                             // "foreign label", "list changeable", "owner
                                             // changeable", "everyone writes"; "owner's save,
                                             // waiting": the member's Save As waits for
                                             // another program's lock; "owner's save,
                                             // widened while waiting": meanwhile the owner
                                             // widens the file's list (removes his POSIX
                                             // list, or gives the share's file the list of
                                             // its mode), which the Save As must see once it
                                             // holds the lock
        QTest::addColumn<bool>("ja");
        QTest::addColumn<bool>("deutsch");
        QTest::addColumn<bool>("gespeichert");
        // zeile adds one row. ja defaults to true and deutsch to false, so most rows answer Yes in
        // English.
        const auto zeile = [](const QByteArray &name, const char *ort, const char *liste, bool mitglied,
                              const char *was, bool gespeichert, bool ja = true, bool deutsch = false) {
            QTest::newRow(name.constData()) << ort << liste << mitglied << was << ja << deutsch << gespeichert;
        };
        // Each row in this loop runs once on the local folder and once on a share whose lists
        // follow the mode; the share's rows get a suffix to their names.
        for (const bool freigabe : {false, true}) {
            const char *ort = freigabe ? "mode share" : "local";
            const auto name = [&](const char *text) { return QByteArray(text) + (freigabe ? ", on a share" : ""); };
            zeile(name("member, after the owner's save"), ort, "", true, "owner's save", true);
            zeile(name("member, after the owner's save, German"), ort, "", true, "owner's save", true, true, true);
            zeile(name("member, another member's file at the name"), ort, "", true, "member's file", false);
            zeile(name("member, a file everyone may write at the name"), ort, "", true, "0666", false);
            zeile(name("member, another team file's second name at the name"), ort, "", true, "hard link", false,
                  true, true);
            zeile(name("member, answered No"), ort, "", true, "owner's save", false, false);
            zeile(name("owner, after his other window's save"), ort, "", false, "owner's save", true);
            zeile(name("member, a set-group-id file at the name"), ort, "", true, "02660", false);
            // Owner rows are expected to save: for him, a file that would let others in is
            // replaced by a new file with the project's group and list.
            zeile(name("owner, a set-user-id file at the name"), ort, "", false, "04660", true);
        }
        // A share keeps no POSIX lists, and its files no labels.
        zeile("member, a file whose access list lets a stranger in at the name", "local", "", true,
              "stranger's entry", false);
        zeile("owner, his file of another group at the name", "local", "", false, "other group", true);
        zeile("member, a file with a foreign label at the name", "local", "", true, "foreign label", false);
        // Rows with a project list on the local folder: once where the rest of the team gets
        // nothing, and once where it may read.
        for (const char *liste : {"member only", "team reads"}) {
            const auto name = [&](const char *text) { return QByteArray(text) + ", list: " + liste; };
            zeile(name("member, after the owner's save"), "local", liste, true, "owner's save", true);
            zeile(name("member, the owner's plain copy at the name"), "local", liste, true, "owner's copy", false);
            zeile(name("member, a copy whose list names a stranger too at the name"), "local", liste, true,
                  "stranger too", false);
        }
        zeile("member, after the owner's save, on a share keeping its lists", "share", "member only", true,
              "owner's save", true);
        // The lock rows run on the local folder and on the share that keeps its lists. The widened
        // variant must end unsaved.
        for (const char *ort : {"local", "share"}) {
            const QByteArray wo = QByteArray(ort) == "share" ? ", on a share keeping its lists" : "";
            zeile("member, after the owner's save, waiting for a lock" + wo, ort, "member only", true,
                  "owner's save, waiting", true);
            zeile("member, after the owner's save, the list widened while waiting for a lock" + wo, ort,
                  "member only", true, "owner's save, widened while waiting", false);
        }
        zeile("member, after the owner's save, on a share keeping its lists, list of the mode", "share",
              "of the mode", true, "owner's save", true);
        zeile("member, the owner's copy with the list of its mode, on a share keeping its lists", "share",
              "member only", true, "owner's copy", false);
        zeile("member, a copy that lets a stranger change its list, on a share keeping its lists", "share",
              "of the mode", true, "list changeable", false);
        zeile("member, a copy that lets a stranger change its owner, on a share keeping its lists", "share",
              "of the mode", true, "owner changeable", false);
        zeile("owner, a copy that everyone may read and write, on a share keeping its lists", "share",
              "of the mode", false, "everyone writes", true);
    }
    void speichernUnterInsTeamdatei()
    {
        QFETCH(QString, ort);
        QFETCH(QString, liste);
        QFETCH(bool, mitglied);
        QFETCH(QString, was);
        QFETCH(bool, ja);
        QFETCH(bool, deutsch);
        QFETCH(bool, gespeichert);
        // The member is named in the project's list where it has one; the other member is
        // not, and the list may keep him out.
        constexpr uid_t kEigner = 4250, kMitglied = 4253, kFremder = 4254, kAnderesMitglied = 4255;
        constexpr gid_t kTeam = 4260, kAndereGruppe = 4264;
        // Only root can hand files to these ids and run code under them.
        if (::geteuid() != 0)
            QSKIP("needs root to act as the owner and the team's members");
        // A private temporary folder, removed at the end of this test, so the team files never mix
        // with m_tmp.
        QTemporaryDir dir;
        QVERIFY(durchgaengig(dir));
        std::optional<Netzfreigabe> netz;
        // For a share, the folder is mounted through Netzfreigabe with lists that either follow
        // the mode or are kept as set. If it is not mounted, the test is skipped with the given
        // reason.
        if (ort != u"local") {
            netz.emplace(dir.path(), 0, ort == u"mode share" ? Netzfreigabe::Listen::NachModus
                                                             : Netzfreigabe::Listen::Gespeichert);
            if (!netz->eingehaengt())
                QSKIP(qPrintable(netz->grund()));
        }
        const QString ordner = (netz ? netz->pfad() : dir.path()) + QStringLiteral("/team");
        const QString p = ordner + QStringLiteral("/projekt.gpf");
        const QString andere = ordner + QStringLiteral("/andere.gpf");
        // The team folder belongs to root and the team, with mode 02771. Team members may create
        // files there, the set-group-id bit gives new files the team group, and others may only
        // pass through.
        QVERIFY(QDir().mkdir(ordner));
        QVERIFY(::chown(QFile::encodeName(ordner).constData(), 0, kTeam) == 0
                && ::chmod(QFile::encodeName(ordner).constData(), 02771) == 0);
        // Two team files of the owner, 0660 to the team. andere serves as a second team file whose
        // bytes must never change.
        for (const QString &datei : {p, andere}) {
            QVERIFY(QFile::copy(fixture("projekt_vollstaendig.gpf"), datei));
            QVERIFY(::chown(QFile::encodeName(datei).constData(), kEigner, kTeam) == 0
                    && ::chmod(QFile::encodeName(datei).constData(), 0660) == 0);
        }
        // The project's list, and the list of the kind its place keeps.
        constexpr char kNetzliste[] = "system.nfs4_acl";
        // Turns the list bytes from the netzfs helpers into a QByteArray for the attribute calls.
        const auto netzliste = [](const std::string &l) { return QByteArray(l.data(), qsizetype(l.size())); };
        using netzfs::Eintrag;
        // The owner entry, reused below for the list that everyone may write.
        const Eintrag netzBesitzer{netzfs::kErlauben, 0, netzfs::kBesitzerImmer | netzfs::zugriff(6), "OWNER@"};
        // On the share that keeps lists, member only gives an owner entry, a read-write entry for
        // 4253 (kMitglied), and GROUP@ and EVERYONE@ entries without zugriff rights; otherwise it
        // gives the netzfs list for mode 0660. Locally, the values are as in a mode's digits (6
        // read and write, 4 read, 0 none): the member writes, and the group reads only for team
        // reads.
        const QByteArray projektliste = ort == u"share"
            ? (liste == u"member only"
                   ? netzliste(netzfs::liste({netzBesitzer,
                                              {netzfs::kErlauben, 0, netzfs::kImmer | netzfs::zugriff(6), "4253"},
                                              {netzfs::kErlauben, netzfs::kGruppenname, netzfs::kImmer, "GROUP@"},
                                              {netzfs::kErlauben, 0, netzfs::kImmer, "EVERYONE@"}}))
                   : netzliste(netzfs::listeNachModus(0660)))
            : zugriffsliste({{kBesitzer, 6}, {kBenutzer, 6, kMitglied}, {kGruppe, quint16(liste == u"team reads" ? 4 : 0)},
                             {kMaske, 6}, {kAndere, 0}});
        const char *listenart = ort == u"share" ? kNetzliste : kListe;
        // Only the share that keeps lists, and local rows with a named list, get a list. The mode
        // share and the plain local rows rely on the mode alone.
        const bool mitListe = ort == u"share" || !liste.isEmpty();
        if (mitListe)
            QVERIFY(attributSetzen(p, listenart, projektliste));
        // andere's bytes before anything runs, compared at the end.
        const QByteArray andereVorher = bytes(andere);

        // One-way signals: the child gives geladen after loading and then awaits weiter. In the
        // lock rows, the lock hook gives wartet and then awaits los.
        const Zeichen geladen;
        const Zeichen weiter;
        const Zeichen wartet;
        const Zeichen los;
        // The lock rows install AmSchlossAngehalten in the child instead of making the plain first
        // Save.
        const bool warten = was.contains(u"waiting");
        // The window that saves as: 0 saved, 1 refused as a file put in its place, 2 not
        // saved without a word (answered No); above that, something else happened.
        const pid_t fenster = alsBenutzerStarten(mitglied ? kMitglied : kEigner, kTeam, [&] {
            SkriptHost host;
            Editor e(&host);
            host.e = &e;
            // Codes from 10 upward mark which of the child's own steps failed, so the parent's
            // comparison shows where things went wrong.
            if (!ProjektLaden(e, p))
                return 10;
            geladen.geben();
            // The child waits until the parent has put the row's file at the name, so it saves
            // over what the row describes.
            if (!weiter.abwarten())
                return 11;
            geaendertesProjekt(e, p);
            e.ProgLanguage = deutsch ? QStringLiteral("de") : QStringLiteral("en");
            // The refusal expected for a file put in the project's place, in the row's language.
            const QString abgelehnt = abgelehntMeldung(p, deutsch, true, Schreibhindernis::Ausgetauscht);
            if (warten) {
                AmSchlossAngehalten::wartet = &wartet;
                AmSchlossAngehalten::los = &los;
                // From here on, every lock attempt in this child goes through sperren, which
                // pauses once at the held lock.
                SperrSchrittSetzen(&AmSchlossAngehalten::sperren);
            } else if (mitglied) {
                GenogrammSpeichern(e);
                if (!e.SpeichernAbgebrochen || host.fragen.size() != 1 || host.fragen[0].text != abgelehnt)
                    return 12;
                host.fragen.clear();
                e.SpeichernAbgebrochen = false;
            }
            // Save As onto the project's own name, so the overwrite question comes first and the
            // row's answer decides.
            host.dateien = {p};
            host.antworten = {ja ? Knopf::Ja : Knopf::Nein};
            GenogrammSpeichernUnter(e);
            // The first question must be the Yes/No overwrite question.
            if (host.fragen.isEmpty() || host.fragen[0].knoepfe != Knoepfe::JaNein)
                return 13;
            // One question with both flags clear means saved (0). One question, still modified and
            // cancelled after No, means not saved without a word (2). Anything else gives 14.
            if (host.fragen.size() == 1)
                return !e.ProjektGeaendert && !e.SpeichernAbgebrochen ? 0
                    : e.ProjektGeaendert && e.SpeichernAbgebrochen && !ja ? 2
                                                                          : 14;
            // Two questions, the second being the refusal, with the document still modified, means
            // refused (1).
            return host.fragen.size() == 2 && host.fragen[1].text == abgelehnt && e.ProjektGeaendert ? 1 : 15;
        });
        QVERIFY(fenster > 0);
        // bereit is checked only after the child has been collected, so a failed load still leaves
        // no child behind.
        const bool bereit = geladen.abwarten();
        // What is put at the name meanwhile, by whom; then what root gives it.
        const auto hinlegen = [&](uid_t wer) {
            return kindErgebnis(alsBenutzerStarten(wer, kTeam, [&] {
                if (was.startsWith(u"owner's save"))
                    return inAnderemFensterGespeichert(p);
                if (was == u"hard link") {
                    // Linking under a second name and renaming it over p replaces p in one step
                    // and leaves no extra name behind, which the final folder listing checks.
                    const QByteArray zweiter = QFile::encodeName(p + QStringLiteral(".zweiter"));
                    return ::link(QFile::encodeName(andere).constData(), zweiter.constData()) == 0
                            && ::rename(zweiter.constData(), QFile::encodeName(p).constData()) == 0
                        ? 0
                        : 3;
                }
                if (!dateiHinlegen(p, bytes(andere), was == u"0666" ? 0666 : 0660))
                    return 4;
                // The list the copy carries, where it is given one.
                std::optional<QByteArray> kopienliste;
                if (was == u"stranger's entry")
                    kopienliste = zugriffsliste({{kBesitzer, 6}, {kBenutzer, 6, kFremder}, {kGruppe, 6}, {kMaske, 6},
                                                 {kAndere, 0}});
                if (was == u"stranger too")
                    kopienliste = zugriffsliste({{kBesitzer, 6}, {kBenutzer, 6, kMitglied}, {kBenutzer, 6, kFremder},
                                                 {kGruppe, quint16(liste == u"team reads" ? 4 : 0)}, {kMaske, 6}, {kAndere, 0}});
                // On a share that keeps lists, the owner's copy carries the mode's list rather
                // than the project's member-only list.
                if (ort == u"share" && was == u"owner's copy")
                    kopienliste = netzliste(netzfs::listeNachModus(0660));
                if (was == u"list changeable" || was == u"owner changeable") {
                    // The mode's list plus one allow entry for 4254 (kFremder), whose bit the row
                    // chooses.
                    std::vector<Eintrag> l = *netzfs::eintraege(netzfs::listeNachModus(0660));
                    l.push_back({netzfs::kErlauben, 0, was == u"list changeable" ? 0x00040000u : 0x00080000u, "4254"});
                    kopienliste = netzliste(netzfs::liste(l));
                }
                if (was == u"everyone writes")
                    kopienliste = netzliste(
                        netzfs::liste({netzBesitzer,
                                       {netzfs::kErlauben, netzfs::kGruppenname, netzfs::kImmer | netzfs::zugriff(6),
                                        "GROUP@"},
                                       {netzfs::kErlauben, 0, netzfs::kImmer | netzfs::zugriff(6), "EVERYONE@"}}));
                return !kopienliste || attributSetzen(p, ort == u"share" ? kNetzliste : kListe, *kopienliste) ? 0 : 5;
            }));
        };
        if (bereit) {
            // Another member writes the file in the member's-file row; in every other row the
            // owner does it.
            QCOMPARE(hinlegen(was == u"member's file" ? kAnderesMitglied : kEigner), 0);
            const QByteArray d = QFile::encodeName(p);
            // Root adds what the unprivileged writer did not: the set-id bits, the other group and
            // the security label.
            if (was == u"02660" || was == u"04660")
                QCOMPARE(::chmod(d.constData(), was == u"02660" ? 02660 : 04660), 0);
            if (was == u"other group")
                QCOMPARE(::chown(d.constData(), kEigner, kAndereGruppe), 0);
            // If labels cannot be set here, the child is released and collected before the skip,
            // so it is not left waiting.
            if (was == u"foreign label" && !attributSetzen(p, "security.SMACK64", "Fremd")) {
                weiter.geben();
                kindErgebnis(fenster);
                QSKIP("this file system keeps no security labels");
            }
        }
        // A snapshot of the name after the row's file is in place: inode, mode, owner, bytes and
        // list. It is compared later for the rows where nothing may be written.
        const struct stat davor = statVon(p);
        const QByteArray vorher = bytes(p);
        std::optional<QByteArray> listeVorher = attribut(p, listenart);
        // Another program holds a lock on the file until the Save As waits for it.
        const int sperrNr = warten ? ::open(QFile::encodeName(p).constData(), O_RDWR | O_CLOEXEC) : -1;
        if (warten)
            QVERIFY(sperrNr >= 0 && ganzSperren(sperrNr, F_WRLCK));
        weiter.geben();
        if (warten) {
            const bool gewartet = wartet.abwarten();
            // While the child waits, the widened rows loosen the file's list: locally its POSIX
            // list is removed, and on the share it gets the mode's list. listeVorher is then taken
            // again, so the unsaved check compares against the widened list.
            if (gewartet && was.contains(u"widened")) {
                if (ort == u"share")
                    QVERIFY(attributSetzen(p, kNetzliste, netzliste(netzfs::listeNachModus(0660))));
                else
                    QCOMPARE(::removexattr(QFile::encodeName(p).constData(), kListe), 0);
                listeVorher = attribut(p, listenart);
            }
            ::close(sperrNr);
            los.geben();
            // Checked only after los is given, so a missed pause cannot leave the child blocked.
            QVERIFY(gewartet);
        }
        const int ergebnis = kindErgebnis(fenster);
        QVERIFY(bereit);
        // Expected result: 0 when saved, otherwise 1 when Yes was refused and 2 when No was
        // answered.
        QCOMPARE(ergebnis, gespeichert ? 0 : ja ? 1 : 2);

        const struct stat danach = statVon(p);
        if (gespeichert) {
            QVERIFY(bytes(p).startsWith("[DEFAULT]"));
            QVERIFY(bytes(p) != vorher);
            QCOMPARE(danach.st_uid, kEigner);
            QCOMPARE(danach.st_gid, kTeam);
            // Exactly mode 0660, so in the set-user-id row the owner's save did not keep the bit.
            QCOMPARE(danach.st_mode & 07777, mode_t(0660));
            if (mitglied) // into that file, which a new file of his could not be
                QCOMPARE(danach.st_ino, davor.st_ino);
            if (mitListe)
                QCOMPARE(attribut(p, listenart), std::optional<QByteArray>(projektliste));
        } else {
            // Refused or answered No: the name is the very same node, with the same bytes, rights,
            // owner and list.
            QCOMPARE(bytes(p), vorher);
            QCOMPARE(danach.st_ino, davor.st_ino);
            QCOMPARE(danach.st_mode, davor.st_mode);
            QCOMPARE(danach.st_uid, davor.st_uid);
            QCOMPARE(danach.st_gid, davor.st_gid);
            QCOMPARE(attribut(p, listenart), listeVorher);
        }
        QCOMPARE(bytes(andere), andereVorher);
        // Exactly the two files, so no temporary file or second name was left in the folder.
        QStringList soll{QStringLiteral("andere.gpf"), QStringLiteral("projekt.gpf")};
        QCOMPARE(inhalt(ordner), soll);
        if (gespeichert) {
            // Who may open it now, as those users do. The test share checks the mode alone;
            // the list it keeps, which a real server checks, is the project's (above).
            const bool ausgeschlossen = ort == u"local" && !liste.isEmpty();
            // darf opens the file as the given user and gives 1 when that worked. The member
            // always writes. The other member reads unless he is excluded without team reads, and
            // writes unless he is excluded. A stranger of another group reads nothing.
            QCOMPARE(darf(kMitglied, kTeam, p, O_RDWR), 1);
            QCOMPARE(darf(kAnderesMitglied, kTeam, p, O_RDONLY), ausgeschlossen && liste != u"team reads" ? 0 : 1);
            QCOMPARE(darf(kAnderesMitglied, kTeam, p, O_RDWR), ausgeschlossen ? 0 : 1);
            QCOMPARE(darf(kFremder, kAndereGruppe, p, O_RDONLY), 0);
        }
    }

    // A team member has the team's file open, and it was damaged; the owner saves it
    // meanwhile, by a new file. The member's Save asks whether to replace the damaged file:
    // Yes replaces that file, not the owner's save that took its place, so the Save is
    // refused as a file put in its place, and the owner's save stays as it was.
    void beschaedigteTeamdateiNachEignersSpeichern()
    {
        constexpr uid_t kEigner = 4250, kMitglied = 4253;
        constexpr gid_t kTeam = 4260;
        if (::geteuid() != 0)
            QSKIP("needs root to act as the owner and a team member");
        QTemporaryDir dir;
        QVERIFY(durchgaengig(dir));
        const QString ordner = dir.filePath(QStringLiteral("team"));
        const QString p = ordner + QStringLiteral("/projekt.gpf");
        QVERIFY(QDir().mkdir(ordner));
        QVERIFY(::chown(QFile::encodeName(ordner).constData(), 0, kTeam) == 0
                && ::chmod(QFile::encodeName(ordner).constData(), 02771) == 0);
        // The damaged fixture, so the member's load sets ProjektBeschaedigt.
        QVERIFY(QFile::copy(fixture("projekt_kurze_person.gpf"), p));
        QVERIFY(::chown(QFile::encodeName(p).constData(), kEigner, kTeam) == 0
                && ::chmod(QFile::encodeName(p).constData(), 0660) == 0);

        const Zeichen geladen;
        const Zeichen weiter;
        // The member's child returns 10 if the load fails or the file is not flagged damaged, and
        // 11 if waiting for weiter fails. It returns 0 when the Save asks the damage question, Yes
        // is answered, and the refusal follows with the document still modified.
        const pid_t mitglied = alsBenutzerStarten(kMitglied, kTeam, [&] {
            SkriptHost host;
            Editor e(&host);
            host.e = &e;
            if (!ProjektLaden(e, p) || !e.ProjektBeschaedigt)
                return 10;
            geladen.geben();
            if (!weiter.abwarten())
                return 11;
            e.doc.cboPfeile.append(QStringLiteral("2_5_5_6_6"));
            e.Sichern();
            host.fragen.clear();
            host.antworten = {Knopf::Ja};
            GenogrammSpeichern(e);
            return host.fragen.size() == 2 && host.fragen[0].knoepfe == Knoepfe::JaNein
                    && host.fragen[1].text == abgelehntMeldung(p, false, true, Schreibhindernis::Ausgetauscht)
                    && e.ProjektGeaendert && e.SpeichernAbgebrochen
                ? 0
                : 1;
        });
        QVERIFY(mitglied > 0);
        const bool bereit = geladen.abwarten();
        // Once the member has loaded, the owner saves in a second window, replacing the file by a
        // new one.
        if (bereit)
            QCOMPARE(kindErgebnis(alsBenutzerStarten(kEigner, kTeam, [&] { return inAnderemFensterGespeichert(p); })),
                     0);
        // The owner's save as it lies, with its inode, to show that the member's Yes did not write
        // into it.
        const QByteArray eigners = bytes(p);
        const struct stat davor = statVon(p);
        weiter.geben();
        QCOMPARE(kindErgebnis(mitglied), 0);
        QVERIFY(bereit);
        QCOMPARE(bytes(p), eigners);
        QCOMPARE(statVon(p).st_ino, davor.st_ino);
        // Key 1 still holds the owner's arrow, not the member's.
        QCOMPARE(IniDatei::laden(p).lesen(QStringLiteral("LINEE"), QStringLiteral("1")), QStringLiteral("1_1_1_2_2"));
    }

    // ---------- close question ----------

    void schliessen_data()
    {
        QTest::addColumn<bool>("geaendert");
        QTest::addColumn<QList<Knopf>>("antworten");
        QTest::addColumn<QStringList>("dateien");
        QTest::addColumn<bool>("darf");
        // Unchanged closes without a question, Cancel stays open, and No closes without saving.
        // Yes on the untitled document opens Save As, which allows closing only if the chosen file
        // is written; a name in a missing folder fails and keeps the window.
        QTest::newRow("unchanged") << false << QList<Knopf>{} << QStringList{} << true;
        QTest::newRow("Cancel") << true << QList<Knopf>{Knopf::Abbrechen} << QStringList{} << false;
        QTest::newRow("No") << true << QList<Knopf>{Knopf::Nein} << QStringList{} << true;
        QTest::newRow("Yes, Save As cancelled") << true << QList<Knopf>{Knopf::Ja} << QStringList{} << false;
        QTest::newRow("Yes, saved") << true << QList<Knopf>{Knopf::Ja} << QStringList{QStringLiteral("zu.gpf")}
                                    << true;
        QTest::newRow("Yes, save failed") << true << QList<Knopf>{Knopf::Ja}
                                          << QStringList{QStringLiteral("fehlt/zu.gpf")} << false;
    }
    void schliessen()
    {
        QFETCH(bool, geaendert);
        QFETCH(QList<Knopf>, antworten);
        QFETCH(QStringList, dateien);
        QFETCH(bool, darf);
        if (geaendert)
            geaendertesDokument();
        // Names are made absolute in m_tmp and removed first, so no overwrite question is asked.
        for (const QString &d : dateien) {
            QFile::remove(m_tmp.filePath(d));
            h->dateien.append(m_tmp.filePath(d));
        }
        h->antworten = antworten;
        QCOMPARE(SchliessenErlaubt(*e), darf);
        QCOMPARE(h->fragen.isEmpty(), !geaendert);
        if (geaendert) {
            // The close question has three buttons, unlike the Yes/No questions elsewhere.
            QCOMPARE(h->fragen[0].knoepfe, Knoepfe::JaNeinAbbrechen);
            QCOMPARE(h->fragen[0].text, kFrageEn);
        }
    }

    // ---------- command line ----------

    void kommandozeile_data()
    {
        QTest::addColumn<QString>("zeile");
        QTest::addColumn<QString>("name");
        // The rows pin the rule: leading and trailing blanks go, then one pair of quotes at both
        // ends goes. A lone quote or a quote at one end stays, inner quotes stay, and a tab is not
        // treated as a blank.
        QTest::newRow("quoted") << "\"/a b/c.gpf\"" << "/a b/c.gpf";
        QTest::newRow("blanks around") << "  /a b/c.gpf  " << "/a b/c.gpf";
        QTest::newRow("quoted with blanks around") << "  \"/x.gpf\" " << "/x.gpf";
        // Only the outermost quotes are removed, so two quoted names become one name with quotes
        // inside.
        QTest::newRow("two quoted names") << "\"a.gpf\" \"b.gpf\"" << "a.gpf\" \"b.gpf";
        QTest::newRow("one quote") << "\"" << "\"";
        QTest::newRow("quote at one end") << "\"a.gpf" << "\"a.gpf";
        QTest::newRow("blanks only") << "   " << "";
        QTest::newRow("tab stays") << "\ta.gpf" << "\ta.gpf";
    }
    void kommandozeile()
    {
        QFETCH(QString, zeile);
        QFETCH(QString, name);
        QCOMPARE(KommandozeileAufbereiten(zeile), name);
    }

    void kommandozeileFehlendeDatei()
    {
        // One Sichern and a cleared flag give the state of a fresh start page, so no save question
        // comes.
        e->Sichern();
        e->ProjektGeaendert = false;
        KommandozeileOeffnen(*e, m_tmp.filePath(QStringLiteral("gibtsnicht.gpf")));
        QCOMPARE(h->fragen.size(), 1);
        QCOMPARE(h->fragen[0].text, QStringLiteral("The file could not be found!"));
        QVERIFY(e->ProjektDatei.isEmpty());
        QCOMPARE(h->titel, QStringLiteral("Orvenda"));
        // A missing file leaves the recent list untouched.
        QVERIFY(e->ZuletztGeoeffnet[0].isEmpty());
        QVERIFY(!e->ProjektGeaendert);
    }

    void kommandozeileOeffnet()
    {
        e->Sichern();
        const QString p = kopie("projekt_vollstaendig.gpf", QStringLiteral("start.gpf"));
        // Loads p straight away, giving the prefixed title, the five persons and an unchanged
        // document.
        KommandozeileOeffnen(*e, p);
        QCOMPARE(e->doc.cboPersonen.size(), 5);
        QCOMPARE(h->titel, QStringLiteral("Orvenda  ") + p);
        QCOMPARE(e->UndoAnzahl, 0); // the empty start page is no undo step
        QVERIFY(!e->ProjektGeaendert);
    }
};

// Builds the application object and runs every private slot of the class. The moc include is
// needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestProjektbefehle)
#include "test_projektbefehle.moc"
