// Person texts: first and family name under the symbol, and inside it the current age,
// the year of birth and the death text as the age display chooses.
#include "render/symbole.h"

#include "document/alter.h"

namespace orv {

namespace {

// Font sizes (points) inside the symbol by symbol size: the small size for the birth and
// death texts, the large one for the age. A size between the rows takes the nearest row.
struct TextGroessen {
    int klein;
    int gross;
};

TextGroessen textGroessen(float s)
{
    if (s < 1.05f)
        return {7, 10};
    return {8, 11};
}

} // namespace

PersonTexte PersonTexteLesen(const Felder &felder)
{
    PersonTexte t;
    t.vorname = felder.text(PersonFeld::Vorname);
    t.nachname = felder.text(PersonFeld::Nachname);
    const QStringView tod = felder.feld(PersonFeld::Tod);
    t.verstorben = tod.startsWith(u'$');
    if (t.verstorben)
        t.todText = tod.toString().remove(u'$');

    // Age and year of this person's own birth date only.
    Altersberechnung alter;
    alter.AlterAusDatum(felder.text(PersonFeld::Geburtsdatum));
    t.alterText = alter.AlterText.trimmed();
    if (!alter.JahrText.isEmpty())
        t.geburtText = QStringLiteral("* ") + alter.JahrText;
    return t;
}

void PersonTexteZeichnen(Editor &e, Zeichenflaeche &ziel, double skala,
                         const PersonTexte &texte, const PersonWerte &w)
{
    if (!w.gueltig || !w.mitTexten)
        return;
    auto &zz = ziel.z();
    const QString &vorname = texte.vorname;
    const QString &nachname = texte.nachname;
    const bool verstorben = texte.verstorben;
    const QString &todText = texte.todText;
    const QString &alterText = texte.alterText;
    const QString &geburtText = texte.geburtText;

    const double x = w.x;
    const double y = w.y;
    const double s = w.s;
    const double unten = double(w.T) + double(w.s);

    // Names: painted on the background colour, so lines behind them are covered.
    zz.FontTransparent = false;
    zz.FontName = QStringLiteral("Arial");
    zz.FontBold = true;
    zz.FontItalic = false;
    zz.FontSize = 8.0 * skala;
    zz.FontUnderline = false;
    zz.ForeColor = RGB(0, 0, 0);
    zz.CurrentX = x - ziel.TextWidth(vorname) / 2.0;
    zz.CurrentY = unten + 0.03;
    ziel.Print(vorname);
    zz.CurrentX = x - ziel.TextWidth(nachname) / 2.0;
    zz.CurrentY = vorname.trimmed().isEmpty() ? unten + 0.03 : unten + 0.35;
    ziel.Print(nachname);

    zz.FontTransparent = true;
    zz.FontBold = false;
    const TextGroessen g = textGroessen(w.s);
    const double klein = g.klein * skala;
    const double gross = g.gross * skala;

    auto drucken = [&](double cx, double cy, const QString &text) {
        zz.CurrentX = cx;
        zz.CurrentY = cy;
        ziel.Print(text);
    };
    // Birth text above the centre, death text on the centre line starting where the
    // birth text starts.
    auto geburtUndTod = [&](bool todNurWennNichtLeer, bool todGetrimmtPruefen) {
        zz.FontSize = klein;
        const double geburtBreite = ziel.TextWidth(geburtText);
        drucken(x - geburtBreite / 2.0, y - s / 3.0 + 0.1, geburtText);
        if (todNurWennNichtLeer && todText.isEmpty())
            return;
        QString t = todText;
        if (todGetrimmtPruefen ? !t.trimmed().isEmpty() : !t.isEmpty())
            t = QStringLiteral("+ ") + t;
        const double tx = geburtBreite != 0 ? x - geburtBreite / 2.0 : x - ziel.TextWidth(t) / 2.0;
        drucken(tx, y, t);
    };

    switch (e.AktAltersanzeige) {
    case 0:
        if (verstorben) {
            geburtUndTod(false, true);
        } else if (!alterText.isEmpty()) {
            zz.FontSize = gross;
            drucken(x - ziel.TextWidth(alterText) / 2.0, y - 0.2, alterText);
        }
        break;
    case 1:
        if (verstorben) {
            geburtUndTod(false, true);
        } else {
            // Measured in the names font, then printed in the small size.
            const double cx = x - ziel.TextWidth(geburtText) / 2.4;
            zz.FontSize = klein;
            drucken(cx, y - 0.15, geburtText);
        }
        break;
    case 2:
        if (verstorben) {
            geburtUndTod(true, false);
        } else if (!alterText.isEmpty()) {
            const double cx = x - ziel.TextWidth(alterText) / 2.0 - 0.04;
            zz.FontSize = gross;
            drucken(cx, y - 0.38, alterText);
            zz.FontSize = klein;
            drucken(x - ziel.TextWidth(geburtText) / 2.0, y + 0.08, geburtText);
        }
        break;
    default:
        break;
    }

    zz.FontBold = false;
    zz.FontSize = 9.0 * skala;
    zz.ForeColor = RGB(0, 0, 0);
}

} // namespace orv
