// A seeded, bounded random walk over the canvas and the edit commands: every step is a
// tool choice, a mouse gesture at a random place or on an object, a popup item, a dialog
// answer or a document command. After each step the document must still be sound; at the
// end it must save and load back to the same lists. A failure names the seed and step.
// A second walk runs the same steps twice, once drawing the page at every repaint request
// and once drawing it once per user action as the main window does: the documents, the
// editor state and the pages must agree after every step.
//
// The walks run in parts, each a test function of its own: a part takes the next steps of
// every walk from where the part before it stopped, the walks kept in the test object in
// between. Where a walk is not left where the part's own steps begin (the part runs by
// itself, or the part before it failed), the part walks it anew from its start.

#include "leinwand_testhilfe.h"
#include "testhilfe.h"

#include "document/bearbeiten.h"
#include "document/loeschen.h"
#include "document/partnerschaftslinie.h"
#include "document/projektdatei.h"
#include "document/zahlen.h"
#include "document/zwillinge.h"
#include "document/zwischenablage.h"
#include "render/legende.h"
#include "render/seite.h"

#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <map>
#include <memory>

using namespace orv;
using namespace orvtest;

namespace {

// The host answers dialogs and message boxes at random, from the walk's generator.
struct AffenHost : LeinwandHost {
    // Points at this walk's own generator; the Affe constructor sets it. Message answers therefore
    // come from the same seeded sequence as the steps.
    QRandomGenerator *zufall = nullptr;
    Knopf meldung(const QString &text, const QString &titel, Knoepfe knoepfe, Symbol s) override
    {
        // The base first draws a due page and records the message, so the record and the drawn
        // page do not depend on the answer picked below.
        LeinwandHost::meldung(text, titel, knoepfe, s);
        // This draw happens before the switch for every message, including Ok-only boxes, so each
        // message uses up exactly one number whatever its buttons.
        const int w = int(zufall->bounded(3));
        switch (knoepfe) {
        case Knoepfe::Ok: return Knopf::Ok;
        // A draw of 0 cancels, which happens about one time in three. A draw of 1 or 2 confirms.
        case Knoepfe::OkAbbrechen: return w == 0 ? Knopf::Abbrechen : Knopf::Ok;
        case Knoepfe::JaNein: return w == 0 ? Knopf::Nein : Knopf::Ja;
        // Three answers from one draw: 0 gives Nein, 1 gives Abbrechen, 2 gives Ja.
        case Knoepfe::JaNeinAbbrechen: return w == 0 ? Knopf::Nein : w == 1 ? Knopf::Abbrechen : Knopf::Ja;
        }
        // This is reached only for a Knoepfe value the switch does not name.
        return Knopf::Ok;
    }
};

// One walk: its own host, editor, canvas controller and generator. Two Affe made with the same
// seed draw the same numbers for as long as they take the same branches.
struct Affe {
    AffenHost host;
    Editor e;
    Leinwand l{e};
    QRandomGenerator zufall;
    quint32 seed;
    // The caller sets this before each step. fehler prints it beside the seed.
    int schritt = 0;
    // schrittAusfuehren resets this at the start of each step, and befehl appends the chosen
    // command. Failure messages quote it.
    QString letzteAktion;
    // This stays empty unless the test sets it. While it is empty, command 15 never saves.
    QString ProjektDatei; // where a save in the middle of the walk goes

    explicit Affe(quint32 s) : zufall(s), seed(s)
    {
        host.e = &e;
        host.zufall = &zufall;
        // This is a smaller drawing surface than the LeinwandHost default of 800x1131.
        host.flaeche = QSize(200, 283);
        e.setHost(&host);
        e.ProgLanguage = QStringLiteral("de");
        // Draws the page once so page size and scale exist before the first gesture. The render
        // count is not reset afterwards.
        host.vorschau();
        // Every popup the controller opens is answered at once by menue, inside the gesture that
        // opened it.
        host.beiMenue = [this](const QString &name) { menue(name); };
        host.beiTextboxEditor = [this](bool neu) { textboxEditor(neu); };
        // Relationship-line dialog. One draw in three applies a random type from 0 to 7, one
        // cancels, and one closes with nothing done.
        host.beiBezLinienDialog = [this](const QString &) {
            const int w = int(zufall.bounded(3));
            if (w == 0)
                Bez_LinieAnpassen(e, QString::number(zufall.bounded(8)));
            else if (w == 1)
                BezLAbbrechen(e);
        };
        // Partnership-line dialog. Half the time it applies a type from 0 to 5, a flag of 0 or 1
        // and fixed dates text; otherwise it is closed unchanged.
        host.beiPLinienDialog = [this](const QString &) {
            if (zufall.bounded(2) == 0)
                P_LinieAnpassen(e, QString::number(zufall.bounded(6)), QString::number(zufall.bounded(2)),
                                QStringLiteral("1.1.2000#2.2.2001##"));
        };
    }

    // Returns 0 to n-1. An n of 0 or less returns 0 without drawing, so an empty list does not
    // shift later numbers.
    int zahl(int n) { return n <= 0 ? 0 : int(zufall.bounded(n)); }
    // Uniform in [a, b). For example, zwischen(-0.15, 0.15) adds a jitter of at most 0.15.
    double zwischen(double a, double b) { return a + zufall.generateDouble() * (b - a); }

