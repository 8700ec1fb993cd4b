#pragma once
// The fields of one record as views into its text: the render steps take each record
// apart once per redraw, without copying its fields.

#include "document/zahlen.h"

#include <QString>
#include <QStringView>
#include <QVarLengthArray>
#include <vector>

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

// What a render step reads from the records of one list, by position, each kept while its
// record's text stays the same: a repaint of an unchanged document takes no record apart
// again, and a changed record is read again whatever changed it.
template <typename Wert>
class GeleseneSaetze {
public:
    // The reading of record i; lesen(kept record text) makes it when the record is new.
    template <typename Lesen>
    const Wert &satz(qsizetype i, const QString &satz, Lesen &&lesen)
    {
        if (qsizetype(m_saetze.size()) <= i)
            m_saetze.resize(size_t(i) + 1);
        Eintrag &e = m_saetze[size_t(i)];
        if (!e.gelesen || !gleich(e.satz, satz)) {
            e.satz = satz;
            e.wert = lesen(std::as_const(e.satz));
            e.gelesen = true;
        }
        return e.wert;
    }
    // Forgets the records from position n on.
    void kuerzen(qsizetype n)
    {
        if (qsizetype(m_saetze.size()) > n)
            m_saetze.resize(size_t(n));
    }
    void leeren() { m_saetze.clear(); }

private:
    static bool gleich(const QString &gehalten, const QString &satz)
    {
        // The kept copy shares the text of an unchanged record: a record that is changed
        // in the list gets a text of its own first.
        return (gehalten.constData() == satz.constData() && gehalten.size() == satz.size())
               || gehalten == satz;
    }
    struct Eintrag {
        QString satz;
        Wert wert{};
        bool gelesen = false;
    };
    std::vector<Eintrag> m_saetze;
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
