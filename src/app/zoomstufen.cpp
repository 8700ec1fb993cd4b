/*
 * Turns zoom steps into the texts of the zoom list and button, reads a percentage back from such a
 * text, and sizes the canvas for a zoom.
 */
#include "zoomstufen.h"

#include "document/zahlen.h"

namespace orv {

QStringList ZoomListenTexte()
{
    QStringList t;
    for (int i = 0; i < ZoomStufenAnzahl; ++i) {
        // Step i gives 80 + 10·i, so i = 0 is 80 and i = 17 is 250; values under 100 get two
        // leading blanks.
        const int p = 80 + 10 * i;
        t.append((p < 100 ? QStringLiteral("  ") : QString()) + QString::number(p)
                 + QStringLiteral(" %"));
    }
    return t;
}

QStringList ZoomEintragTexte()
{
    QStringList t = ZoomListenTexte();
    t[4] = QStringLiteral("120%");
    return t;
}

QString ZoomKnopfKurztext(int k)
{
    const int p = 80 + 10 * (k - 1);
    return (p < 100 ? QStringLiteral(" ") : QString()) + QString::number(p) + u'%';
}

int StrichstaerkeFuerZoom(int stufe)
{
    return stufe < 8 ? 1 : 2;
}

double ZoomProzent(const QString &text)
{
    QString t = text;
    t.remove(u'%');
    return Val(t);
}

QSize ZoomFlaeche(QSize bildschirm, double prozent)
{
    // A screen 1000 pixels wide at 150 % gives (1000 − 100) · 1.5 = 1350.
    const double w = (bildschirm.width() - bildschirm.width() / 10.0) * (prozent / 100.0);
    const double h = (bildschirm.height() - bildschirm.height() / 10.0) * (prozent / 100.0);
    return QSize(qMax(1, int(Runden(w))), qMax(1, int(Runden(h))));
}

} // namespace orv