    // A place on the page: anywhere, or on (near) an object.
    QPointF ort()
    {
        // This is only a reference. The chosen record is read at once, before any step can change
        // the lists.
        const auto &d = e.doc;
        // Jitters a point by up to 0.15 on each axis. For example, a person at 3, 3 gives a point
        // in [2.85, 3.15) on each axis.
        const auto nah = [this](double x, double y) {
            return QPointF(x + zwischen(-0.15, 0.15), y + zwischen(-0.15, 0.15));
        };
        // Nine cases: cases 0 to 7 aim at one kind of object, and case 8 aims anywhere. A kind
        // with no object present breaks out to the random place below.
        switch (zahl(9)) {
        case 0:
            if (!d.cboPersonen.isEmpty()) {
                const QString &p = d.cboPersonen[zahl(int(d.cboPersonen.size()))];
                return nah(FeldWert(p, PersonFeld::X), FeldWert(p, PersonFeld::Y));
            }
            break;
        case 1:
            if (!d.cboPartnerschaftsLinien.isEmpty()) {
                const QString &p = d.cboPartnerschaftsLinien[zahl(int(d.cboPartnerschaftsLinien.size()))];
                // Aims at the middle of the partnership bar, halfway between its two x ends, at
                // the bar's height.
                return nah((FeldWert(p, PLinieFeld::BalkenX1) + FeldWert(p, PLinieFeld::BalkenX2)) / 2,
                           FeldWert(p, PLinieFeld::BalkenY));
            }
            break;
        case 2:
            if (!d.cboBeziehungsLinien.isEmpty()) {
                const QString &p = d.cboBeziehungsLinien[zahl(int(d.cboBeziehungsLinien.size()))];
                return nah((FeldWert(p, BezLinieFeld::XA) + FeldWert(p, BezLinieFeld::XB)) / 2,
                           (FeldWert(p, BezLinieFeld::YA) + FeldWert(p, BezLinieFeld::YB)) / 2);
            }
            break;
        case 3:
            if (!d.cboKindlinien.isEmpty()) {
                const QString &p = d.cboKindlinien[zahl(int(d.cboKindlinien.size()))];
                // Aims at the child's x, halfway between the child's y and the bar's y, on the
                // vertical part of the line.
                return nah(FeldWert(p, KindLinieFeld::KindX),
                           (FeldWert(p, KindLinieFeld::KindY) + FeldWert(p, KindLinieFeld::BalkenY)) / 2);
            }
            break;
        case 4:
            if (!d.cboTextboxen.isEmpty()) {
                const QString &p = d.cboTextboxen[zahl(int(d.cboTextboxen.size()))];
                // Aims 0.2 inside the box from its stored x and y.
                return nah(FeldWert(p, TextboxFeld::X) + 0.2, FeldWert(p, TextboxFeld::Y) + 0.2);
            }
            break;
        case 5:
            if (!d.cboPfeile.isEmpty()) {
                const QString &p = d.cboPfeile[zahl(int(d.cboPfeile.size()))];
                return nah((FeldWert(p, PfeilFeld::X1) + FeldWert(p, PfeilFeld::X2)) / 2,
                           (FeldWert(p, PfeilFeld::Y1) + FeldWert(p, PfeilFeld::Y2)) / 2);
            }
            break;
        case 6:
            // Aims 0.5 in from the legend's stored position, and only while the legend is shown.
            if (e.LegendeAnzeigen)
                return nah(e.LegendeX + 0.5, e.LegendeY + 0.5);
            break;
        case 7:
            if (!d.cboFreehandlines.isEmpty()) {
                // between the first two points, where a press selects it
                const QStringList teile = d.cboFreehandlines[zahl(int(d.cboFreehandlines.size()))].split(u'_');
                // Points are stored as x^y pairs joined by '_'. value() yields an empty entry
                // rather than failing when a part is missing.
                const QStringList a = teile.value(0).split(u'^'), b = teile.value(1).split(u'^');
                return nah((Val(a.value(0)) + Val(b.value(0))) / 2, (Val(a.value(1)) + Val(b.value(1))) / 2);
            }
            break;
        default:
            break;
        }
        // Covers the sheet plus a margin of 1 on every side, so presses off the page also occur.
        return QPointF(zwischen(-1.0, e.Blattbreite + 1.0), zwischen(-1.0, e.Blatthoehe + 1.0));
    }

    int knopf()
    {
        const int w = zahl(10);
        // Of ten draws, 0 to 6 give code 1 (70%), 7 to 8 give code 2 (20%) and 9 gives code 4
        // (10%).
        return w < 7 ? 1 : w < 9 ? 2 : 4;
    }

    // A command of a menu: one user action, the page drawn at its end, as the main window
    // runs its items.
    template <class Befehl>
    void alsAktion(Befehl befehl)
    {
        // aktion lives for the whole command. The page due after it is drawn at the next line,
        // while aktion still exists.
        Editor::Benutzeraktion aktion(e);
        befehl();
        e.VorschauNachholen();
    }

