#pragma once
// The mouse handling of the page canvas (picVorschau): one action mode decides what a
// press, a move, a release and a double click do. Mouse positions arrive in page
// centimetres (single precision); buttons are 1 left, 2 right, 4 middle (a move passes
// the set of buttons held). The frames in leinwand.cpp try their rows in a fixed order;
// each row's body lives in the file of its feature. Popups, dialogs, messages and the
// clipboard are reached through EditorHost, so whole mouse sequences run headless.
//
// The feedback shapes and lines (Editor::shpMask, shpBox, Line1, Line2, Line5,
// shpPerson, MarkLine, GezogeneKreislinie) are state in the Editor that the page widget
// paints over the kept page image; geaendert() tells the widget and the palette to show
// the new state. Each event is one user action (Editor::Benutzeraktion): the repaint
// requests it makes are drawn once, at its end.

#include "document/editor.h"

#include <QImage>
#include <QObject>
#include <QPointF>
#include <QString>
#include <QVector>
#include <functional>

namespace orv {

class Leinwand : public QObject {
    Q_OBJECT
public:
    explicit Leinwand(Editor &editor, QObject *parent = nullptr);
    Editor &editor() const { return e; }

    // ---- the canvas events (picVorschau_MouseDown/MouseMove/MouseUp/DblClick) ----
    void press(int button, QPointF pos);
    void move(int buttons, QPointF pos);
    void release(int button, QPointF pos);
    void doubleClick();
    // A release on the viewport beside the page (picBack_MouseUp): normal palette look.
    void viewportRelease();

    // ---- palette (tool buttons 1..20, twins button, person flag buttons 1..4) ----
    void cmdSymb_Click(int index);
    void cmdSymb_MouseUp(int index);
    void SymbolButtonsZuruecksetzen();
    void cmdZwillinge_Click();
    void cmdEigenschaften_Click(int index);
    void EigenschaftsButtonsSetzen(const QString &index, const QString &tod,
                                   const QString &sucht, const QString &krank);

    // ---- menu items that continue a canvas action ----
    void mnuBeziehungErstellen2_Click();  // person popup: relationship line
    void mnuPartnerschaftsLinie_Click();  // person popup: partnership line
    void mnuKindVon_Click();              // person popup: link as child
    void SymbolDialogOeffnen();           // person popup: edit (dialog 100 ms later)
    void mnuBLinieBearbeiten_Click();     // relationship-line popup: edit
    void mnuPLiniebearbeiten_Click();     // partnership-line popup: edit
    void mnuTextbearbeiten_Click();       // text-box popup: edit

    // ---- shared procedures ----
    void LinienStartSetzen();
    void LinienNachPersonAnpassen();
    void KindlinienAnpassen(const QString &linienNr, const QString &ende1,
                            const QString &ende2, const QString &balkenY);
    void PersonEinfuegen();
    void ElternEinfuegen();
    void BeziehungslinieTrefferPruefen(float X, float Y);
    void PartnerschaftslinieTrefferPruefen(float X, float Y);
    void KindlinieTrefferPruefen(float X, float Y);
    void PfeilTrefferPruefen(float X, float Y);
    void PfeilendeTrefferPruefen(float X, float Y);
    void KreislinieTrefferPruefen(float X, float Y);
    void ZielpersonSuchen();
    void EckmarkenSetzen(float x, float y, float groesse);
    bool LinieImAuswahlrahmen(float x1, float y1, float x2, float y2) const;
    // Outline kind of the marker for a symbol type: 1 square, 3 circle, 2 oval, 0 rectangle.
    static int MarkerFormErmitteln(int symboltyp);

    // Where the capture takes the page picture from (the page widget's kept image).
    void setBildquelle(std::function<QImage()> quelle) { m_bildquelle = std::move(quelle); }
    // The area captured last (picScreenShot); empty again after the capture ends.
    const QImage &bildausschnitt() const { return picScreenShot; }

