#include "inidatei.h"

#include <QFile>
#include <QSaveFile>
#include <QSet>
#include <QStringDecoder>
#include <QStringEncoder>

namespace orv {

namespace {

bool gleich(QStringView a, QStringView b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

QString wertAusZeile(const QString &zeile)
{
    const qsizetype p = zeile.indexOf(u'=');
    QString w = p < 0 ? QString() : zeile.mid(p + 1).trimmed();
    if (w.size() >= 2 && ((w.front() == u'"' && w.back() == u'"')
                          || (w.front() == u'\'' && w.back() == u'\'')))
        w = w.mid(1, w.size() - 2);
    return w;
}

bool istKopf(const QString &getrimmt)
{
    return getrimmt.startsWith(u'[') && getrimmt.contains(u']');
}

QString kopfName(const QString &getrimmt)
{
    return getrimmt.mid(1, getrimmt.indexOf(u']') - 1).trimmed();
}

// Whether bytes with a character beyond ASCII would be read as UTF-8.
bool alsUtf8Lesbar(const QByteArray &bytes)
{
    bool ascii = true;
    for (char c : bytes)
        if (static_cast<unsigned char>(c) >= 0x80) {
            ascii = false;
            break;
        }
    if (ascii)
        return false;
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8.decode(bytes); // decode() converts only when taken
    return !utf8.hasError() && !text.isEmpty();
}

} // namespace

QString ProfilTextDekodieren(const QByteArray &daten)
{
    // A byte order mark is no text, also when the rest is not UTF-8.
    const QByteArray bytes = daten.startsWith("\xEF\xBB\xBF") ? daten.mid(3) : daten;
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (!utf8.hasError()) {
        if (text.startsWith(QChar(0xFEFF)))
            text.remove(0, 1);
        return text;
    }
    QStringDecoder ansi("windows-1252");
    if (ansi.isValid())
        return ansi.decode(bytes);
    return QString::fromLatin1(bytes);
}

QByteArray ProfilTextKodieren(const QString &text)
{
    QStringEncoder ansi("windows-1252");
    if (ansi.isValid()) {
        QByteArray bytes = ansi.encode(text);
        // Windows-1252 bytes that also form valid UTF-8 (as "Ã¼" does) would read back
        // as other characters: such text is written as UTF-8.
        if (!ansi.hasError() && !alsUtf8Lesbar(bytes))
            return bytes;
    } else {
        bool latin1 = true;
        for (QChar c : text)
            if (c.unicode() > 0xFF)
                latin1 = false;
        if (latin1 && !alsUtf8Lesbar(text.toLatin1()))
            return text.toLatin1();
    }
    return text.toUtf8();
}

IniDatei IniDatei::ausBytes(const QByteArray &bytes)
{
    IniDatei ini;
    QString text = ProfilTextDekodieren(bytes);
    // A lone CR ends a line too: a file with CR line ends must not read as one line,
    // and a CR inside a line would otherwise end up in a value.
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(u'\r', u'\n');
    const QStringList zeilen = text.split(u'\n');
    for (qsizetype i = 0; i < zeilen.size(); ++i) {
        const QString &z = zeilen[i];
        if (i == zeilen.size() - 1 && z.isEmpty())
            break; // the line end of the last line
        const QString t = z.trimmed();
        if (istKopf(t)) {
            ini.m_abschnitte.push_back({kopfName(t), z, {}});
            continue;
        }
        Zeile zeile{z, {}, false};
        if (!t.isEmpty() && !t.startsWith(u';') && t.contains(u'=')) {
            zeile.istSchluessel = true;
            zeile.schluessel = t.left(t.indexOf(u'=')).trimmed();
        }
        if (ini.m_abschnitte.empty())
            ini.m_vorspann.push_back(zeile);
        else
            ini.m_abschnitte.back().zeilen.push_back(zeile);
    }
    return ini;
}

IniDatei IniDatei::laden(const QString &pfad, bool *ok)
{
    QFile f(pfad);
    if (!f.open(QIODevice::ReadOnly)) {
        if (ok)
            *ok = false;
        return {};
    }
    if (ok)
        *ok = true;
    return ausBytes(f.readAll());
}

int IniDatei::abschnittIndex(const QString &name) const
{
    const QString n = name.trimmed();
    for (size_t i = 0; i < m_abschnitte.size(); ++i)
        if (gleich(m_abschnitte[i].name, n))
            return int(i);
    return -1;
}

int IniDatei::zeilenIndex(const Abschnitt &a, const QString &schluessel)
{
    const QString s = schluessel.trimmed();
    for (size_t i = 0; i < a.zeilen.size(); ++i)
        if (a.zeilen[i].istSchluessel && gleich(a.zeilen[i].schluessel, s))
            return int(i);
    return -1;
}

QString IniDatei::lesen(const QString &abschnitt, const QString &schluessel) const
{
    const int a = abschnittIndex(abschnitt);
    if (a < 0)
        return {};
    const int z = zeilenIndex(m_abschnitte[a], schluessel);
    return z < 0 ? QString() : wertAusZeile(m_abschnitte[a].zeilen[z].text);
}

bool IniDatei::hatSchluessel(const QString &abschnitt, const QString &schluessel) const
{
    const int a = abschnittIndex(abschnitt);
    return a >= 0 && zeilenIndex(m_abschnitte[a], schluessel) >= 0;
}

QStringList IniDatei::schluessel(const QString &abschnitt) const
{
    QStringList liste;
    const int a = abschnittIndex(abschnitt);
    if (a < 0)
        return liste;
    for (const Zeile &z : m_abschnitte[a].zeilen) {
        if (!z.istSchluessel)
            continue;
        bool schonDa = false;
        for (const QString &s : liste)
            if (gleich(s, z.schluessel)) {
                schonDa = true;
                break;
            }
        if (!schonDa)
            liste.append(z.schluessel);
    }
    return liste;
}

QStringList IniDatei::abschnitte() const
{
    QStringList liste;
    for (const Abschnitt &a : m_abschnitte)
        liste.append(a.name);
    return liste;
}

int IniDatei::ungenutzteZeilen(const QString &abschnitt) const
{
    const QString n = abschnitt.trimmed();
    int anzahl = 0;
    bool erster = true;
    QSet<QString> gesehen;
    for (const Abschnitt &a : m_abschnitte) {
        if (!gleich(a.name, n))
            continue;
        for (const Zeile &z : a.zeilen) {
            const QString t = z.text.trimmed();
            if (t.isEmpty() || t.startsWith(u';'))
                continue;
            if (!erster || !z.istSchluessel) {
                ++anzahl;
                continue;
            }
            const QString k = z.schluessel.toCaseFolded();
            if (gesehen.contains(k))
                ++anzahl;
            else
                gesehen.insert(k);
        }
        erster = false;
    }
    return anzahl;
}

int IniDatei::vorspannZeilen() const
{
    int anzahl = 0;
    for (const Zeile &z : m_vorspann) {
        const QString t = z.text.trimmed();
        if (!t.isEmpty() && !t.startsWith(u';'))
            ++anzahl;
    }
    return anzahl;
}

void IniDatei::ungenutzteZeilenEntfernen(const QString &abschnitt)
{
    const QString n = abschnitt.trimmed();
    bool erster = true;
    QSet<QString> gesehen;
    for (size_t i = 0; i < m_abschnitte.size();) {
        Abschnitt &a = m_abschnitte[i];
        if (!gleich(a.name, n)) {
            ++i;
            continue;
        }
        if (!erster) {
            m_abschnitte.erase(m_abschnitte.begin() + qsizetype(i));
            continue;
        }
        erster = false;
        std::vector<Zeile> behalten;
        for (const Zeile &z : a.zeilen) {
            const QString t = z.text.trimmed();
            if (t.isEmpty() || t.startsWith(u';')) {
                behalten.push_back(z);
                continue;
            }
            if (!z.istSchluessel)
                continue;
            const QString k = z.schluessel.toCaseFolded();
            if (gesehen.contains(k))
                continue;
            gesehen.insert(k);
            behalten.push_back(z);
        }
        a.zeilen = std::move(behalten);
        ++i;
    }
    std::vector<Zeile> vorspann;
    for (const Zeile &z : m_vorspann) {
        const QString t = z.text.trimmed();
        if (t.isEmpty() || t.startsWith(u';'))
            vorspann.push_back(z);
    }
    m_vorspann = std::move(vorspann);
}

bool IniDatei::hatAbschnitt(const QString &abschnitt) const
{
    return abschnittIndex(abschnitt) >= 0;
}

void IniDatei::schreiben(const QString &abschnitt, const QString &schluessel, const QString &wert)
{
    const QString name = abschnitt.trimmed();
    const QString s = schluessel.trimmed();
    const QString zeile = s + u'=' + wert;
    int a = abschnittIndex(name);
    if (a < 0) {
        m_abschnitte.push_back({name, u'[' + name + u']', {}});
        a = int(m_abschnitte.size()) - 1;
    }
    Abschnitt &ab = m_abschnitte[a];
    const int z = zeilenIndex(ab, s);
    if (z >= 0) {
        ab.zeilen[z].text = zeile;
        ab.zeilen[z].schluessel = s;
        return;
    }
    // After the last non-blank line of the section, so blank lines between sections stay.
    size_t pos = ab.zeilen.size();
    while (pos > 0 && ab.zeilen[pos - 1].text.trimmed().isEmpty())
        --pos;
    ab.zeilen.insert(ab.zeilen.begin() + pos, Zeile{zeile, s, true});
}

void IniDatei::schluesselEntfernen(const QString &abschnitt, const QString &schluessel)
{
    const int a = abschnittIndex(abschnitt);
    if (a < 0)
        return;
    const int z = zeilenIndex(m_abschnitte[a], schluessel);
    if (z >= 0)
        m_abschnitte[a].zeilen.erase(m_abschnitte[a].zeilen.begin() + z);
}

void IniDatei::abschnittEntfernen(const QString &abschnitt)
{
    const QString n = abschnitt.trimmed();
    for (size_t i = m_abschnitte.size(); i-- > 0;)
        if (gleich(m_abschnitte[i].name, n))
            m_abschnitte.erase(m_abschnitte.begin() + i);
}

QByteArray IniDatei::zuBytes() const
{
    QString text;
    for (const Zeile &z : m_vorspann)
        text += z.text + QLatin1String("\r\n");
    for (const Abschnitt &a : m_abschnitte) {
        text += a.kopf + QLatin1String("\r\n");
        for (const Zeile &z : a.zeilen)
            text += z.text + QLatin1String("\r\n");
    }
    return ProfilTextKodieren(text);
}

bool IniDatei::speichern(const QString &pfad, QString *fehler) const
{
    QSaveFile f(pfad);
    if (!f.open(QIODevice::WriteOnly)) {
        if (fehler)
            *fehler = f.errorString();
        return false;
    }
    const QByteArray bytes = zuBytes();
    if (f.write(bytes) != bytes.size()) {
        if (fehler)
            *fehler = f.errorString();
        f.cancelWriting();
        return false;
    }
    if (!f.commit()) {
        if (fehler)
            *fehler = f.errorString();
        return false;
    }
    return true;
}

QString IniLesen(const QString &datei, const QString &abschnitt, const QString &schluessel)
{
    return IniDatei::laden(datei).lesen(abschnitt, schluessel);
}

QStringList IniSchluesselLesen(const QString &datei, const QString &abschnitt)
{
    return IniDatei::laden(datei).schluessel(abschnitt);
}

bool IniSchreiben(const QString &datei, const QString &abschnitt, const QString &schluessel,
                  const QString &wert)
{
    bool ok = false;
    IniDatei ini = IniDatei::laden(datei, &ok);
    if (!ok && QFile::exists(datei))
        return false; // never replace a file that could not be read
    ini.schreiben(abschnitt, schluessel, wert);
    return ini.speichern(datei);
}

bool IniAbschnittEntfernen(const QString &datei, const QString &abschnitt)
{
    bool ok = false;
    IniDatei ini = IniDatei::laden(datei, &ok);
    if (!ok && QFile::exists(datei))
        return false;
    ini.abschnittEntfernen(abschnitt);
    return ini.speichern(datei);
}

} // namespace orv
