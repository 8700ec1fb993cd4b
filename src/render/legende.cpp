// The legend box: its codes, its place on the page, its frame, rows and labels, and
// switching it on and off.
#include "render/legende.h"
#include "render/rendersteps.h"
#include "render/seite.h"

#include "document/genogramm.h"
#include "document/zahlen.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace orv {

namespace {

// The code list keeps its items in ascending text order, as a sorted list control
// does: every new item goes to its sorted place, after items that compare equal
// (case-insensitively), and an item that equals its neighbour exactly is there once.
// Items that compare equal are kept together in the order they came, each group
// without exact repetitions, so a document of any size takes one pass.
class SortierteCodes {
public:
    void einfuegen(const QString &code)
    {
        QStringList &gruppe = m_gruppen[code];
        if (gruppe.isEmpty() || gruppe.last() != code)
            gruppe.append(code);
    }
    QStringList liste() const
    {
        QStringList l;
        for (const auto &[code, gruppe] : m_gruppen)
            l += gruppe;
        return l;
    }

private:
    struct KleinerOhneFall {
        bool operator()(const QString &a, const QString &b) const
        {
            return QString::compare(a, b, Qt::CaseInsensitive) < 0;
        }
    };
    std::map<QString, QStringList, KleinerOhneFall> m_gruppen;
};

void SortiertEinfuegen(SortierteCodes &liste, const QString &code)
{
    liste.einfuegen(code);
}

struct Beschriftung {
    const char16_t *code;
    const char16_t *deutsch;
    const char16_t *englisch;
};

const Beschriftung beschriftungen[] = {
    {u"01", u"Männlich", u"Male"},
    {u"02", u"Weiblich", u"Female"},
    {u"021", u"Transgender - weibl. zu männl.", u"Transgender - Female to Male"},
    {u"022", u"Transgender - männl. zu weibl.", u"Transgender - Male to Female"},
    {u"023", u"Divers", u"Gender Nonconforming"},
    {u"03", u"Schwangerschaft", u"Pregnancy"},
    {u"04", u"Fehlgeburt", u"Miscarriage"},
    {u"05", u"Totgeburt männlich", u"Stillbirth Male"},
    {u"06", u"Totgeburt weiblich", u"Stillbirth Female"},
    {u"07", u"Abtreibung", u"Abortion"},
    {u"09", u"Institution, Einrichtung etc.", u"Institution"},
    {u"20", u"Indexperson", u"Index Person"},
    {u"29", u"Verstorben", u"Deceased"},
    {u"25", u"Alkohol- / Drogensucht", u"Alcohol- or Drug Addiction"},
    {u"27", u"Körperl. / psych. Erkrankung", u"Physical or Mental Illness"},
    {u"35", u"Zweieiige Zwillinge", u"Dizygotic Twins"},
    {u"36", u"Eineiige Zwillinge", u"Monozygotic Twins"},
    {u"40", u"Gute Beziehung", u"Good Relationship"},
    {u"41", u"Enge Beziehung", u"Close Relationship"},
    {u"42", u"Verschmolzen", u"Fused Relationship"},
    {u"43", u"Distanziert", u"Distant"},
    {u"44", u"Beziehungsabbruch", u"Cutoff"},
    {u"45", u"Konflikthaft", u"Conflict / Hostile"},
    {u"46", u"Konflikthaft Eng", u"Conflict / Close"},
    {u"47", u"Konfl. Verschmolzen", u"Conflict / Fused"},
    {u"50", u"Eheähnlich", u"Unmarried"},
    {u"51", u"Getrennt", u"Disconnected"},
    {u"52", u"Verheiratet", u"Married"},
    {u"53", u"Geschieden", u"Divorced"},
    {u"60", u"Adoptiert", u"Adopted Child"},
    {u"61", u"Pflegekind", u"Foster Child"},
};

const Beschriftung *BeschriftungSuchen(const QString &code)
{
    for (const Beschriftung &b : beschriftungen)
        if (code == QStringView(b.code))
            return &b;
    return nullptr;
}

} // namespace

// ---- the legend codes ----

