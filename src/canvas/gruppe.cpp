// Moving a group selection: the frame is the handle; it follows the pointer in whole
// grid steps and the release moves every selected object by the distance it travelled.
#include "leinwand.h"

#include "document/befehlsdienste.h"
#include "leinwandhilfe.h"

namespace orv {

using A = Aktionsmodus;

void Leinwand::gruppePress(int button, float X, float Y)
{
    const QRectF &r = e.shpBox;
    RahmenStartX = lw::r(r.left(), 1);
    RahmenStartY = lw::r(r.top(), 1);
    // Only a press strictly inside the frame grabs it; the grab offset keeps the frame from
    // jumping to the pointer.
    if (r.left() < X && X < r.left() + r.width() && r.top() < Y && Y < r.top() + r.height()) {
        e.Mauszeiger = 3;
        GreifversatzX = X - static_cast<float>(r.left());
        GreifversatzY = Y - static_cast<float>(r.top());
        if (button == 2) {
            e.host().befehleAktualisieren();
            emit geaendert();
            e.host().kontextmenueZeigen(QStringLiteral("mnuAuswahlBox"));
        }
        return;
    }
    // A press outside drops the selection, clears the marking lists and returns to no mode.
    AuswahlrahmenVerstecken(e);
    e.MarkierungsListBoxenLoeschen();
    e.AktModus = A::Keine;
    e.Vorschau();
}

void Leinwand::gruppeMove(float X, float Y)
{
    // The frame's left edge follows the pointer minus the grab offset: grabbed 1.2 right of its
    // edge with the pointer at 7.0, it snaps from 5.8.
    e.shpBox.moveTo(lw::fang(X - GreifversatzX, raster()), lw::fang(Y - GreifversatzY, raster()));
}

void Leinwand::gruppeRelease()
{
    e.mnuLoeschen1Aktiv = true;
    e.mnuAusschneidenAktiv = true;
    // The distance is the frame's position minus its press position, to one decimal: from 4.0 to
    // 6.5 gives 2.5. At zero nothing moves, but the redraw and Sichern still run.
    VerschiebungX = lw::r(static_cast<float>(e.shpBox.left()) - RahmenStartX, 1);
    VerschiebungY = lw::r(static_cast<float>(e.shpBox.top()) - RahmenStartY, 1);
    if (VerschiebungX != 0 || VerschiebungY != 0) {
        const float R = raster();
        // Bars and their child lines are shifted before the persons are.
        PartnerschaftslinienVerschieben();

        const QStringList personenNr = e.lstMovedPers;
        for (const QString &nr : personenNr) {
            // The inner loop does not break, so every record carrying that number is moved.
            for (int i = 0; i < e.doc.cboPersonen.size(); ++i) {
                Datensatz d(e.doc.cboPersonen[i]);
                if (d.feld(PersonFeld::Nummer) != nr)
                    continue;
                // Persons are shifted, rounded to two decimals, then snapped to the grid at one
                // decimal.
                float x = lw::r(d.wert(PersonFeld::X) + VerschiebungX, 2);
                float y = lw::r(d.wert(PersonFeld::Y) + VerschiebungY, 2);
                x = lw::fangEinDezimal(x, R);
                y = lw::fangEinDezimal(y, R);
                d.aufLaenge(PersonFeld::Anzahl);
                d.setzen(PersonFeld::X, lw::plain(x));
                d.setzen(PersonFeld::Y, lw::plain(y));
                e.doc.cboPersonen[i] = d.text();
                // AktPersonNr and the new centre are set just before LinienNachPersonAnpassen,
                // which takes no arguments.
                e.AktPersonNr = d.feld(PersonFeld::Nummer);
                NeuerMittelpunktX = x;
                NeuerMittelpunktY = y;
                LinienNachPersonAnpassen();
            }
        }

        for (const QString &eintrag : std::as_const(e.lstMovedText)) {
            const int pos = lw::position(eintrag, int(e.doc.cboTextboxen.size()));
            // Entries that do not give a valid position are skipped.
            if (pos < 0)
                continue;
            Datensatz d(e.doc.cboTextboxen[pos]);
            d.aufLaenge(TextboxFeld::Anzahl);
            // Text boxes are snapped to the grid after the shift; the circle line points and arrow
            // ends below are only rounded to two decimals.
            d.setzen(TextboxFeld::X, lw::plain(lw::fang(d.wert(TextboxFeld::X) + VerschiebungX, R)));
            d.setzen(TextboxFeld::Y, lw::plain(lw::fang(d.wert(TextboxFeld::Y) + VerschiebungY, R)));
            e.doc.cboTextboxen[pos] = d.text();
        }

        for (const QString &eintrag : std::as_const(e.lstMovedKreisLinien)) {
            const int pos = lw::position(eintrag, int(e.doc.cboFreehandlines.size()));
            if (pos < 0)
                continue;
            QStringList punkte;
            // Parts that do not read as a point are dropped, and commas are turned into dots
            // before the record is stored.
            for (const QString &t : e.doc.cboFreehandlines[pos].split(u'_')) {
                float px, py;
                if (!lw::punktLesen(t, px, py))
                    continue;
                punkte << lw::plain(lw::r(px + VerschiebungX, 2)) + u'^'
                              + lw::plain(lw::r(py + VerschiebungY, 2));
            }
            e.doc.cboFreehandlines[pos] = punkte.join(u'_').replace(u',', u'.');
        }

        for (const QString &eintrag : std::as_const(e.lstMovedPfeile)) {
            const int pos = lw::position(eintrag, int(e.doc.cboPfeile.size()));
            if (pos < 0)
                continue;
            const Datensatz d(e.doc.cboPfeile[pos]);
            // The arrow is rebuilt from its kind and both shifted ends, so fields after the fifth
            // are not written back.
            e.doc.cboPfeile[pos] =
                QStringList{d.feld(PfeilFeld::Art),
                            lw::plain(lw::r(d.wert(PfeilFeld::X1) + VerschiebungX, 2)),
                            lw::plain(lw::r(d.wert(PfeilFeld::Y1) + VerschiebungY, 2)),
                            lw::plain(lw::r(d.wert(PfeilFeld::X2) + VerschiebungX, 2)),
                            lw::plain(lw::r(d.wert(PfeilFeld::Y2) + VerschiebungY, 2))}
                    .join(u'_');
        }
    }
    e.Vorschau();
    e.Sichern();
}

void Leinwand::PartnerschaftslinienVerschieben()
{
    for (const QString &nr : std::as_const(e.lstMovedPLines)) {
        for (QString &satz : e.doc.cboPartnerschaftsLinien) {
            Datensatz d(satz);
            if (d.feld(PLinieFeld::Nummer) != nr)
                continue;
            d.aufLaenge(PLinieFeld::Anzahl);
            // Only the bar height is shifted, by VerschiebungY, and written to fields 3 and 5;
            // fields 2, 4 and 8 to 11 are just rounded to one decimal.
            const float b = lw::r(d.wert(PLinieFeld::BalkenY) + VerschiebungY, 1);
            const auto eins = [&](int feld) { return lw::compact(lw::r(d.wert(feld), 1)); };
            satz = QStringList{d.feld(0), d.feld(1), eins(2), lw::compact(b), eins(4), lw::compact(b),
                               d.feld(6), d.feld(7), eins(8), eins(9), eins(10), eins(11),
                               d.feld(12), d.feld(13)}
                       .join(u'_');
            for (QString &kind : e.doc.cboKindlinien) {
                Datensatz k(kind);
                // Child lines hanging from this partnership line take the new bar height.
                if (k.feld(KindLinieFeld::PLinie) != nr)
                    continue;
                k.aufLaenge(KindLinieFeld::Anzahl);
                k.setzen(KindLinieFeld::BalkenY, lw::plain(b));
                kind = k.text();
            }
        }
    }
}

} // namespace orv
