#pragma once
// The large genogram the render and file benchmarks work on, and that the render tests
// check whole pages with.
#include "document/editor.h"
#include "document/zahlen.h"
#include "render/seite.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cmath>

namespace orv::bench {

inline QString zahl(double v)
{
    return QString::number(v, 'g', 6);
}

// The number of the i-th record: "001" to "999", then three characters that begin with a
// letter ("A00", "A01", ...), so that even a document beyond 999 records keeps every
// number distinct in its first three characters, as the reader requires.
inline QString benchNummer(int i)
{
    if (i < 999)
        return Dreistellig(i + 1);
    static const char ziffern[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    const int k = i - 999;
    return QString(QLatin1Char(char('A' + k / (36 * 36) % 26)))
           + QLatin1Char(ziffern[k / 36 % 36]) + QLatin1Char(ziffern[k % 36]);
}

// 999 persons in rows, 999 partnership lines, 999 child lines, 500 relationship lines of
// every kind, 100 circle lines and 100 arrows on a landscape DIN A4 page. Another number
// of persons scales every list alike (the rows then run beyond the page).
inline void grossesGenogramm(Editor &e, int personen = 999)
{
    e.Ausrichtung = 2;
    e.AktPapierformat = 9;
    e.Farbschema = 2;
    FarbschemaFarbenSetzen(e);
    Genogramm &d = e.doc;
    const int spalten = 37;
    auto px = [&](int i) { return 0.5 + 0.78 * (i % spalten); };
    auto py = [&](int i) { return 0.6 + 0.75 * (i / spalten); };
    const int n = personen;
    const int beziehungen = (n + 1) / 2;
    const int kleine = (n + 1) / 10;
    for (int i = 0; i < n; ++i) {
        d.cboPersonen << QStringLiteral("%1_%2_%3_%4_0.5_0_%5_%6_%7_P%8_N%8_1970_%9_")
                             .arg(benchNummer(i))
                             .arg(i % 2 + 1)
                             .arg(zahl(px(i)), zahl(py(i)))
                             .arg(i % 7 == 0 ? QStringLiteral("$50") : QStringLiteral("0"))
                             .arg(i % 5 == 0 ? 1 : 0)
                             .arg(i % 11 == 0 ? 1 : 0)
                             .arg(i + 1)
                             .arg(benchNummer((i + 37) % n));
    }
    static const char *status[] = {"", "0", "1", "2", "3"};
    for (int i = 0; i < n; ++i) {
        const int a = i;
        const int b = (i + 1) % n;
        const double balken = py(a) + 0.35;
        d.cboPartnerschaftsLinien
            << QStringLiteral("%1_%2_%3_%4_%5_%4_%6_%7_%8_%9_%10_%11_%12_1980#1985#1990#1995")
                   .arg(benchNummer(i), QLatin1String(status[i % 5]))
                   .arg(zahl(px(a)), zahl(balken), zahl(px(b)))
                   .arg(benchNummer(a), benchNummer(b))
                   .arg(zahl(py(a)), zahl(py(b)), zahl(px(a)), zahl(px(b)))
                   .arg(i % 5 == 4 ? QStringLiteral("1") : QString());
    }
    for (int i = 0; i < n; ++i) {
        const int linie = (i + n - spalten) % n;
        d.cboKindlinien << QStringLiteral("%1_%2_%3_%4_%5_%6_%7")
                               .arg(benchNummer(i))
                               .arg(i % 3)
                               .arg(benchNummer(linie))
                               .arg(zahl(px(i)), zahl((px(linie) + px((linie + 1) % n)) / 2))
                               .arg(zahl(py(i)), zahl(py(linie) + 0.35));
    }
    for (int i = 0; i < beziehungen; ++i) {
        const int a = i;
        const int b = (i + spalten + 1) % n;
        d.cboBeziehungsLinien << QStringLiteral("_%1_%2_%3_%4_%5_%6_%7")
                                     .arg(i % 8)
                                     .arg(zahl(px(a)), zahl(py(a)), zahl(px(b)), zahl(py(b)))
                                     .arg(benchNummer(a), benchNummer(b));
    }
    for (int i = 0; i < kleine; ++i) {
        const double cx = 1.5 + (i % 10) * 2.8;
        const double cy = 1.5 + (i / 10) * 1.9;
        QStringList punkte;
        for (int k = 0; k <= 8; ++k) {
            const double w = (k % 8) * M_PI / 4;
            punkte << zahl(cx + 1.2 * std::cos(w)) + u'^' + zahl(cy + 0.8 * std::sin(w));
        }
        d.cboFreehandlines << punkte.join(u'_');
    }
    for (int i = 0; i < kleine; ++i) {
        const double x = 1 + (i % 10) * 2.8;
        const double y = 1 + (i / 10) * 1.9;
        d.cboPfeile << QStringLiteral("%1_%2_%3_%4_%5")
                           .arg(i % 2 + 1)
                           .arg(zahl(x), zahl(y), zahl(x + 1 + (i % 7)), zahl(y + 0.3 * (i % 3)));
    }
    e.lstMovedPfeile << QStringLiteral("3");
    e.lstMovedKreisLinien << QStringLiteral("5");
}

// The bytes of a project file of about `bytes` bytes (at most that many) made of small
// person records only, far more of them than the program makes: a symbol and two short
// names each, in rows on the page. Every number is distinct in its first three
// characters (Windows-1252 letters beyond ASCII too), so the file opens without a word.
inline QByteArray kleinePersonenDatei(qint64 bytes)
{
    static const QByteArray zeichen = [] {
        QByteArray z("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
        for (int c = 0xC0; c <= 0xFF; ++c)
            z += char(c);
        return z;
    }();
    const qsizetype n = zeichen.size();
    QByteArray datei("[OBJECTS]\r\n");
    datei.reserve(bytes);
    for (qsizetype i = 0; i < n * n * n; ++i) {
        const char nummer[3] = {zeichen[i / (n * n)], zeichen[i / n % n], zeichen[i % n]};
        const QByteArray satz = QByteArray::number(i) + '=' + QByteArray(nummer, 3) + "_"
                                + QByteArray::number(i % 2 + 1) + "_"
                                + QByteArray::number(0.5 + 0.78 * double(i % 37), 'g', 4) + "_"
                                + QByteArray::number(0.6 + 0.75 * double(i / 37 % 27), 'g', 4)
                                + "_0.5_0_0_0_0_P_N_1970__\r\n";
        if (datei.size() + satz.size() > bytes)
            break;
        datei += satz;
    }
    return datei;
}

} // namespace orv::bench
