#pragma once
// A headless host for whole mouse sequences on the canvas controller: it redraws the page
// into an image (so the render steps' side effects happen), records the popups, dialogs,
// messages and captured pictures, and lets a test decide what a dialog does. With sammeln
// set it collects the repaint requests of one user action as the main window does, and
// draws a due page before a popup, dialog or message opens over it.

#include "canvas/leinwand.h"
#include "render/seite.h"

#include <QImage>
#include <QPointF>
#include <QStringList>
#include <functional>

namespace orvtest {

struct LeinwandHost : orv::EditorHost {
    orv::Editor *e = nullptr;
    QImage bild;
    orv::Zeichenzustand zustand;
    QSize flaeche{800, 1131};
    int vorschauen = 0;
    bool sammeln = false;
    QStringList menues;      // popups in the order shown
    QStringList dialoge;     // dialogs in the order shown, with their record
    QStringList meldungen;
    QImage zwischenablage;
    QImage gespeichert;
    std::function<void(const QString &)> beiMenue;
    std::function<void(bool)> beiTextboxEditor;
    std::function<void(const QString &)> beiBezLinienDialog;
    std::function<void(const QString &)> beiPLinienDialog;

    void vorschau() override
    {
        ++vorschauen;
        orv::VorschauZeichnen(*e, bild, zustand, flaeche);
    }
    bool vorschauSammeln() const override { return sammeln; }
    void kontextmenueZeigen(const QString &name) override
    {
        e->VorschauNachholen();
        menues << name;
        if (beiMenue)
            beiMenue(name);
    }
    void textboxEditorZeigen(bool neu) override
    {
        e->VorschauNachholen();
        dialoge << (neu ? QStringLiteral("Textbox neu") : QStringLiteral("Textbox"));
        if (beiTextboxEditor)
            beiTextboxEditor(neu);
    }
    void bezLinienDialogZeigen(const QString &satz) override
    {
        e->VorschauNachholen();
        dialoge << QStringLiteral("BezLinie ") + satz;
        if (beiBezLinienDialog)
            beiBezLinienDialog(satz);
    }
    void pLinienDialogZeigen(const QString &satz) override
    {
        e->VorschauNachholen();
        dialoge << QStringLiteral("PLinie ") + satz;
        if (beiPLinienDialog)
            beiPLinienDialog(satz);
    }
    void personDialogZeigen() override
    {
        e->VorschauNachholen();
        dialoge << QStringLiteral("Person");
    }
    void legendeDialogZeigen() override
    {
        e->VorschauNachholen();
        dialoge << QStringLiteral("Legende");
    }
    void bildInZwischenablage(const QImage &b) override { zwischenablage = b; }
    void auswahlAlsBildSpeichern(const QImage &b) override { gespeichert = b; }
    orv::Knopf meldung(const QString &text, const QString &titel, orv::Knoepfe, orv::Symbol) override
    {
        e->VorschauNachholen();
        meldungen << titel + QStringLiteral(": ") + text;
        return orv::Knopf::Ok;
    }
};

// Editor, host and controller together, with the page drawn once (page size and scale).
struct Leinwandumgebung {
    LeinwandHost host;
    orv::Editor e;
    orv::Leinwand l{e};

    Leinwandumgebung()
    {
        host.e = &e;
        e.setHost(&host);
        e.ProgLanguage = QStringLiteral("de");
        host.vorschau();
        host.vorschauen = 0;
    }
    // Undo snapshots taken since the start (the ring holds six).
    int sicherungen() const { return e.UndoPosition; }

    void bewegen(double x, double y, int knoepfe = 0) { l.move(knoepfe, QPointF(x, y)); }
    // Move there, press and release without moving.
    void klick(double x, double y, int knopf = 1)
    {
        l.move(0, QPointF(x, y));
        l.press(knopf, QPointF(x, y));
        l.release(knopf, QPointF(x, y));
    }
    // Press at a, move with the button held through the middle to b, release at b.
    void ziehen(QPointF a, QPointF b, int knopf = 1)
    {
        l.move(0, a);
        l.press(knopf, a);
        l.move(knopf, (a + b) / 2);
        l.move(knopf, b);
        l.release(knopf, b);
    }
};

// A person record of 14 fields: number, type, x, y, size; flags 0, alive.
inline QString person(const QString &nr, int typ, const QString &x, const QString &y,
                      const QString &groesse = QStringLiteral("1.2"))
{
    return QStringList{nr, QString::number(typ), x, y, groesse, QStringLiteral("0"), QString(),
                       QStringLiteral("0"), QStringLiteral("0"), QString(), QString(), QString(),
                       QString(), QString()}
        .join(u'_');
}

} // namespace orvtest
