#pragma once
// The genogram as text: seven ordered lists of records, each record one string of
// fields joined by "_". Persons and partnership lines carry a three-digit number in
// field 0; the other records are addressed by their list position.

#include <QString>
#include <QStringList>

namespace orv {

struct Genogramm {
    QStringList cboPersonen;
    QStringList cboPartnerschaftsLinien;
    QStringList cboBeziehungsLinien;
    QStringList cboKindlinien;
    QStringList cboFreehandlines;
    QStringList cboPfeile;
    QStringList cboTextboxen;

    bool leer() const;
    void leeren();
    bool operator==(const Genogramm &) const = default;
};

// Field numbers of the record layouts.
namespace PersonFeld {
enum : int { Nummer = 0, Symboltyp, X, Y, Groesse, Index, Tod, Sucht, Krankheit, Vorname,
             Nachname, Geburtsdatum, ElternLinie, Zwilling, Anzahl };
}
namespace PLinieFeld {
enum : int { Nummer = 0, Status, BalkenX1, BalkenY, BalkenX2, BalkenY2, PartnerA, PartnerB,
             YA, YB, XA, XB, Distanziert, Daten, Anzahl };
}
namespace BezLinieFeld {
enum : int { Leer = 0, Art, XA, YA, XB, YB, PersonA, PersonB, Anzahl };
}
namespace KindLinieFeld {
enum : int { Kind = 0, Art, PLinie, KindX, HaengeX, KindY, BalkenY, Anzahl };
}
namespace PfeilFeld {
enum : int { Art = 0, X1, Y1, X2, Y2, Anzahl };
}
namespace TextboxFeld {
enum : int { X = 0, Y, Schrift, Groesse, Farbe, Fett, Kursiv, Unterstrichen, Ausrichtung, Text,
             Breite, Hoehe, Anzahl };
}

// A text box's place that the page draws: finite, and within 1e5 cm of the page.
bool TextboxOrtZeichenbar(double links, double oben);
// A text box (its record) that the next redraw measures and writes its size into: one
// the page draws, written up to its text, with no width or no height.
bool TextboxUngemessen(QStringView satz);

// The first fields of a record as views into it, at most hoechstens of them, without
// taking apart the rest (a damaged record may hold millions of separators). Returns how
// many were found.
int ErsteFelder(QStringView satz, QStringView *felder, int hoechstens);

// Bounds-safe field access: a missing field reads as "" (and as 0 through Val).
QString Feld(const QString &datensatz, int nr);
double FeldWert(const QString &datensatz, int nr);
int FeldAnzahl(const QString &datensatz);
// Replaces field nr; a record with fewer fields is padded with empty fields first.
void FeldSetzen(QString &datensatz, int nr, const QString &wert);

// A record taken apart for several reads and writes; text() joins it again.
class Datensatz {
public:
    Datensatz() = default;
    explicit Datensatz(const QString &text);
    QString feld(int nr) const;
    double wert(int nr) const;
    void setzen(int nr, const QString &wert);
    int anzahl() const { return int(m_felder.size()); }
    // Cuts or pads the record to exactly n fields.
    void aufLaenge(int n);
    QString text() const;
    const QStringList &felder() const { return m_felder; }

private:
    QStringList m_felder;
};

// First position whose first three characters equal the three-digit text of n, or -1.
int NummerSuchen(const QStringList &liste, long long n);
int NummerSuchen(const QStringList &liste, const QString &dreistellig);

// The highest number in use (Val of the first three characters), 0 for an empty list.
long long HoechsteNummer(const QStringList &liste);

// A new number: the front of the free list (removed from it), else count plus one.
// Returns "" when the new number would exceed 999: the caller must refuse the insertion.
QString NeueNummer(const QStringList &liste, QStringList &freieNummern);

// Rebuilds a free-number list: every number from 1 to the highest in use that no item
// of the list begins with, ascending.
void FreieNummernNeuAufbauen(const QStringList &liste, QStringList &freieNummern);

// The value of a person's Symboltyp field; the older file codes 1.1, 2.1 and 1.2 of the
// transgender and gender-nonconforming symbols stand for 10, 11 and 12.
double SymboltypWert(QStringView feld);

// Text-box text encoding (field 9): stored form from typed text and back.
// Storing drops every "¶", turns line breaks into "#" and "_" into "¶".
QString TextboxTextKodieren(const QString &getippt);
QString TextboxTextDekodieren(const QString &gespeichert);

// Record texts never receive a field separator or a line break from user input.
QString FeldBereinigen(const QString &eingabe);

// The pilcrow that stands for "_" inside a stored text-box text.
inline constexpr char16_t Pilcrow = u'\u00B6';

} // namespace orv
