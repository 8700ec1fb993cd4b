// Selecting a person by a press, dragging its outline over the grid and writing the new
// centre at the release, with every attached line following.
#include "leinwand.h"

#include "document/bearbeiten.h"
#include "document/befehlsdienste.h"
#include "leinwandhilfe.h"

#include <cmath>

namespace orv {

using A = Aktionsmodus;

// The selection is cleared before the search, so a miss returns false with nothing selected.
// Records are tested from last to first, so where symbols overlap the later one wins.
// Symbolgroesse is written on every step, so after a hit it holds the hit person's size;
// personMove and personRelease use that size.
bool Leinwand::personTest(int button)
{
    personenleisteVerstecken();
    e.mnustr14Sichtbar = false;
    e.MarkerEntfernen();
    e.AktuellePerson = 0;
    e.AktuellerPersonenString.clear();

    const QStringList &personen = e.doc.cboPersonen;
    int treffer = -1;
    float x = 0, y = 0;
    for (int i = int(personen.size()) - 1; i >= 0; --i) {
        const Datensatz d(personen[i]);
        e.Symbolgroesse = d.wert(PersonFeld::Groesse);
        x = d.wert(PersonFeld::X);
        y = d.wert(PersonFeld::Y);
        const float h = e.Symbolgroesse / 2;
        if (e.MausX > x - h && e.MausX < x + h && e.MausY > y - h && e.MausY < y + h) {
            treffer = i;
            break;
        }
    }
    if (treffer < 0)
        return false;

    const QString satz = personen[treffer];
    const Datensatz d(satz);
    const float s = e.Symbolgroesse;
    e.AktuellePerson = treffer + 1;
    e.MarkierungsListBoxenLoeschen();
    e.mnuLoeschen1Aktiv = true;
    e.mnuAusschneidenAktiv = true;
    const bool ohneEltern = d.feld(PersonFeld::ElternLinie).trimmed().isEmpty();
    e.cmdSymb14Sichtbar = ohneEltern;
    Line1Verstecken(e);
    e.AktObjekttyp = QStringLiteral("Person");
    e.AktuellerPersonenString = satz;
    e.AktPersonNr = d.feld(PersonFeld::Nummer);
    e.lstMovedPers.append(e.AktPersonNr);
    e.Symbolcode = lw::symboltyp(d.feld(PersonFeld::Symboltyp));
    // The grab offset is the pointer minus the centre, so the symbol keeps its place under the
    // pointer while dragged. Example: centre (5, 5) and press at (5.2, 4.9) give (0.2, -0.1).
    GreifversatzX = e.MausX - x;
    GreifversatzY = e.MausY - y;
    e.Marker_X = lw::r(x - s / 2, 2);
    e.Marker_Y = lw::r(y - s / 2, 2);
    e.MarkierungBreite = e.MarkierungHoehe = s;
    // The dashed outline stays hidden until personMove sees a drag of more than one grid step.
    e.shpMask.sichtbar = false;
    e.shpMask.form = MarkerFormErmitteln(e.Symbolcode);
    e.shpMask.rect = QRectF(e.Marker_X, e.Marker_Y, s, s);
    e.AktModus = A::PersonMarkiert;
    // Symbols of type 9 get no person bar, and at 274 no line entries in the menu.
    e.PersonenleisteSichtbar = e.Symbolcode != 9;
    GroessenMenueAktualisieren(e);
    e.Vorschau();
    EigenschaftsButtonsSetzen(d.feld(PersonFeld::Index), d.feld(PersonFeld::Tod),
                              d.feld(PersonFeld::Sucht), d.feld(PersonFeld::Krankheit));
    // Only button 2 goes on to the context menu. Both paths return true because a person was hit.
    if (button != 2)
        return true;
    e.AktModus = A::Kontextmenue;
    e.mnuPersonLinienSichtbar = e.Symbolcode != 9;
    e.shpMask.sichtbar = false;
    e.mnuKindVonAktiv = ohneEltern;
    e.host().befehleAktualisieren();
    emit geaendert();
    e.host().kontextmenueZeigen(QStringLiteral("mnuPerson"));
    return true;
}

void Leinwand::personMove(float X, float Y)
{
    const float R = raster();
    const float s = e.Symbolgroesse;
    const float dx = std::fabs(lw::r(X - KlickpunktX, 2));
    const float dy = std::fabs(lw::r(Y - KlickpunktY, 2));
    if (dx <= R && dy <= R)
        e.shpMask.sichtbar = false;
    const float links = static_cast<float>(GanzRunden(double(X - GreifversatzX) / R)) * R - s / 2;
    const float oben = static_cast<float>(GanzRunden(double(Y - GreifversatzY) / R)) * R - s / 2;
    e.shpMask.rect.moveTo(links, oben);
    if (dx > R || dy > R)
        e.shpMask.sichtbar = true;
}

void Leinwand::personRelease(float X, float Y)
{
    const float s = e.Symbolgroesse;
    e.Marker_X = lw::r(e.shpMask.rect.left(), 2);
    e.Marker_Y = lw::r(e.shpMask.rect.top(), 2);
    // The new centre is the outline's rounded corner plus half the symbol size.
    const float nx = lw::r(s / 2 + e.Marker_X, 2);
    const float ny = lw::r(s / 2 + e.Marker_Y, 2);
    NeuerMittelpunktX = nx;
    NeuerMittelpunktY = ny;
    const int pos = e.AktuellePerson - 1;
    if (pos >= 0 && pos < e.doc.cboPersonen.size()) {
        Datensatz d(e.doc.cboPersonen[pos]);
        // The record is padded to the full field count before it is written, and it is written
        // even when the pointer did not move.
        d.aufLaenge(PersonFeld::Anzahl);
        d.setzen(PersonFeld::Nummer, e.AktPersonNr);
        d.setzen(PersonFeld::Symboltyp, QString::number(e.Symbolcode));
        d.setzen(PersonFeld::X, lw::plain(nx));
        d.setzen(PersonFeld::Y, lw::plain(ny));
        d.setzen(PersonFeld::Groesse, lw::plain(s));
        e.doc.cboPersonen[pos] = d.text();
    }
    e.MarkierungBreite = e.MarkierungHoehe = s;
    // A release exactly at the press point stops here: no line update, redraw or undo step.
    if (MausDownX == X && MausDownY == Y)
        return;
    LinienNachPersonAnpassen();
    e.AktModus = A::Keine;
    e.Vorschau();
    // Moving the outline to x -1000 parks it; rueckmeldungZeichnen skips shapes at or below -999.
    e.shpMask.rect.moveLeft(-1000.0);
    e.Sichern();
}

} // namespace orv
