#pragma once
// The settings file prog.ini, section "DEFAULT": beside the program when it can be
// written there (a copied program folder carries its settings), else in the user's
// configuration folder.

#include "document/editor.h"
#include "writer/dateischreiben.h"

namespace orv {

// What is known about the two places of the settings file.
struct ProgIniLage {
    bool nebenVorhanden = false;  // a prog.ini beside the program
    bool nebenLesbar = false;     // ... that can be read
    bool nebenSchreibbar = false; // it, or the program folder when there is none, can be written
    bool konfigVorhanden = false; // a prog.ini in the user's configuration folder
};
enum class ProgIniWahl {
    Neben,          // the file beside the program
    Konfig,         // the file in the configuration folder
    KonfigAusNeben, // the configuration folder's, made first as a copy of the one beside
};
// Settings beside the program are read while they exist and can be read, and written
// there while that can be done. When they cannot be written, the user's configuration
// folder takes them (starting as a copy of the ones beside the program, so a read-only
// prog.ini there still counts) and is read from then on.
ProgIniWahl ProgIniWaehlen(const ProgIniLage &lage);

// The settings file of this run, by that rule, for the program folder and the user's
// configuration folder; makes the copy when the rule says so (when the copy cannot be
// made, the file beside the program is read, and writing it will fail).
QString ProgIniPfadErmitteln(const QString &programmOrdner, const QString &konfigOrdner);
// The same for the program's own folder and the user's configuration folder.
QString ProgIniPfadErmitteln();

// What the settings give the window's own controls (toolbar, hidden lists).
struct FensterEinstellungen {
    int zoomIndex = 2;                  // zoom list step (2 = 100 %)
    int rasterIndex = 0;                // grid list: 0 = 3 mm, 1 = 6 mm
    bool werkzeugleisteGedrueckt = true; // the palette button of the toolbar
    // Paper button: its text and the checked item (1 DIN A4, 2 DIN A5, 3 US Letter,
    // 0 none when the stored value is no known paper code).
    QString papierText = QStringLiteral("DIN A4");
    int papierEintrag = 1;
};

// A number written with a blank in place of the plus sign (" 2", "-1").
QString ZahlMitVorzeichenstelle(long long n);

// Reads every key: fonts, colour scheme, age display, grid, palette button, language,
// last folder, recent files (and builds their menu) and paper size. The page always
// starts in landscape at 100 %, whatever the file holds. A missing file or key gives
// the defaults.
FensterEinstellungen EinstellungenLaden(Editor &e, const QString &progIni);

// Writes the keys the program owns, in their order; every other key of the file stays
// as it is. "lastpath" is the folder of the current project, removed for a project that
// has no file. A file that exists but cannot be read is not replaced. False when the
// file was not written; then fehler gets why where the system tells (a full disk; see
// DateiSchreiben).
bool EinstellungenSpeichern(const Editor &e, const FensterEinstellungen &f,
                            const QString &progIni, Schreibfehler *fehler = nullptr);

// One key of the settings file written at once (the dialogs that store their choice
// when confirmed); false when the file could not be written, with the reason in fehler
// as above.
bool EinstellungSchreiben(const QString &progIni, const QString &schluessel,
                          const QString &wert, Schreibfehler *fehler = nullptr);
bool EinstellungEntfernen(const QString &progIni, const QString &schluessel,
                          Schreibfehler *fehler = nullptr);

} // namespace orv
