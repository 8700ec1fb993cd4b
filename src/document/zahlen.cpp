#include "zahlen.h"

#include <charconv>
#include <cmath>
#include <iterator>
#include <string>
#include <string_view>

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

// "4.4e-12" as "0.0000000000044", "1e+20" as "100000000000000000000": the same digits
// in a form that Val reads whole.
std::string ohneExponent(std::string_view text)
{
    const size_t e = text.find('e');
    if (e == std::string_view::npos)
        return std::string(text);
    std::string_view mantisse = text.substr(0, e);
    std::string vorzeichen;
    if (!mantisse.empty() && mantisse.front() == '-') {
        vorzeichen = "-";
        mantisse.remove_prefix(1);
    }
    int exponent = 0;
    std::string_view exp = text.substr(e + 1);
    if (!exp.empty() && exp.front() == '+')
        exp.remove_prefix(1);
    std::from_chars(exp.data(), exp.data() + exp.size(), exponent);
    std::string ziffern;
    long long punkt = -1;
    for (char c : mantisse) {
        if (c == '.')
            punkt = (long long)ziffern.size();
        else
            ziffern.push_back(c);
    }
    if (punkt < 0)
        punkt = (long long)ziffern.size();
    punkt += exponent; // digits before the point
    if (punkt <= 0)
        return vorzeichen + "0." + std::string(size_t(-punkt), '0') + ziffern;
    if (punkt >= (long long)ziffern.size())
        return vorzeichen + ziffern + std::string(size_t(punkt - (long long)ziffern.size()), '0');
    return vorzeichen + ziffern.substr(0, size_t(punkt)) + '.' + ziffern.substr(size_t(punkt));
}

template <typename T>
QString allgemein(T v, int stellen)
{
    if (v == 0 || !std::isfinite(v))
        v = 0; // no "-0", and nothing unreadable in a record
    char buf[64];
    auto [ptr, ec] = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general, stellen);
    if (ec != std::errc())
        return QStringLiteral("0");
    // Never an exponent: Val would stop at the "E" and read another number.
    return QString::fromStdString(ohneExponent(std::string_view(buf, size_t(ptr - buf))));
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
    // Powers of ten up to 10^22 are exact doubles: the same factor pow() gives, without
    // its cost on every point of a curve.
    static constexpr double zehnHoch[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                          1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                          1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    const double f = dezimalen < int(std::size(zehnHoch)) ? zehnHoch[dezimalen]
                                                          : std::pow(10.0, dezimalen);
    return std::nearbyint(v * f) / f;
}

bool GanzRundenImBereich(double v, long long &ergebnis)
{
    const double r = std::nearbyint(v); // NaN stays NaN, and fails both comparisons
    // -2^63 and 2^63 are exact doubles: the range of long long is [-2^63, 2^63).
    if (!(r >= -9223372036854775808.0 && r < 9223372036854775808.0))
        return false;
    ergebnis = static_cast<long long>(r);
    return true;
}

long long GanzRunden(double v)
{
    long long n = 0;
    return GanzRundenImBereich(v, n) ? n : 0;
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
