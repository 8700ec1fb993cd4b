// Text boxes on the page: drawn after the persons in list order, measured once when
// their size is not stored yet, and framed on the screen when selected.
#include "render/symbole.h"

#include "document/zahlen.h"
#include "render/felder.h"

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

// A line of blanks only: it draws nothing, unless underlined.
bool nurLeerzeichen(QStringView zeile)
{
    for (const QChar c : zeile)
        if (c != u' ')
            return false;
    return true;
}

// The width of n blanks as the font lays out a line of them: Qt adds the advances of a
// line in 26.6 fixed-point numbers of 32 bits (so a line of millions wraps round), and
// every blank has the same advance. Taken from two short lines, so that a line of
// millions of blanks needs no layout of its own.
double leerzeichenBreite(const QFontMetricsF &fm, qsizetype n)
{
    constexpr qsizetype stueck = 4096;
    if (n <= stueck)
        return fm.horizontalAdvance(QString(n, u' '));
    const auto fest = [&fm](qsizetype k) {
        return quint32(qint32(std::lround(fm.horizontalAdvance(QString(k, u' ')) * 64)));
    };
    return qint32(fest(stueck) * quint32(n / stueck) + fest(n % stueck)) / 64.0;
}

// The lines of a stored text-box text, one at a time: "#" (or a line end) breaks the
// line, a carriage return before a break goes with it, "¶" stands for "_"; an empty text
// has no lines. Taken from the record as they are needed, so that a text of millions of
// breaks makes no list of lines.
class TextboxZeilen {
public:
    explicit TextboxZeilen(QStringView text) : m_text(text), m_fertig(text.isEmpty()) {}

    bool naechste(QStringView &zeile)
    {
        if (m_fertig)
            return false;
        qsizetype i = m_pos;
        while (i < m_text.size() && m_text[i] != u'#' && m_text[i] != u'\n')
            ++i;
        zeile = m_text.sliced(m_pos, i - m_pos);
        if (i < m_text.size()) {
            if (zeile.endsWith(u'\r'))
                zeile.chop(1);
            m_pos = i + 1;
        } else {
            m_fertig = true;
        }
        return true;
    }

    // Empty lines that follow at once (breaks one after another): passed over, and how
    // many they were.
    qsizetype leereZeilen()
    {
        const qsizetype anfang = m_pos;
        while (m_pos < m_text.size() && (m_text[m_pos] == u'#' || m_text[m_pos] == u'\n'))
            ++m_pos;
        return m_pos - anfang;
    }

    static QString text(QStringView zeile)
    {
        QString t = zeile.toString();
        t.replace(QChar(Pilcrow), u'_');
        return t;
    }

private:
    QStringView m_text;
    qsizetype m_pos = 0;
    bool m_fertig;
};

} // namespace

QSizeF TextboxTextGroesse(const QString &schrift, double punkte, bool fett, bool kursiv,
                          bool unterstrichen, QStringView text)
{
    if (text.isEmpty() || !(punkte > 0) || !std::isfinite(punkte))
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
    qsizetype anzahl = 0;
    TextboxZeilen zeilen(text);
    QStringView zeile, vorige;
    while (zeilen.naechste(zeile)) {
        ++anzahl;
        // an empty line has no width, a line like the one before the same
        if (zeile.isEmpty()) {
            anzahl += zeilen.leereZeilen();
            continue;
        }
        if (zeile == vorige)
            continue;
        vorige = zeile;
        breite = qMax(breite, nurLeerzeichen(zeile)
                                  ? leerzeichenBreite(fm, zeile.size())
                                  : fm.horizontalAdvance(TextboxZeilen::text(zeile)));
    }
    const double einheit = ReferenzFaktor * ReferenzPxProCm;
    return {breite / einheit, fm.height() * anzahl / einheit};
}