    // What a chosen popup item does; sometimes the popup is just closed.
    void menue(const QString &name)
    {
        // One popup in three is closed without choosing an item.
        if (zahl(3) == 0)
            return;
        // The chosen item runs as a user action of its own, inside the press that opened the
        // popup.
        alsAktion([&] { menueBefehl(name); });
    }

    void menueBefehl(const QString &name)
    {
        if (name == QLatin1String("mnuPerson")) {
            // Items are guarded by the same enabled flags the popup shows. Draws 7 and 8 fall to a
            // random document command, which draws again and extends letzteAktion.
            switch (zahl(9)) {
            case 0: l.mnuBeziehungErstellen2_Click(); break;
            case 1: l.mnuPartnerschaftsLinie_Click(); break;
            case 2: if (e.mnuKindVonAktiv) l.mnuKindVon_Click(); break;
            case 3: if (e.mnuSymbolVergroessernAktiv) mnuSymbolVergroessern_Click(e); break;
            case 4: if (e.mnuSymbolVerkleinernAktiv) mnuSymbolVerkleinern_Click(e); break;
            case 5: mnuSymbolLoeschen_Click(e); break;
            case 6: l.SymbolDialogOeffnen(); break;
            default: befehl(); break;
            }
        } else if (name == QLatin1String("mnuBezLinie")) {
            // An even split between opening the edit dialog and deleting the line.
            if (zahl(2)) l.mnuBLinieBearbeiten_Click(); else BezLinieLoeschen(e);
        } else if (name == QLatin1String("mnuPLinie")) {
            if (zahl(2)) l.mnuPLiniebearbeiten_Click(); else PartnerschaftslinieLoeschen(e);
        } else if (name == QLatin1String("mnuKindLinie")) {
            switch (zahl(4)) {
            case 0: mnuLeiblichesKind_Click(e); break;
            case 1: mnuAdoptiert_Click(e); break;
            case 2: mnuPflegekind_Click(e); break;
            default: KindLinieLoeschen(e); break;
            }
        } else if (name == QLatin1String("mnuTextBox")) {
            switch (zahl(4)) {
            case 0: l.mnuTextbearbeiten_Click(); break;
            case 1: mnuTextBoxAusschneiden_Click(e); break;
            case 2: mnuTextBoxKopieren_Click(e); break;
            default: TextboxLoeschen(e); break;
            }
        } else if (name == QLatin1String("mnuKreislinie")) {
            KreislinieLoeschen(e);
        } else if (name == QLatin1String("mnuPfeil1")) {
            PfeilLoeschen(e);
        } else if (name == QLatin1String("mnuLegende")) {
            Legende(e, false);
        } else if (name == QLatin1String("mnuSymbolEinfuegen")) {
            // Item 8 runs only if it is both visible and enabled; every other case runs item 7.
            if (zahl(2) && e.mnuEinfuegen8Sichtbar && e.mnuEinfuegen8Aktiv)
                mnuEinfuegen8_Click(e);
            else
                mnuEinfuegen7_Click(e);
        } else if (name == QLatin1String("mnuAuswahlBox")) {
            switch (zahl(5)) {
            // The twin items do nothing unless the popup shows them.
            case 0: if (e.mnuMakeTwinsSichtbar) mnuTwinsEineiig_Click(e); break;
            case 1: if (e.mnuMakeTwinsSichtbar) mnuTwinszweiiig_Click(e); break;
            case 2: mnuKopieren_Click(e); break;
            case 3: mnuAusschneiden_Click(e); break;
            default: AuswahlLoeschen(e); break;
            }
        } else if (name == QLatin1String("mnuZwillinge")) {
            // Twin kinds 1 to 6, built from a draw of 0 to 5.
            mnuZwillinge_Click(e, Zwillingsart(1 + zahl(6)));
        }
    }

    // The text-box editor: OK adds or changes a box (typed text may hold line breaks).
    void textboxEditor(bool neu)
    {
        // One editor in three is cancelled.
        if (zahl(3) == 0)
            return;
        // Half the texts hold LF and CRLF breaks, so invariantenPruefen's line-break check tests
        // the encoding.
        const QString text = TextboxTextKodieren(zahl(2) ? QStringLiteral("Zeile 1\nZeile_2\r\n")
                                                         : QStringLiteral("Hallo"));
        if (neu) {
            // A new box goes at the marker position with Arial 10, zero flags and the encoded
            // text.
            e.doc.cboTextboxen << QStringLiteral("%1_%2_Arial_10_0_0_0_0_0_%3")
                                      .arg(KurzText(e.Marker_X), KurzText(e.Marker_Y), text);
        } else {
            // If the current box index is out of range, the edit is dropped rather than writing
            // outside the list.
            if (e.AktuelleTextBox < 0 || e.AktuelleTextBox >= e.doc.cboTextboxen.size())
                return;
            FeldSetzen(e.doc.cboTextboxen[e.AktuelleTextBox], TextboxFeld::Text, text);
        }
        // Snapshot first, then repaint, in the order a confirmed dialog uses.
        e.Sichern();
        e.Vorschau();
    }

