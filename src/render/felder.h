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

// What the readings kept of one list may take in all, in bytes: some eighteen times what
// the 999 persons of the bench page take (460 KB), and far less than the million records
// of a file far beyond what the program makes would take.
inline constexpr qint64 GeleseneSaetzeBytes = 8ll << 20;

// The bytes a kept text takes beside its QString: its characters with their header.
inline qint64 TextBytes(const QString &t)
{
    return t.capacity() > 0 ? 32 + 2 * qint64(t.capacity()) : 0;
}

// What a render step reads from the records of one list, by position, each kept while its
// record's text stays the same: a repaint of an unchanged document takes no record apart
// again, and a changed record is read again whatever changed it. The readings kept take
// at most GeleseneSaetzeBytes (Wert::textBytes() tells what a reading takes beside
// itself); the records beyond are read at every repaint, as if nothing were kept, so that
// keeping never makes a large file larger or slower to open.
template <typename Wert>
class GeleseneSaetze {
public:
    // The reading of record i; lesen(kept record text) makes it when the record is new.
    // The records are asked for in their order, from 0 on. A reading that is not kept
    // lasts until the next call.
    template <typename Lesen>
    const Wert &satz(qsizetype i, const QString &satz, Lesen &&lesen)
    {
        if (i < qsizetype(m_saetze.size())) {
            Eintrag &e = m_saetze[size_t(i)];
            if (gleich(e.satz, satz))
                return e.wert;
            m_bytes -= e.bytes;
            lesenIn(e, satz, lesen);
            m_bytes += e.bytes;
            if (m_bytes <= GeleseneSaetzeBytes)
                return e.wert;
            // It grew beyond the bytes kept: the readings from here on are not kept.
            m_frei = std::move(e);
            kuerzen(i);
            return m_frei.wert;
        }
        lesenIn(m_frei, satz, lesen);
        if (i == qsizetype(m_saetze.size()) && m_bytes + m_frei.bytes <= GeleseneSaetzeBytes) {
            m_bytes += m_frei.bytes;
            m_saetze.push_back(std::move(m_frei));
            return m_saetze.back().wert;
        }
        return m_frei.wert;
    }
    // Forgets the records from position n on.
    void kuerzen(qsizetype n)
    {
        if (qsizetype(m_saetze.size()) <= n)
            return;
        for (size_t i = size_t(n); i < m_saetze.size(); ++i)
            m_bytes -= m_saetze[i].bytes;
        m_saetze.resize(size_t(n));
    }
    void leeren()
    {
        m_saetze.clear();
        m_bytes = 0;
    }
    // How many records are kept, and the bytes their readings take.
    qsizetype anzahl() const { return qsizetype(m_saetze.size()); }
    qint64 bytes() const { return m_bytes; }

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
        qint64 bytes = 0;
    };
    template <typename Lesen>
    static void lesenIn(Eintrag &e, const QString &satz, Lesen &lesen)
    {
        e.satz = satz;
        e.wert = lesen(std::as_const(e.satz));
        e.bytes = qint64(sizeof(Eintrag)) + e.wert.textBytes();
    }
    std::vector<Eintrag> m_saetze;
    qint64 m_bytes = 0;
    Eintrag m_frei; // the reading of a record that is not kept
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
