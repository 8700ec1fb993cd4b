#pragma once
// Small services the editing commands share: parking the selection frame, freeing
// numbers, removing records while keeping the selection valid, the language test.

#include "editor.h"

#include <QString>
#include <QStringList>
#include <QVector>

namespace orv {

// Parks the selection frame off the page.
void AuswahlrahmenVerstecken(Editor &e);
// Parks the rubber line of the line tools.
void Line1Verstecken(Editor &e);

// The English texts are shown for the language code "en", the German ones otherwise.
bool Englisch(const Editor &e);
// A message box with the exclamation icon and an OK button, title "Orvenda Information ".
void HinweisMelden(Editor &e, const QString &deutsch, const QString &englisch);
// Tells the user that no free three-digit number is left for a new person or line.
void NummernGrenzeMelden(Editor &e, bool personen);

// Puts a number on a free-number list after its record was removed: only when no record
// of the list still carries it and it is not listed already.
void NummerFreigeben(const QStringList &liste, QStringList &freieNummern, long long nummer);

// Valid positions from a selection list of positions (Val of each entry): those inside
// 0..anzahl-1, each once, highest first, so that removing in this order keeps the
// positions still to be visited valid.
QVector<int> PositionenAbsteigend(const QStringList &auswahl, int anzahl);

// Removing one record at a position. Each keeps the selection valid: a single index that
// named the removed record no longer names anything, later positions move up by one,
// and a selection list of positions drops the removed entry and renumbers the rest.
void PersonEntfernen(Editor &e, int pos);
void PLinieEntfernen(Editor &e, int pos);
void BezLinieEntfernen(Editor &e, int pos);
void KindLinieEntfernen(Editor &e, int pos);
void TextboxEntfernen(Editor &e, int pos);
void KreislinieEntfernen(Editor &e, int pos);
void PfeilEntfernen(Editor &e, int pos);

// Drops from lstMovedPers and lstMovedPLines every number that no record carries any
// more, and forgets the single person whose record is gone.
void NummernAuswahlBereinigen(Editor &e);

// Person record rewrites used by the cascades and the twin commands: the record cut to
// 14 fields with field 13 (and, when gewuenscht, field 12) empty.
QString PersonOhneZwilling(const QString &person, bool auchElternLinie);

} // namespace orv