    // A command of the menus and the toolbar, offered as the main window offers it.
    void befehl()
    {
        // Eighteen choices, from 0 to 17. Draw 17 falls to the default and creates a partnership
        // line.
        const int wahl = zahl(18);
        // Appended to the step's record so a failure names the command as well as the step kind.
        letzteAktion += QStringLiteral(", command %1").arg(wahl);
        switch (wahl) {
        case 0: if (e.mnuLoeschen1Aktiv) mnuLoeschen1_Click(e); break;
        case 1: if (AusschneidenKopierenMoeglich(e)) mnuAusschneiden_Click(e); break;
        case 2: if (AusschneidenKopierenMoeglich(e)) mnuKopieren_Click(e); break;
        case 3: if (EinfuegenMoeglich(e)) mnuEinfuegen_Click(e); break;
        case 4: if (e.undoMoeglich()) e.RueckgaengigAusfuehren(); break;
        case 5: if (e.redoMoeglich()) e.WiederholenAusfuehren(); break;
        // Grows or shrinks the symbol by 0.3, and only while the size menu is enabled.
        case 6: if (SymbolGroesseMenueAktiv(e)) SymbolGroesseAendern(e, zahl(2) ? 0.3f : -0.3f); break;
        case 7: KindschaftsartSetzen(e, QStringList{"A", "P", "L"}[zahl(3)]); break;
        case 8: mnuZwillinge_Click(e, Zwillingsart(1 + zahl(6))); break;
        case 9: Legende(e, zahl(2) == 0); break;
        case 10:
            // A scheme from 0 to 2, with its colours applied before the repaint.
            e.Farbschema = zahl(3);
            FarbschemaFarbenSetzen(e);
            e.Vorschau();
            break;
        case 11:
            // One of three paper formats (1, 9 or 11) and orientation 1 or 2. The sheet size is
            // set again before drawing.
            e.AktPapierformat = QList<int>{1, 9, 11}[zahl(3)];
            e.Ausrichtung = 1 + zahl(2);
            BlattgroesseSetzen(e);
            e.Vorschau();
            break;
        case 12: e.KeineAktion(); break;
        // Properties button 1 to 4.
        case 13: l.cmdEigenschaften_Click(1 + zahl(4)); break;
        case 14: l.viewportRelease(); break;
        case 15: {
            // save, then open the file again in the middle of whatever is going on
            if (ProjektDatei.isEmpty() || zahl(4) != 0)
                break;
            e.ProjektDatei = ProjektDatei;
            // Reloads only after a successful write, so a failed save leaves the editor as it was.
            if (ProjektSchreiben(e))
                ProjektLaden(e, ProjektDatei);
            break;
        }
        case 16:
            // One of four grid sizes; the grid is shown half the time.
            e.Rastergroesse = QList<float>{0.1f, 0.2f, 0.3f, 0.5f}[zahl(4)];
            e.RasterSichtbar = zahl(2) == 0;
            e.Vorschau();
            break;
        default: PartnerschaftslinieAnlegen(e); break;
        }
    }

    void schrittAusfuehren()
    {
        // Twenty kinds: 0 to 2 pick a tool, 3 picks twins, 4 to 7 click, 8 to 10 drag, 11 to 12
        // double-click, 13 to 14 move, 15 presses without release, and 16 to 19 run a command.
        const int w = zahl(20);
        // Records the kind and the mode before the step changes it.
        letzteAktion = QStringLiteral("kind %1, mode %2").arg(w).arg(int(e.AktModus));
        if (w < 3) {
            // Tool buttons 1 to 20. One time in four the button's mouse-up follows.
            const int index = 1 + zahl(20);
            l.cmdSymb_Click(index);
            if (zahl(4) == 0)
                l.cmdSymb_MouseUp(index);
        } else if (w == 3) {
            l.cmdZwillinge_Click();
        } else if (w < 8) {
            const QPointF p = ort();
            const int k = knopf();
            l.move(0, p);
            l.press(k, p);
            l.release(k, p);
        } else if (w < 11) {
            // Both ends are drawn before the button, so a drag can go from one object to another.
            const QPointF a = ort(), b = ort();
            const int k = knopf();
            l.move(0, a);
            l.press(k, a);
            l.move(k, (a + b) / 2);
            l.move(k, b);
            l.release(k, b);
        } else if (w < 13) {
            const QPointF p = ort();
            l.move(0, p);
            l.press(1, p);
            l.release(1, p);
            // Press, release, double click, release is the event order Qt gives for a double
            // click.
            l.doubleClick();
            l.release(1, p);
        } else if (w < 15) {
            l.move(0, ort());
        } else if (w == 15) {
            // a press without its release, then the next gesture elsewhere
            const QPointF p = ort();
            // The button stays down. The next step's move or press arrives with this press still
            // open.
            l.press(knopf(), p);
        } else {
            // Runs like a menu item: one user action, with the page drawn at its end.
            alsAktion([&] { befehl(); });
        }
    }

    // Each record's first field must be three digits, must not be "000" and must be unique in the
    // list. For example, "001" passes, while "01", "000" or a second "001" fails.
    bool nummernPruefen(const QStringList &liste, const char *was)
    {
        QSet<QString> gesehen;
        for (const QString &satz : liste) {
            const QString nr = Feld(satz, 0);
            bool ok = nr.size() == 3;
            for (QChar c : nr)
                ok = ok && c.isDigit();
            if (!ok || nr == QLatin1String("000"))
                return fehler(QStringLiteral("%1: bad number in %2").arg(QLatin1String(was), satz));
            if (gesehen.contains(nr))
                return fehler(QStringLiteral("%1: number %2 twice").arg(QLatin1String(was), nr));
            gesehen.insert(nr);
        }
        return true;
    }

