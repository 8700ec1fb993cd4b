#pragma once
// Mutated project files for the file fuzz tests: every case comes from one fixture and
// a fixed seed, so a failing case can be made again from its seed and index.

#include "testhilfe.h"

#include <QByteArray>
#include <QByteArrayList>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QStringList>

namespace orvtest {

// A longer run or another seed for a search by hand: ORVENDA_FUZZ_FAELLE, ORVENDA_FUZZ_SEED.
inline int fuzzFaelle(int standard)
{
    const int n = qEnvironmentVariableIntValue("ORVENDA_FUZZ_FAELLE");
    return n > 0 ? n : standard;
}

inline quint32 fuzzSeed(quint32 standard)
{
    bool ok = false;
    const quint32 s = qEnvironmentVariable("ORVENDA_FUZZ_SEED").toUInt(&ok);
    return ok ? s : standard;
}

inline QByteArrayList fuzzVorlagen()
{
    QByteArrayList liste;
    const QDir dir(QStringLiteral(ORVENDA_FIXTURES));
    for (const QString &name : dir.entryList({QStringLiteral("*.gpf")}, QDir::Files, QDir::Name)) {
        QFile f(dir.filePath(name));
        if (f.open(QIODevice::ReadOnly))
            liste.append(f.readAll());
    }
    return liste;
}

inline QByteArray zufallsZahlText(QRandomGenerator &r)
{
    static const char *const texte[] = {
        "99999999999", "-99999999999", "1e308", "-1e308", "1E400", "NaN", "nan", "inf",
        "-inf", "", " ", "-1", "-0", "0", "000", "999", "1000", "2147483648", "-2147483649",
        "9223372036854775808", ".", "-.", "1.2.3", "0x7fffffff", "1,5", "&H10", "1e-320",
        "4294967296", "123456789012345678901234567890", "-0.0000001", "1d3"};
    return texte[r.bounded(int(std::size(texte)))];
}

// One mutation step on the bytes.
inline void fuzzSchritt(QByteArray &b, QRandomGenerator &r)
{
    const auto pos = [&](qsizetype extra = 0) { return qsizetype(r.bounded(int(b.size() + extra))); };
    switch (r.bounded(16)) {
    case 0: // flip a bit
        if (!b.isEmpty()) {
            const qsizetype p = pos();
            b[p] = char(b[p] ^ (1 << r.bounded(8)));
        }
        break;
    case 1: // insert random bytes
        for (int i = 0, n = 1 + r.bounded(4); i < n; ++i)
            b.insert(pos(1), char(r.bounded(256)));
        break;
    case 2: // delete a run of bytes
        if (!b.isEmpty()) {
            const qsizetype p = pos();
            b.remove(p, 1 + r.bounded(qMin<int>(20, int(b.size() - p))));
        }
        break;
    case 3: // cut the file
        b.truncate(pos(1));
        break;
    case 4: // duplicate or drop a line
    case 5: {
        QByteArrayList z = b.split('\n');
        if (z.isEmpty())
            break;
        const qsizetype i = r.bounded(int(z.size()));
        if (r.bounded(2))
            z.insert(r.bounded(int(z.size() + 1)), z[i]);
        else
            z.removeAt(i);
        b = z.join('\n');
        break;
    }
    case 6:
    case 7: { // replace a number by a strange text
        if (b.isEmpty())
            break;
        qsizetype p = pos();
        while (p < b.size() && !(b[p] >= '0' && b[p] <= '9'))
            ++p;
        qsizetype e = p;
        while (e < b.size() && ((b[e] >= '0' && b[e] <= '9') || b[e] == '.'))
            ++e;
        if (p < b.size())
            b.replace(p, e - p, zufallsZahlText(r));
        break;
    }
    case 8: { // separators and text markers
        static const char zeichen[] = {'_', '^', '#', '=', '[', ']', ';', '"', '$', '\t'};
        if (!b.isEmpty())
            b[pos()] = zeichen[r.bounded(int(sizeof zeichen))];
        break;
    }
    case 9: // NUL byte
        b.insert(pos(1), '\0');
        break;
    case 10: { // very long line or field
        const char c = "_^#9a."[r.bounded(6)];
        b.insert(pos(1), QByteArray(1000 + r.bounded(60000), c));
        break;
    }
    case 11: { // invalid UTF-8
        static const char *const bytes[] = {"\xC3", "\xFF\xFE", "\xE2\x82", "\xED\xA0\x80",
                                            "\xC0\xAF", "\xF4\x90\x80\x80", "\xEF\xBB\xBF",
                                            "\x81\x8D\x8F\x90\x9D"};
        b.insert(pos(1), bytes[r.bounded(int(std::size(bytes)))]);
        break;
    }
    case 12: // CR-only or mixed line ends
        if (r.bounded(2))
            b.replace("\r\n", "\r");
        else
            b.replace('\n', r.bounded(2) ? QByteArray("\r") : QByteArray("\n\r"));
        break;
    case 13: { // strange record keys
        static const char *const keys[] = {"-1", "99999999999", "999999999", "01", " 2 ",
                                           "x", "", "1.5", "+3", "0"};
        QByteArrayList z = b.split('\n');
        if (z.isEmpty())
            break;
        const qsizetype i = r.bounded(int(z.size()));
        const qsizetype g = z[i].indexOf('=');
        if (g >= 0)
            z[i] = QByteArray(keys[r.bounded(int(std::size(keys)))]) + z[i].mid(g);
        b = z.join('\n');
        break;
    }
    case 14: { // a field repeated or emptied
        QByteArrayList z = b.split('_');
        if (z.size() < 2)
            break;
        const qsizetype i = r.bounded(int(z.size()));
        if (r.bounded(2))
            z.insert(i, z[i]);
        else
            z[i].clear();
        b = z.join('_');
        break;
    }
    default: { // a section header repeated, dropped or renamed
        static const char *const koepfe[] = {"[OBJECTS]", "[LINEA]", "[LINEB]", "[LINEC]",
                                             "[LINED]", "[LINEE]", "[TEXT]", "[DEFAULT]"};
        const QByteArray k = koepfe[r.bounded(int(std::size(koepfe)))];
        const qsizetype p = b.indexOf(k);
        if (p < 0 || r.bounded(2))
            b.insert(pos(1), "\r\n" + k + "\r\n");
        else
            b.remove(p, k.size());
        break;
    }
    }
}

// Case i of a run with this seed: a fixture, changed one to six times.
inline QByteArray fuzzFall(const QByteArrayList &vorlagen, quint32 seed, int i)
{
    QRandomGenerator r(seed + quint32(i) * 7919u);
    QByteArray b = vorlagen[r.bounded(int(vorlagen.size()))];
    for (int n = 0, m = 1 + r.bounded(6); n < m; ++n)
        fuzzSchritt(b, r);
    return b;
}


// Writes one case over the file the test loads; false when it cannot be written.
inline bool fuzzFallSchreiben(const QString &pfad, const QByteArray &b)
{
    QFile::remove(pfad);
    QFile f(pfad);
    return f.open(QIODevice::WriteOnly) && f.write(b) == b.size();
}

// Writes a failing case where it can be reproduced (the build tree's folder of what
// tests keep) and returns its path.
inline QString fuzzFallAblegen(const QByteArray &b, quint32 seed, int i)
{
    const QString p = ablage(QStringLiteral("dateifuzz_%1_%2.gpf").arg(seed).arg(i));
    QFile f(p);
    if (f.open(QIODevice::WriteOnly))
        f.write(b);
    return p;
}

} // namespace orvtest
