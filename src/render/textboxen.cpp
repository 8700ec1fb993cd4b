// Text boxes on the page: drawn after the persons in list order, measured once when
// their size is not stored yet, and framed on the screen when selected.
#include "render/symbole.h"

#include "document/zahlen.h"

#include <QFontMetricsF>
#include <QImage>
#include <cmath>

namespace orv {

namespace {

constexpr double MindestGroesse = 0.35;
// Font sizes beyond this are not drawn (the size field is kept as it is).
constexpr double HoechsteSchriftgroesse = 2000.0;

// Measuring happens on a fixed reference device at a large font size without hinting,
// so the stored size is the same whichever zoom, screen or printer first draws the box.
constexpr double ReferenzFaktor = 8.0;
constexpr double ReferenzPxProCm = 37.8; // 96 dots per inch

const QImage &referenzGeraet()
{
    static const QImage bild = [] {
        QImage b(1, 1, QImage::Format_RGB32);
        b.setDotsPerMeterX(3780);
        b.setDotsPerMeterY(3780);
        return b;
    }();
    return bild;
}

QString groessenText(double v)
{
    return KurzTextD(Runden(v, 2)).replace(u',', u'.');
}

} // namespace

QSizeF TextboxTextGroesse(const QString &schrift, double punkte, bool fett, bool kursiv,
                          bool unterstrichen, const QStringList &zeilen)
{
    if (zeilen.isEmpty() || !(punkte > 0) || !std::isfinite(punkte))
        return {0.0, 0.0};
    QFont f(schrift);
    f.setPointSizeF(punkte * ReferenzFaktor);
    f.setBold(fett);
    f.setItalic(kursiv);
    f.setUnderline(unterstrichen);
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setKerning(true);
    const QFontMetricsF fm(f, &referenzGeraet());
    double breite = 0;
    for (const QString &z : zeilen)
        breite = qMax(breite, fm.horizontalAdvance(z));
    const double einheit = ReferenzFaktor * ReferenzPxProCm;
    return {breite / einheit, fm.height() * zeilen.size() / einheit};
}

void TextboxenZeichnen(Editor &e, Zeichenflaeche &ziel, double skala)
{
    auto &zz = ziel.z();
    QStringList &boxen = e.doc.cboTextboxen;
    for (int i = 0; i < boxen.size(); ++i) {
        QStringList felder = boxen[i].split(u'_');
        const int gelesen = int(felder.size());
        auto feld = [&](int nr) { return felder.value(nr); };
        const double links = Val(feld(TextboxFeld::X));
        const double oben = Val(feld(TextboxFeld::Y));
        if (!TextboxOrtZeichenbar(links, oben))
            continue;

        zz.CurrentY = oben;
        const QString schrift = feld(TextboxFeld::Schrift);
        if (!schrift.trimmed().isEmpty())
            zz.FontName = schrift;
        const double punkte = Val(feld(TextboxFeld::Groesse));
        const bool schriftOk = punkte > 0 && punkte <= HoechsteSchriftgroesse;
        if (schriftOk)
            zz.FontSize = punkte * skala;
        if (e.Farbschema == 2) {
            const double farbe = Val(feld(TextboxFeld::Farbe));
            if (farbe >= 0 && farbe <= double(0xFFFFFF))
                zz.ForeColor = Farbe(GanzRunden(farbe));
        } else {
            zz.ForeColor = RGB(0, 0, 0);
        }
        zz.FontBold = feld(TextboxFeld::Fett) == QLatin1String("1");
        zz.FontItalic = feld(TextboxFeld::Kursiv) == QLatin1String("1");
        zz.FontUnderline = feld(TextboxFeld::Unterstrichen) == QLatin1String("1");

        // "¶" stands for "_", "#" for a line break; an empty text has no lines.
        const QString text = TextboxTextDekodieren(feld(TextboxFeld::Text));
        QStringList zeilen;
        if (!text.isEmpty())
            zeilen = QString(text).replace(QLatin1String("\r\n"), QLatin1String("\n")).split(u'\n');

        // The size in the box's font, the same at every zoom and on every device.
        // A size field that is no usable size leaves the font size as it was; the box is
        // then measured in that size.
        // A record that ends before its text is no box the editor wrote: it is drawn as
        // far as it goes and left as it is.
        const bool groesseNeu = TextboxUngemessen(felder);
        QSizeF gemessen;
        if (groesseNeu) {
            const double messPunkte = schriftOk ? punkte : (skala > 0 ? zz.FontSize / skala : 0.0);
            gemessen = TextboxTextGroesse(zz.FontName, messPunkte, zz.FontBold, zz.FontItalic,
                                          zz.FontUnderline, zeilen);
        }
        const double breite = qMax(gemessen.width(), MindestGroesse);
        const double hoehe = qMax(gemessen.height(), MindestGroesse);

        // Right and centre alignment work within the stored width; a box measured in
        // this pass is aligned within the width it is about to get, so it stands where
        // every later redraw puts it.
        const QString ausrichtung = feld(TextboxFeld::Ausrichtung);
        const double gespeicherteBreite = groesseNeu
                                              ? Val(groessenText(breite))
                                              : Val(feld(TextboxFeld::Breite));
        for (const QString &zeile : std::as_const(zeilen)) {
            const double b = ziel.TextWidth(zeile);
            double x = links;
            if (ausrichtung == QLatin1String("1"))
                x = links + gespeicherteBreite - b;
            else if (ausrichtung == QLatin1String("2"))
                x = links + gespeicherteBreite / 2.0 - b / 2.0;
            zz.CurrentX = x;
            ziel.Print(zeile);
        }

        if (groesseNeu) {
            while (felder.size() < TextboxFeld::Hoehe + 1)
                felder.append(QString());
            felder[TextboxFeld::Breite] = groessenText(breite);
            felder[TextboxFeld::Hoehe] = groessenText(hoehe);
            boxen[i] = felder.join(u'_');
        }

        if (e.AktModus == Aktionsmodus::TextboxBearbeiten && gelesen < TextboxFeld::Hoehe)
            e.AktModus = Aktionsmodus::Keine;

        if (!e.DruckAktiv) {
            for (int k = int(e.lstMovedText.size()) - 1; k >= 0; --k) {
                if (Val(e.lstMovedText[k]) != i)
                    continue;
                double w = Val(felder.value(TextboxFeld::Breite));
                const double h = Val(felder.value(TextboxFeld::Hoehe));
                zz.DrawWidth = 2;
                zz.FillStyle = 1;
                e.TextboxMarkierungHoehe = float(h + 0.1);
                if (w < MindestGroesse)
                    w = MindestGroesse;
                ziel.Box(links - 0.1, oben, links + w + 0.1, oben + h + 0.1, RGB(255, 0, 0));
                zz.DrawWidth = 1;
            }
        }
    }
    if (e.AktModus == Aktionsmodus::TextboxSetzen)
        e.AktModus = Aktionsmodus::Keine;
}

} // namespace orv
