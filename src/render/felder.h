#pragma once
// The fields of one record as views into its text: the render steps take each record
// apart once per redraw, without copying its fields.

#include "document/zahlen.h"

#include <QString>
#include <QStringView>
#include <QVarLengthArray>

namespace orv {

class Felder {
public:
    // The record must outlive its fields.
    explicit Felder(const QString &satz)
    {
        const QStringView text(satz);
        qsizetype start = 0;
        for (;;) {
            const qsizetype ende = text.indexOf(u'_', start);
            if (ende < 0) {
                m_felder.append(text.sliced(start));
                break;
            }
            m_felder.append(text.sliced(start, ende - start));
            start = ende + 1;
        }
    }
    explicit Felder(QString &&) = delete;

    int anzahl() const { return int(m_felder.size()); }
    // Field nr, empty where the record ends before it.
    QStringView feld(int nr) const
    {
        return nr >= 0 && nr < m_felder.size() ? m_felder[nr] : QStringView();
    }
    QString text(int nr) const { return feld(nr).toString(); }
    double wert(int nr) const { return Val(feld(nr)); }

private:
    QVarLengthArray<QStringView, 16> m_felder;
};

// Fields and texts of the page are short (person numbers, names): a plain hash of their
// characters is quicker than QHash's.
struct KurzerTextHash {
    size_t operator()(QStringView t) const noexcept
    {
        size_t h = 1469598103934665603ull;
        for (const QChar c : t)
            h = (h ^ c.unicode()) * 1099511628211ull;
        return h;
    }
};

} // namespace orv
