#include "projektdatei.h"

#include "writer/dateischreiben.h"
#include "zahlen.h"
#include "zielname.h"
#include "zuletztgeoeffnet.h"

#include <QFile>
#include <QSet>
#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace orv {

namespace {

const QString kDefault = QStringLiteral("DEFAULT");

// Record sections in the order the writer removes them.
const char *const kRecordAbschnitte[] = {"OBJECTS", "LINEA", "LINEB", "LINEC",
                                         "LINED", "TEXT", "LINEE"};

bool englisch(const Editor &e)
{
    return e.ProgLanguage == QLatin1String("en");
}


// Cuts or pads a person record to exactly its fields and puts code in place of field 1
// (the symbol type). Untouched records are returned without a copy.
QString personMitCode(const QString &person, QString (*code)(const QString &))
{
    constexpr int n = PersonFeld::Anzahl;
    qsizetype trenner[n];
    int gefunden = 0;
    qsizetype p = -1;
    while (gefunden < n && (p = person.indexOf(u'_', p + 1)) >= 0)
        trenner[gefunden++] = p;
    QString d = gefunden == n ? person.left(trenner[n - 1]) : person;
    if (gefunden < n - 1)
        d += QString(n - 1 - gefunden, u'_');
    // Field 1 lies between the first two separators.
    const qsizetype a = d.indexOf(u'_');
    const qsizetype b = a < 0 ? -1 : d.indexOf(u'_', a + 1);
    // Every code that maps is two or three characters long.
    if (a >= 0 && b >= 0 && (b - a - 1 == 2 || b - a - 1 == 3)) {
        const QString feld = d.mid(a + 1, b - a - 1);
        const QString neu = code(feld);
        if (neu != feld)
            d.replace(a + 1, b - a - 1, neu);
    }
    return d;
}

QString personFuerDatei(const QString &person)
{
    return personMitCode(person, SymboltypDateiCode);
}

// A circle line is written without blanks.
QString kreislinieFuerDatei(const QString &linie)
{
    return linie.contains(u' ') ? QString(linie).remove(u' ') : linie;
}

// The value a record reads back as after a save: a read trims a value and takes off one
// pair of enclosing quotes, so a record is kept in the form that a further save and
// load leaves as it is. Worked on a view, so that a value of many quotes costs no copy
// per pair.
QString festerWert(const QString &wert)
{
    QStringView v(wert);
    for (;;) {
        const QStringView w = ProfilWertAnsicht(v);
        if (w.size() == v.size())
            break;
        v = w;
    }
    return v.size() == wert.size() ? wert : v.toString();
}

// A record key is a decimal number without sign; anything else is no record.
bool recordNummer(const QString &schluessel, long long *nr)
{
    if (schluessel.isEmpty() || schluessel.size() > 9)
        return false;
    long long n = 0;
    for (QChar c : schluessel) {
        if (c < u'0' || c > u'9')
            return false;
        n = n * 10 + (c.unicode() - u'0');
    }
    *nr = n;
    return true;
}

// The values of a record section in the order of their numbers, each in the form in
// which a save writes it (fuerDatei) and a read gives it back. Keys that are no number,
// numbers missing below the highest one and values that come to nothing are counted as
// not read.
QStringList abschnittLesen(const IniDatei &ini, const QString &abschnitt, LeseBericht &bericht,
                           QString (*fuerDatei)(const QString &) = nullptr)
{
    struct Eintrag {
        long long nr;
        QString wert;
    };
    std::vector<Eintrag> eintraege;
    // Stray text (a record broken by a line end), repeated keys and repeated sections
    // would be lost by the next save: they count as not read.
    bericht.nichtGelesen += ini.ungenutzteZeilen(abschnitt);
    for (auto &[schluessel, wert] : ini.eintraege(abschnitt)) {
        long long nr = 0;
        if (recordNummer(schluessel, &nr))
            eintraege.push_back({nr, std::move(wert)});
        else
            ++bericht.nichtGelesen;
    }
    const auto nachNummer = [](const Eintrag &a, const Eintrag &b) { return a.nr < b.nr; };
    if (!std::is_sorted(eintraege.begin(), eintraege.end(), nachNummer))
        std::stable_sort(eintraege.begin(), eintraege.end(), nachNummer);
    long long verschiedene = 0;
    for (size_t i = 0; i < eintraege.size(); ++i)
        if (i == 0 || eintraege[i].nr != eintraege[i - 1].nr)
            ++verschiedene;
    if (!eintraege.empty()) {
        const long long fehlend = eintraege.back().nr + 1 - verschiedene;
        bericht.nichtGelesen += int(std::min<long long>(fehlend, 1000000));
    }
    QStringList werte;
    werte.reserve(qsizetype(eintraege.size()));
    for (Eintrag &e : eintraege) {
        QString wert = festerWert(fuerDatei ? fuerDatei(e.wert) : std::move(e.wert));
        if (wert.isEmpty()) {
            ++bericht.nichtGelesen; // an empty value is never an empty record
            continue;
        }
        werte.append(std::move(wert));
    }
    return werte;
}

// Persons and partnership lines are found by their number (the first three
// characters): of records with the same number only the first is kept, the others
// count as not read, so no line or child ever names two records.
QStringList nummernEindeutig(const QStringList &liste, LeseBericht &bericht)
{
    QStringList ergebnis;
    ergebnis.reserve(liste.size());
    // The first three UTF-16 units and their count, packed into one number.
    QSet<quint64> nummern;
    nummern.reserve(liste.size());
    for (const QString &s : liste) {
        const qsizetype laenge = qMin<qsizetype>(s.size(), 3);
        quint64 nr = quint64(laenge) << 48;
        for (qsizetype i = 0; i < laenge; ++i)
            nr |= quint64(s[i].unicode()) << (16 * i);
        if (nummern.contains(nr)) {
            ++bericht.nichtGelesen;
            continue;
        }
        nummern.insert(nr);
        ergebnis.append(s);
    }
    return ergebnis;
}

} // namespace

