#pragma once
// The fields of one record as views into its text: the render steps take each record
// apart once per redraw, without copying its fields.

#include "document/zahlen.h"

#include <QString>
#include <QStringView>
#include <QVarLengthArray>
#include <vector>

namespace orv {

// Part nr of a text whose parts are joined by trenner; empty where the text ends before
// it.
inline QStringView Teil(QStringView text, char16_t trenner, qsizetype nr)
{
    qsizetype start = 0;
    for (; nr > 0; --nr) {
        const qsizetype ende = text.indexOf(trenner, start);
        if (ende < 0)
            return {};
        start = ende + 1;
    }
    const qsizetype ende = text.indexOf(trenner, start);
    return ende < 0 ? text.sliced(start) : text.sliced(start, ende - start);
}

class Felder {
public:
    // The record must outlive its fields.
    explicit Felder(const QString &satz) : m_text(satz)
    {
        qsizetype start = 0;
        while (m_felder.size() < Gehalten) {
            const qsizetype ende = m_text.indexOf(u'_', start);
            if (ende < 0) {
                m_felder.append(m_text.sliced(start));
                m_anzahl = int(m_felder.size());
                return;
            }
            m_felder.append(m_text.sliced(start, ende - start));
            start = ende + 1;
        }
        // More fields than any record has (a damaged file): the rest is counted, not kept.
        m_rest = start;
        m_anzahl = int(Gehalten + m_text.sliced(start).count(u'_') + 1);
    }
    explicit Felder(QString &&) = delete;

    int anzahl() const { return m_anzahl; }
    // Field nr, empty where the record ends before it.
    QStringView feld(int nr) const
    {
        if (nr < 0 || nr >= m_anzahl)
            return {};
        if (nr < m_felder.size())
            return m_felder[nr];
        return Teil(m_text.sliced(m_rest), u'_', nr - Gehalten);
    }
    QString text(int nr) const { return feld(nr).toString(); }
    double wert(int nr) const { return Val(feld(nr)); }

private:
    static constexpr qsizetype Gehalten = 32;
    QStringView m_text;
    QVarLengthArray<QStringView, Gehalten> m_felder;
    qsizetype m_rest = 0;
    int m_anzahl = 0;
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
