// Selecting relationship, partnership and child lines by a press, their popups, and the
// double click that opens the editor of what lies under the pointer.
#include "leinwand.h"

#include "document/befehlsdienste.h"
#include "leinwandhilfe.h"
#include "segment.h"

#include <QTimer>

namespace orv {

using A = Aktionsmodus;

bool SegmentGetroffen(float x1, float y1, float x2, float y2, float X, float Y, bool schraeg)
{
    const float loX = std::min(x1, x2), hiX = std::max(x1, x2);
    const float loY = std::min(y1, y2), hiY = std::max(y1, y2);
    if (loX == hiX && loY < Y && Y < hiY && loX - 0.1 < X && X < loX + 0.1)
        return true;
    if (loY == hiY && loX < X && X < hiX && loY - 0.1 < Y && Y < loY + 0.1)
        return true;
    if (!schraeg)
        return false;
    if (!(loX < X && X < hiX && loY < Y && Y < hiY))
        return false;
    const float dx = x1 - x2, dy = y1 - y2;
    const float kreuz = dy * (x1 - X) - dx * (y1 - Y);
    return std::fabs(kreuz) < 1.0f;
}

// The earliest line in the list wins when lines overlap. Sloped lines count.
void Leinwand::BeziehungslinieTrefferPruefen(float X, float Y)
{
    const QStringList &liste = e.doc.cboBeziehungsLinien;
    for (int i = 0; i < liste.size(); ++i) {
        const Datensatz d(liste[i]);
        if (!SegmentGetroffen(d.wert(BezLinieFeld::XA), d.wert(BezLinieFeld::YA),
                              d.wert(BezLinieFeld::XB), d.wert(BezLinieFeld::YB), X, Y, true))
            continue;
        e.MarkierungsListBoxenLoeschen();
        e.AktModus = A::BeziehungslinieMarkiert;
        e.AktBezLinienIndex = i;
        e.Vorschau();
        return;
    }
}

// These resets happen before the scan, so a miss leaves Line1 hidden and no partnership line
// listed as moved.
void Leinwand::PartnerschaftslinieTrefferPruefen(float X, float Y)
{
    e.lstMovedPLines.clear();
    PartnerschaftslinieGefunden = false;
    e.Line1.sichtbar = false;
    const QStringList &liste = e.doc.cboPartnerschaftsLinien;
    for (int i = 0; i < liste.size(); ++i) {
        const Datensatz d(liste[i]);
        const float x1 = d.wert(PLinieFeld::BalkenX1), y1 = d.wert(PLinieFeld::BalkenY);
        const float x2 = d.wert(PLinieFeld::BalkenX2), y2 = d.wert(PLinieFeld::BalkenY2);
        // only the bar, and only a level one
        if (!(y1 == y2 && SegmentGetroffen(x1, y1, x2, y2, X, Y, false)))
            continue;
        // While a child is being linked, the mode stays KindVonZiehen and only the flag reports
        // the hit, so the linking continues.
        e.AktPLinienIndex = i;
        if (e.AktModus == A::KindVonZiehen)
            PartnerschaftslinieGefunden = true;
        else
            e.AktModus = A::PartnerschaftslinieMarkiert;
        // Line1 highlights the bar at its first end's height. The bar ends are kept for a later
        // drag of the line.
        e.Line1.linie = QLineF(x1, y1, x2, y1);
        e.Line1.sichtbar = true;
        PLinieX1 = x1;
        PLinieX2 = x2;
        e.MarkierungsListBoxenLoeschen();
        // The list was cleared at the start, so it now names only this line.
        e.lstMovedPLines.append(liste[i].left(3));
        e.Vorschau();
        return;
    }
}

void Leinwand::KindlinieTrefferPruefen(float X, float Y)
{
    const QStringList &liste = e.doc.cboKindlinien;
    for (int i = 0; i < liste.size(); ++i) {
        const Datensatz d(liste[i]);
        // the child's end is the top of its symbol
        float s = 0;
        const QString kind = d.feld(KindLinieFeld::Kind);
        for (const QString &p : std::as_const(e.doc.cboPersonen))
            if (QStringView(p).left(3) == kind) {
                s = static_cast<float>(FeldWert(p, PersonFeld::Groesse));
                break;
            }
        // If the child's person record is not found, s stays 0 and the segment starts at the
        // child's centre. Example: KindY 5 with Groesse 1 starts the segment at 4.5.
        if (!SegmentGetroffen(d.wert(KindLinieFeld::KindX), d.wert(KindLinieFeld::KindY) - s / 2,
                              d.wert(KindLinieFeld::HaengeX), d.wert(KindLinieFeld::BalkenY), X, Y,
                              true))
            continue;
        e.AktModus = A::KindlinieMarkiert;
        e.AktKindlinienIndex = i;
        e.Vorschau();
        // Only a child-line hit enables delete here. trefferkette does the same for relationship
        // lines, while a partnership-line hit leaves delete disabled.
        e.mnuLoeschen1Aktiv = true;
        return;
    }
}

// Each test changes the mode only on a hit, and the mode starts at Keine, so the mode alone tells
// whether and what was hit. The order sets the priority: relationship, partnership, child, arrow,
// then arrow end or start.
bool Leinwand::trefferkette(float X, float Y)
{
    e.AktModus = A::Keine;
    BeziehungslinieTrefferPruefen(X, Y);
    if (e.AktModus == A::BeziehungslinieMarkiert) {
        e.mnuLoeschen1Aktiv = true;
        return true;
    }
    PartnerschaftslinieTrefferPruefen(X, Y);
    if (e.AktModus == A::PartnerschaftslinieMarkiert)
        return true;
    KindlinieTrefferPruefen(X, Y);
    if (e.AktModus == A::KindlinieMarkiert)
        return true;
    PfeilTrefferPruefen(X, Y);
    if (e.AktModus == A::PfeilMarkiert)
        return true;
    PfeilendeTrefferPruefen(X, Y);
    return e.AktModus == A::PfeilendeZiehen || e.AktModus == A::PfeilanfangZiehen;
}

void Leinwand::linieMarkiertPress(int button)
{
    // A right press keeps the selection and opens the popup for the selected kind. The commands
    // and the palette are brought up to date before the menu appears.
    if (button == 2) {
        const QString menue = e.AktModus == A::BeziehungslinieMarkiert ? QStringLiteral("mnuBezLinie")
                            : e.AktModus == A::PartnerschaftslinieMarkiert ? QStringLiteral("mnuPLinie")
                                                                            : QStringLiteral("mnuKindLinie");
        e.host().befehleAktualisieren();
        emit geaendert();
        e.host().kontextmenueZeigen(menue);
        return;
    }
    // A left press deselects.
    if (e.AktModus != A::BeziehungslinieMarkiert)
        Line1Verstecken(e);
    e.AktModus = A::Keine;
    e.Vorschau();
}

void Leinwand::beziehungslinieMarkiertRelease(int button)
{
    if (button == 2)
        e.host().kontextmenueZeigen(QStringLiteral("mnuBezLinie"));
}

// Cases are tried in order and the first that applies ends the double click. The lambda still lets
// fertig() run after any of them.
void Leinwand::doubleClick()
{
    Editor::Benutzeraktion aktion(e);
    [&] {
        // 1. a text box under the pointer (its size as a redraw measured it)
        if (textboxGreifen() >= 0) {
            // The marker is rounded to one decimal before the editor opens. For example, 2.46
            // becomes 2.5.
            e.Marker_X = lw::r(e.Marker_X, 1);
            e.Marker_Y = lw::r(e.Marker_Y, 1);
            e.AktModus = A::TextboxBearbeiten;
            e.Vorschau();
            e.NeueTextbox = false;
            emit geaendert();
            e.host().textboxEditorZeigen(false);
            return;
        }
        // 2. the legend box as last drawn, shown or not
        if (legendeUnterMaus()) {
            e.host().legendeDialogZeigen();
            return;
        }
        // 3. to 5. the selected line
        if (e.AktModus == A::BeziehungslinieMarkiert) {
            mnuBLinieBearbeiten_Click();
            e.AktModus = A::Keine;
            e.Vorschau();
            return;
        }
        if (e.AktModus == A::PartnerschaftslinieMarkiert) {
            // An out-of-range index skips the dialog but still clears the selection.
            if (e.AktPLinienIndex >= 0 && e.AktPLinienIndex < e.doc.cboPartnerschaftsLinien.size())
                e.host().pLinienDialogZeigen(e.doc.cboPartnerschaftsLinien[e.AktPLinienIndex]);
            e.AktModus = A::Keine;
            e.Vorschau();
            return;
        }
        // A selected child line shows its popup, since no dialog is opened for it here.
        if (e.AktModus == A::KindlinieMarkiert) {
            e.host().kontextmenueZeigen(QStringLiteral("mnuKindLinie"));
            e.AktModus = A::Keine;
            e.Vorschau();
            return;
        }
        // 6. the selected person
        if (!e.AktuellerPersonenString.trimmed().isEmpty())
            SymbolDialogOeffnen();
    }();
    fertig();
}

void Leinwand::SymbolDialogOeffnen()
{
    // The person dialog opens after the current mouse event has finished.
    QTimer::singleShot(100, this, [this] {
        // The delayed call runs outside any mouse event, so it opens its own user action.
        Editor::Benutzeraktion aktion(e);
        e.host().personDialogZeigen();
    });
}

void Leinwand::mnuBLinieBearbeiten_Click()
{
    Editor::Benutzeraktion aktion(e);
    // The mode is not changed here. doubleClick clears it after this call returns.
    if (e.AktBezLinienIndex >= 0 && e.AktBezLinienIndex < e.doc.cboBeziehungsLinien.size())
        e.host().bezLinienDialogZeigen(e.doc.cboBeziehungsLinien[e.AktBezLinienIndex]);
}

void Leinwand::mnuPLiniebearbeiten_Click()
{
    Editor::Benutzeraktion aktion(e);
    if (e.AktPLinienIndex >= 0 && e.AktPLinienIndex < e.doc.cboPartnerschaftsLinien.size())
        e.host().pLinienDialogZeigen(e.doc.cboPartnerschaftsLinien[e.AktPLinienIndex]);
    e.Vorschau();
    // drawn while the line still shows as selected
    e.VorschauNachholen();
    // The mode changes only after the drawing, and fertig() then shows the new state.
    e.AktModus = A::PartnerschaftslinieBearbeitet;
    fertig();
}

} // namespace orv