    // Logs the seed, step and last action with the text, then returns false so checks can return
    // its result directly.
    bool fehler(const QString &text)
    {
        qWarning("seed %u step %d (%s): %s", seed, schritt, qPrintable(letzteAktion), qPrintable(text));
        return false;
    }

    bool indexPruefen(int index, qsizetype anzahl, const char *was)
    {
        // -1 means nothing is selected; any other index must lie in 0 to anzahl-1. For example,
        // AktPfeilIndex 2 with two arrows fails.
        if (index == -1 || (index >= 0 && index < anzahl))
            return true;
        return fehler(QStringLiteral("%1 = %2 of %3").arg(QLatin1String(was)).arg(index).arg(anzahl));
    }

    bool invariantenPruefen()
    {
        const Genogramm &d = e.doc;
        // Numbers are checked only in the persons and partnership lines.
        if (!nummernPruefen(d.cboPersonen, "persons") || !nummernPruefen(d.cboPartnerschaftsLinien, "plines"))
            return false;
        // Every list holds one record per entry, so no record may hold a line break.
        for (const QStringList *liste : {&d.cboPersonen, &d.cboPartnerschaftsLinien, &d.cboBeziehungsLinien,
                                         &d.cboKindlinien, &d.cboFreehandlines, &d.cboPfeile, &d.cboTextboxen})
            for (const QString &satz : *liste)
                if (satz.contains(u'\n') || satz.contains(u'\r'))
                    return fehler(QStringLiteral("line break in record ") + satz);
        // AktuellePerson may range from 0 to size inclusive, one more than the 0-based indices
        // checked below.
        if (e.AktuellePerson < 0 || e.AktuellePerson > d.cboPersonen.size())
            return fehler(QStringLiteral("AktuellePerson %1").arg(e.AktuellePerson));
        // AktKreislinienNr is held to the same inclusive 0 to size range.
        if (e.AktKreislinienNr < 0 || e.AktKreislinienNr > d.cboFreehandlines.size())
            return fehler(QStringLiteral("AktKreislinienNr %1").arg(e.AktKreislinienNr));
        if (!indexPruefen(e.AktBezLinienIndex, d.cboBeziehungsLinien.size(), "AktBezLinienIndex")
            || !indexPruefen(e.AktPLinienIndex, d.cboPartnerschaftsLinien.size(), "AktPLinienIndex")
            || !indexPruefen(e.AktKindlinienIndex, d.cboKindlinien.size(), "AktKindlinienIndex")
            || !indexPruefen(e.AktPfeilIndex, d.cboPfeile.size(), "AktPfeilIndex"))
            return false;
        // the text-box index starts at 0 even while there is no box
        if (e.AktuelleTextBox != 0
            && !indexPruefen(e.AktuelleTextBox, d.cboTextboxen.size(), "AktuelleTextBox"))
            return false;
        // Marked persons and partnership lines are held by number, and each number must still be
        // in the document.
        for (const QString &nr : e.lstMovedPers)
            if (NummerSuchen(d.cboPersonen, nr) < 0)
                return fehler(QStringLiteral("marked person %1 missing").arg(nr));
        for (const QString &nr : e.lstMovedPLines)
            if (NummerSuchen(d.cboPartnerschaftsLinien, nr) < 0)
                return fehler(QStringLiteral("marked pline %1 missing").arg(nr));
        // These marks hold list positions as text. Each must parse to a position from 0 to
        // anzahl-1.
        const auto positionen = [&](const QStringList &marken, qsizetype anzahl, const char *was) {
            for (const QString &m : marken) {
                const int i = int(Val(m));
                if (i < 0 || i >= anzahl)
                    return fehler(QStringLiteral("marked %1 %2 of %3").arg(QLatin1String(was), m).arg(anzahl));
            }
            return true;
        };
        if (!positionen(e.lstMovedText, d.cboTextboxen.size(), "text box")
            || !positionen(e.lstMovedKreisLinien, d.cboFreehandlines.size(), "circle line")
            || !positionen(e.lstMovedPfeile, d.cboPfeile.size(), "arrow"))
            return false;
        // The page must still render at a small size after every step.
        const QImage bild = SeitenBild(e, QSize(120, 170));
        if (bild.isNull())
            return fehler(QStringLiteral("page not drawn"));
        return true;
    }
};

} // namespace