bool ProjektBytes(const QByteArray &bytes, IniDatei &ini)
{
    if (bytes.contains('\0'))
        return false;
    ini = IniDatei::ausBytes(bytes);
    if (QByteArrayView(bytes).trimmed().isEmpty() || ini.hatAbschnitt(kDefault))
        return true;
    for (const char *a : kRecordAbschnitte)
        if (ini.hatAbschnitt(QLatin1String(a)))
            return true;
    return false;
}

namespace {

// How the bytes of a file stand as a project file.
enum class DateiArt { Projekt, Unlesbar, Fremd, ZuGross };

// Files far larger than any genogram are not read into memory at all. grund gets the
// system's error code where the file could not be read.
DateiArt dateiLesen(const QString &pfad, IniDatei &ini, Dateistand *stand = nullptr, int *grund = nullptr)
{
    const auto unlesbar = [grund](int code) {
        if (grund)
            *grund = code ? code : EIO;
        return DateiArt::Unlesbar;
    };
    constexpr qint64 kGroessteProjektdatei = 64LL * 1024 * 1024;
    // Only a regular file is read: a pipe would wait for a writer for good, and opening
    // a device may do something. Opened by the walk a save takes, so the stand holds the
    // place a save is to go to.
    Dateiort ort;
    const int nr = LesendOeffnen(pfad, &ort);
    if (nr < 0)
        return unlesbar(errno);
    struct stat s {};
    QFile f;
    if (::fstat(nr, &s) != 0 || !S_ISREG(s.st_mode)
        || !f.open(nr, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(nr);
        return unlesbar(EIO);
    }
    if (f.size() > kGroessteProjektdatei)
        return DateiArt::ZuGross;
    const QByteArray bytes = f.readAll();
    if (f.error() != QFileDevice::NoError)
        return unlesbar(EIO);
    if (stand)
        *stand = DateistandLesen(nr, pfad, ort);
    return ProjektBytes(bytes, ini) ? DateiArt::Projekt : DateiArt::Fremd;
}

QString beschaedigtMeldung(const Editor &e, int n)
{
    const QString pfad = e.ProjektDatei;
    if (englisch(e))
        return QStringLiteral("The file ") + pfad + QStringLiteral(" is damaged. ")
               + (n == 1 ? QStringLiteral("1 entry could not be read.")
                         : QString::number(n) + QStringLiteral(" entries could not be read."))
               + u'\n'
               + QStringLiteral("Everything else has been loaded. Before the file is "
                                "overwritten by Save you will be asked.");
    return QStringLiteral("Die Datei ") + pfad + QStringLiteral(" ist beschädigt. ")
           + (n == 1 ? QStringLiteral("1 Eintrag konnte nicht gelesen werden.")
                     : QString::number(n)
                           + QStringLiteral(" Einträge konnten nicht gelesen werden."))
           + u'\n'
           + QStringLiteral("Alles andere wurde geladen. Bevor die Datei beim Speichern "
                            "überschrieben wird, werden Sie gefragt.");
}

} // namespace

QString SymboltypDateiCode(const QString &symboltyp)
{
    if (symboltyp == QLatin1String("10"))
        return QStringLiteral("1.1");
    if (symboltyp == QLatin1String("11"))
        return QStringLiteral("2.1");
    if (symboltyp == QLatin1String("12"))
        return QStringLiteral("1.2");
    return symboltyp;
}

QString SymboltypAusDateiCode(const QString &dateiCode)
{
    if (dateiCode == QLatin1String("1.1"))
        return QStringLiteral("10");
    if (dateiCode == QLatin1String("2.1"))
        return QStringLiteral("11");
    if (dateiCode == QLatin1String("1.2"))
        return QStringLiteral("12");
    return dateiCode;
}

QString LegendenDatensatz(const Editor &e)
{
    const QLatin1String eins("1"), null("0");
    QStringList f;
    f << (e.LegendeAnzeigen ? eins : null) << StrTextD(e.LegendeX).trimmed()
      << StrTextD(e.LegendeY).trimmed() << (e.LegendeQuerformat ? eins : null)
      << (e.LegendeOhneMW ? null : eins);
    return f.join(u'_');
}

void ProjektInIniSchreiben(const Editor &e, IniDatei &ini)
{
    for (const char *a : kRecordAbschnitte)
        ini.abschnittEntfernen(QLatin1String(a));
    // What could not be read was reported when the file was loaded; it goes, so the
    // saved file reads whole.
    ini.ungenutzteZeilenEntfernen(kDefault);
    ini.schreiben(kDefault, QStringLiteral("orientation"), StrTextD(e.Ausrichtung));
    ini.schreiben(kDefault, QStringLiteral("papersize"), StrTextD(e.AktPapierformat));

    QStringList personen;
    personen.reserve(e.doc.cboPersonen.size());
    for (const QString &p : e.doc.cboPersonen)
        personen.append(personFuerDatei(p));
    ini.nummeriertSchreiben(QStringLiteral("OBJECTS"), personen);
    ini.nummeriertSchreiben(QStringLiteral("LINEA"), e.doc.cboBeziehungsLinien);
    ini.nummeriertSchreiben(QStringLiteral("LINEB"), e.doc.cboPartnerschaftsLinien);
    ini.nummeriertSchreiben(QStringLiteral("LINEC"), e.doc.cboKindlinien);
    QStringList kreislinien;
    kreislinien.reserve(e.doc.cboFreehandlines.size());
    for (const QString &k : e.doc.cboFreehandlines)
        kreislinien.append(kreislinieFuerDatei(k));
    ini.nummeriertSchreiben(QStringLiteral("LINED"), kreislinien);
    ini.nummeriertSchreiben(QStringLiteral("LINEE"), e.doc.cboPfeile);
    ini.nummeriertSchreiben(QStringLiteral("TEXT"), e.doc.cboTextboxen);

    ini.schreiben(kDefault, QStringLiteral("legende"), LegendenDatensatz(e));
}

LeseBericht ProjektAusIniLesen(Editor &e, const IniDatei &ini)
{
    LeseBericht bericht;

    const QString papier = ini.lesen(kDefault, QStringLiteral("papersize"));
    if (papier.isEmpty() || papier == QLatin1String("9"))
        e.AktPapierformat = 9;
    else if (papier == QLatin1String("11"))
        e.AktPapierformat = 11;
    else if (papier == QLatin1String("1"))
        e.AktPapierformat = 1;

    const double ausrichtung = Val(ini.lesen(kDefault, QStringLiteral("orientation")));
    if (ausrichtung > 255.5) {
        e.Ausrichtung = 2; // no orientation: the page stays landscape
        ++bericht.nichtGelesen;
    } else {
        const long long v = GanzRunden(ausrichtung);
        e.Ausrichtung = v < 1 ? 2 : int(v);
    }

    // Text before the first section and stray lines in "DEFAULT" (a section header
    // broken by damage hides the records below it there) are never read.
    bericht.nichtGelesen += ini.vorspannZeilen() + ini.ungenutzteZeilen(kDefault);

    e.doc.leeren();
    const QStringList personen = abschnittLesen(ini, QStringLiteral("OBJECTS"), bericht);
    e.doc.cboPersonen.reserve(personen.size());
    for (const QString &p : personen) {
        if (FeldAnzahl(p) < PersonFeld::Anzahl) {
            ++bericht.nichtGelesen; // a person needs its 14 fields
            continue;
        }
        // Cut to its 14 fields a record can end in a blank that the next read would take
        // off: it is taken off now.
        e.doc.cboPersonen.append(
            festerWert(personMitCode(p, SymboltypAusDateiCode)));
    }
    e.doc.cboPersonen = nummernEindeutig(e.doc.cboPersonen, bericht);
    e.doc.cboTextboxen = abschnittLesen(ini, QStringLiteral("TEXT"), bericht);
    e.doc.cboBeziehungsLinien = abschnittLesen(ini, QStringLiteral("LINEA"), bericht);
    e.doc.cboPartnerschaftsLinien =
        nummernEindeutig(abschnittLesen(ini, QStringLiteral("LINEB"), bericht), bericht);
    e.doc.cboKindlinien = abschnittLesen(ini, QStringLiteral("LINEC"), bericht);
    e.doc.cboFreehandlines =
        abschnittLesen(ini, QStringLiteral("LINED"), bericht, kreislinieFuerDatei);
    e.doc.cboPfeile = abschnittLesen(ini, QStringLiteral("LINEE"), bericht);

    // The legend: a missing or short value only hides it.
    const QString legende = ini.lesen(kDefault, QStringLiteral("legende"));
    QStringView leg[5];
    const int legTeile = ErsteFelder(legende, leg, 5);
    if (legTeile >= 4) {
        // Kept as the record writes it (15 significant digits), so a further save and
        // load leaves it as it is.
        e.LegendeX = Val(StrTextD(Val(leg[1])));
        e.LegendeY = Val(StrTextD(Val(leg[2])));
        e.LegendeQuerformat = leg[3] == QLatin1String("1");
        if (legTeile >= 5)
            e.LegendeOhneMW = leg[4] == QLatin1String("0");
        e.LegendeAnzeigen = leg[0] == QLatin1String("1");
    } else {
        e.LegendeAnzeigen = false;
    }

    bericht.beschaedigt = bericht.nichtGelesen > 0;
    return bericht;
}

bool ProjektSchreiben(Editor &e, bool ersetzen)
{
    // the file holds the document as drawn (measured text boxes, the legend's place)
    e.VorschauNachholen();
    const QString pfad = e.ProjektDatei;
    const bool en = englisch(e);
    QString fehler;
    IniDatei ini;
    // A folder, device, pipe or socket is neither read nor replaced, nor is a link that
    // another user put into a shared folder followed.
    const Zielart zielart = ZielartPruefen(pfad);
    bool ok = zielart == Zielart::Frei || zielart == Zielart::Datei;
    if (!ok)
        fehler = ZielGrund(zielart, en);
    // Foreign keys and sections of a project file survive; a file that is no project
    // file (the user agreed to replace it) is written anew.
    int lesegrund = 0;
    const DateiArt art = zielart == Zielart::Datei ? dateiLesen(pfad, ini, nullptr, &lesegrund) : DateiArt::Projekt;
    if (art == DateiArt::Fremd || art == DateiArt::ZuGross)
        ini = IniDatei();
    if (ok && art == DateiArt::Unlesbar) {
        ok = false;
        fehler = (en ? QStringLiteral("The existing file could not be read.")
                     : QStringLiteral("Die vorhandene Datei konnte nicht gelesen werden."))
            + u'\n' + Systemgrund(lesegrund, en);
    }
    if (ok) {
        ProjektInIniSchreiben(e, ini);
        Schreibfehler grund;
        ok = ini.speichern(pfad, &grund, &e.ProjektDateiStand, ersetzen);
        fehler = SchreibGrund(grund, en);
    }
    if (!ok) {
        QString text = en ? QStringLiteral("The file ") + pfad
                                + QStringLiteral(" could not be saved.")
                          : QStringLiteral("Die Datei ") + pfad
                                + QStringLiteral(" konnte nicht gespeichert werden.");
        if (!fehler.isEmpty())
            text += u'\n' + fehler;
        e.host().meldung(text, en ? QStringLiteral("Error") : QStringLiteral("Fehler"),
                         Knoepfe::Ok, Symbol::Ausruf);
        return false;
    }
    e.INI_Datei = pfad;
    e.ProjektGeaendert = false;
    e.ProjektBeschaedigt = false;
    if (!pfad.isEmpty() && !InZuletztGeoeffnet(e, pfad))
        ZuletztGeoeffnetEintragen(e);
    return true;
}

bool ProjektLaden(Editor &e)
{
    return ProjektLaden(e, e.ProjektDatei);
}

bool ProjektLaden(Editor &e, const QString &pfad)
{
    const bool en = englisch(e);
    IniDatei ini;
    Dateistand stand;
    int grund = 0;
    const DateiArt art = dateiLesen(pfad, ini, &stand, &grund);
    if (art != DateiArt::Projekt) {
        // Nothing changes: a later Save can never overwrite that file with an empty
        // document.
        QString text;
        if (art == DateiArt::Unlesbar) {
            // Why: what the name stands for where it is no file to read, else the system's
            // reason (a member who may no longer read the team's file is told so).
            const QString warum = ZielGrund(ZielartPruefen(pfad), en);
            text = (en ? QStringLiteral("The file ") + pfad + QStringLiteral(" could not be read.")
                       : QStringLiteral("Die Datei ") + pfad
                             + QStringLiteral(" konnte nicht gelesen werden."))
                + u'\n' + (warum.isEmpty() ? Systemgrund(grund, en) : warum);
        } else if (art == DateiArt::ZuGross) {
            text = en ? QStringLiteral("The file ") + pfad
                            + QStringLiteral(" is too large to be opened.")
                      : QStringLiteral("Die Datei ") + pfad
                            + QStringLiteral(" ist zu groß, um geöffnet zu werden.");
        } else {
            text = en ? QStringLiteral("The file ") + pfad
                            + QStringLiteral(" is not an Orvenda project file.")
                      : QStringLiteral("Die Datei ") + pfad
                            + QStringLiteral(" ist keine Orvenda-Projektdatei.");
        }
        e.host().meldung(text, en ? QStringLiteral("Error") : QStringLiteral("Fehler"),
                         Knoepfe::Ok, Symbol::Ausruf);
        return false;
    }

    e.UndoSpeicherLeeren();
    e.RueckgaengigStatusSetzen();
    e.ProjektDatei = pfad;
    e.ProjektDateiStand = std::move(stand);

    e.LegendeAnzeigen = false;
    e.host().legendeUmschalten();
    ChronikAktualisieren(e);
    e.INI_Datei = pfad;
    e.Fenstertitel = QStringLiteral("Orvenda  ") + pfad;
    e.host().titelAktualisieren();

    const LeseBericht bericht = ProjektAusIniLesen(e, ini);
    ini = IniDatei(); // read: a large file is not held twice while the page is drawn

    // The lists were replaced: nothing may name a record of the old document.
    e.lstGeloeschtePersNr.clear();
    e.lstGeloeschtePLinien.clear();
    e.AuswahlZuruecksetzen();
    e.Marker_X = e.Marker_Y = -1000.0f;
    e.MarkierungBreite = e.MarkierungHoehe = 0.01f;
    e.shpBox = QRectF(-1000.0, -1000.0, 0.0, 0.0);
    e.host().auswahlrahmenVerstecken();

    e.host().legendeUmschalten();
    e.FreieNummernErmitteln();
    e.Vorschau();
    e.Sichern();
    e.ProjektGeaendert = false;
    e.ProjektBeschaedigt = bericht.beschaedigt;
    if (bericht.beschaedigt)
        e.host().meldung(beschaedigtMeldung(e, bericht.nichtGelesen),
                         en ? QStringLiteral("Error") : QStringLiteral("Fehler"), Knoepfe::Ok,
                         Symbol::Ausruf);
    return true;
}

} // namespace orv
