#pragma once
// Record builders and a recording host for the editing-command tests.

#include "document/editor.h"
#include "document/genogramm.h"
#include "document/zahlen.h"

#include <QStringList>

namespace testhilfe {

inline QString person(const QString &nr, const QString &typ = "1", const QString &x = "2",
                      const QString &y = "3", const QString &groesse = "1.2",
                      const QString &eltern = "", const QString &zwilling = "")
{
    return QStringList{nr, typ, x, y, groesse, "0", "", "0", "0", "Vor" + nr, "Nach", "", eltern, zwilling}
        .join('_');
}

// Partnership line nr between a and b; bar from x1 to x2 at y.
inline QString plinie(const QString &nr, const QString &a, const QString &b, const QString &x1 = "2",
                      const QString &y = "4.8", const QString &x2 = "5")
{
    return QStringList{nr, "2", x1, y, x2, y, a, b, "3", "3", x1, x2, "0", "###"}.join('_');
}

inline QString kindlinie(const QString &kind, const QString &linie, const QString &kx = "3.5",
                         const QString &hx = "3.5", const QString &ky = "6.6", const QString &by = "4.8")
{
    return QStringList{kind, "0", linie, kx, hx, ky, by}.join('_');
}

inline QString bezlinie(const QString &a, const QString &b, const QString &art = "0")
{
    return QStringList{"", art, "1", "1", "2", "2", a, b}.join('_');
}

struct TestHost : orv::EditorHost {
    int vorschauen = 0;
    int rahmenVersteckt = 0;
    int leisteVersteckt = 0;
    QStringList meldungen;
    QStringList titel;
    QList<orv::Symbol> symbole;
    void vorschau() override { ++vorschauen; }
    void auswahlrahmenVerstecken() override { ++rahmenVersteckt; }
    void personenleisteVerstecken() override { ++leisteVersteckt; }
    orv::Knopf meldung(const QString &text, const QString &t, orv::Knoepfe, orv::Symbol s) override
    {
        meldungen << text;
        titel << t;
        symbole << s;
        return orv::Knopf::Ok;
    }
};

// As after start-up: one snapshot of the page, document not modified.
inline void bereit(orv::Editor &e)
{
    e.UndoSpeicherLeeren();
    e.Sichern();
    e.ProjektGeaendert = false;
}

// Persons 001..n with default fields.
inline QStringList personen(int n)
{
    QStringList l;
    for (int i = 1; i <= n; ++i)
        l << person(orv::Dreistellig(i));
    return l;
}

} // namespace testhilfe