namespace {

// These must match the zufallsgang_teilN slots declared below; alleTeileDa checks this.
constexpr int kTeileZufallsgang = 8;
// This must match the gesammeltWieSofort_teilN slots in the same way.
constexpr int kTeileGesammeltWieSofort = 3;

// A walk with the folder of its files, and how many steps of it are walked and checked.
struct Gang {
    // The walk and its folder live together, so files saved mid-walk survive from one part to the
    // next.
    explicit Gang(quint32 seed) : a(seed) {}
    Affe a;
    QTemporaryDir ordner;
    // The last step walked and checked. gangAb compares it with where the next part starts.
    int gegangen = 0;
};

// The same walk twice, drawing at every repaint request and once per user action.
struct Doppelgang {
    // Only the second walk collects repaint requests. Both start from the same seed.
    explicit Doppelgang(quint32 seed) : sofort(seed), gesammelt(seed) { gesammelt.host.sammeln = true; }
    Affe sofort, gesammelt;
    QTemporaryDir ordner;
    int gegangen = 0;
};

// The walk of the current row that the part before stopped at step von; a new one, with
// no step walked, where there is none.
template <class G>
G &gangAb(std::map<QString, std::unique_ptr<G>> &gaenge, int von, quint32 seed)
{
    // Keyed by data row. operator[] adds an empty entry on first use.
    std::unique_ptr<G> &g = gaenge[QString::fromLatin1(QTest::currentDataTag())];
    // A fresh walk is made when the part starts at step 0, when none is kept, or when the kept
    // walk stopped elsewhere. For example, a walk left at step 10 by a failed part is not reused
    // by a part that begins after step 15.
    if (von == 0 || !g || g->gegangen != von)
        g = std::make_unique<G>(seed);
    return *g;
}

} // namespace

// Walks persist in the members below between the part slots of one row, and are dropped after
// their last part.
class TestAffe : public QObject {
    Q_OBJECT
private slots:
    // Every check that runs in parts has all its parts, and only those.
    void alleTeileDa()
    {
        // Compares the declared slots with the part counts given here, and lists every mismatch.
        const QStringList fehler = teilungsFehler(
            *metaObject(), {{"zufallsgang", kTeileZufallsgang}, {"gesammeltWieSofort", kTeileGesammeltWieSofort}});
        QVERIFY2(fehler.isEmpty(), qPrintable(fehler.join(u'\n')));
    }

    // Each part repeats the same data rows, so a walk with the same tag continues across parts.
    void zufallsgang_teil1_data() { gaenge(); }
    void zufallsgang_teil1() { zufallsgang(1); }
    void zufallsgang_teil2_data() { gaenge(); }
    void zufallsgang_teil2() { zufallsgang(2); }
    void zufallsgang_teil3_data() { gaenge(); }
    void zufallsgang_teil3() { zufallsgang(3); }
    void zufallsgang_teil4_data() { gaenge(); }
    void zufallsgang_teil4() { zufallsgang(4); }
    void zufallsgang_teil5_data() { gaenge(); }
    void zufallsgang_teil5() { zufallsgang(5); }
    void zufallsgang_teil6_data() { gaenge(); }
    void zufallsgang_teil6() { zufallsgang(6); }
    void zufallsgang_teil7_data() { gaenge(); }
    void zufallsgang_teil7() { zufallsgang(7); }
    void zufallsgang_teil8_data() { gaenge(); }
    void zufallsgang_teil8() { zufallsgang(8); }
    void gesammeltWieSofort_teil1_data() { gaenge(); }
    void gesammeltWieSofort_teil1() { gesammeltWieSofort(1); }
    void gesammeltWieSofort_teil2_data() { gaenge(); }
    void gesammeltWieSofort_teil2() { gesammeltWieSofort(2); }
    void gesammeltWieSofort_teil3_data() { gaenge(); }
    void gesammeltWieSofort_teil3() { gesammeltWieSofort(3); }

private:
    static void gaenge();
    void zufallsgang(int teil);
    void gesammeltWieSofort(int teil);

    // Stays empty between rows once the last part has erased its walk.
    std::map<QString, std::unique_ptr<Gang>> m_gaenge;
    std::map<QString, std::unique_ptr<Doppelgang>> m_doppelgaenge;
};

void TestAffe::gaenge()
{
    QTest::addColumn<QString>("datei");
    QTest::addColumn<quint32>("seed");
    // Fixture files are copied into the walk's folder before loading.
    QTest::newRow("personen") << QStringLiteral("personen.gpf") << 1001u;
    QTest::newRow("linien") << QStringLiteral("linien.gpf") << 2002u;
    QTest::newRow("legende") << QStringLiteral("legende.gpf") << 3003u;
    // An empty string starts from the empty editor.
    QTest::newRow("leer") << QString() << 4004u;
    // every person and partnership-line number but one in use
    QTest::newRow("fast voll") << QStringLiteral("*voll") << 5005u;
}

namespace {

// 998 small persons in rows and 998 partnership lines between neighbours.
void FastVollesDokument(Editor &e)
{
    // Thirty-eight persons per row, 0.5 apart, with rows 1.0 apart. For example, i = 39 gives x
    // 1.5 and y 2, and types alternate between 1 and 2.
    for (int i = 0; i < 998; ++i) {
        const QString x = KurzText(float(1 + (i % 38) * 0.5)), y = KurzText(float(1 + (i / 38) * 1.0));
        // Numbers come from i+1 for 1 to 998, so of 001 to 999 only one stays free.
        e.doc.cboPersonen << person(Dreistellig(i + 1), 1 + i % 2, x, y, QStringLiteral("0.3"));
        // Each row's bar lies 0.4 below its persons.
        const QString b = KurzText(float(1.4 + (i / 38) * 1.0));
        e.doc.cboPartnerschaftsLinien << QStringList{Dreistellig(i + 1), QString(), x, b, x, b,
                                                     Dreistellig(i + 1), Dreistellig(i + 1), y, y, x, x,
                                                     QString(), QString()}
                                             .join(u'_');
    }
    // Free numbers are recomputed from the lists, then a snapshot is taken so undo starts from
    // this state.
    e.FreieNummernErmitteln();
    e.Sichern();
}

} // namespace

