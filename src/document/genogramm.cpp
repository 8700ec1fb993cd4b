/*
 * Implements the record helpers declared with Genogramm: reading and writing fields of "_"-joined
 * records, finding and handing out three-digit numbers, and cleaning text before it is stored.
 * Feld and FeldSetzen work on one string at a time, while Datensatz splits a record once for
 * repeated access and joins it again with text(). NeueNummer takes numbers from a free list that
 * FreieNummernNeuAufbauen fills, and it checks each candidate against the list so that no number
 * in use is handed out again. The text-box helpers encode typed text and decide whether a record
 * still waits for the redraw to measure it.
 */
#include "genogramm.h"

#include "zahlen.h"

#include <array>
#include <cmath>

namespace orv {

bool Genogramm::leer() const
{
    return cboPersonen.isEmpty() && cboPartnerschaftsLinien.isEmpty()
        && cboBeziehungsLinien.isEmpty() && cboKindlinien.isEmpty()
        && cboFreehandlines.isEmpty() && cboPfeile.isEmpty() && cboTextboxen.isEmpty();
}

void Genogramm::leeren()
{
    *this = Genogramm{};
}

int ErsteFelder(QStringView satz, QStringView *felder, int hoechstens)
{
    int anzahl = 0;
    // Each pass takes the field up to the next "_", and the last field runs to the end. For
    // example, "a_b_c" with hoechstens 2 yields "a" and "b" and stops without scanning the rest.
    for (qsizetype start = 0; anzahl < hoechstens;) {
        const qsizetype ende = satz.indexOf(u'_', start);
        felder[anzahl++] = ende < 0 ? satz.sliced(start) : satz.sliced(start, ende - start);
        if (ende < 0)
            break;
        start = ende + 1;
    }
    return anzahl;
}

QString Feld(const QString &datensatz, int nr)
{
    if (nr < 0)
        return {};
    int feld = 0;
    qsizetype start = 0;
    // Skips nr separators. Running out of them first means the field is missing, so Feld("a_b", 2)
    // returns "".
    while (feld < nr) {
        const qsizetype p = datensatz.indexOf(u'_', start);
        if (p < 0)
            return {};
        start = p + 1;
        ++feld;
    }
    const qsizetype ende = datensatz.indexOf(u'_', start);
    return ende < 0 ? datensatz.mid(start) : datensatz.mid(start, ende - start);
}

double FeldWert(const QString &datensatz, int nr)
{
    return Val(Feld(datensatz, nr));
}

int FeldAnzahl(const QString &datensatz)
{
    // Counts the separators plus one, so an empty record counts as one field.
    return int(datensatz.count(u'_')) + 1;
}

void FeldSetzen(QString &datensatz, int nr, const QString &wert)
{
    Datensatz d(datensatz);
    d.setzen(nr, wert);
    datensatz = d.text();
}

// split keeps empty fields, so "a__b" gives three fields and text() rebuilds it unchanged.
Datensatz::Datensatz(const QString &text) : m_felder(text.split(u'_')) {}

QString Datensatz::feld(int nr) const
{
    return nr >= 0 && nr < m_felder.size() ? m_felder[nr] : QString();
}

double Datensatz::wert(int nr) const
{
    return Val(feld(nr));
}

void Datensatz::setzen(int nr, const QString &wert)
{
    if (nr < 0)
        return;
    // A negative nr is ignored. A larger one grows the record, so setzen(4) on two fields adds
    // three empty ones.
    while (m_felder.size() <= nr)
        m_felder.append(QString());
    m_felder[nr] = wert;
}

void Datensatz::aufLaenge(int n)
{
    while (m_felder.size() < n)
        m_felder.append(QString());
    while (m_felder.size() > n)
        m_felder.removeLast();
}

QString Datensatz::text() const
{
    return m_felder.join(u'_');
}

int NummerSuchen(const QStringList &liste, const QString &dreistellig)
{
    for (int i = 0; i < liste.size(); ++i)
        if (QStringView(liste[i]).left(3) == dreistellig)
            return i;
    return -1;
}

int NummerSuchen(const QStringList &liste, long long n)
{
    return NummerSuchen(liste, Dreistellig(n));
}

long long HoechsteNummer(const QStringList &liste)
{
    long long h = 0;
    for (const QString &s : liste) {
        const long long n = static_cast<long long>(Val(QStringView(s).left(3)));
        if (n > h)
            h = n;
    }
    return h;
}

QString NeueNummer(const QStringList &liste, QStringList &freieNummern)
{
    // A free number is only taken when no record carries it (a stale free list
    // must never produce a duplicate).
    while (!freieNummern.isEmpty()) {
        const QString n = freieNummern.takeFirst();
        // A candidate is removed from the free list even when it is rejected, so stale entries
        // drop out.
        if (NummerSuchen(liste, n) < 0 && Val(n) >= 1 && Val(n) <= 999)
            return n;
    }
    // Example: records 001 and 003 with an empty free list. Count plus one is 3, which is in use,
    // so the result is 004.
    long long n = liste.size() + 1;
    // Count plus one can meet a number in use when the list has gaps that are not on the
    // free list; go on to the next number no record carries.
    while (n <= 999 && NummerSuchen(liste, n) >= 0)
        ++n;
    if (n > 999)
        return {};
    return Dreistellig(n);
}

void FreieNummernNeuAufbauen(const QStringList &liste, QStringList &freieNummern)
{
    freieNummern.clear();
    // The cap at 999 keeps every n inside the 1000-entry table.
    const long long h = qMin<long long>(HoechsteNummer(liste), 999);
    // The numbers that some item begins with (three digits), found in one pass.
    std::array<bool, 1000> belegt{};
    const auto ziffer = [](QChar z) { return z >= u'0' && z <= u'9' ? int(z.unicode() - u'0') : -1; };
    for (const QString &s : liste) {
        if (s.size() < 3)
            continue;
        // Only items that begin with three digits mark a number as used.
        const int a = ziffer(s[0]), b = ziffer(s[1]), c = ziffer(s[2]);
        if (a >= 0 && b >= 0 && c >= 0)
            belegt[size_t(a * 100 + b * 10 + c)] = true;
    }
    for (long long n = 1; n <= h; ++n)
        if (!belegt[size_t(n)])
            freieNummern.append(Dreistellig(n));
}

double SymboltypWert(QStringView feld)
{
    const double wert = Val(feld);
    // The comparison is made in float, so a parsed 1.1 equals the float literal 1.1f.
    const float einfach = float(wert);
    if (einfach == 1.1f)
        return 10;
    if (einfach == 2.1f)
        return 11;
    if (einfach == 1.2f)
        return 12;
    return wert;
}

QString TextboxTextKodieren(const QString &getippt)
{
    QString s = getippt;
    // Existing pilcrows are dropped first. After "_" becomes a pilcrow, each pilcrow in stored
    // text then decodes back to "_".
    s.remove(QChar(Pilcrow));
    // Replacing "\r\n" before the single characters turns a Windows line break into one "#" rather
    // than two.
    s.replace(QLatin1String("\r\n"), QLatin1String("#"));
    s.replace(u'\n', u'#');
    s.replace(u'\r', u'#');
    s.replace(u'_', QChar(Pilcrow));
    return s;
}

QString TextboxTextDekodieren(const QString &gespeichert)
{
    QString s = gespeichert;
    s.replace(QChar(Pilcrow), u'_');
    s.replace(u'#', u'\n');
    return s;
}

QString FeldBereinigen(const QString &eingabe)
{
    QString s = eingabe;
    s.remove(u'_');
    s.replace(QLatin1String("\r\n"), QLatin1String(" "));
    s.replace(u'\r', u' ');
    s.replace(u'\n', u' ');
    return s;
}

bool TextboxOrtZeichenbar(double links, double oben)
{
    return std::isfinite(links) && std::isfinite(oben) && std::fabs(links) <= 1e5
           && std::fabs(oben) <= 1e5;
}

bool TextboxUngemessen(QStringView satz)
{
    QStringView felder[TextboxFeld::Anzahl];
    // A record that ends before its text field is not counted as unmeasured.
    if (ErsteFelder(satz, felder, TextboxFeld::Anzahl) <= TextboxFeld::Text)
        return false;
    if (!TextboxOrtZeichenbar(Val(felder[TextboxFeld::X]), Val(felder[TextboxFeld::Y])))
        return false;
    // trimmed() makes a field that holds only spaces count as empty.
    return felder[TextboxFeld::Breite].trimmed().isEmpty()
           || felder[TextboxFeld::Hoehe].trimmed().isEmpty();
}

} // namespace orv
