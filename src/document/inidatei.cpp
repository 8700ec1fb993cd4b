/*
 * Parses profile bytes into a model that keeps every line, answers lookups by name and writes
 * changed text back. ausBytes decodes the bytes and splits them into lines. It files each line as
 * a header, a key line or another line, and lines before the first header go to m_vorspann. Then
 * each section's key index and the section index are built from those lines. Every edit changes
 * the line vectors and then updates or rebuilds the indexes, because lookups read only the
 * indexes. zuBytes joins the lines with CRLF and encodes them, and the free Ini functions each
 * load, change and save a whole file per call.
 */
#include "inidatei.h"

#include "writer/dateischreiben.h"

#include <QFile>
#include <QStringDecoder>
#include <QStringEncoder>

namespace orv {

namespace {

// The case-insensitive comparison that namenGleich falls back on; the removal loops use it to
// match section names.
bool gleich(QStringView a, QStringView b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// A name without the blanks around it; the name itself (no copy) when it has none.
QString getrimmt(const QString &name)
{
    // In the common case the name itself is returned, so trimmed() builds no new string; an empty
    // name returns at once, so front() and back() are never called on it.
    if (name.isEmpty() || (!name.front().isSpace() && !name.back().isSpace()))
        return name;
    return name.trimmed();
}

// Takes an already trimmed line. Only ';' starts a comment, so a line such as "# x" counts as
// text.
bool istKommentarOderLeer(QStringView getrimmt)
{
    return getrimmt.isEmpty() || getrimmt.startsWith(u';');
}


QStringView wertOhneHuelle(QStringView roh)
{
    QStringView w = roh.trimmed();
    // Only one pair is removed, and only when both ends carry the same quote: '""x""' gives '"x"',
    // and '"abc' stays as it is. The inner text is not trimmed again, so '" a "' keeps its blanks.
    if (w.size() >= 2 && ((w.front() == u'"' && w.back() == u'"')
                          || (w.front() == u'\'' && w.back() == u'\'')))
        w = w.mid(1, w.size() - 2);
    return w;
}

QString wertAusZeile(const QString &zeile)
{
    // The value starts after the first '=', so "a=b=c" gives "b=c"; a line without '=' gives an
    // empty string.
    const qsizetype p = zeile.indexOf(u'=');
    return p < 0 ? QString() : wertOhneHuelle(QStringView(zeile).mid(p + 1)).toString();
}

// A header only needs '[' first and a ']' somewhere, so "[Daten] ; Notiz" is a header too.
bool istKopf(QStringView getrimmt)
{
    return getrimmt.startsWith(u'[') && getrimmt.contains(u']');
}

// The name is the trimmed text between '[' and the first ']': "[ Daten ] x" gives "Daten".
QString kopfName(QStringView getrimmt)
{
    return getrimmt.mid(1, getrimmt.indexOf(u']') - 1).trimmed().toString();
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
    // Pure ASCII reads the same under both codes, so it returns false without decoding.
    if (ascii)
        return false;
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8.decode(bytes); // decode() converts only when taken
    // A stateless decode of the whole array with no error means every byte sequence fits UTF-8.
    return !utf8.hasError() && !text.isEmpty();
}

} // namespace

bool IniDatei::Name::namenGleich(const QString &a, const QString &b) noexcept
{
    // Exact equality, the common case, skips the case-insensitive compare, and names of different
    // length are rejected before it.
    return a.size() == b.size() && (a == b || gleich(a, b));
}

// Names that compare equal case-insensitively hash alike: every code point enters in
// its case-folded form, the one the comparison uses. The mix is keyed by the seed, so
// no file can be made up to fill one bucket.
size_t IniDatei::Name::namensHash(const QString &name, size_t seed) noexcept
{
    // The seed is mixed into the starting state, so each table seed gives a different mix.
    quint64 h = quint64(seed) ^ 0xcbf29ce484222325ULL;
    const qsizetype laenge = name.size();
    const QChar *z = name.constData();
    for (qsizetype i = 0; i < laenge; ++i) {
        char32_t c = z[i].unicode();
        // ASCII letters are lowered inline, the same result case folding gives for them, without
        // the Unicode lookup.
        if (c < 0x80) {
            if (c >= u'A' && c <= u'Z')
                c += u'a' - u'A';
        } else {
            // A surrogate pair is folded as one code point; a lone surrogate is folded on its own.
            if (QChar::isHighSurrogate(c) && i + 1 < laenge && z[i + 1].isLowSurrogate())
                c = QChar::surrogateToUcs4(char16_t(c), z[++i].unicode());
            c = QChar::toCaseFolded(c);
        }
        // Each code point is xored in and then multiplied, which carries its effect into the
        // higher bits of the state.
        h = (h ^ c) * 0x100000001b3ULL;
    }
    // The shift-multiply-shift finish spreads the high bits into the low bits of the result.
    h ^= h >> 33;
    h *= 0xff51afd7ed558ccdULL;
    h ^= h >> 33;
    return size_t(h);
}

// The same unwrapping that wertAusZeile applies to the text after '='.
QStringView ProfilWertAnsicht(QStringView roh)
{
    return wertOhneHuelle(roh);
}

QString ProfilTextDekodieren(const QByteArray &daten)
{
    // A byte order mark is no text, also when the rest is not UTF-8.
    const QByteArray bytes = daten.startsWith("\xEF\xBB\xBF") ? daten.mid(3) : daten;
    // UTF-8 is tried first: a strict decode of the whole array with no error wins.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (!utf8.hasError()) {
        // A U+FEFF that still leads the decoded text is dropped as well.
        if (text.startsWith(QChar(0xFEFF)))
            text.remove(0, 1);
        return text;
    }
    // Bytes that are not UTF-8 fall back to Windows-1252, or to Latin-1 when no Windows-1252 codec
    // is available.
    QStringDecoder ansi("windows-1252");
    if (ansi.isValid())
        return ansi.decode(bytes);
    return QString::fromLatin1(bytes);
}

QByteArray ProfilTextKodieren(const QString &text)
{
    // ASCII text gives the same bytes in every code used here, and ProfilTextDekodieren reads it
    // back unchanged.
    if (QtPrivate::isAscii(text))
        return text.toLatin1(); // the same bytes in either code
    QStringEncoder ansi("windows-1252");
    // The Windows-1252 bytes are kept only when every character could be encoded; otherwise the
    // text falls through to UTF-8.
    if (ansi.isValid()) {
        QByteArray bytes = ansi.encode(text);
        // Windows-1252 bytes that also form valid UTF-8 (as "Ã¼" does) would read back
        // as other characters: such text is written as UTF-8.
        if (!ansi.hasError() && !alsUtf8Lesbar(bytes))
            return bytes;
    } else {
        // Without a Windows-1252 codec, Latin-1 takes its place, but only for text whose code
        // units are all at or below 0xFF and whose bytes would not read as UTF-8.
        bool latin1 = true;
        for (QChar c : text)
            if (c.unicode() > 0xFF)
                latin1 = false;
        if (latin1 && !alsUtf8Lesbar(text.toLatin1()))
            return text.toLatin1();
    }
    // UTF-8 is the last resort, and ProfilTextDekodieren recognises it because it decodes without
    // error.
    return text.toUtf8();
}

IniDatei IniDatei::ausBytes(const QByteArray &bytes)
{
    IniDatei ini;
    // Each line arrives as its own string and is moved into the model unchanged, so comments and
    // spacing survive a write.
    const auto zeileAufnehmen = [&ini](QString text) {
        const QStringView t = QStringView(text).trimmed();
        // A header starts a new section: kopf keeps the raw line and name the trimmed bracket
        // text. Header lines never become key lines.
        if (istKopf(t)) {
            QString name = kopfName(t);
            ini.m_abschnitte.push_back({std::move(name), std::move(text), {}, {}});
            return;
        }
        Zeile zeile{std::move(text), {}, false};
        const QStringView z = QStringView(zeile.text).trimmed();
        // A key line is any non-comment line that holds '='. Its key is the trimmed text before
        // the first '=': " Farbe = rot" gives "Farbe", and "=x" gives an empty key.
        if (!istKommentarOderLeer(z) && z.contains(u'=')) {
            zeile.istSchluessel = true;
            zeile.schluessel = z.left(z.indexOf(u'=')).trimmed().toString();
        }
        // Until the first header, lines go to m_vorspann, which no lookup searches.
        if (ini.m_abschnitte.empty()) {
            ini.m_vorspann.push_back(std::move(zeile));
            return;
        }
        ini.m_abschnitte.back().zeilen.push_back(std::move(zeile));
    };
    // LF, CRLF and a lone CR end a line: a file with CR line ends must not read as one
    // line, and a CR inside a line would otherwise end up in a value.
    const auto zeilenLesen = [&zeileAufnehmen](const auto *zeichen, qsizetype n, auto &&alsText) {
        // Tracing "x\r\ny" (n = 4): the first line ends at 1, and CR plus LF skips two so anfang
        // is 3. Then "y" ends at 4 and anfang becomes 5. A final line end adds no empty line, but
        // "a\n\n" gives "a" and one empty line.
        qsizetype anfang = 0;
        while (anfang < n) {
            qsizetype ende = anfang;
            while (ende < n && zeichen[ende] != u'\n' && zeichen[ende] != u'\r')
                ++ende;
            zeileAufnehmen(alsText(anfang, ende - anfang));
            const bool crlf = ende + 1 < n && zeichen[ende] == u'\r' && zeichen[ende + 1] == u'\n';
            anfang = ende + (crlf ? 2 : 1);
        }
    };
    if (QtPrivate::isAscii(QLatin1StringView(bytes))) {
        // ASCII text (most files) reads the same in either code: each line is taken from
        // the bytes as it is, without a decoded copy of the whole text.
        zeilenLesen(bytes.constData(), bytes.size(), [&bytes](qsizetype a, qsizetype laenge) {
            return QString::fromLatin1(bytes.constData() + a, laenge);
        });
    } else {
        // Non-ASCII bytes are decoded as a whole by ProfilTextDekodieren, and the lines are then
        // cut from the decoded characters.
        const QString text = ProfilTextDekodieren(bytes);
        zeilenLesen(text.constData(), text.size(), [&text](qsizetype a, qsizetype laenge) {
            return QStringView(text).mid(a, laenge).toString();
        });
    }
    // The indexes are built only after every line is in, since building from the end needs each
    // section complete.
    for (Abschnitt &a : ini.m_abschnitte)
        zeilenIndexAufbauen(a);
    ini.abschnittIndexAufbauen();
    return ini;
}

IniDatei IniDatei::laden(const QString &pfad, bool *ok)
{
    QFile f(pfad);
    // A file that cannot be opened gives an empty profile; ok is written only when a pointer is
    // given.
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
    // The name is trimmed as names were trimmed when read, so " Daten " finds [Daten]. The result
    // is -1 when no section has the name.
    return m_abschnittIndex.value(Name{getrimmt(name)}, -1);
}

int IniDatei::zeilenIndex(const Abschnitt &a, const QString &schluessel)
{
    return a.index.value(Name{getrimmt(schluessel)}, -1);
}

// Both indexes are filled from the end, so of repeated names the first one stays.
void IniDatei::zeilenIndexAufbauen(Abschnitt &a)
{
    a.index.clear();
    // The count includes repeated keys, so it is an upper bound on the entries.
    a.index.reserve(schluesselZeilen(a));
    for (size_t i = a.zeilen.size(); i-- > 0;)
        if (a.zeilen[i].istSchluessel)
            a.index.insert(Name{a.zeilen[i].schluessel}, int(i));
}

void IniDatei::abschnittIndexAufbauen()
{
    m_abschnittIndex.clear();
    for (size_t i = m_abschnitte.size(); i-- > 0;)
        m_abschnittIndex.insert(Name{m_abschnitte[i].name}, int(i));
}

// Counts key lines including repeats. The count equals index.size() only when no key name repeats,
// and the listing functions use that to skip the per-line lookup.
qsizetype IniDatei::schluesselZeilen(const Abschnitt &a)
{
    qsizetype n = 0;
    for (const Zeile &z : a.zeilen)
        n += z.istSchluessel;
    return n;
}

bool IniDatei::istErsterSchluessel(const Abschnitt &a, size_t zeile, bool ohneWiederholung)
{
    const Zeile &z = a.zeilen[zeile];
    // With no repeats every key line is a first occurrence, so the hash lookup is skipped;
    // otherwise a line is first only if the index points to it.
    return z.istSchluessel && (ohneWiederholung || zeilenIndex(a, z.schluessel) == int(zeile));
}

QString IniDatei::lesen(const QString &abschnitt, const QString &schluessel) const
{
    const int a = abschnittIndex(abschnitt);
    if (a < 0)
        return {};
    const int z = zeilenIndex(m_abschnitte[a], schluessel);
    // The value is parsed from the stored line at each read: 'Name = "Anna"' gives Anna. A missing
    // section or key gives an empty string, as an empty value does.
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
    const Abschnitt &ab = m_abschnitte[a];
    liste.reserve(ab.index.size());
    // A key line is listed where its name occurs first.
    const bool ohneWiederholung = schluesselZeilen(ab) == ab.index.size();
    for (size_t i = 0; i < ab.zeilen.size(); ++i)
        if (istErsterSchluessel(ab, i, ohneWiederholung))
            liste.append(ab.zeilen[i].schluessel);
    return liste;
}

std::vector<std::pair<QString, QString>> IniDatei::eintraege(const QString &abschnitt) const
{
    std::vector<std::pair<QString, QString>> liste;
    const int a = abschnittIndex(abschnitt);
    if (a < 0)
        return liste;
    const Abschnitt &ab = m_abschnitte[a];
    liste.reserve(size_t(ab.index.size()));
    const bool ohneWiederholung = schluesselZeilen(ab) == ab.index.size();
    // Values are unwrapped as lesen does, so each pair matches what lesen returns for that key.
    for (size_t i = 0; i < ab.zeilen.size(); ++i)
        if (istErsterSchluessel(ab, i, ohneWiederholung))
            liste.emplace_back(ab.zeilen[i].schluessel, wertAusZeile(ab.zeilen[i].text));
    return liste;
}

// A repeated section name appears once per section, in file order.
QStringList IniDatei::abschnitte() const
{
    QStringList liste;
    for (const Abschnitt &a : m_abschnitte)
        liste.append(a.name);
    return liste;
}

int IniDatei::ungenutzteZeilen(const QString &abschnitt) const
{
    const int erster = abschnittIndex(abschnitt);
    if (erster < 0)
        return 0;
    const QString n = getrimmt(abschnitt);
    // For example, [A] holding "x=1", "X=2" and "junk", with a later [A] holding "y=3", gives 3.
    // The count covers the repeated key, the text line and the line of the repeat; header lines
    // are never counted.
    int anzahl = 0;
    // No section before the first one of this name can share it, so the scan starts there; later
    // sections of that name are all repeats.
    for (size_t ai = size_t(erster); ai < m_abschnitte.size(); ++ai) {
        const Abschnitt &a = m_abschnitte[ai];
        if (!gleich(a.name, n))
            continue;
        const bool ohneWiederholung = schluesselZeilen(a) == a.index.size();
        for (size_t i = 0; i < a.zeilen.size(); ++i) {
            if (istKommentarOderLeer(QStringView(a.zeilen[i].text).trimmed()))
                continue;
            // Every line of a repeated section, text that is no key line, and every
            // occurrence of a key but the first.
            if (int(ai) != erster || !istErsterSchluessel(a, i, ohneWiederholung))
                ++anzahl;
        }
    }
    return anzahl;
}

int IniDatei::vorspannZeilen() const
{
    int anzahl = 0;
    for (const Zeile &z : m_vorspann)
        if (!istKommentarOderLeer(QStringView(z.text).trimmed()))
            ++anzahl;
    return anzahl;
}

void IniDatei::ungenutzteZeilenEntfernen(const QString &abschnitt)
{
    const int erster = abschnittIndex(abschnitt);
    // Without a matching section only the preamble is pruned.
    if (erster >= 0) {
        const QString n = getrimmt(abschnitt);
        Abschnitt &a = m_abschnitte[size_t(erster)];
        std::vector<Zeile> behalten;
        behalten.reserve(a.zeilen.size());
        for (size_t i = 0; i < a.zeilen.size(); ++i) {
            Zeile &z = a.zeilen[i];
            // The inverse of the ungenutzteZeilen test: blank lines, comments and first key
            // occurrences stay.
            if (istKommentarOderLeer(QStringView(z.text).trimmed())
                || (z.istSchluessel && zeilenIndex(a, z.schluessel) == int(i)))
                behalten.push_back(std::move(z));
        }
        a.zeilen = std::move(behalten);
        // Line positions changed, so the key index is rebuilt from the kept lines.
        zeilenIndexAufbauen(a);
        // The repeated sections of that name go as a whole.
        std::vector<Abschnitt> abschnitte;
        abschnitte.reserve(m_abschnitte.size());
        // Sections up to and including the first of that name are kept, so its position stays
        // valid; after it only the same-named sections go.
        for (size_t i = 0; i < m_abschnitte.size(); ++i)
            if (int(i) <= erster || !gleich(m_abschnitte[i].name, n))
                abschnitte.push_back(std::move(m_abschnitte[i]));
        m_abschnitte = std::move(abschnitte);
        abschnittIndexAufbauen();
    }
    // Preamble lines that are neither comments nor blank are dropped, which are the lines
    // vorspannZeilen counts.
    std::vector<Zeile> vorspann;
    for (Zeile &z : m_vorspann)
        if (istKommentarOderLeer(QStringView(z.text).trimmed()))
            vorspann.push_back(std::move(z));
    m_vorspann = std::move(vorspann);
}

bool IniDatei::hatAbschnitt(const QString &abschnitt) const
{
    return abschnittIndex(abschnitt) >= 0;
}

void IniDatei::schreiben(const QString &abschnitt, const QString &schluessel, const QString &wert)
{
    // Names are trimmed here so the stored key matches the text the index compares.
    const QString name = getrimmt(abschnitt);
    const QString s = getrimmt(schluessel);
    Abschnitt &ab = abschnittZumSchreiben(name);
    schluesselSchreiben(ab, s, wert);
}

IniDatei::Abschnitt &IniDatei::abschnittZumSchreiben(const QString &name)
{
    int a = abschnittIndex(name);
    if (a < 0) {
        const QString n = getrimmt(name);
        // A new section goes at the end with the header "[" + name + "]". Its index entry can be
        // added directly, since no section of that name precedes it.
        m_abschnitte.push_back({n, u'[' + n + u']', {}, {}});
        a = int(m_abschnitte.size()) - 1;
        m_abschnittIndex.insert(Name{n}, a);
    }
    return m_abschnitte[size_t(a)];
}

void IniDatei::nummeriertSchreiben(const QString &abschnitt, const QStringList &werte)
{
    // An empty list writes nothing and does not create the section.
    if (werte.isEmpty())
        return;
    Abschnitt &ab = abschnittZumSchreiben(abschnitt);
    // Reserving once avoids regrowth while each key is added; keys that already exist are replaced
    // in place.
    ab.index.reserve(ab.index.size() + werte.size());
    ab.zeilen.reserve(ab.zeilen.size() + size_t(werte.size()));
    for (qsizetype i = 0; i < werte.size(); ++i)
        schluesselSchreiben(ab, QString::number(i), werte[i]);
}

void IniDatei::schluesselSchreiben(Abschnitt &ab, const QString &s, const QString &wert)
{
    // The line is rebuilt as key=value with no blanks or quotes, so a replaced line loses its old
    // spacing and quoting. Blanks at the ends of wert are trimmed away on the next read.
    QString zeile;
    zeile.reserve(s.size() + 1 + wert.size());
    zeile += s;
    zeile += u'=';
    zeile += wert;
    const int z = zeilenIndex(ab, s);
    if (z >= 0) {
        ab.zeilen[z].text = std::move(zeile);
        // The stored key takes the caller's spelling, so writing "farbe" over "Farbe" changes its
        // case in the file.
        ab.zeilen[z].schluessel = s;
        return;
    }
    // After the last non-blank line of the section, so blank lines between sections stay.
    // Only blank lines follow that place, so no key changes its line.
    size_t pos = ab.zeilen.size();
    // For example, with lines "a=1", "", "" pos stops at 1, and the new key goes right after
    // "a=1".
    while (pos > 0 && QStringView(ab.zeilen[pos - 1].text).trimmed().isEmpty())
        --pos;
    ab.zeilen.insert(ab.zeilen.begin() + qsizetype(pos), Zeile{std::move(zeile), s, true});
    ab.index.insert(Name{s}, int(pos));
}

void IniDatei::schluesselEntfernen(const QString &abschnitt, const QString &schluessel)
{
    const int a = abschnittIndex(abschnitt);
    if (a < 0)
        return;
    Abschnitt &ab = m_abschnitte[a];
    const int z = zeilenIndex(ab, schluessel);
    if (z < 0)
        return;
    // Only the first occurrence goes; a later line with the same name then becomes the one that is
    // read.
    ab.zeilen.erase(ab.zeilen.begin() + z);
    // The lines below moved up, and a repeated key may now come first.
    zeilenIndexAufbauen(ab);
}

void IniDatei::abschnittEntfernen(const QString &abschnitt)
{
    // When no section has the name, nothing changes and no rebuild runs.
    if (abschnittIndex(abschnitt) < 0)
        return;
    const QString n = getrimmt(abschnitt);
    std::vector<Abschnitt> abschnitte;
    abschnitte.reserve(m_abschnitte.size());
    // Every section of the name goes, repeats included.
    for (Abschnitt &a : m_abschnitte)
        if (!gleich(a.name, n))
            abschnitte.push_back(std::move(a));
    m_abschnitte = std::move(abschnitte);
    abschnittIndexAufbauen();
}

QByteArray IniDatei::zuBytes() const
{
    // The exact length, two characters per CRLF, is summed first so text is allocated once.
    qsizetype laenge = 0;
    for (const Zeile &z : m_vorspann)
        laenge += z.text.size() + 2;
    for (const Abschnitt &a : m_abschnitte) {
        laenge += a.kopf.size() + 2;
        for (const Zeile &z : a.zeilen)
            laenge += z.text.size() + 2;
    }
    QString text;
    text.reserve(laenge);
    // CRLF ends every line, the last one too, whatever line ends the file had.
    const QLatin1String zeilenende("\r\n");
    for (const Zeile &z : m_vorspann) {
        text += z.text;
        text += zeilenende;
    }
    for (const Abschnitt &a : m_abschnitte) {
        text += a.kopf;
        text += zeilenende;
        for (const Zeile &z : a.zeilen) {
            text += z.text;
            text += zeilenende;
        }
    }
    // The whole text is encoded in one call, so the file comes out in a single code.
    return ProfilTextKodieren(text);
}

bool IniDatei::speichern(const QString &pfad, Schreibfehler *fehler, Dateistand *stand, bool ersetzen) const
{
    // The bytes are built anew at each call; DateiSchreiben does the writing with fehler, stand
    // and ersetzen.
    return DateiSchreiben(pfad, zuBytes(), fehler, stand, ersetzen);
}

QString IniLesen(const QString &datei, const QString &abschnitt, const QString &schluessel)
{
    // Each call loads and parses the whole file; a missing file reads as an empty string.
    return IniDatei::laden(datei).lesen(abschnitt, schluessel);
}

QStringList IniSchluesselLesen(const QString &datei, const QString &abschnitt)
{
    return IniDatei::laden(datei).schluessel(abschnitt);
}

bool IniSchreiben(const QString &datei, const QString &abschnitt, const QString &schluessel,
                  const QString &wert)
{
    // Each call reads, changes and saves the whole file.
    bool ok = false;
    IniDatei ini = IniDatei::laden(datei, &ok);
    // A missing file starts from an empty profile and is created by the save.
    if (!ok && QFile::exists(datei))
        return false; // never replace a file that could not be read
    ini.schreiben(abschnitt, schluessel, wert);
    return ini.speichern(datei);
}

bool IniAbschnittEntfernen(const QString &datei, const QString &abschnitt)
{
    // The same pattern as IniSchreiben: nothing is saved over a file that exists but could not be
    // read.
    bool ok = false;
    IniDatei ini = IniDatei::laden(datei, &ok);
    if (!ok && QFile::exists(datei))
        return false;
    ini.abschnittEntfernen(abschnitt);
    return ini.speichern(datei);
}

} // namespace orv