    // Kept positions, readable for tests and the widget.
    float DruckpunktX = 0, DruckpunktY = 0;   // press point, two decimals
    float KlickpunktX = 0, KlickpunktY = 0;   // drag reference, two decimals
    float MausDownX = 0, MausDownY = 0;       // exact press point
    float AnfangspunktX = 0, AnfangspunktY = 0;
    float GreifversatzX = 0, GreifversatzY = 0;
    float NeuerMittelpunktX = 0, NeuerMittelpunktY = 0;
    float PLinieX1 = 0, PLinieX2 = 0;
    bool PartnerschaftslinieGefunden = false;
    bool PartnerschaftslinieVerschoben = false;
    float RahmenStartX = 0, RahmenStartY = 0;
    float VerschiebungX = 0, VerschiebungY = 0;
    QString AktPfeilart;
    double PfeilAnfangX = 0, PfeilAnfangY = 0;
    float PfeilEndeX = 0, PfeilEndeY = 0;
    bool KreislinieGefunden = false;
    QVector<QPointF> KreislinienPunkte;
    QString KreislinieBeimDruck; // the selected circle line's record as the press found it
    QString NeueKreislinie;

signals:
    // Feedback, pointer or palette state changed: repaint the overlays, update the palette.
    void geaendert();
    // A mouse move over the canvas hides the palette tool tip.
    void toolTippVerstecken();

private:
    Editor &e;
    std::function<QImage()> m_bildquelle;
    QImage picScreenShot;
    QString m_lblPersAuswahl;   // last hovered person written as text (change trigger)

    float raster() const { return e.Rastergroesse; }
    void personenleisteVerstecken();
    void fertig();

    // The hit tests that read what a redraw measures or places run a due redraw first.
    // The pointer over the legend box as last drawn, shown or not.
    bool legendeUnterMaus();
    // The text box under the pointer taken hold of: the current box, framed by the marker
    // (hidden), with the grab offset kept; its position, -1 when there is none.
    int textboxGreifen();

    // press rows
    bool legendeGetroffen();
    void legendePress(int button, float X, float Y);
    void neuerPfeilPress(float X, float Y);
    void neueTextboxPress(float X, float Y);
    void kreislinieStartPress();
    void kreislinieMarkiertPress(int button);
    void gruppePress(int button, float X, float Y);
    void textboxMarkiertPress();
    void kindVonPress();
    void beziehungslinieKlick();
    void partnerschaftslinieKlick();
    bool personTest(int button);
    void linieMarkiertPress(int button);
    bool trefferkette(float X, float Y);
    bool textboxTreffer();
    void leereSeitePress(int button, float X, float Y);

    // move rows
    void neuerPfeilMove(float X, float Y);
    void pfeilMove(float X, float Y);
    void kreislinieZiehenMove(float X, float Y);
    void freihandMove(int buttons, float X, float Y);
    void legendeMove(float X, float Y);
    void gruppeMove(float X, float Y);
    void linieZiehenMove(float X, float Y);
    void kindVonMove(float X, float Y);
    void textboxMove(float X, float Y);
    void personMove(float X, float Y);
    void partnerschaftslinieMove(float Y);
    void auswahlrahmenMove(float X, float Y);

    // release rows
    void bildausschnittRelease();
    void pfeilMarkiertRelease(int button, float X, float Y);
    void pfeilendeRelease();
    void pfeilanfangRelease();
    void neuerPfeilRelease(float X, float Y);
    void freihandRelease();
    void kreislinieMarkiertRelease();
    void legendeRelease();
    void gruppeRelease();
    void auswahlrahmenRelease();
    void beziehungslinieMarkiertRelease(int button);
    void partnerschaftslinieRelease();
    void personRelease(float X, float Y);
    void textboxRelease(int button, float X, float Y);

    // helpers of the features
    void lblPersAuswahlSetzen(const QString &text);
    void lblPersAuswahl_Change();
    void BeziehungslinieAnlegen();
    void PfeilMarkieren(float X, float Y);
    bool pfeilLesen();
    bool pfeilSchreiben();
    void KreisliniePunkteLesen();
    void PartnerschaftslinienVerschieben();
    void markLinesVerstecken();
};

} // namespace orv
