#pragma once
// What the tests of the writer share: the files and folders they look at, the writer's
// steps set back, a host that keeps the messages, access lists and attributes.

#include "document/editor.h"
#include "writer/dateischreiben.h"

#include "sonderdateien.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <chrono>
#include <fcntl.h>
#include <future>
#include <optional>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/xattr.h>

namespace orvtest {

using namespace orv;

// What a save that the test runs in a thread of its own (std::async) gave, waited for
// 20 seconds at most. A save still running then waits for good, and as it uses what the
// test holds, the program ends at once with that message rather than hang until the
// run's timeout.
template <typename T>
T binnen(std::future<T> &f)
{
    if (f.wait_for(std::chrono::seconds(20)) != std::future_status::ready)
        qFatal("a save in a thread of the test did not end within 20 seconds");
    return f.get();
}

inline QByteArray muster(qsizetype n)
{
    QByteArray b(n, 'x');
    for (qsizetype i = 0; i < n; ++i)
        b[i] = char('a' + i % 26);
    return b;
}

inline QStringList inhalt(const QString &ordner)
{
    return QDir(ordner).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

inline mode_t rechte(const QString &pfad)
{
    struct stat s {};
    ::stat(QFile::encodeName(pfad).constData(), &s);
    return s.st_mode & 07777;
}

inline struct stat statVon(const QString &pfad)
{
    struct stat s {};
    ::stat(QFile::encodeName(pfad).constData(), &s);
    return s;
}

// Every step of the writer back to the system's own, and the former ones back at the end.
class Schritte {
public:
    explicit Schritte(bool nurBenannte)
        : m_schreiben(SchreibSchrittSetzen(nullptr)), m_sync(SyncSchrittSetzen(nullptr)),
          m_schliessen(SchliessSchrittSetzen(nullptr)), m_umbenennen(UmbenennSchrittSetzen(nullptr)),
          m_attribut(AttributSchrittSetzen(nullptr)), m_zugriff(ZugriffSchrittSetzen(nullptr)),
          m_oeffnen(OeffnenSchrittSetzen(nullptr)), m_reservieren(ReservierSchrittSetzen(nullptr)),
          m_lesen(LeseSchrittSetzen(nullptr)), m_kuerzen(KuerzSchrittSetzen(nullptr)),
          m_zurueck(ZurueckSchrittSetzen(nullptr)), m_sperren(SperrSchrittSetzen(nullptr)),
          m_verweis(VerweisSchrittSetzen(nullptr)), m_dateisperre(DateisperrSchrittSetzen(nullptr)),
          m_wartezeit(SperrWartezeitSetzen(kSperrWartezeit)),
          m_nurBenannte(NurBenannteDateien(nurBenannte)), m_merkmale(DateimerkmaleSetzen(AlleMerkmale))
    {
    }
    ~Schritte()
    {
        SchreibSchrittSetzen(m_schreiben);
        SyncSchrittSetzen(m_sync);
        SchliessSchrittSetzen(m_schliessen);
        UmbenennSchrittSetzen(m_umbenennen);
        AttributSchrittSetzen(m_attribut);
        ZugriffSchrittSetzen(m_zugriff);
        OeffnenSchrittSetzen(m_oeffnen);
        ReservierSchrittSetzen(m_reservieren);
        LeseSchrittSetzen(m_lesen);
        KuerzSchrittSetzen(m_kuerzen);
        ZurueckSchrittSetzen(m_zurueck);
        SperrSchrittSetzen(m_sperren);
        VerweisSchrittSetzen(m_verweis);
        DateisperrSchrittSetzen(m_dateisperre);
        SperrWartezeitSetzen(m_wartezeit);
        NurBenannteDateien(m_nurBenannte);
        DateimerkmaleSetzen(m_merkmale);
    }
    Schritte(const Schritte &) = delete;
    Schritte &operator=(const Schritte &) = delete;

private:
    SchreibSchritt m_schreiben;
    SyncSchritt m_sync;
    SchliessSchritt m_schliessen;
    UmbenennSchritt m_umbenennen;
    AttributSchritt m_attribut;
    ZugriffSchritt m_zugriff;
    OeffnenSchritt m_oeffnen;
    ReservierSchritt m_reservieren;
    LeseSchritt m_lesen;
    KuerzSchritt m_kuerzen;
    ZurueckSchritt m_zurueck;
    SperrSchritt m_sperren;
    VerweisSchritt m_verweis;
    DateisperrSchritt m_dateisperre;
    int m_wartezeit;
    bool m_nurBenannte;
    unsigned m_merkmale;
};

// A row for each kind of new file: unnamed, and named as on file systems without
// unnamed ones. The first column is "benannt"; zeile adds the others.
template <typename Zeile>
void beideArten(const char *name, Zeile zeile)
{
    for (const bool benannt : {false, true}) {
        QTestData &z = QTest::addRow("%s, %s", name, benannt ? "named" : "unnamed") << benannt;
        zeile(z);
    }
}

// A host that keeps the messages.
struct MerkHost : EditorHost {
    QStringList meldungen;
    Knopf meldung(const QString &text, const QString &, Knoepfe, Symbol) override
    {
        meldungen.append(text);
        return Knopf::Ok;
    }
};

// A modified document with a few persons that is to be saved into pfad.
inline void geaendertesProjekt(Editor &e, const QString &pfad)
{
    e.ProgLanguage = QStringLiteral("en");
    for (int i = 0; i < 40; ++i)
        e.doc.cboPersonen.append(
            QStringLiteral("%1_1_%2_3_1.2_0__0_0_Vorname_Nachname_1970__").arg(i + 10).arg(i));
    e.ProjektDatei = pfad;
    e.ProjektGeaendert = true;
}

// A regular file of those bytes.
inline bool dateiAnlegen(const QString &pfad, const QByteArray &inhalt, mode_t modus = 0600)
{
    QFile f(pfad);
    if (!f.open(QIODevice::WriteOnly) || f.write(inhalt) != inhalt.size())
        return false;
    f.close();
    return ::chmod(QFile::encodeName(pfad).constData(), modus) == 0;
}

// A POSIX access list as the system keeps it in the attribute "system.posix_acl_access":
// a version, then per entry its kind, permissions and user or group, little-endian.
enum AclArt : quint16 { kBesitzer = 0x01, kBenutzer = 0x02, kGruppe = 0x04, kMaske = 0x10, kAndere = 0x20 };
struct AclEintrag {
    quint16 art;
    quint16 recht;
    quint32 id = 0xffffffff;
};
inline QByteArray zugriffsliste(std::initializer_list<AclEintrag> eintraege)
{
    QByteArray b(4, '\0');
    qToLittleEndian<quint32>(2, b.data());
    for (const AclEintrag &e : eintraege) {
        char x[8];
        qToLittleEndian<quint16>(e.art, x);
        qToLittleEndian<quint16>(e.recht, x + 2);
        qToLittleEndian<quint32>(e.id, x + 4);
        b.append(x, 8);
    }
    return b;
}
// rw-r----- that shuts andererBenutzer() out.
inline QByteArray ohneAnderen()
{
    return zugriffsliste({{kBesitzer, 6}, {kBenutzer, 0, andererBenutzer()}, {kGruppe, 4}, {kMaske, 4},
                          {kAndere, 0}});
}
inline constexpr char kListe[] = "system.posix_acl_access";
inline constexpr char kStandardliste[] = "system.posix_acl_default";
inline constexpr char kNotiz[] = "user.orvenda-notiz";

// The value of an extended attribute of the file (not of a link); nullopt without it.
inline std::optional<QByteArray> attribut(const QString &pfad, const char *name)
{
    const QByteArray p = QFile::encodeName(pfad);
    QByteArray w(4096, '\0');
    const ssize_t n = ::lgetxattr(p.constData(), name, w.data(), size_t(w.size()));
    if (n < 0)
        return std::nullopt;
    w.truncate(n);
    return w;
}

inline bool attributSetzen(const QString &pfad, const char *name, const QByteArray &wert)
{
    return ::lsetxattr(QFile::encodeName(pfad).constData(), name, wert.constData(), size_t(wert.size()), 0) == 0;
}

// A folder of QTemporaryDir that andererBenutzer() may pass through (it is made 0700).
inline bool durchgaengig(const QTemporaryDir &dir)
{
    return ::chmod(QFile::encodeName(dir.path()).constData(), 0755) == 0;
}

// Who holds a lock on the file open under nr, as another program asks: F_WRLCK where a
// save holds its write lock, F_RDLCK for a reader's, F_UNLCK for none.
inline short sperrArt(int nr)
{
    struct flock sperre {};
    sperre.l_type = F_WRLCK;
    sperre.l_whence = SEEK_SET;
    if (::fcntl(nr, F_OFD_GETLK, &sperre) != 0)
        return -1;
    return sperre.l_type;
}

// A lock of the test's own (an open file description of its own) on the whole file.
inline bool ganzSperren(int nr, short art)
{
    struct flock sperre {};
    sperre.l_type = art;
    sperre.l_whence = SEEK_SET;
    return ::fcntl(nr, F_OFD_SETLK, &sperre) == 0;
}

// Looks, from the steps of a save, whether the file the test holds open under nr is write
// locked at that moment; counts the looks that saw the lock and those that did not.
struct Sperrprobe {
    static inline int nr = -1;
    static inline int gesehen = 0;
    static inline int nicht = 0;
    static void anfangen(int datei)
    {
        nr = datei;
        gesehen = nicht = 0;
    }
    static void schauen()
    {
        const int code = errno;
        ++(sperrArt(nr) == F_WRLCK ? gesehen : nicht);
        errno = code;
    }
    // Held at every look, and looked at least once.
    static bool immer() { return gesehen > 0 && nicht == 0; }
};

// A tmpfs of that size mounted at a folder for as long as the object lives (needs root);
// the folder is made where it is missing, and where it holds a mount already, the new one
// goes over it.
class Kleinplatte {
public:
    Kleinplatte(const QString &wurzel, const char *groesse) : m_wurzel(QFile::encodeName(wurzel))
    {
        const QByteArray optionen = QByteArray("size=") + groesse + ",mode=0755";
        m_eingehaengt = ::geteuid() == 0 && QDir().mkpath(wurzel)
            && ::mount("orvenda-test", m_wurzel.constData(), "tmpfs", 0, optionen.constData()) == 0;
    }
    ~Kleinplatte()
    {
        if (m_eingehaengt && ::umount2(m_wurzel.constData(), 0) != 0)
            ::umount2(m_wurzel.constData(), MNT_DETACH);
    }
    Kleinplatte(const Kleinplatte &) = delete;
    Kleinplatte &operator=(const Kleinplatte &) = delete;
    bool eingehaengt() const { return m_eingehaengt; }

private:
    QByteArray m_wurzel;
    bool m_eingehaengt = false;
};

} // namespace orvtest
