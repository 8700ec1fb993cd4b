#include "strichbilder.h"
#include "zeichenflaeche.h"

#include <cstring>

namespace orv {

Strichbilanz BehalteneStriche(const Zeichenzustand &zustand)
{
    Strichbilanz b;
    if (zustand.behaltenes.striche) {
        b.bilder = qsizetype(zustand.behaltenes.striche->bilder.size());
        b.bytes = zustand.behaltenes.striche->bytes;
    }
    return b;
}

void Strichspeicher::nichtGenutzteLoslassen(quint64 zeichnung)
{
    for (auto it = bilder.begin(); it != bilder.end();) {
        if (it->second.zeichnung != zeichnung) {
            bytes -= it->second.bytes;
            it = bilder.erase(it);
        } else {
            ++it;
        }
    }
}

namespace {

// The first drawn pixel of a row in [von, bis), or bis.
int ersterGezeichneter(const QRgb *z, int von, int bis)
{
    while (bis - von >= 4 && !(z[von] | z[von + 1] | z[von + 2] | z[von + 3]))
        von += 4;
    while (von < bis && !z[von])
        ++von;
    return von;
}

// One past the last drawn pixel of a row in [von, bis), or von.
int nachLetztemGezeichneten(const QRgb *z, int von, int bis)
{
    while (bis - von >= 4 && !(z[bis - 1] | z[bis - 2] | z[bis - 3] | z[bis - 4]))
        bis -= 4;
    while (bis > von && !z[bis - 1])
        --bis;
    return bis;
}

// Where a picture's pixels are drawn: the smallest rectangle around them (empty if none),
// and the widest band of its rows whose middle columns are empty throughout: rows
// [bandA, bandB), columns [hohlL, hohlR), of area besteFlaeche.
struct Gezeichnetes {
    int links = 0, rechts = 0, oben = 0, unten = 0;
    int bandA = 0, bandB = 0, hohlL = 0, hohlR = 0;
    qint64 besteFlaeche = 0;
};

// Each row is read from its ends to the first drawn pixel and from the middle out, so an
// outline costs about its inside, not its rectangle twice.
Q_NEVER_INLINE void gezeichnetesFinden(const QImage &bild, Gezeichnetes &g)
{
    const int w = bild.width();
    const int h = bild.height();
    auto zeile = [&](int y) { return reinterpret_cast<const QRgb *>(bild.constScanLine(y)); };
    int oben = 0;
    while (oben < h && ersterGezeichneter(zeile(oben), 0, w) == w)
        ++oben;
    if (oben == h)
        return; // draws nothing
    int unten = h;
    while (ersterGezeichneter(zeile(unten - 1), 0, w) == w)
        --unten;
    int links = w, rechts = 0;
    for (int y = oben; y < unten; ++y) {
        const QRgb *z = zeile(y);
        links = ersterGezeichneter(z, 0, links);
        rechts = nachLetztemGezeichneten(z, rechts, w);
    }
    g.links = links;
    g.rechts = rechts;
    g.oben = oben;
    g.unten = unten;
    // Each row's empty run through the middle column.
    const int mitte = (links + rechts) / 2;
    const int n = unten - oben;
    QVarLengthArray<int, 128> lueckeL(n), lueckeR(n);
    for (int i = 0; i < n; ++i) {
        const QRgb *z = zeile(oben + i);
        int l = mitte, r = mitte;
        if (!z[mitte]) {
            l = nachLetztemGezeichneten(z, links, mitte);
            r = ersterGezeichneter(z, mitte, rechts);
        }
        lueckeL[i] = l;
        lueckeR[i] = r;
    }
    const int *bisL = lueckeL.constData();
    const int *bisR = lueckeR.constData();
    for (int a = 0; a < n; ++a) {
        int l = bisL[a], r = bisR[a];
        // A band only narrows as it grows: once the rows left times its width cannot beat
        // the best band, nothing from this row on can (a hollow box is one pass, not n).
        for (int e = a; e < n && r > l && qint64(n - a) * (r - l) > g.besteFlaeche; ++e) {
            l = qMax(l, bisL[e]);
            r = qMin(r, bisR[e]);
            const qint64 f = qint64(e + 1 - a) * (r - l);
            if (r > l && f > g.besteFlaeche) {
                g.besteFlaeche = f;
                g.bandA = oben + a;
                g.bandB = oben + e + 1;
                g.hohlL = l;
                g.hohlR = r;
            }
        }
    }
}

// The picture cut to its drawn pixels, without the widest band of rows whose middle
// columns are empty throughout, if that saves a quarter of it.
Strichbild zerlegt(const QImage &bild, QPoint ort)
{
    Gezeichnetes g;
    gezeichnetesFinden(bild, g);
    Strichbild b;
    auto stueck = [&](int x0, int y0, int x1, int y1) {
        if (x1 <= x0 || y1 <= y0)
            return;
        const QRect r(x0, y0, x1 - x0, y1 - y0);
        b.stuecke.append({bild.copy(r), ort + r.topLeft()});
        b.bytes += b.stuecke.last().bild.sizeInBytes();
    };
    if (g.rechts <= g.links)
        return b; // draws nothing
    if (g.besteFlaeche * 4 < qint64(g.rechts - g.links) * (g.unten - g.oben)) {
        stueck(g.links, g.oben, g.rechts, g.unten);
        return b;
    }
    stueck(g.links, g.oben, g.rechts, g.bandA);
    stueck(g.links, g.bandA, g.hohlL, g.bandB);
    stueck(g.hohlR, g.bandA, g.rechts, g.bandB);
    stueck(g.links, g.bandB, g.rechts, g.unten);
    return b;
}

} // namespace

Strichflaeche::Strichflaeche() = default;
Strichflaeche::~Strichflaeche() = default;

QPainter &Strichflaeche::beginnen(const QRect &bereich, const QPointF &verschiebung,
                                  QPainter::RenderHints hinweise)
{
    const QSize groesse = bereich.size();
    if (m_bild.width() < groesse.width() || m_bild.height() < groesse.height()) {
        // Large enough for the pictures so far and this one, but never beyond the largest
        // picture kept: after a long horizontal stroke, a long vertical one would make it
        // as high as wide. There it takes the size of this picture alone.
        QSize neu = groesse.expandedTo(m_bild.size());
        if (qint64(neu.width()) * neu.height() > GroesstesStrichbild)
            neu = groesse;
        m_maler.reset();
        m_bild = QImage(neu, QImage::Format_ARGB32_Premultiplied);
        m_bild.fill(0);
    }
    if (!m_maler) {
        m_maler = std::make_unique<QPainter>(&m_bild);
        m_hinweise = m_maler->renderHints();
    }
    QPainter &maler = *m_maler;
    // As a painter begun on a picture of the stroke's size: the same hints, and nothing
    // drawn beyond the picture.
    maler.setRenderHints(~QPainter::RenderHints(), false);
    maler.setRenderHints(m_hinweise | hinweise);
    maler.resetTransform();
    maler.setClipRect(QRect(QPoint(0, 0), groesse));
    maler.setTransform(QTransform::fromTranslate(verschiebung.x() - bereich.x(),
                                                 verschiebung.y() - bereich.y()));
    return maler;
}

Strichbild Strichflaeche::abnehmen(const QRect &bereich)
{
    const QSize groesse = bereich.size();
    const QImage bild(m_bild.constBits(), groesse.width(), groesse.height(), m_bild.bytesPerLine(),
                      QImage::Format_ARGB32_Premultiplied);
    Strichbild b = zerlegt(bild, bereich.topLeft());
    const qsizetype zeilenBytes = qsizetype(groesse.width()) * 4;
    for (int y = 0; y < groesse.height(); ++y)
        std::memset(m_bild.scanLine(y), 0, size_t(zeilenBytes));
    return b;
}

} // namespace orv