void LegendeListeAufbauen(Editor &e)
{
    SortierteCodes liste;
    const Genogramm &g = e.doc;

    // A record left empty (a gap in a damaged file) stands for no object.
    for (const QString &person : g.cboPersonen) {
        if (person.isEmpty())
            continue;
        const Datensatz p(person);
        QString typ = p.feld(PersonFeld::Symboltyp);
        if (typ == u"1.1" || typ == u"10")
            typ = QStringLiteral("21");
        else if (typ == u"2.1" || typ == u"11")
            typ = QStringLiteral("22");
        else if (typ == u"1.2" || typ == u"12")
            typ = QStringLiteral("23");
        SortiertEinfuegen(liste, u'0' + typ);
        if (typ == u"1" || typ == u"2") {
            if (p.feld(PersonFeld::Index) == u"1")
                SortiertEinfuegen(liste, QStringLiteral("20"));
            if (p.feld(PersonFeld::Tod).startsWith(u'$'))
                SortiertEinfuegen(liste, QStringLiteral("29"));
            if (p.feld(PersonFeld::Sucht) == u"1")
                SortiertEinfuegen(liste, QStringLiteral("25"));
            if (p.feld(PersonFeld::Krankheit) == u"1")
                SortiertEinfuegen(liste, QStringLiteral("27"));
        }
        const QString zwilling = p.feld(PersonFeld::Zwilling).left(2);
        if (zwilling == u"2E")
            SortiertEinfuegen(liste, QStringLiteral("35"));
        else if (zwilling == u"1E")
            SortiertEinfuegen(liste, QStringLiteral("36"));
    }

    for (const QString &linie : g.cboBeziehungsLinien) {
        const QString art = Feld(linie, BezLinieFeld::Art);
        if (art.size() == 1 && art[0] >= u'0' && art[0] <= u'7')
            SortiertEinfuegen(liste, u'4' + art);
    }

    bool distanziert = false;
    for (const QString &linie : g.cboPartnerschaftsLinien) {
        if (linie.isEmpty())
            continue;
        if (Feld(linie, PLinieFeld::Distanziert) == u"1")
            distanziert = true;
        const double status = Runden(FeldWert(linie, PLinieFeld::Status));
        if (status >= 0.0 && status <= 3.0)
            SortiertEinfuegen(liste, QStringLiteral("5") + QString::number(int(status)));
    }
    if (distanziert)
        SortiertEinfuegen(liste, QStringLiteral("43"));

    for (const QString &linie : g.cboKindlinien) {
        const QString art = Feld(linie, KindLinieFeld::Art);
        if (art == u"1")
            SortiertEinfuegen(liste, QStringLiteral("60"));
        else if (art == u"2")
            SortiertEinfuegen(liste, QStringLiteral("61"));
    }

    e.lstLegende = liste.liste();

    // Male and female sort to the head of the list.
    if (e.LegendeOhneMW) {
        if (!e.lstLegende.isEmpty() && e.lstLegende.first() == u"01")
            e.lstLegende.removeFirst();
        if (!e.lstLegende.isEmpty() && e.lstLegende.first() == u"02")
            e.lstLegende.removeFirst();
    }
}

// ---- labels and captions ----

QString LegendeBeschriftung(const QString &code, const QString &sprache)
{
    const Beschriftung *b = BeschriftungSuchen(code);
    if (!b)
        return {};
    return QString::fromUtf16(sprache == u"en" ? b->englisch : b->deutsch);
}

bool LegendeCodeBekannt(const QString &code) { return BeschriftungSuchen(code) != nullptr; }

QString LegendeMenueText(bool angezeigt, const QString &sprache)
{
    const bool englisch = sprache == u"en";
    if (angezeigt)
        return englisch ? QStringLiteral("Hide Legend") : QStringLiteral("Legende ausblenden");
    return englisch ? QStringLiteral("Show Legend") : QStringLiteral("Legende anzeigen");
}

QString Legende(Editor &e, bool anzeigen)
{
    e.LegendeAnzeigen = anzeigen;
    e.mnuLegendeAnzeigenText = LegendeMenueText(anzeigen, e.ProgLanguage);
    if (anzeigen)
        LegendeListeAufbauen(e);
    e.Vorschau();
    return e.mnuLegendeAnzeigenText;
}

// ---- placement ----

void LegendeSeitengroesse(const Editor &e, double &breite, double &hoehe)
{
    // Every orientation other than portrait shows the page landscape, so the legend is
    // kept inside that page too. A paper code the program never sets: keep the legend
    // on the page as fitted.
    if (!PapierGroesse(e.AktPapierformat, e.Ausrichtung, breite, hoehe)) {
        breite = e.Blattbreite;
        hoehe = e.Blatthoehe;
    }
}

