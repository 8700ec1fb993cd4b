// Person symbols: the person step (set-up, printer-margin frame, twin bars, every symbol
// shape with its marks and the selection frames), then the person texts and the text
// boxes.
#include "render/symbole.h"

#include "render/rendersteps.h"

#include "document/alter.h"
#include "document/zahlen.h"

#include <QDate>
#include <QPointF>
#include <QVector>
#include <algorithm>
#include <cmath>

namespace orv {

namespace {

constexpr Farbe Schwarz = RGB(0, 0, 0);
constexpr Farbe Rot = RGB(255, 0, 0);
constexpr Farbe MarkenGrau = RGB(145, 145, 145);   // addiction and illness halves, institution
constexpr Farbe FehlgeburtGrau = RGB(128, 128, 128);
constexpr Farbe DruckrandGrau = RGB(192, 192, 192);

// True for finite values whose magnitude is below grenze; NaN, infinities and values at or beyond
// the bound fail.
bool endlich(double v, double grenze)
{
    return std::isfinite(v) && std::fabs(v) < grenze;
}

// The corners and edges of the symbols that several steps of a symbol use.
struct Form {
    // A reference to the person's values; a Form lives only inside the call that builds it.
    const PersonWerte &w;
    double R() const { return w.L + w.s; }  // right edge of the box
    double U() const { return w.T + w.s; }  // bottom edge of the box
    double cx() const { return w.L + w.r; }
    double cy() const { return w.T + w.r; }
    // Hexagon of the gender-nonconforming symbol: flat top and bottom, as high as the box.
    float hw() const { return w.s * 1.155f / 2.0f; }
    float hh() const { return w.s / 2.0f; }
    float q() const { return (w.s / 1.731f) / 2.0f; }
};

// Corner to corner across the box; an empty farbe is passed on to Linien unchanged.
void diagonalen(Zeichenflaeche &z, const Form &f, std::optional<Farbe> farbe = {})
{
    z.Linien({QLineF(f.w.L, f.w.T, f.R(), f.U()), QLineF(f.w.L, f.U(), f.R(), f.w.T)}, farbe);
}

// The cross of circular symbols: inset by k, its ends lie on the circle.
void kreuzInKreis(Zeichenflaeche &z, const Form &f, std::optional<Farbe> farbe = {})
{
    // k is 0.15·s (see formWerte). For s = 1 the ends lie 0.35 from the centre on each axis, about
    // 0.495 away, close to the radius of 0.5.
    const double k = f.w.k;
    z.Linien({QLineF(f.w.L + k, f.w.T + k, f.R() - k, f.U() - k),
              QLineF(f.w.L + k, f.U() - k, f.R() - k, f.w.T + k)},
             farbe);
}

QVector<QPointF> dreieck(const Form &f)
{
    // The base runs along the bottom edge, and the apex sits at the middle of the top edge.
    return {{double(f.w.L), f.U()}, {f.R(), f.U()}, {f.w.L + double(f.w.s) / 2.0, double(f.w.T)}};
}

QVector<QPointF> haus(const Form &f)
{
    // The peak is at the middle of the top edge, the eaves are at half height, and the walls run
    // down to the bottom corners.
    const double h = double(f.w.s) / 2.0;
    return {{double(f.w.L), f.w.T + h}, {f.w.L + h, double(f.w.T)}, {f.R(), f.w.T + h},
            {f.R(), f.U()}, {double(f.w.L), f.U()}};
}

QVector<QPointF> sechseck(const Form &f)
{
    const double x = f.w.x, y = f.w.y, T = f.w.T;
    const double q = f.q(), hw = f.hw(), hh = f.hh();
    // Points in order: top left, top right, right corner, bottom right, bottom left, left corner;
    // the sucht half below picks p[2] to p[5] by this order.
    return {{x - q, T}, {x + q, T}, {x + hw, y}, {x + q, y + hh}, {x - q, y + hh}, {x - hw, y}};
}

// Addiction fills the lower half and illness the left half; with both set, the lower left quarter
// is filled twice. Whether or not a half was drawn, the target is left with black fore colour and
// FillStyle 1.
void kastenHaelften(Zeichenflaeche &z, const Form &f)
{
    auto &zz = z.z();
    const PersonWerte &w = f.w;
    if (w.sucht) {
        zz.FillStyle = 0;
        zz.FillColor = MarkenGrau;
        zz.ForeColor = MarkenGrau;
        z.Box(w.L, w.T + double(w.s) / 2.0, f.R(), f.U());
    }
    if (w.krank) {
        zz.FillStyle = 0;
        zz.FillColor = MarkenGrau;
        zz.ForeColor = MarkenGrau;
        z.Box(w.L, w.T, w.L + double(w.s) / 2.0, f.U());
    }
    zz.ForeColor = Schwarz;
    zz.FillStyle = 1;
}

// The same marks for circles: each call covers half a turn, the second starting a quarter turn
// after the first.
void kreisHaelften(Zeichenflaeche &z, const Form &f)
{
    auto &zz = z.z();
    const PersonWerte &w = f.w;
    if (w.sucht) {
        zz.FillStyle = 0;
        zz.FillColor = MarkenGrau;
        z.Circle(f.cx(), f.cy(), w.r, MarkenGrau, -3.141593, -6.283185);
    }
    if (w.krank) {
        zz.FillStyle = 0;
        zz.FillColor = MarkenGrau;
        z.Circle(f.cx(), f.cy(), w.r, MarkenGrau, -1.570796, -4.712389);
    }
    zz.ForeColor = Schwarz;
    zz.FillStyle = 1;
}

void indexKasten(Zeichenflaeche &z, const Form &f)
{
    // Inset s/20 on every side: for s = 1 that is 0.05, plus 0.001 more at the top left.
    const double d = double(f.w.s) / 20.0;
    z.z().FillStyle = 1;
    z.Box(f.w.L + d + 0.001, f.w.T + d + 0.001, f.R() - d, f.U() - d);
}

void indexKreis(Zeichenflaeche &z, const Form &f)
{
    z.z().FillStyle = 1;
    // The inset of 0.1 is fixed in centimetres and does not grow with the symbol's size.
    z.Circle(f.cx(), f.cy(), f.w.r - 0.1);
}

// Two zigzags above a male symbol, 1 cm above its centre.
void doppelZickzack(Zeichenflaeche &z, const PersonWerte &w)
{
    // Each zigzag is three segments 1 cm wide, from x − 0.5 to x + 0.5; the second one starts 0.1
    // higher, at y − 1.1.
    double y0 = w.y - 1.0;
    const double x = w.x;
    QVector<QLineF> linien;
    for (int n = 0; n < 2; ++n) {
        linien.append(QLineF(x - 0.5, y0, x - 0.25, y0 + 0.25));
        linien.append(QLineF(x - 0.25, y0 + 0.25, x + 0.25, y0 - 0.25));
        linien.append(QLineF(x + 0.25, y0 - 0.25, x + 0.5, y0));
        y0 -= 0.1;
    }
    z.Linien(linien);
}

// Steps 1 to 7 of a symbol: the shape, the grey halves, the inner figures, the index
// outline, the zigzag, the death cross and the closing outline. The target holds the
// fill colour F and the fore colour black on entry.
void symbolFigur(Editor &e, Zeichenflaeche &z, const PersonWerte &w)
{
    const Form f{w};
    auto &zz = z.z();
    // Only the index value "1" draws the index outline; "21" instead draws the zigzag on a male
    // symbol.
    const bool index = w.index == QLatin1String("1");
    switch (w.code) {
    case 1: // male
    case 10: // transgender female to male
        zz.DrawWidth = e.Strichstaerke;
        zz.FillStyle = 0;
        // The first box is drawn with the fill colour the caller set; the black outline at the end
        // is drawn after the marks, so it lies over them.
        z.Box(w.L, w.T, f.R(), f.U());
        kastenHaelften(z, f);
        if (w.code == 10) {
            zz.ForeColor = Schwarz;
            zz.FillStyle = 1;
            // The inner circle has radius s/2.3: for s = 1 that is about 0.435, against the box's
            // half width of 0.5.
            z.Circle(w.L + double(w.s) / 2.0, w.T + double(w.s) / 2.0, double(w.s) / 2.3);
        }
        if (index)
            indexKasten(z, f);
        if (w.code == 1 && w.index == QLatin1String("21"))
            doppelZickzack(z, w);
        if (w.tot)
            diagonalen(z, f, Schwarz);
        zz.FillStyle = 1;
        z.Box(w.L, w.T, f.R(), f.U(), Schwarz);
        break;
    case 2: // female
    case 11: // transgender male to female
        zz.DrawWidth = e.Strichstaerke;
        zz.FillStyle = 0;
        z.Circle(f.cx(), f.cy(), w.r);
        kreisHaelften(z, f);
        if (w.code == 11) {
            // Inset s/5.5: for s = 1 it is about 0.182, so the square's corners lie about 0.45
            // from the centre, inside the circle of radius 0.5.
            const double ein = double(w.s) / 5.5;
            zz.FillStyle = 1;
            z.Box(w.L + ein, w.T + ein, f.R() - ein, f.U() - ein, Schwarz);
        }
        if (index)
            indexKreis(z, f);
        if (w.tot)
            kreuzInKreis(z, f, Schwarz);
        zz.FillStyle = 1;
        z.Circle(f.cx(), f.cy(), w.r, Schwarz);
        break;
    case 3: // pregnancy
        zz.FillStyle = 0;
        zz.DrawWidth = e.Strichstaerke;
        z.Polygon(dreieck(f));
        break;
    case 4: // miscarriage
        zz.DrawWidth = e.Strichstaerke;
        zz.FillStyle = 0;
        // The fill depends on the scheme: grey for any scheme above 0, black for scheme 0.
        zz.FillColor = e.Farbschema > 0 ? FehlgeburtGrau : Schwarz;
        z.Circle(f.cx(), f.cy(), w.r, Schwarz);
        break;
    case 5: // stillbirth, male
        zz.DrawWidth = e.Strichstaerke;
        zz.FillStyle = 0;
        z.Box(w.L, w.T, f.R(), f.U());
        diagonalen(z, f, Schwarz);
        break;
    case 6: // stillbirth, female
        zz.DrawWidth = e.Strichstaerke;
        zz.FillStyle = 0;
        z.Circle(f.cx(), f.cy(), w.r, Schwarz);
        kreuzInKreis(z, f, Schwarz);
        break;
    case 7: // abortion
        zz.FillStyle = 0;
        zz.DrawWidth = e.Strichstaerke;
        z.Polygon(dreieck(f));
        diagonalen(z, f, Schwarz);
        break;
    case 9: // institution
        zz.FillStyle = 0;
        zz.FillColor = MarkenGrau;
        zz.DrawWidth = e.Strichstaerke;
        zz.ForeColor = MarkenGrau;
        z.Polygon(haus(f));
        break;
    case 12: { // gender nonconforming
        const QVector<QPointF> p = sechseck(f);
        zz.FillStyle = 0;
        zz.DrawWidth = e.Strichstaerke;
        z.Polygon(p);
        const double x = w.x, y = w.y, T = w.T;
        const double q = f.q(), hw = f.hw(), hh = f.hh();
        if (w.sucht) {
            zz.FillColor = MarkenGrau;
            zz.ForeColor = MarkenGrau;
            // p[2] to p[5] are the right corner, the bottom edge and the left corner: the lower
            // half of the hexagon.
            z.Polygon({p[2], p[3], p[4], p[5]});
        }
        if (w.krank) {
            zz.FillColor = MarkenGrau;
            zz.ForeColor = MarkenGrau;
            // The left half: from the left corner over the top-left point to the top and bottom
            // middles, then the bottom-left point.
            z.Polygon({{x - hw, y}, {x - q, T}, {x, T}, {x, y + hh}, {x - q, y + hh}});
        }
        zz.ForeColor = Schwarz;
        if (index) {
            // The index outline is inset by s/18, with small fixed offsets at each corner.
            const double d = double(w.s) / 18.0;
            zz.DrawWidth = e.Strichstaerke;
            zz.FillStyle = 1;
            z.Polygon({{x - q + d - 0.01, T + d},
                       {x + q - d + 0.01, T + d},
                       {x + hw - d - 0.018, y},
                       {x + q - d + 0.01, y + hh - d},
                       {x - q + d - 0.01, y + hh - d},
                       {x - hw + d + 0.016, y}});
        }
        zz.FillStyle = 1;
        if (w.tot) {
            // The death cross of the hexagon uses a fixed inset that does not scale with s.
            const double i = double(0.1666f);
            z.Linien({QLineF(w.L + i, T + i, f.R() - i, f.U() - i),
                      QLineF(w.L + i, f.U() - i, f.R() - i, T + i)},
                     Schwarz);
        }
        break;
    }
    default:
        break;
    }
}

// The red frame of a selected person, by its symbol.
void auswahlRahmen(Zeichenflaeche &z, const PersonWerte &w)
{
    const Form f{w};
    auto &zz = z.z();
    // Joins each point to the next, and closes the shape from the last point back to the first
    // when geschlossen is set.
    auto linien = [&](const QVector<QPointF> &p, bool geschlossen) {
        QVector<QLineF> l;
        for (int i = 0; i + 1 < p.size(); ++i)
            l.append(QLineF(p[i], p[i + 1]));
        if (geschlossen)
            l.append(QLineF(p.last(), p.first()));
        z.Linien(l, Rot);
    };
    switch (w.code) {
    case 1:
    case 10:
        z.Box(w.L, w.T, f.R(), f.U(), Rot);
        break;
    case 2:
    case 11:
        z.Circle(f.cx(), f.cy(), w.r, Rot);
        break;
    case 3:
    case 7: {
        const double mx = w.L + double(w.s) / 2.0;
        // The triangle frame is drawn as its three sides in red.
        z.Linien({QLineF(w.L, f.U(), mx, w.T), QLineF(f.R(), f.U(), mx, w.T),
                  QLineF(w.L, f.U(), f.R(), f.U())},
                 Rot);
        if (w.code == 7)
            diagonalen(z, f, Rot);
        break;
    }
    case 4:
        // symbolFigur leaves FillStyle 0 after the miscarriage symbol; the frame circle is drawn
        // with 1.
        zz.FillStyle = 1;
        z.Circle(f.cx(), f.cy(), w.r, Rot);
        break;
    case 5:
        z.Box(w.L, w.T, f.R(), f.U(), Rot);
        diagonalen(z, f, Rot);
        break;
    case 6:
        z.Circle(f.cx(), f.cy(), w.r, Rot);
        kreuzInKreis(z, f, Rot);
        break;
    case 9:
        linien(haus(f), true);
        break;
    case 12: {
        const double x = w.x, y = w.y, T = w.T;
        const double q = f.q(), hw = f.hw();
        z.Linien({QLineF(x - q, T, x + q, T), QLineF(x + q, T, x + hw, y),
                  QLineF(x + hw, y, x + q, y + f.hh()), QLineF(x + q, f.U(), x - q, f.U()),
                  QLineF(x - q, f.U(), x - hw, y), QLineF(x - hw, y, x - q, T)},
                 Rot);
        break;
    }
    default:
        break;
    }
}

bool bekannterCode(int code)
{
    // Codes 1 to 7 and 9 to 12 name symbols; 8 and everything outside that range do not.
    return (code >= 1 && code <= 7) || (code >= 9 && code <= 12);
}

// The symbol of a type value, 0 for a value that names no symbol.
int symbolCode(float code)
{
    // Rejects NaN, values out of range and fractional values: 2.5 gives 0, and 8 gives 0 through
    // bekannterCode.
    if (!(code >= 1.0f && code <= 12.0f) || code != std::floor(code))
        return 0;
    const int c = int(code);
    return bekannterCode(c) ? c : 0;
}

// Working values of a symbol from its centre and size.
void formWerte(PersonWerte &w, double x, double y, float s)
{
    w.s = s;
    w.x = x;
    w.y = float(y);
    // L and T are the top-left corner, x − s/2 and y − s/2, passed through Runden with 2. For x =
    // 5 and s = 1, that is Runden(4.5, 2).
    w.L = float(Runden(x - double(s) / 2.0, 2));
    w.T = float(Runden(y - double(s) / 2.0, 2));
    w.r = s / 2.0f;
    // k = s/2 − 0.35·s = 0.15·s, the cross inset used by kreuzInKreis.
    w.k = float(double(s) / 2.0 - 0.7 * double(s) / 2.0);
}

} // namespace

Farbe SymbolFuellfarbe(const Editor &e)
{
    switch (e.Farbschema) {
    case 2: return RGB(192, 209, 226);
    case 1: return Hell3DFarbe;
    default: return RGB(255, 255, 255);
    }
}

PersonWerte PersonWerteLesen(const Felder &felder)
{
    PersonWerte w;
    // With too few fields, the values return before gueltig is set to true, and the person step
    // skips them.
    if (felder.anzahl() <= PersonFeld::Groesse)
        return w;
    const double nr = felder.wert(PersonFeld::Nummer);
    // The type in single precision; a value far beyond every type stays beyond them.
    const float code = float(std::clamp(SymboltypWert(felder.feld(PersonFeld::Symboltyp)), -1e6, 1e6));
    double s = felder.wert(PersonFeld::Groesse);
    const double x = felder.wert(PersonFeld::X);
    const double y = felder.wert(PersonFeld::Y);
    // The number must lie within ±32767.5, the position within ±100000, and type 8 is refused
    // outright; any failure leaves gueltig unset.
    if (!endlich(nr, 32767.5) || code == 8.0f || !endlich(x, 100000) || !endlich(y, 100000))
        return w;
    // A damaged size still leaves a trace: the person is drawn with size 0.
    if (!(s > 0) || !endlich(s, 1000))
        s = 0;
    w.nr = int(GanzRunden(nr));
    w.code = symbolCode(code);
    // This tests the raw type, not the symbol code: a type such as 1.5 gets texts, while its
    // symbol code is 0 and draws no shape.
    w.mitTexten = code <= 2.0f || code >= 9.0f;
    formWerte(w, x, y, float(s));
    w.index = felder.text(PersonFeld::Index);
    w.tot = felder.feld(PersonFeld::Tod).startsWith(u'$');
    w.sucht = felder.feld(PersonFeld::Sucht) == QLatin1String("1");
    w.krank = felder.feld(PersonFeld::Krankheit) == QLatin1String("1");
    w.gueltig = true;
    return w;
}

// Draws one symbol from values instead of a record. Unlike PersonWerteLesen, it refuses sizes that
// are zero or not positive instead of drawing them at size 0.
void PersonSymbolZeichnen(Editor &e, Zeichenflaeche &ziel, double skala, int symboltyp,
                          double x, double y, double groesse, bool index, bool tot, bool sucht,
                          bool krank)
{
    // skala is not used here.
    Q_UNUSED(skala)
    if (!bekannterCode(symboltyp) || !(groesse > 0) || !endlich(groesse, 1000)
        || !endlich(x, 100000) || !endlich(y, 100000))
        return;
    PersonWerte w;
    w.code = symboltyp;
    formWerte(w, x, y, float(groesse));
    w.mitTexten = symboltyp <= 2 || symboltyp >= 9;
    // The flag becomes the strings symbolFigur compares against; the zigzag value "21" cannot be
    // reached this way.
    w.index = index ? QStringLiteral("1") : QStringLiteral("0");
    w.tot = tot;
    w.sucht = sucht;
    w.krank = krank;
    w.gueltig = true;
    const Farbe F = SymbolFuellfarbe(e);
    auto &zz = ziel.z();
    // The state symbolFigur expects on entry: fill colour F, black fore colour and a solid draw
    // style.
    zz.FillColor = F;
    zz.ForeColor = Schwarz;
    zz.DrawStyle = 0;
    symbolFigur(e, ziel, w);
}

// One person record as the person step reads it.
struct PersonGelesen {
    PersonWerte w;
    PersonTexte texte;
    bool zwilling = false; // a monozygotic twin ("1E..."), whose bar needs the fields

