#include "zahlen.h"

#include <charconv>
#include <cmath>

namespace orv {

double Val(QStringView text)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && (text[i] == u' ' || text[i] == u'\t'))
        ++i;
    bool negativ = false;
    if (i < n && (text[i] == u'-' || text[i] == u'+')) {
        negativ = text[i] == u'-';
        ++i;
    }
    std::string ziffern = "0";
    bool punkt = false;
    for (; i < n && ziffern.size() < 400; ++i) {
        const QChar c = text[i];
        if (c >= u'0' && c <= u'9')
            ziffern.push_back(char(c.unicode()));
        else if (c == u'.' && !punkt) {
            punkt = true;
            ziffern.push_back('.');
        } else
            break;
    }
    if (ziffern.back() == '.')
        ziffern.pop_back();
    double wert = 0.0;
    auto [ptr, ec] = std::from_chars(ziffern.data(), ziffern.data() + ziffern.size(), wert);
    if (ec != std::errc())
        return 0.0;
    return negativ ? -wert : wert;
}

namespace {

template <typename T>
QString allgemein(T v, int stellen)
{
    if (v == 0 || !std::isfinite(v))
        v = 0; // no "-0", and nothing unreadable in a record
    char buf[64];
    auto [ptr, ec] = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general, stellen);
    if (ec != std::errc())
        return QStringLiteral("0");
    QString s = QString::fromLatin1(buf, ptr - buf);
    s.replace(u'e', u'E');
    return s;
}

QString zuStr(QString kurz, bool negativ)
{
    if (kurz.startsWith(QLatin1String("0.")))
        kurz.remove(0, 1);
    else if (kurz.startsWith(QLatin1String("-0.")))
        kurz.remove(1, 1);
    if (!negativ)
        kurz.prepend(u' ');
    return kurz;
}

} // namespace

QString KurzText(float v) { return allgemein(v, 7); }
QString KurzTextD(double v) { return allgemein(v, 15); }
QString StrText(float v) { return zuStr(KurzText(v), v < 0); }
QString StrTextD(double v) { return zuStr(KurzTextD(v), v < 0); }

double Runden(double v, int dezimalen)
{
    if (!std::isfinite(v))
        return 0.0;
    if (dezimalen <= 0)
        return std::nearbyint(v);
    const double f = std::pow(10.0, dezimalen);
    return std::nearbyint(v * f) / f;
}

long long GanzRunden(double v)
{
    if (!std::isfinite(v))
        return 0;
    return static_cast<long long>(std::nearbyint(v));
}

QString Dreistellig(long long n)
{
    if (n < 0)
        return QStringLiteral("-") + QStringLiteral("%1").arg(-n, 3, 10, QLatin1Char('0'));
    return QStringLiteral("%1").arg(n, 3, 10, QLatin1Char('0'));
}

float RasterFang(float wert, float raster)
{
    if (!(raster > 0.0f))
        return wert;
    // The quotient is taken in double precision: a single-precision quotient can land on
    // an exact half and round to the other grid point (5.25 on the 0.3 grid gives 5.1).
    const double r = raster;
    return static_cast<float>(std::nearbyint(double(wert) / r) * r);
}

float RasterFangEinDezimal(float wert, float raster)
{
    return static_cast<float>(Runden(RasterFang(wert, raster), 1));
}

} // namespace orv
