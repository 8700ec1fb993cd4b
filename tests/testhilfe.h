#pragma once
// Small helpers that several test programs share.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QList>
#include <QMap>
#include <QMetaMethod>
#include <QMetaObject>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#ifdef QT_GUI_LIB
#include <QImage>
#include <QPoint>
#endif

namespace orvtest {

// Path of a fixture file in tests/fixtures.
inline QString fixture(const char *name)
{
    return QStringLiteral(ORVENDA_FIXTURES "/") + QLatin1String(name);
}

// Path of a file kept for looking at after the run (a picture a test draws, a failing
// fuzz case): in the build tree's folder for that, made when missing, never in the
// temporary folder that every user shares. A file of that name from an earlier run is
// removed first.
inline QString ablage(const QString &name)
{
    QDir().mkpath(QStringLiteral(ORVENDA_ABLAGE));
    const QString pfad = QStringLiteral(ORVENDA_ABLAGE "/") + name;
    QFile::remove(pfad);
    return pfad;
}

// The bytes of a file, empty when it cannot be read.
inline QByteArray bytes(const QString &pfad)
{
    QFile f(pfad);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

// Cases that together take longer than QtTest lets one test function take under the
// sanitizers on a busy machine (its watchdog times a function with all its data rows as
// one) run in parts, each a test function of its own. Part teil (1 to teile) of n cases
// holds the cases from von to before bis; the parts together hold every case once.
struct Teil {
    int von = 0;
    int bis = 0;
};

inline Teil teilDerFaelle(int n, int teil, int teile)
{
    return {n * (teil - 1) / teile, n * teil / teile};
}

// A single case that takes that long runs its steps in parts in the same way, each part
// going on with what the part before it left in fall (fall->teil, the last part passed).
// Returns the case as the part before teil left it; where it is not left so (part teil
// runs by itself, or the part before it failed), runs that part first (teilDavor), and
// returns nullptr where it fails again.
template <class Fall>
Fall *nachTeil(std::unique_ptr<Fall> &fall, int teil, const std::function<void()> &teilDavor)
{
    if (!fall || fall->teil != teil - 1)
        teilDavor();
    return fall && fall->teil == teil - 1 ? fall.get() : nullptr;
}

// A check that runs in parts: test functions <name>_teil1 to <name>_teil<teile>.
struct Teilung {
    const char *name;
    int teile;
};

// What is wrong with the parts of a test program's checks that run in parts (the test
// object's class mo), a line each; empty where nothing is. Nothing else ties the parts to
// their count: a part taken away would drop its share of the cases without a word. So
// each check of teilungen has exactly the test functions <name>_teil1 to
// <name>_teil<teile>, private slots without parameters as QtTest runs them, and every
// function named as a part belongs to one of teilungen. (A part without the data function
// its siblings have fails by itself, at its first QFETCH.)
inline QStringList teilungsFehler(const QMetaObject &mo, const QList<Teilung> &teilungen)
{
    static const QRegularExpression teilName(QStringLiteral("^(.+)_teil([1-9][0-9]*)$"));
    QStringList fehler;
    QMap<QString, QList<int>> gefunden;
    for (int i = mo.methodOffset(); i < mo.methodCount(); ++i) {
        const QMetaMethod m = mo.method(i);
        const QString name = QString::fromLatin1(m.name());
        const QRegularExpressionMatch treffer = teilName.match(name);
        if (!treffer.hasMatch())
            continue;
        if (m.methodType() != QMetaMethod::Slot || m.access() != QMetaMethod::Private
            || m.parameterCount() != 0)
            fehler << name + QStringLiteral(" is not a test function (a private slot without parameters)");
        else
            gefunden[treffer.captured(1)].append(treffer.captured(2).toInt());
    }
    for (const Teilung &t : teilungen) {
        const QString name = QString::fromLatin1(t.name);
        const QList<int> teile = gefunden.take(name);
        if (t.teile < 1)
            fehler << name + QStringLiteral(": no parts counted");
        for (int n = 1; n <= t.teile; ++n)
            if (!teile.contains(n))
                fehler << name + QStringLiteral("_teil%1 is missing").arg(n);
        for (const int n : teile)
            if (n > t.teile)
                fehler << name + QStringLiteral("_teil%1 is not one of the %2 parts counted").arg(n).arg(t.teile);
    }
    for (auto it = gefunden.begin(); it != gefunden.end(); ++it)
        fehler << it.key() + QStringLiteral("_teil%1 belongs to no check counted in parts").arg(it.value().first());
    return fehler;
}

#ifdef QT_GUI_LIB
// A device of 96 dots per inch for measuring text as the screen canvas does.
inline const QImage &messGeraet()
{
    static const QImage bild = [] {
        QImage b(1, 1, QImage::Format_RGB32);
        b.setDotsPerMeterX(3780);
        b.setDotsPerMeterY(3780);
        return b;
    }();
    return bild;
}

// How many pixels of two images of one size differ in colour; erster gets the place of
// the first one.
inline int abweichendePixel(const QImage &bildA, const QImage &bildB, QPoint *erster = nullptr)
{
    const QImage a = bildA.convertToFormat(QImage::Format_RGB32);
    const QImage b = bildB.convertToFormat(QImage::Format_RGB32);
    int n = 0;
    for (int y = 0; y < a.height(); ++y) {
        const auto *za = reinterpret_cast<const QRgb *>(a.constScanLine(y));
        const auto *zb = reinterpret_cast<const QRgb *>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x)
            if ((za[x] & 0xFFFFFF) != (zb[x] & 0xFFFFFF) && n++ == 0 && erster)
                *erster = QPoint(x, y);
    }
    return n;
}

// What differs between two images: empty where nothing does, else how many pixels and
// where the first one is.
inline QString bildUnterschied(const QImage &a, const QImage &b)
{
    if (a.size() != b.size())
        return QStringLiteral("sizes differ");
    QPoint erster;
    const int n = abweichendePixel(a, b, &erster);
    return n ? QStringLiteral("%1 pixels differ, first at %2,%3").arg(n).arg(erster.x()).arg(erster.y())
             : QString();
}

// Fails the test where two images differ, saying how many pixels and where the first one is.
#define ORV_GLEICHE_BILDER(ist, soll)                                          \
    do {                                                                       \
        const QString orvUnterschied = orvtest::bildUnterschied((ist), (soll)); \
        QVERIFY2(orvUnterschied.isEmpty(), qPrintable(orvUnterschied));        \
    } while (false)
#endif

} // namespace orvtest