    // The bytes of the record's strings, summed for the accounting of kept records.
    qint64 textBytes() const
    {
        return TextBytes(w.index) + TextBytes(texte.vorname) + TextBytes(texte.nachname)
               + TextBytes(texte.todText) + TextBytes(texte.alterText)
               + TextBytes(texte.geburtText);
    }
};

struct Personenspeicher {
    GeleseneSaetze<PersonGelesen> personen;
    // When this differs from today, every kept record is dropped and read again.
    QDate heute; // the day the kept ages count from
};

Satzbilanz BehaltenePersonen(const Zeichenzustand &zustand)
{
    Satzbilanz b;
    // Zero records and zero bytes while nothing has been kept yet.
    if (const Personenspeicher *p = zustand.behaltenes.personen.get()) {
        b.saetze = p->personen.anzahl();
        b.bytes = p->personen.bytes();
    }
    return b;
}

// Parses the fields once and fills the values, the texts and the twin flag; it is passed as the
// reader to satz.
static PersonGelesen personLesen(const QString &satz)
{
    const Felder felder(satz);
    PersonGelesen p;
    p.w = PersonWerteLesen(felder);
    p.texte = PersonTexteLesen(felder);
    p.zwilling = felder.feld(PersonFeld::Zwilling).startsWith(QLatin1String("1E"));
    return p;
}

void SymboleUndTexteZeichnen(Editor &e, Zeichenflaeche &ziel, double skala)
{
    auto &zz = ziel.z();
    // While printing, the stroke width is written into the editor itself, so it stays 6 until
    // something else sets it.
    if (e.DruckAktiv)
        e.Strichstaerke = 6;
    // The printer-margin frame is drawn on screen only: from the left and top margins to the page
    // size minus the right and bottom margins.
    if (!e.DruckAktiv && e.DruckrandAnzeigen) {
        zz.FillStyle = 1;
        zz.DrawStyle = 2;
        zz.ForeColor = DruckrandGrau;
        ziel.Box(e.LinkerDruckRand, e.ObererDruckRand, ziel.ScaleWidth() - e.RechterDruckRand,
                 ziel.ScaleHeight() - e.UntererDruckRand);
    }
    zz.DrawStyle = 0;
    zz.ForeColor = Schwarz;
    zz.FillStyle = 0;
    zz.FontName = QStringLiteral("Arial");
    // The person font grows with the page scale: at a scale of 0.7126, it is about 6.41 pt.
    zz.FontSize = 9.0 * skala;
    zz.FontBold = false;
    // Cleared on each repaint, so each twin bar is drawn at most once per repaint.
    e.lstZWPartner.clear();

    const Farbe F = SymbolFuellfarbe(e);
    const QStringList &personen = e.doc.cboPersonen;
    if (!zz.behaltenes.personen)
        zz.behaltenes.personen = std::make_shared<Personenspeicher>();
    Personenspeicher &gelesen = *zz.behaltenes.personen;
    // The ages count from today: a new day reads every person again.
    const QDate heute = Altersberechnung::heute();
    if (gelesen.heute != heute) {
        gelesen.personen.leeren();
        gelesen.heute = heute;
    }
    for (int i = 0; i < personen.size(); ++i) {
        // Set again for each person, since symbolFigur changes the fill colour for some symbols.
        zz.FillColor = F;
        const QString &satz = personen[i];
        // The record kept for index i, read through personLesen.
        const PersonGelesen &person = gelesen.personen.satz(i, satz, personLesen);
        const PersonWerte &w = person.w;
        if (!w.gueltig)
            continue;

        // The bar between monozygotic twins runs from centre to centre before either
        // symbol is drawn, so only the part between the symbols shows.
        if (person.zwilling) {
            const Felder felder(satz);
            const QStringView zwilling = felder.feld(PersonFeld::Zwilling);
            // The partner number is the three characters after "1E": "1E012" gives "012". It is
            // compared with the first three characters of each record.
            const QStringView p = zwilling.mid(2, 3);
            const QStringView eigene = felder.feld(PersonFeld::Nummer);
            bool schonGezeichnet = false;
            // If this person's number is already listed as a partner, the partner has drawn the
            // bar in this repaint.
            for (const QString &z : std::as_const(e.lstZWPartner))
                if (QStringView(z).left(3) == eigene) {
                    schonGezeichnet = true;
                    break;
                }
            if (!schonGezeichnet && !p.isEmpty()) {
                // Every record that starts with the partner number gets a bar, and the number is
                // listed once per bar.
                for (const QString &anderer : personen) {
                    if (QStringView(anderer).left(3) != p)
                        continue;
                    const Felder g(anderer);
                    zz.DrawWidth = e.Strichstaerke;
                    // From this person's x and Y field to the partner's X and Y fields, each
                    // rounded to one decimal.
                    ziel.Line(float(Runden(w.x, 1)), float(Runden(felder.wert(PersonFeld::Y), 1)),
                              float(Runden(g.wert(PersonFeld::X), 1)),
                              float(Runden(g.wert(PersonFeld::Y), 1)), Schwarz);
                    e.lstZWPartner.append(p.toString());
                }
            }
        }

        zz.ForeColor = Schwarz;
        symbolFigur(e, ziel, w);
        // After the symbol, the pen width becomes 2, except for an institution while printing.
        if (w.code != 9 || !e.DruckAktiv)
            zz.DrawWidth = 2;
        if (!e.DruckAktiv) {
            // The red frame is drawn once per matching entry, so a number listed twice draws it
            // twice.
            for (const QString &markiert : std::as_const(e.lstMovedPers))
                if (Val(markiert) == w.nr)
                    auswahlRahmen(ziel, w);
            // the person aimed at while a line is drawn from the selected one
            if ((e.AktModus == Aktionsmodus::BeziehungslinieZiehen
                 || e.AktModus == Aktionsmodus::PartnerschaftslinieZiehen)
                && e.Zielperson == i + 1) {
                // The fill style is saved and restored around the target box, so the texts find it
                // as symbolFigur left it.
                const int fuellung = zz.FillStyle;
                zz.FillStyle = 1;
                ziel.Box(w.L - 0.05, w.T - 0.05, w.L + w.s + 0.05, w.T + w.s + 0.05, RGB(251, 59, 15));
                zz.FillStyle = fuellung;
            }
            // On screen the texts start with pen width 1; while printing, the width set above
            // stays.
            zz.DrawWidth = 1;
        }

        PersonTexteZeichnen(e, ziel, skala, person.texte, w);
    }
    // Persons beyond the end of the list are not kept.
    gelesen.personen.kuerzen(personen.size());

    // The text boxes are drawn after every person, so they lie over the symbols and their texts.
    TextboxenZeichnen(e, ziel, skala);
}

} // namespace orv
