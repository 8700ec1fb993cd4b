/*
 * Implements the file commands on an Editor, reaching every dialog and message box through
 * e.host(). Each command that replaces or closes the document first calls SpeicherfrageStellen.
 * That function resets SpeichernAbgebrochen and, after a Yes, reads the flag back to learn whether
 * GenogrammSpeichern wrote the file. GenogrammSpeichern and GenogrammSpeichernUnter set the flag
 * on every cancel and every failed write. Message texts are English only when ProgLanguage is
 * exactly "en" and German otherwise. Loading goes through ProjektLaden, the recent list through
 * the ZuletztGeoeffnet helpers, and writing through ProjektSchreiben.
 */
#include "projektbefehle.h"

#include "document/pfade.h"
#include "document/projektdatei.h"
#include "document/zielname.h"
#include "document/zuletztgeoeffnet.h"

#include <utility>

namespace orv {

namespace {

// True only for exactly "en"; any other value, the empty one included, selects the German texts.
bool englisch(const Editor &e)
{
    return e.ProgLanguage == QLatin1String("en");
}

QString fehlerTitel(const Editor &e)
{
    return englisch(e) ? QStringLiteral("Error") : QStringLiteral("Fehler");
}

void nichtGefunden(Editor &e)
{
    e.host().meldung(englisch(e) ? QStringLiteral("The file could not be found!")
                                 : QStringLiteral("Datei konnte nicht gefunden werden!"),
                     fehlerTitel(e), Knoepfe::Ok, Symbol::Ausruf);
}

// Returns the 1-based slot of pfad among the four recent entries, or 0 when it is absent; the
// first match wins, so a path in ZuletztGeoeffnet[2] gives 3.
int recentPosition(const Editor &e, const QString &pfad)
{
    for (int i = 0; i < 4; ++i)
        if (e.ZuletztGeoeffnet[i] == pfad)
            return i + 1;
    return 0;
}

} // namespace

QString MitProjektKennung(const QString &datei)
{
    // A name typed without an extension gets the project extension, so the Open dialog
    // lists the file and no export takes its plain name for itself.
    return MitKennung(datei, QStringLiteral("gpf"));
}

bool SpeicherfrageStellen(Editor &e)
{
    // Reset first, so the flag read after a Yes reflects only the save made here and not an
    // earlier cancel.
    e.SpeichernAbgebrochen = false;
    if (!e.ProjektGeaendert)
        return true;
    const Knopf k = e.host().meldung(
        englisch(e) ? QStringLiteral("Do you want to save the changes in the current project?")
                    : QStringLiteral("Möchten Sie die Änderungen im aktuellen Projekt speichern?"),
        QStringLiteral("Orvenda"), Knoepfe::JaNeinAbbrechen, Symbol::Ausruf);
    // GenogrammSpeichern returns nothing; whether it wrote the file is known only from
    // SpeichernAbgebrochen, which it sets on No, on a cancelled dialog and on a failed write.
    if (k == Knopf::Ja) {
        GenogrammSpeichern(e);
        return !e.SpeichernAbgebrochen;
    }
    // Cancel, or any answer other than Yes and No, stops the caller.
    return k == Knopf::Nein;
}

bool NeuesProjekt(Editor &e)
{
    if (!SpeicherfrageStellen(e))
        return false;
    // The document is cleared only after the question has passed, so a cancel leaves every part of
    // the old project in place.
    e.DokumentLeeren();
    e.ProjektDatei.clear();
    // The recorded state of the former file goes together with its name, so the next save takes
    // the Save As path.
    e.ProjektDateiStand = {};
    e.ProjektBeschaedigt = false;
    e.Fenstertitel = QStringLiteral("Orvenda");
    e.host().titelAktualisieren();
    e.host().auswahlrahmenVerstecken();
    e.MarkierungsListBoxenLoeschen();
    e.lstGeloeschtePersNr.clear();
    e.lstGeloeschtePLinien.clear();
    // The clipboard's text boxes and circle lines stay.
    e.ZA_PLines.clear();
    e.ZA_Personen.clear();
    e.ZA_KindLinien.clear();
    e.ZA_Pfeile.clear();
    e.lstLegende.clear();
    // The legend starts 2 units left of the page width and 1.2 from the top; a width of 21.0, for
    // example, gives LegendeX 19.0.
    e.LegendeX = e.host().seitenflaecheBreite() - 2.0;
    e.LegendeY = 1.2;
    e.ProjektGeaendert = false;
    return true;
}

void mnuNeu_Click(Editor &e)
{
    if (!NeuesProjekt(e))
        return;
    e.Sichern();
    e.LegendeAnzeigen = false;
    e.host().legendeUmschalten();
    // Cleared again as the last step, so the new document counts as unmodified whatever the two
    // calls above changed.
    e.ProjektGeaendert = false;
}

void mnuOeffnen_Click(Editor &e)
{
    if (!SpeicherfrageStellen(e))
        return;
    // The Desktop is used only when no folder has been remembered from an earlier dialog.
    if (e.LetzterOrdner.isEmpty())
        e.LetzterOrdner = SpezialOrdnerPfad(SpezialOrdner::Desktop);
    // For any language other than "de" and "en", the title and filter stay as they were last set.
    if (e.ProgLanguage == QLatin1String("de")) {
        e.OeffnenDialogTitel = QStringLiteral("Genogrammprojekt öffnen");
        e.OeffnenDialogFilter = QStringLiteral("Orvenda Datei (*.gpf)|*.gpf");
    } else if (e.ProgLanguage == QLatin1String("en")) {
        e.OeffnenDialogTitel = QStringLiteral("Open genogram project");
        e.OeffnenDialogFilter = QStringLiteral("orvenda  file (*.gpf)|*.gpf");
    }
    const QString datei = e.host().dateiOeffnenDialog(e.OeffnenDialogTitel,
                                                      e.OeffnenDialogFilter, e.LetzterOrdner,
                                                      e.OeffnenDialogName);
    // An empty name means the dialog was cancelled; a save made by the question above still
    // stands.
    if (datei.isEmpty())
        return;
    // The chosen name is suggested the next time the Open dialog is shown.
    e.OeffnenDialogName = datei;
    if (!DateiVorhanden(datei)) {
        nichtGefunden(e); // the current project stays as it is
        return;
    }
    e.AktuellePerson = 0;
    // A failed load ends here and leaves the recent list untouched.
    if (!ProjektLaden(e, datei))
        return;
    // A path that is already in the list keeps its slot here.
    if (!InZuletztGeoeffnet(e, datei))
        ZuletztGeoeffnetEintragen(e);
}

void mnuRecent_Click(Editor &e, int index)
{
    // Indexes outside 1 to 4 are ignored; inside that range they map to slots 0 to 3.
    if (index < 1 || index > 4)
        return;
    const QString pfad = e.ZuletztGeoeffnet[index - 1];
    if (pfad.isEmpty() || e.Fenstertitel == pfad)
        return; // the file just saved under this name is the one shown
    // Existence is checked before the save question, so a missing file costs neither a question
    // nor a save.
    if (!DateiVorhanden(pfad)) {
        nichtGefunden(e);
        return;
    }
    if (!SpeicherfrageStellen(e))
        return;
    e.AktuellePerson = 0;
    if (!ProjektLaden(e, pfad))
        return;
    // A Save As in the save question may have moved the entry; the load puts a path
    // that dropped out of the list back at the top.
    const int pos = recentPosition(e, pfad);
    if (pos > 0)
        ZuletztGeoeffnetVorziehen(e, pos);
    // Only this command resets the action mode after a load.
    e.AktModus = Aktionsmodus::Keine;
}

void GenogrammSpeichern(Editor &e)
{
    // Without a file name the command becomes Save As, which sets SpeichernAbgebrochen itself on
    // cancel or failure.
    if (e.ProjektDatei.isEmpty()) {
        GenogrammSpeichernUnter(e);
        return;
    }
    // A project that was read only in part is overwritten only after an explicit Yes.
    if (e.ProjektBeschaedigt) {
        const QString p = e.ProjektDatei;
        const QString text =
            englisch(e)
                ? QStringLiteral("The file ") + p
                      + QStringLiteral(" was damaged and could not be read completely. "
                                       "Saving replaces it, and the entries that could not "
                                       "be read are lost.")
                      + u'\n'
                      + QStringLiteral("Do you want to replace it? (Choose No and then "
                                       "\"Save As ...\" to keep it.)")
                : QStringLiteral("Die Datei ") + p
                      + QStringLiteral(" war beschädigt und konnte nicht vollständig gelesen "
                                       "werden. Beim Speichern wird sie ersetzt, und die "
                                       "nicht gelesenen Einträge gehen verloren.")
                      + u'\n'
                      + QStringLiteral("Möchten Sie sie ersetzen? (Wählen Sie Nein und dann "
                                       "\"Speichern unter ...\", um sie zu behalten.)");
        if (e.host().meldung(text, QStringLiteral("Orvenda"), Knoepfe::JaNein, Symbol::Ausruf)
            != Knopf::Ja) {
            e.SpeichernAbgebrochen = true;
            return;
        }
    }
    // A failed write sets the flag, so a pending save question returns false and its caller stops.
    if (!ProjektSchreiben(e))
        e.SpeichernAbgebrochen = true;
}

void GenogrammSpeichernUnter(Editor &e)
{
    const bool en = englisch(e);
    const QString titel = en ? QStringLiteral("Save genogram as ...")
                             : QStringLiteral("Genogramm speichern unter ...");
    const QString filter = en ? QStringLiteral("orvenda file (*.gpf)|*.gpf")
                              : QStringLiteral("Orvenda Datei (*.gpf)|*.gpf");
    const QString name = en ? QStringLiteral("Genogram Project 1")
                            : QStringLiteral("Genogrammprojekt 1");
    const QString ordner = SpezialOrdnerPfad(SpezialOrdner::Desktop);
    QString datei;
    // Whether the user agreed to replace the file at the name chosen.
    bool ersetzen = false;
    // The loop repeats until a usable name is accepted or the dialog is cancelled. A refused name
    // or a No to the replace question reopens the dialog, again at the Desktop with the default
    // name.
    for (;;) {
        datei = e.host().dateiSpeichernDialog(titel, filter, ordner, name);
        if (datei.isEmpty()) {
            e.SpeichernAbgebrochen = true;
            return;
        }
        // The extension is added before the checks, so they judge the final name; "Familie", for
        // example, becomes "Familie.gpf".
        datei = MitProjektKennung(datei);
        const Zielart art = ZielartPruefen(datei);
        if (NameAbgelehnt(e, datei, art))
            continue;
        // Any kind other than Zielart::Datei leaves the loop without asking about replacing.
        if (art != Zielart::Datei)
            break;
        const QString frage =
            en ? QStringLiteral("The file ") + datei + QStringLiteral(" already exists. ") + u'\n'
                     + QStringLiteral("Do you want to replace?")
               : QStringLiteral("Die Datei ") + datei + QStringLiteral(" besteht bereits. ")
                     + u'\n' + QStringLiteral("Möchten Sie sie ersetzen ?");
        if (e.host().meldung(frage, QStringLiteral("Orvenda"), Knoepfe::JaNein, Symbol::Ausruf)
            == Knopf::Ja) {
            ersetzen = true;
            break;
        }
    }
    // The old name and location are kept, so a failed write can restore both.
    const QString bisher = e.ProjektDatei;
    // The name was chosen now: it is written where it leads now, also where that is no
    // longer the place the project was opened from (the project's rights go with it).
    const Dateiort bisherOrt = std::exchange(e.ProjektDateiStand.ort, Dateiort());
    e.ProjektDatei = datei;
    // Onto the project's own name, where another file took its place since it was opened,
    // that file is replaced as the user chose, where that lets in no one new.
    if (!ProjektSchreiben(e, ersetzen)) {
        e.ProjektDatei = bisher;
        e.ProjektDateiStand.ort = bisherOrt;
        e.SpeichernAbgebrochen = true;
        return;
    }
    // The caption becomes the path only after a successful write; mnuRecent_Click compares against
    // this caption.
    e.Fenstertitel = datei;
    e.host().titelAktualisieren();
}

bool SchliessenErlaubt(Editor &e)
{
    // Closing is allowed exactly when the save question lets the caller go on.
    return SpeicherfrageStellen(e);
}

QString KommandozeileAufbereiten(const QString &zeile)
{
    // Only the space character is trimmed; tabs and other whitespace stay, so `  "a b.gpf" `
    // becomes "a b.gpf".
    qsizetype a = 0, b = zeile.size();
    while (a < b && zeile[a] == u' ')
        ++a;
    while (b > a && zeile[b - 1] == u' ')
        --b;
    QString t = zeile.mid(a, b - a);
    // Requiring more than one character keeps a lone quote as it is; a line of just "" becomes
    // empty.
    if (t.size() > 1 && t.front() == u'"' && t.back() == u'"')
        t = t.mid(1, t.size() - 2);
    return t;
}

void KommandozeileOeffnen(Editor &e, const QString &datei)
{
    // A line of whitespace alone opens nothing.
    if (datei.trimmed().isEmpty())
        return;
    if (!DateiVorhanden(datei)) {
        nichtGefunden(e);
        return;
    }
    // A failed load is not reported back to the caller here.
    ProjektLaden(e, datei);
}

} // namespace orv