bool LegendePlatzieren(Editor &e)
{
    using namespace LegendeMass;
    const qsizetype n = e.lstLegende.size();
    if (n < 1)
        return false;

    if (!e.LegendeQuerformat) {
        e.LegendeBreite = Spaltenbreite;
        e.LegendeHoehe = double(n) * Zeilenabstand + Hoehenzugabe;
    } else {
        const qsizetype spalten = n / ZeilenJeSpalte + (n % ZeilenJeSpalte ? 1 : 0);
        e.LegendeBreite = double(spalten) * Spaltenbreite;
        e.LegendeHoehe = ZeilenJeSpalte * Zeilenabstand + Hoehenzugabe;
    }
    e.LegendeHoeheLeer = false;

    double w = 0.0;
    double h = 0.0;
    LegendeSeitengroesse(e, w, h);

    double x = std::isfinite(e.LegendeX) ? e.LegendeX : 0.0;
    double y = std::isfinite(e.LegendeY) ? e.LegendeY : 0.0;
    if (x + e.LegendeBreite > w - Seitenrand)
        x = w - e.LegendeBreite - Seitenrand;
    if (x < Seitenrand)
        x = Seitenrand;
    if (y < Seitenrand)
        y = Seitenrand;
    if (y + e.LegendeHoehe > h - Seitenrand)
        y = h - e.LegendeHoehe - Seitenrand;

    // The single-precision grid step, the multiple kept in double precision.
    const double s = double(e.Rastergroesse);
    if (s > 0.0) {
        x = std::nearbyint(x / s) * s;
        y = std::nearbyint(y / s) * s;
    }
    e.LegendeX = x;
    e.LegendeY = y;
    return true;
}

QPointF LegendeZeilenPosition(const Editor &e, int i)
{
    using namespace LegendeMass;
    if (!e.LegendeQuerformat)
        return {double(float(e.LegendeX + Innenrand)),
                double(float(e.LegendeY + Innenrand + Zeilenabstand * i))};
    const int spalte = i / ZeilenJeSpalte;
    const int zeile = i % ZeilenJeSpalte;
    // The first two columns carry the inner margin, the later ones start on the
    // column grid itself.
    const double links = spalte < 2 ? Innenrand + spalte * Spaltenbreite : spalte * Spaltenbreite;
    return {double(float(e.LegendeX + links)),
            double(float(e.LegendeY + Innenrand + Zeilenabstand * zeile))};
}

Farbe LegendePersonFuellfarbe(const Editor &e)
{
    switch (e.Farbschema) {
    case 2: return RGB(192, 209, 226);
    case 1: return Hell3DFarbe;
    default: return RGB(255, 255, 255);
    }
}

// ---- the render step ----

void LegendeZeichnen(Editor &e, Zeichenflaeche &ziel, double skala)
{
    if (!LegendePlatzieren(e))
        return;
    Zeichenzustand &z = ziel.z();
    const double x = e.LegendeX;
    const double y = e.LegendeY;

    // Shadow, then the opaque white box over whatever lies beneath.
    z.DrawWidth = e.Strichstaerke;
    z.FillStyle = 0;
    z.FillColor = RGB(200, 200, 200);
    ziel.Box(x + 0.1, y + 0.11, x + e.LegendeBreite + 0.1, y + 0.11 + e.LegendeHoehe,
             RGB(230, 230, 230));
    z.FillColor = RGB(255, 255, 255);
    ziel.Box(x, y, x + e.LegendeBreite, y + e.LegendeHoehe, RGB(0, 0, 0));

    const Farbe fuellung = LegendePersonFuellfarbe(e);
    z.FontSize = 7.5 * skala;
    z.FontName = QStringLiteral("Arial");
    z.FillStyle = 0;

    const QStringList codes = e.lstLegende;
    for (int i = 0; i < codes.size(); ++i) {
        const QString &code = codes[i];
        const QPointF zeile = LegendeZeilenPosition(e, i);
        z.ForeColor = RGB(0, 0, 0);
        z.FillColor = fuellung;
        z.FontBold = false;
        z.FontItalic = false;
        z.FontUnderline = false;
        // A code without a sample keeps its row empty.
        if (LegendeMusterZeichnen(e, ziel, skala, code, float(zeile.x()), float(zeile.y())))
            ziel.Print(LegendeBeschriftung(code, e.ProgLanguage));
    }
}

} // namespace orv
