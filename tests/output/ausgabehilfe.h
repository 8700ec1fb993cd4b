#pragma once
// A host that answers the file dialogs and message boxes of the exports from queues and
// keeps what was asked, and a document loaded from a fixture.

#include "testhilfe.h"

#include "document/editor.h"
#include "document/projektdatei.h"
#include "render/seite.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace orvtest {

struct Meldung {
    QString text;
    QString titel;
    orv::Knoepfe knoepfe;
    orv::Symbol symbol;
};

struct Dateidialog {
    QString titel;
    QString filter;
    QString ordner;
    QString name;
};

class AusgabeHost : public orv::EditorHost {
public:
    QStringList dateien;            // answers of the save dialog, "" for cancel
    QList<orv::Knopf> antworten;    // answers of the message boxes
    QList<Meldung> meldungen;
    QList<Dateidialog> dialoge;
    int vorschauen = 0;

    void vorschau() override { ++vorschauen; }
    orv::Knopf meldung(const QString &text, const QString &titel, orv::Knoepfe knoepfe,
                       orv::Symbol symbol) override
    {
        meldungen.append({text, titel, knoepfe, symbol});
        if (!antworten.isEmpty())
            return antworten.takeFirst();
        return knoepfe == orv::Knoepfe::JaNein ? orv::Knopf::Nein : orv::Knopf::Ok;
    }
    QString dateiSpeichernDialog(const QString &titel, const QString &filter,
                                 const QString &ordner, const QString &name) override
    {
        dialoge.append({titel, filter, ordner, name});
        return dateien.isEmpty() ? QString() : dateien.takeFirst();
    }
};

// The English message for a name an export refuses: a pipe, device, folder or socket,
// or another user's link in a shared folder (fremderVerweis).
inline QString nichtVerwendbar(const QString &datei, bool fremderVerweis)
{
    return QStringLiteral("The file ") + datei + QStringLiteral(" cannot be used.\n")
        + (fremderVerweis ? QStringLiteral("It is a link of another user in a folder that "
                                           "everyone may write to. Such a link is not followed.")
                          : QStringLiteral("It is not a regular file but a folder, a device, a "
                                           "pipe or a socket."))
        + QStringLiteral("\nPlease choose another name.");
}

// Puts a former file of those bytes where an export is to go.
inline bool alteDateiAnlegen(const QString &datei, const QByteArray &inhalt)
{
    QFile f(datei);
    return f.open(QIODevice::WriteOnly) && f.write(inhalt) == inhalt.size();
}

// Loads a fixture project into the editor; the colour table as at start-up.
inline bool fixtureLaden(orv::Editor &e, const char *name)
{
    const bool ok = orv::ProjektLaden(e, fixture(name));
    orv::FarbschemaFarbenSetzen(e);
    return ok;
}

// Everything the screen shows besides the document: grid, margin frame, marked objects,
// a highlighted relationship line.
inline void allesMarkieren(orv::Editor &e)
{
    e.RasterSichtbar = true;
    e.DruckrandAnzeigen = true;
    e.LinkerDruckRand = e.ObererDruckRand = e.RechterDruckRand = e.UntererDruckRand = 1.0;
    for (const QString &p : std::as_const(e.doc.cboPersonen))
        e.lstMovedPers.append(p.left(3));
    for (int i = 0; i < e.doc.cboTextboxen.size(); ++i)
        e.lstMovedText.append(QString::number(i));
    for (int i = 0; i < e.doc.cboFreehandlines.size(); ++i)
        e.lstMovedKreisLinien.append(QString::number(i));
    for (int i = 0; i < e.doc.cboPfeile.size(); ++i)
        e.lstMovedPfeile.append(QString::number(i));
    e.AktModus = orv::Aktionsmodus::BeziehungslinieMarkiert;
    e.AktBezLinienIndex = 0;
}

} // namespace orvtest