namespace {

// Returns false only if the fixture cannot be copied or loaded.
bool Laden(Affe &a, const QString &datei, const QTemporaryDir &ordner)
{
    if (datei == QLatin1String("*voll")) {
        FastVollesDokument(a.e);
        return true;
    }
    if (datei.isEmpty())
        return true;
    const QString ziel = ordner.filePath(datei);
    // QFile::copy does not overwrite, so an earlier copy is removed first.
    QFile::remove(ziel);
    if (!QFile::copy(QStringLiteral(ORVENDA_FIXTURES "/") + datei, ziel))
        return false;
    // The copy keeps the fixture's permissions, so owner read and write are set explicitly.
    QFile::setPermissions(ziel, QFile::ReadOwner | QFile::WriteOwner);
    return ProjektLaden(a.e, ziel);
}

// What a redraw reads or writes besides the document, and what the user sees of it.
QStringList Zustand(const Affe &a)
{
    // Both walks are compared through this list: editor selections, marks, positions, undo
    // counters and the host's records of popups, dialogs and messages.
    const Editor &e = a.e;
    QStringList z;
    z << QString::number(int(e.AktModus)) << e.lstMovedPers.join(u',') << e.lstMovedPLines.join(u',')
      << e.lstMovedText.join(u',') << e.lstMovedKreisLinien.join(u',') << e.lstMovedPfeile.join(u',')
      << QString::number(e.AktuellePerson) << QString::number(e.AktuelleTextBox)
      << QString::number(e.AktBezLinienIndex) << QString::number(e.AktPLinienIndex)
      << QString::number(e.AktKindlinienIndex) << QString::number(e.AktPfeilIndex)
      << QString::number(e.AktKreislinienNr) << QString::number(e.PfeilGewaehltFlag)
      << QString::number(e.LegendeX) << QString::number(e.LegendeY) << QString::number(e.LegendeBreite)
      << QString::number(e.LegendeHoehe) << QString::number(e.LegendeHoeheLeer)
      << QString::number(e.TextboxMarkierungHoehe) << QString::number(e.Marker_X)
      << QString::number(e.Marker_Y) << QString::number(e.ProjektGeaendert)
      << QString::number(e.UndoPosition) << QString::number(e.UndoAnzahl) << QString::number(e.RedoAnzahl)
      << QString::number(e.Linienfarben[1]) << QString::number(e.Blattbreite) << QString::number(e.dbSkaleFak)
      << a.host.menues.join(u',') << a.host.dialoge.join(u',') << a.host.meldungen.join(u',');
    return z;
}

// The number of steps of a walk, and its seed: ORVENDA_AFFE_SCHRITTE and ORVENDA_AFFE_SEED
// set a longer walk or repeat one that failed.
int affeSchritte(quint32 &seed)
{
    // The seed is replaced only when the variable parses to a positive number.
    if (qEnvironmentVariableIntValue("ORVENDA_AFFE_SEED") > 0)
        seed = quint32(qEnvironmentVariableIntValue("ORVENDA_AFFE_SEED"));
    const int schritte = qEnvironmentVariableIntValue("ORVENDA_AFFE_SCHRITTE");
    // Defaults to 120 steps when the variable is unset or not positive.
    return schritte > 0 ? schritte : 120;
}

} // namespace

void TestAffe::gesammeltWieSofort(int teil)
{
    QFETCH(QString, datei);
    QFETCH(quint32, seed);
    const int schritte = affeSchritte(seed);
    // The nearly full document gets a twentieth of the steps, at least 1. For example, 120 steps
    // give 6.
    const int anzahl = datei == QLatin1String("*voll") ? qMax(1, schritte / 20) : schritte;
    const Teil dieSchritte = teilDerFaelle(anzahl, teil, kTeileGesammeltWieSofort);
    Doppelgang &g = gangAb(m_doppelgaenge, dieSchritte.von, seed);
    Affe &sofort = g.sofort, &gesammelt = g.gesammelt;
    // Setup runs only on a fresh walk, never in a part that continues one.
    if (g.gegangen == 0) {
        QVERIFY(g.ordner.isValid());
        QVERIFY(Laden(sofort, datei, g.ordner));
        QVERIFY(Laden(gesammelt, datei, g.ordner));
        // Separate save files stop the two walks' mid-walk saves from overwriting each other.
        sofort.ProjektDatei = g.ordner.filePath(QStringLiteral("sofort.gpf"));
        gesammelt.ProjektDatei = g.ordner.filePath(QStringLiteral("gesammelt.gpf"));
    }
    for (int schritt = g.gegangen + 1; schritt <= dieSchritte.bis; ++schritt) {
        sofort.schritt = gesammelt.schritt = schritt;
        // Identical seeds make both walks draw the same numbers, as long as the editors behave
        // alike.
        sofort.schrittAusfuehren();
        gesammelt.schrittAusfuehren();
        const QString wo = QStringLiteral("seed %1 step %2 (%3)").arg(seed).arg(schritt).arg(sofort.letzteAktion);
        // After every step, the collecting walk must have no render left pending.
        QVERIFY2(!gesammelt.e.vorschauFaellig(), qPrintable(wo));
        QVERIFY2(gesammelt.e.doc == sofort.e.doc, qPrintable(wo));
        if (Zustand(gesammelt) != Zustand(sofort))
            QFAIL(qPrintable(wo + QStringLiteral(": ") + Zustand(gesammelt).join(u'|')
                             + QStringLiteral(" instead of ") + Zustand(sofort).join(u'|')));
        // Undo slots 1 to UndoKapazitaet must match as well as the live document.
        for (int i = 1; i <= Editor::UndoKapazitaet; ++i)
            QVERIFY2(gesammelt.e.undoSlots[i] == sofort.e.undoSlots[i], qPrintable(wo));
        // The collecting walk's page must equal the page drawn at every request.
        QVERIFY2(gesammelt.host.bild == sofort.host.bild, qPrintable(wo));
        // Collecting may only save renders, never add any.
        QVERIFY2(gesammelt.host.vorschauen <= sofort.host.vorschauen, qPrintable(wo));
        g.gegangen = schritt;
    }
    // Only the last part drops the walk. Earlier parts leave it for the next part.
    if (dieSchritte.bis == anzahl)
        m_doppelgaenge.erase(QString::fromLatin1(QTest::currentDataTag()));
}

