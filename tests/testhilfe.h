#pragma once
// Small helpers that several test programs share.

#include <QByteArray>
#include <QFile>
#include <QString>
#ifdef QT_GUI_LIB
#include <QImage>
#endif

namespace orvtest {

// Path of a fixture file in tests/fixtures.
inline QString fixture(const char *name)
{
    return QStringLiteral(ORVENDA_FIXTURES "/") + QLatin1String(name);
}

// The bytes of a file, empty when it cannot be read.
inline QByteArray bytes(const QString &pfad)
{
    QFile f(pfad);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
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
#endif

} // namespace orvtest
