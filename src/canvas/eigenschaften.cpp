// The four flag buttons of the person bar: index person, deceased, addiction, illness.
// Each shows and switches one mark of the selected person.
#include "leinwand.h"

namespace orv {

void Leinwand::cmdEigenschaften_Click(int index)
{
    if (index < 1 || index > 4)
        return;
    Editor::Benutzeraktion aktion(e);
    QStringList &personen = e.doc.cboPersonen;
    if (e.AktuellerPersonenString.isEmpty() || e.AktuellePerson < 1 || e.AktuellePerson > personen.size())
        return;
    const int pos = e.AktuellePerson - 1;
    Datensatz d(personen[pos]);
    d.aufLaenge(PersonFeld::Anzahl);
    QString tod = d.feld(PersonFeld::Tod);
    // the look of the button decides, not the record
    const bool ein = !e.cmdEigenschaftenGedrueckt[index];
    e.cmdEigenschaftenGedrueckt[index] = ein;
    const QString wert = ein ? QStringLiteral("1") : QStringLiteral("0");
    d.setzen(index + 4, wert);
    if (index == 2) {
        tod.remove(u'$');
        if (ein)
            tod.prepend(u'$');
    }
    d.setzen(PersonFeld::Tod, tod);
    personen[pos] = d.text();
    e.Sichern();
    e.Vorschau();
    fertig();
}

void Leinwand::EigenschaftsButtonsSetzen(const QString &index, const QString &tod,
                                         const QString &sucht, const QString &krank)
{
    e.cmdEigenschaftenGedrueckt[1] = index == QLatin1String("1");
    e.cmdEigenschaftenGedrueckt[2] = tod.startsWith(u'$');
    e.cmdEigenschaftenGedrueckt[3] = sucht == QLatin1String("1");
    e.cmdEigenschaftenGedrueckt[4] = krank == QLatin1String("1");
}

} // namespace orv
