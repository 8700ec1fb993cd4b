// Text boxes on the canvas: the text tool opens the editor for a new box at the pressed
// grid point; a press on a box selects it, a drag moves its outline over the grid and the
// release writes the new corner.
#include "leinwand.h"

#include "document/befehlsdienste.h"
#include "leinwandhilfe.h"

#include <QTimer>

namespace orv {

using A = Aktionsmodus;

void Leinwand::neueTextboxPress(float X, float Y)
{
    e.Marker_X = lw::fangEinDezimal(X, raster());
    e.Marker_Y = lw::fangEinDezimal(Y, raster());
    emit geaendert();
    e.host().textboxEditorZeigen(true);
    // Closing the editor in any way ends the text tool.
    e.AktModus = A::Keine;
    e.NeueTextbox = false;
    e.cmdSymbGedrueckt[10] = false;
    e.Mauszeiger = 0;
}

void Leinwand::textboxMarkiertPress()
{
    emit geaendert();
    e.host().textboxEditorZeigen(false);
    e.VorschauNachholen(); // a redraw ends the text tool's mode
    e.AktModus = A::TextboxBearbeiten;
}

void Leinwand::mnuTextbearbeiten_Click()
{
    Editor::Benutzeraktion aktion(e);
    e.host().textboxEditorZeigen(false);
    e.VorschauNachholen(); // a redraw ends the text tool's mode
    e.AktModus = A::TextboxBearbeiten;
    fertig();
}

int Leinwand::textboxGreifen()
{
    QRectF rahmen;
    const int i = lw::textboxUnterMaus(e, rahmen);
    if (i < 0)
        return -1;
    const float x = rahmen.x(), y = rahmen.y();
    const float w = rahmen.width(), h = rahmen.height();
    Line1Verstecken(e);
    e.AktuelleTextBox = i;
    e.AktObjekttyp = QStringLiteral("Textbox");
    e.AktuellerTextBoxString = e.doc.cboTextboxen[i];
    e.MarkierungBreite = w;
    e.MarkierungHoehe = h;
    GreifversatzX = e.MausX - x;
    GreifversatzY = e.MausY - y;
    e.Marker_X = x;
    e.Marker_Y = y;
    e.shpMask.form = 0;
    e.shpMask.rect = QRectF(x, y, w, h);
    e.shpMask.sichtbar = false;
    return i;
}

bool Leinwand::textboxTreffer()
{
    const int i = textboxGreifen();
    if (i < 0)
        return false;
    e.MarkierungsListBoxenLoeschen();
    e.lstMovedText.append(QString::number(i));
    e.AktModus = A::TextboxMarkiert;
    e.Vorschau();
    return true;
}

void Leinwand::textboxMove(float X, float Y)
{
    const float R = raster();
    e.shpMask.sichtbar = true;
    e.shpMask.form = 0;
    e.shpMask.rect = QRectF(lw::fang(X - GreifversatzX, R), lw::fang(Y - GreifversatzY, R),
                            e.MarkierungBreite, e.MarkierungHoehe);
}

void Leinwand::textboxRelease(int button, float X, float Y)
{
    e.mnuLoeschen1Aktiv = true;
    e.mnuAusschneidenAktiv = true;
    if (button == 2) {
        e.AktModus = A::Kontextmenue;
        e.host().befehleAktualisieren();
        emit geaendert();
        e.host().kontextmenueZeigen(QStringLiteral("mnuTextBox"));
        return;
    }
    QStringList &boxen = e.doc.cboTextboxen;
    if (e.AktuelleTextBox < 0 || e.AktuelleTextBox >= boxen.size()
        || FeldAnzahl(boxen[e.AktuelleTextBox]) < TextboxFeld::Text + 1)
        return;
    const float R = raster();
    e.Marker_X = lw::fang(float(e.shpMask.rect.left()), R);
    e.Marker_Y = lw::fang(float(e.shpMask.rect.top()), R);
    Datensatz d(boxen[e.AktuelleTextBox]);
    d.aufLaenge(TextboxFeld::Anzahl);
    d.setzen(TextboxFeld::X, lw::plain(e.Marker_X));
    d.setzen(TextboxFeld::Y, lw::plain(e.Marker_Y));
    d.setzen(TextboxFeld::Breite, lw::plain(e.MarkierungBreite));
    d.setzen(TextboxFeld::Hoehe, lw::plain(e.MarkierungHoehe));
    boxen[e.AktuelleTextBox] = d.text();
    e.shpMask.rect.moveLeft(-1000.0);
    if (X != MausDownX || Y != MausDownY) {
        e.Sichern();
        // the marker goes once the release has finished
        QTimer::singleShot(60, this, [this] {
            Editor::Benutzeraktion aktion(e);
            e.MarkerEntfernen();
            emit geaendert();
        });
    }
    e.AktModus = A::TextboxGewaehlt;
}

} // namespace orv