void TextboxenZeichnen(Editor &e, Zeichenflaeche &ziel, double skala)
{
    auto &zz = ziel.z();
    QStringList &boxen = e.doc.cboTextboxen;
    for (int i = 0; i < boxen.size(); ++i) {
        const QString satz = boxen[i]; // the record as it was, while a measured one replaces it
        const Felder felder(satz);
        const int gelesen = felder.anzahl();
        auto feld = [&](int nr) { return felder.feld(nr); };
        const double links = Val(feld(TextboxFeld::X));
        const double oben = Val(feld(TextboxFeld::Y));
        if (!TextboxOrtZeichenbar(links, oben))
            continue;

        zz.CurrentY = oben;
        const QStringView schrift = feld(TextboxFeld::Schrift);
        if (!schrift.trimmed().isEmpty())
            zz.FontName = schrift.toString();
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
        const QStringView text = feld(TextboxFeld::Text);

        // The size in the box's font, the same at every zoom and on every device.
        // A size field that is no usable size leaves the font size as it was; the box is
        // then measured in that size.
        // A record that ends before its text is no box the editor wrote: it is drawn as
        // far as it goes and left as it is.
        const bool groesseNeu = TextboxUngemessen(satz);
        QSizeF gemessen;
        if (groesseNeu) {
            const double messPunkte = schriftOk ? punkte : (skala > 0 ? zz.FontSize / skala : 0.0);
            gemessen = TextboxTextGroesse(zz.FontName, messPunkte, zz.FontBold, zz.FontItalic,
                                          zz.FontUnderline, text);
        }
        const double breite = qMax(gemessen.width(), MindestGroesse);
        const double hoehe = qMax(gemessen.height(), MindestGroesse);
        const QString breiteText = groesseNeu ? groessenText(breite) : QString();
        const QString hoeheText = groesseNeu ? groessenText(hoehe) : QString();

        // Right and centre alignment work within the stored width; a box measured in
        // this pass is aligned within the width it is about to get, so it stands where
        // every later redraw puts it.
        const QStringView ausrichtung = feld(TextboxFeld::Ausrichtung);
        const double gespeicherteBreite = groesseNeu ? Val(breiteText)
                                                     : Val(feld(TextboxFeld::Breite));
        TextboxZeilen zeilen(text);
        QStringView zeile;
        double leereZeile = -1;
        while (zeilen.naechste(zeile)) {
            const bool leer = zeile.isEmpty() || (!zz.FontUnderline && nurLeerzeichen(zeile));
            if (leer && zz.FontTransparent) {
                // An empty line draws nothing: the next one starts a line lower.
                if (leereZeile < 0)
                    leereZeile = ziel.TextHeight(QString());
                zz.CurrentX = 0;
                for (qsizetype k = zeilen.leereZeilen(); k >= 0; --k)
                    zz.CurrentY += leereZeile;
                continue;
            }
            const QString z = TextboxZeilen::text(zeile);
            const double b = ziel.TextWidth(z);
            double x = links;
            if (ausrichtung == QLatin1String("1"))
                x = links + gespeicherteBreite - b;
            else if (ausrichtung == QLatin1String("2"))
                x = links + gespeicherteBreite / 2.0 - b / 2.0;
            zz.CurrentX = x;
            ziel.Print(z);
        }

        if (groesseNeu) {
            // the fields up to the text, the two sizes, and whatever followed them
            const QChar *ende = satz.constData() + satz.size();
            QString neu;
            neu.append(QStringView(satz.constData(), text.constData() + text.size()));
            neu.append(u'_').append(breiteText).append(u'_').append(hoeheText);
            if (gelesen > TextboxFeld::Hoehe + 1)
                neu.append(QStringView(feld(TextboxFeld::Hoehe + 1).constData() - 1, ende));
            boxen[i] = neu;
        }

        if (e.AktModus == Aktionsmodus::TextboxBearbeiten && gelesen < TextboxFeld::Hoehe)
            e.AktModus = Aktionsmodus::Keine;

        if (!e.DruckAktiv) {
            for (int k = int(e.lstMovedText.size()) - 1; k >= 0; --k) {
                if (Val(e.lstMovedText[k]) != i)
                    continue;
                double w = groesseNeu ? Val(breiteText) : Val(feld(TextboxFeld::Breite));
                const double h = groesseNeu ? Val(hoeheText) : Val(feld(TextboxFeld::Hoehe));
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