void TestAffe::zufallsgang(int teil)
{
    QFETCH(QString, datei);
    QFETCH(quint32, seed);
    const int schritte = affeSchritte(seed);
    // the nearly full document draws slowly: fewer steps there
    const int anzahl = datei == QLatin1String("*voll") ? qMax(1, schritte / 10) : schritte;
    const Teil dieSchritte = teilDerFaelle(anzahl, teil, kTeileZufallsgang);
    Gang &g = gangAb(m_gaenge, dieSchritte.von, seed);
    Affe &a = g.a;
    const QTemporaryDir &ordner = g.ordner;
    // On a fresh walk the folder is new, so the copy below needs no removal first.
    if (g.gegangen == 0) {
        QVERIFY(ordner.isValid());
        if (datei == QLatin1String("*voll")) {
            FastVollesDokument(a.e);
        } else if (!datei.isEmpty()) {
            const QString ziel = ordner.filePath(datei);
            QVERIFY(QFile::copy(QStringLiteral(ORVENDA_FIXTURES "/") + datei, ziel));
            QFile::setPermissions(ziel, QFile::ReadOwner | QFile::WriteOwner);
            QVERIFY(ProjektLaden(a.e, ziel));
        }
        a.ProjektDatei = ordner.filePath(QStringLiteral("zwischen.gpf"));
        // The starting document must already pass the checks before step 1.
        QVERIFY(a.invariantenPruefen());
    }
    // The step counter lives in the Affe, so fehler messages carry the current step.
    for (a.schritt = g.gegangen + 1; a.schritt <= dieSchritte.bis; ++a.schritt) {
        a.schrittAusfuehren();
        if (!a.invariantenPruefen())
            QFAIL(qPrintable(QStringLiteral("invariant broken: seed %1 step %2").arg(seed).arg(a.schritt)));
        g.gegangen = a.schritt;
    }
    // Only the part that ends at the last step runs the save-and-load check.
    if (dieSchritte.bis < anzahl)
        return;
    // the document saves and loads back to the same lists
    a.e.ProjektDatei = ordner.filePath(QStringLiteral("affe.gpf"));
    QVERIFY(ProjektSchreiben(a.e));
    // A fresh editor, so nothing from the walk can carry over into the reloaded lists.
    Editor zurueck;
    QVERIFY(ProjektLaden(zurueck, a.e.ProjektDatei));
    // a new person carries one empty field more than the file keeps
    QStringList personen;
    for (const QString &p : a.e.doc.cboPersonen) {
        Datensatz d(p);
        // Pads each person to PersonFeld::Anzahl fields before comparing with the reloaded list.
        d.aufLaenge(PersonFeld::Anzahl);
        personen << d.text();
    }
    QCOMPARE(zurueck.doc.cboPersonen, personen);
    QCOMPARE(zurueck.doc.cboPartnerschaftsLinien, a.e.doc.cboPartnerschaftsLinien);
    QCOMPARE(zurueck.doc.cboBeziehungsLinien, a.e.doc.cboBeziehungsLinien);
    QCOMPARE(zurueck.doc.cboKindlinien, a.e.doc.cboKindlinien);
    // circle-line points are written without the blanks of their number form
    QStringList kreislinien;
    for (const QString &k : a.e.doc.cboFreehandlines)
        kreislinien << QString(k).remove(u' ');
    QCOMPARE(zurueck.doc.cboFreehandlines, kreislinien);
    QCOMPARE(zurueck.doc.cboPfeile, a.e.doc.cboPfeile);
    QCOMPARE(zurueck.doc.cboTextboxen, a.e.doc.cboTextboxen);
    // The walk is finished, so its entry is removed from the map.
    m_gaenge.erase(QString::fromLatin1(QTest::currentDataTag()));
}

QTEST_MAIN(TestAffe)
#include "test_affe.moc"
