// What a file keeps through a save: its owner, group, permissions and extended attributes
// (access lists among them), and the marks that tell it from a later file under its number.
#include "dateischreiben_intern.h"

#include <QByteArrayView>
#include <QMap>
#include <QSet>
#include <QtEndian>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <optional>
#include <sys/xattr.h>
#include <unistd.h>

namespace orv::schreiber {

namespace {

// Extended attributes that decide who may open a file: access control lists (of every
// kind) and the labels of security modules.
bool begrenztZugriff(const QByteArray &name)
{
    return name.startsWith("system.") || name.startsWith("security.");
}

constexpr char kZugriffsliste[] = "system.posix_acl_access";
constexpr char kStandardliste[] = "system.posix_acl_default";
constexpr char kNetzliste[] = "system.nfs4_acl";

// Attributes that describe the file's bytes themselves (measured hashes and signatures of
// the kernel's integrity modules): the system writes its own for the new bytes. They are
// never read, so they are neither carried over nor removed from the new file.
bool beschreibtInhalt(const QByteArray &name)
{
    return name == "security.ima" || name == "security.evm";
}

// Reads the names and values of a file's extended attributes, through its number or,
// for a number that stands only for a place in the tree, through its entry in /proc.
// false with errno when one that limits access cannot be read; one that does not (a
// user's note the saver may not read) is left out, and so are those that describe the
// bytes.
bool attributeLesen(int nr, Attribute &aus)
{
    aus.clear();
    const QByteArray weg = eintrag(nr);
    bool ueberWeg = false;
    const auto liste = [&](char *puffer, size_t groesse) {
        return ueberWeg ? ::listxattr(weg.constData(), puffer, groesse) : ::flistxattr(nr, puffer, groesse);
    };
    const auto wert = [&](const char *name, void *puffer, size_t groesse) {
        return ueberWeg ? ::getxattr(weg.constData(), name, puffer, groesse)
                        : ::fgetxattr(nr, name, puffer, groesse);
    };
    QByteArray namen;
    for (;;) {
        ssize_t n = liste(nullptr, 0);
        if (n < 0 && errno == EBADF && !ueberWeg) {
            ueberWeg = true;
            n = liste(nullptr, 0);
        }
        if (n < 0)
            return errno == ENOTSUP; // a file system without attributes: the file has none
        namen.resize(n);
        const ssize_t m = n > 0 ? liste(namen.data(), size_t(n)) : 0;
        if (m >= 0) {
            namen.resize(m);
            break;
        }
        if (errno != ERANGE) // more names since they were counted: count again
            return false;
    }
    for (const QByteArray &name : namen.split('\0')) {
        if (name.isEmpty() || beschreibtInhalt(name))
            continue;
        QByteArray w;
        for (;;) {
            const ssize_t n = wert(name.constData(), nullptr, 0);
            if (n >= 0) {
                w.resize(n);
                const ssize_t m = n > 0 ? wert(name.constData(), w.data(), size_t(n)) : 0;
                if (m >= 0) {
                    w.resize(m);
                    aus.append({name, w});
                    break;
                }
            }
            if (errno == ERANGE) // the value grew since it was measured
                continue;
            if (errno != ENODATA && begrenztZugriff(name))
                return false;
            break; // removed meanwhile, or not the saver's to read
        }
    }
    return true;
}

const QByteArray *attribut(const Attribute &liste, const QByteArray &name)
{
    for (const auto &[n, w] : liste)
        if (n == name)
            return &w;
    return nullptr;
}

// The entries of a POSIX access list as the system keeps it in its attribute: a version
// (4 bytes), then per entry a kind (2), permissions (2) and a user or group (4), all
// little-endian. tun(art, recht, wer) for each.
enum AclArt : quint16 {
    kAclBesitzer = 0x01,
    kAclBenutzer = 0x02,
    kAclGruppe = 0x04,
    kAclBenannteGruppe = 0x08,
    kAclMaske = 0x10,
    kAclAndere = 0x20,
};

template <typename Tun>
bool aclEintraege(const QByteArray &wert, Tun tun)
{
    if (wert.size() < 4 || (wert.size() - 4) % 8 != 0)
        return false;
    for (qsizetype i = 4; i < wert.size(); i += 8)
        tun(qFromLittleEndian<quint16>(wert.constData() + i),
            mode_t(qFromLittleEndian<quint16>(wert.constData() + i + 2) & 7),
            qFromLittleEndian<quint32>(wert.constData() + i + 4));
    return true;
}

// The entries of an NFSv4 access list as the Linux client shows it in its attribute
// system.nfs4_acl: the XDR of the list, a count, then per entry its type, flags, access
// mask and the name of whom it is for (its length, then its bytes padded to four), each
// number big-endian. tun(typ, flags, maske, name) for each; false where the value is not
// such a list to its last byte (cut short, or with bytes after it).
template <typename Tun>
bool netzlisteEintraege(const QByteArray &wert, Tun tun)
{
    const auto zahl = [&](qsizetype &stelle, quint32 &aus) {
        if (wert.size() - stelle < 4)
            return false;
        aus = qFromBigEndian<quint32>(wert.constData() + stelle);
        stelle += 4;
        return true;
    };
    qsizetype stelle = 0;
    quint32 anzahl = 0;
    if (!zahl(stelle, anzahl))
        return false;
    for (quint32 i = 0; i < anzahl; ++i) {
        quint32 typ = 0, flags = 0, maske = 0, laenge = 0;
        if (!zahl(stelle, typ) || !zahl(stelle, flags) || !zahl(stelle, maske) || !zahl(stelle, laenge))
            return false;
        const qint64 belegt = (qint64(laenge) + 3) / 4 * 4;
        if (belegt > wert.size() - stelle)
            return false;
        tun(typ, flags, maske, QByteArrayView(wert.constData() + stelle, qsizetype(laenge)));
        stelle += qsizetype(belegt);
    }
    return stelle == wert.size();
}

// The kinds, flags and rights of such an entry that tell what it grants.
enum : quint32 {
    kNetzErlauben = 0,
    kNetzVerbieten = 1,
    kNetzPruefen = 2, // audit and alarm: they log access, granting or refusing nothing
    kNetzMelden = 3,
    kNetzNurVererbt = 0x8, // only for files made in the folder later
    kNetzLesen = 0x1,
    kNetzSchreiben = 0x2,
    kNetzAnhaengen = 0x4,
    kNetzAusfuehren = 0x20,
};

// Whom an entry is for: the file's owner, its group, or one of the names that stand for
// everyone of a kind rather than for a user or group.
enum class NetzWer { Besitzer, Gruppe, Alle, Benannt };
NetzWer netzWer(QByteArrayView name)
{
    if (name == "OWNER@")
        return NetzWer::Besitzer;
    if (name == "GROUP@")
        return NetzWer::Gruppe;
    for (const char *alle : {"EVERYONE@", "INTERACTIVE@", "NETWORK@", "DIALUP@", "BATCH@", "ANONYMOUS@",
                             "AUTHENTICATED@", "SERVICE@"})
        if (name == alle)
            return NetzWer::Alle;
    return NetzWer::Benannt;
}

// An entry's rights as those of a mode's class (rwx).
mode_t netzRechte(quint32 maske)
{
    return ((maske & kNetzLesen) ? 4 : 0) | ((maske & (kNetzSchreiben | kNetzAnhaengen)) ? 2 : 0)
        | ((maske & kNetzAusfuehren) ? 1 : 0);
}

// An entry of a network share's list, and whom it is for.
struct NetzEintrag {
    quint32 typ = 0;
    quint32 flags = 0;
    quint32 maske = 0;
    QByteArray wer; // "u" or "g" and a user's or group's name, or a special name as it is
};
bool benannterBenutzer(const QByteArray &wer)
{
    return wer.startsWith('u') && !wer.endsWith('@');
}
constexpr quint32 kNetzGruppenname = 0x40; // the name is a group's

// The entries of such a list; nothing where it cannot be read to its last byte or has an
// entry of an unknown kind.
std::optional<QList<NetzEintrag>> netzlisteLesen(const QByteArray &wert)
{
    QList<NetzEintrag> eintraege;
    bool verstanden = true;
    const bool gelesen = netzlisteEintraege(wert, [&](quint32 typ, quint32 flags, quint32 maske, QByteArrayView name) {
        verstanden = verstanden && typ <= kNetzMelden;
        // OWNER@, GROUP@, EVERYONE@ and the other names for everyone of a kind stay as
        // they are; a user's or group's name is marked as which it is
        const QByteArray art = name.endsWith('@') ? "" : (flags & kNetzGruppenname) ? "g" : "u";
        eintraege.append({typ, flags, maske, art + name.toByteArray()});
    });
    if (!gelesen || !verstanden)
        return std::nullopt;
    return eintraege;
}

// What such a list grants the group class (everyone but the owner it names: the group,
// named users and groups, and the names for everyone) and others (the names for everyone),
// as a mode's bits 070 and 007, read as the mask of a POSIX list is: only what its entries
// allow counts, an entry that refuses only narrows, and one only for later files grants
// nothing. Nothing where the list cannot be read or has an entry of an unknown kind, which
// may grant what cannot be told.
std::optional<mode_t> netzlisteKlassen(const QByteArray &wert)
{
    const std::optional<QList<NetzEintrag>> eintraege = netzlisteLesen(wert);
    if (!eintraege)
        return std::nullopt;
    mode_t klassen = 0;
    for (const NetzEintrag &e : *eintraege) {
        if (e.typ != kNetzErlauben || (e.flags & kNetzNurVererbt))
            continue;
        const mode_t recht = netzRechte(e.maske);
        switch (netzWer(e.wer)) {
        case NetzWer::Besitzer:
            break;
        case NetzWer::Alle:
            klassen |= recht;
            [[fallthrough]];
        case NetzWer::Gruppe:
        case NetzWer::Benannt:
            klassen |= recht << 3;
            break;
        }
    }
    return klassen;
}

// The umask, read without changing it (another thread may create a file meanwhile).
mode_t umaske()
{
    if (FILE *f = std::fopen("/proc/self/status", "re")) {
        char zeile[256];
        unsigned maske = 0;
        bool gefunden = false;
        while (!gefunden && std::fgets(zeile, sizeof zeile, f))
            gefunden = std::sscanf(zeile, "Umask: %o", &maske) == 1;
        std::fclose(f);
        if (gefunden)
            return mode_t(maske & 0777);
    }
    const mode_t maske = ::umask(022);
    ::umask(maske);
    return maske;
}

// The handle by which the file system names the file (its type, then its bytes); empty
// where it gives none. It needs no more than a place in the tree (O_PATH): another
// user's file is never opened for it.
QByteArray kennungLesen(int nr)
{
    alignas(file_handle) unsigned char puffer[sizeof(file_handle) + MAX_HANDLE_SZ] = {};
    auto *griff = reinterpret_cast<file_handle *>(puffer);
    griff->handle_bytes = MAX_HANDLE_SZ;
    int einhaengung = 0;
    if (::name_to_handle_at(nr, "", griff, &einhaengung, AT_EMPTY_PATH) != 0 || griff->handle_bytes == 0
        || griff->handle_bytes > MAX_HANDLE_SZ)
        return {};
    QByteArray kennung(reinterpret_cast<const char *>(&griff->handle_type), sizeof griff->handle_type);
    kennung.append(reinterpret_cast<const char *>(griff->f_handle), griff->handle_bytes);
    return kennung;
}

} // namespace

// Each attribute of soll is set, and those the file has but soll lacks are removed (such
// as an access list a new file took from its folder's default); one that does not limit
// access is carried where the system lets it.
bool attributeUebertragen(int nr, const Attribute &soll, Schreibhindernis &hindernis)
{
    Attribute ist;
    if (!attributeLesen(nr, ist))
        return false;
    for (const auto &[name, wert] : std::as_const(ist))
        if (!attribut(soll, name) && ::fremovexattr(nr, name.constData()) != 0
            && errno != ENODATA && begrenztZugriff(name))
            return false;
    for (const auto &[name, wert] : soll) {
        const QByteArray *schon = attribut(ist, name);
        if (schon && *schon == wert)
            continue;
        if (attributSetzen(nr, name.constData(), wert.constData(), size_t(wert.size())) != 0
            && begrenztZugriff(name)) {
            if (name.startsWith("security.") && (errno == EPERM || errno == EACCES))
                hindernis = Schreibhindernis::Sicherheitskennzeichen;
            return false;
        }
    }
    return true;
}

mode_t fremdeKlassen(mode_t modus, const Attribute &attribute, const Attribute &eigene)
{
    mode_t klassen = modus & 077;
    for (const auto &[name, wert] : attribute) {
        if (name == kZugriffsliste) {
            if (!aclEintraege(wert, [](quint16, mode_t, quint32) {}))
                return 0;
        } else if (name.startsWith("system.")) {
            // An access list of another kind (a network share's). The same list as the
            // project's own grants the same, so the mode tells what the file found gives
            // on top of it. A network share's list that differs (a Linux server makes it
            // from each file's mode) is read for what it grants each class; any other
            // list, and one that cannot be read, gives no one anything, to be sure.
            const QByteArray *projekt = attribut(eigene, name);
            if (projekt && *projekt == wert)
                continue;
            const std::optional<mode_t> netz = name == kNetzliste ? netzlisteKlassen(wert) : std::nullopt;
            if (!netz)
                return 0;
            klassen &= *netz;
        }
    }
    return klassen;
}

namespace {

// What each entry of a file's POSIX access list lets its user or group do, keyed by its
// kind and whom it names (0 for the owner, the owning group and others): the owner's entry
// and others' as they are, every other entry no more than the mask lets it. A file without
// such a list grants as its mode's three classes do. Nothing where the list cannot be read
// (cut short, an entry of an unknown kind, one named twice).
using PosixRechte = QMap<QPair<quint16, quint32>, mode_t>;
std::optional<PosixRechte> posixRechte(const Dateistand &stand)
{
    PosixRechte rechte;
    const QByteArray *liste = attribut(stand.attribute, kZugriffsliste);
    if (!liste) {
        rechte.insert({kAclBesitzer, 0}, (stand.modus >> 6) & 7);
        rechte.insert({kAclGruppe, 0}, (stand.modus >> 3) & 7);
        rechte.insert({kAclAndere, 0}, stand.modus & 7);
        return rechte;
    }
    mode_t maske = 7;
    bool verstanden = true;
    const bool gelesen = aclEintraege(*liste, [&](quint16 art, mode_t recht, quint32 id) {
        const bool benannt = art == kAclBenutzer || art == kAclBenannteGruppe;
        const QPair<quint16, quint32> wer{art, benannt ? id : 0};
        if (art == kAclMaske) {
            maske = recht;
            return;
        }
        if ((!benannt && art != kAclBesitzer && art != kAclGruppe && art != kAclAndere) || rechte.contains(wer))
            verstanden = false;
        rechte.insert(wer, recht);
    });
    if (!gelesen || !verstanden)
        return std::nullopt;
    for (auto it = rechte.begin(); it != rechte.end(); ++it)
        if (it.key().first != kAclBesitzer && it.key().first != kAclAndere)
            it.value() &= maske;
    return rechte;
}

// Whether no user gets more from the POSIX access list (or mode) of gefunden than from that
// of eigen. Both must name the same users and groups: a user is judged by the first entry
// that fits him (owner, his own entry, his groups', others'), and with the same names that
// is the same entry in both, so each entry granting no more than eigen's is enough. A list
// on one side only names users or groups that the other side's mode does not, or grants
// as its mode.
bool posixGibtNichtMehr(const Dateistand &gefunden, const Dateistand &eigen)
{
    const std::optional<PosixRechte> neu = posixRechte(gefunden);
    const std::optional<PosixRechte> alt = posixRechte(eigen);
    if (!neu || !alt || neu->keys() != alt->keys())
        return false;
    for (auto it = neu->cbegin(); it != neu->cend(); ++it)
        if (it.value() & ~alt->value(it.key()))
            return false;
    return true;
}

// A user as the lists may see him: the file's owner or not, the user named so in them
// (or none), in the file's group or not, and in which of the named groups and the names
// for everyone of a kind (EVERYONE@ always).
struct NetzNutzer {
    bool besitzer = false;
    QByteArray benutzer;
    bool inGruppe = false;
    QSet<QByteArray> kreise;
};

// The rights a list grants him: for each right, the first entry for him that names it
// allows or refuses it; one no entry names is refused. Entries only for later files, and
// those that only log, decide nothing.
quint32 netzErlaubt(const QList<NetzEintrag> &liste, const NetzNutzer &n)
{
    quint32 entschieden = 0;
    quint32 erlaubt = 0;
    for (const NetzEintrag &e : liste) {
        if ((e.typ != kNetzErlauben && e.typ != kNetzVerbieten) || (e.flags & kNetzNurVererbt))
            continue;
        const bool fuerIhn = e.wer == "OWNER@" ? n.besitzer
            : e.wer == "GROUP@"                ? n.inGruppe
            : e.wer == "EVERYONE@"             ? true
            : benannterBenutzer(e.wer)         ? e.wer == n.benutzer
                                               : n.kreise.contains(e.wer);
        if (!fuerIhn)
            continue;
        if (e.typ == kNetzErlauben)
            erlaubt |= e.maske & ~entschieden;
        entschieden |= e.maske;
    }
    return erlaubt;
}

// The rights a mode's class gives him, as an entry's access mask: the class the mode puts
// him in limits reading, writing and running; the mode says nothing of the other rights.
quint32 netzModusGrenze(mode_t modus, const NetzNutzer &n)
{
    bool benannteGruppe = false;
    for (const QByteArray &k : n.kreise)
        benannteGruppe = benannteGruppe || (k.startsWith('g') && !k.endsWith('@'));
    const mode_t klasse = n.besitzer                                                ? (modus >> 6) & 7
        : n.inGruppe || !n.benutzer.isEmpty() || benannteGruppe ? (modus >> 3) & 7
                                                                : modus & 7;
    constexpr quint32 rwx = kNetzLesen | kNetzSchreiben | kNetzAnhaengen | kNetzAusfuehren;
    const quint32 lesen = (klasse & 4) ? quint32(kNetzLesen) : 0u;
    const quint32 schreiben = (klasse & 2) ? quint32(kNetzSchreiben | kNetzAnhaengen) : 0u;
    const quint32 ausfuehren = (klasse & 1) ? quint32(kNetzAusfuehren) : 0u;
    return ~rwx | lesen | schreiben | ausfuehren;
}

// Whether no one gets a right from the share's list gefunden that the list and mode of the
// file the program read or last wrote don't give him: every right (changing the list, the
// owner or the attributes, deleting), not only reading, writing and running. Every user
// the lists can tell apart is asked: the owner or not, each user named in either list or
// none, in the group or not, in each combination of the named groups and names for
// everyone of a kind. A list that cannot be read, or with too many of those to ask each,
// lets in whom it cannot tell.
bool netzlisteGibtNichtMehr(const QByteArray &gefunden, const QByteArray &eigen, mode_t eigenModus)
{
    const std::optional<QList<NetzEintrag>> neu = netzlisteLesen(gefunden);
    const std::optional<QList<NetzEintrag>> alt = netzlisteLesen(eigen);
    if (!neu || !alt)
        return false;
    QSet<QByteArray> benutzerSet;
    QSet<QByteArray> kreisSet;
    for (const QList<NetzEintrag> *liste : {&*neu, &*alt})
        for (const NetzEintrag &e : *liste) {
            if (e.wer == "OWNER@" || e.wer == "GROUP@" || e.wer == "EVERYONE@")
                continue;
            if (benannterBenutzer(e.wer))
                benutzerSet.insert(e.wer);
            else
                kreisSet.insert(e.wer);
        }
    constexpr int kHoechstKreise = 10;
    constexpr int kHoechstBenutzer = 32;
    if (kreisSet.size() > kHoechstKreise || benutzerSet.size() > kHoechstBenutzer)
        return false;
    QList<QByteArray> benutzer = benutzerSet.values();
    benutzer.prepend(QByteArray()); // named in neither
    const QList<QByteArray> kreise = kreisSet.values();
    for (const bool besitzer : {false, true})
        for (const QByteArray &name : std::as_const(benutzer))
            for (const bool inGruppe : {false, true})
                for (quint32 auswahl = 0; auswahl < (1u << kreise.size()); ++auswahl) {
                    NetzNutzer n{besitzer, name, inGruppe, {}};
                    for (int i = 0; i < kreise.size(); ++i)
                        if (auswahl & (1u << i))
                            n.kreise.insert(kreise[i]);
                    if (netzErlaubt(*neu, n) & ~(netzErlaubt(*alt, n) & netzModusGrenze(eigenModus, n)))
                        return false;
                }
    return true;
}

} // namespace

bool laesstNiemandenHinein(const Dateistand &gefunden, nlink_t namen, const Dateistand &eigen)
{
    if (gefunden.besitzer != eigen.besitzer || gefunden.gruppe != eigen.gruppe || namen != 1
        || (gefunden.modus & ~eigen.modus & 07777) != 0 || !posixGibtNichtMehr(gefunden, eigen))
        return false;
    // Every other list and label, on either side: the same on both, or, for a share's
    // lists, none granting anyone more than the project's.
    QSet<QByteArray> namenDerAttribute;
    for (const Attribute *seite : {&gefunden.attribute, &eigen.attribute})
        for (const auto &[name, wert] : *seite)
            if (begrenztZugriff(name) && name != kZugriffsliste)
                namenDerAttribute.insert(name);
    for (const QByteArray &name : std::as_const(namenDerAttribute)) {
        const QByteArray *neu = attribut(gefunden.attribute, name);
        const QByteArray *alt = attribut(eigen.attribute, name);
        if (neu && alt && (*neu == *alt || (name == kNetzliste && netzlisteGibtNichtMehr(*neu, *alt, eigen.modus))))
            continue;
        return false;
    }
    return true;
}

// Those of the folder's default access list, where it has one (the new file has then taken
// its entries already), else 0666 less the umask.
mode_t neueRechte(int ordner)
{
    const QByteArray weg = eintrag(ordner);
    QByteArray wert(4 + 8 * 64, Qt::Uninitialized);
    ssize_t n = ::getxattr(weg.constData(), kStandardliste, wert.data(), size_t(wert.size()));
    if (n < 0 && errno == ERANGE) {
        n = ::getxattr(weg.constData(), kStandardliste, nullptr, 0);
        wert.resize(qMax<ssize_t>(n, 0));
        n = n > 0 ? ::getxattr(weg.constData(), kStandardliste, wert.data(), size_t(wert.size())) : -1;
    }
    if (n > 0) {
        wert.truncate(n);
        mode_t besitzer = 0, gruppe = 0, maske = 0, andere = 0;
        bool mitMaske = false;
        const bool gelesen = aclEintraege(wert, [&](quint16 art, mode_t recht, quint32) {
            switch (art) {
            case kAclBesitzer: besitzer = recht; break;
            case kAclGruppe: gruppe = recht; break;
            case kAclMaske: maske = recht; mitMaske = true; break;
            case kAclAndere: andere = recht; break;
            default: break;
            }
        });
        if (gelesen)
            return ((besitzer & 6) << 6) | (((mitMaske ? maske : gruppe) & 6) << 3) | (andere & 6);
    }
    return 0666 & ~umaske();
}

// Two stands are provably of one file with the same number on the same device and
// the same owner, and at least one mark that a new file given the freed number would not
// share (birth time, handle), every mark that both tell being equal. Where the file
// system tells neither, that the number came back cannot be ruled out, and the file
// counts as another one.
bool dieselbeDatei(const Dateistand &a, const Dateistand &b)
{
    if (a.geraet != b.geraet || a.inode != b.inode || a.besitzer != b.besitzer)
        return false;
    const bool entstehung = a.entstanden && b.entstanden;
    const bool kennung = !a.kennung.isEmpty() && !b.kennung.isEmpty();
    return (entstehung || kennung) && (!entstehung || a.entstanden == b.entstanden)
        && (!kennung || a.kennung == b.kennung);
}

Vorlage vorlageAus(const Dateistand &s)
{
    return {uid_t(s.besitzer), gid_t(s.gruppe), mode_t(s.modus & 07777), s.attribute};
}

bool standLesen(int nr, const struct stat &s, const QString &pfad, Dateistand &stand)
{
    stand.pfad = pfad;
    stand.geraet = quint64(s.st_dev);
    stand.inode = quint64(s.st_ino);
    const unsigned gelesen = merkmale();
    struct statx x {};
    stand.entstanden = (gelesen & MerkmalEntstehung)
            && ::statx(nr, "", AT_EMPTY_PATH, STATX_BTIME, &x) == 0 && (x.stx_mask & STATX_BTIME)
        ? qint64(x.stx_btime.tv_sec) * 1000000000 + x.stx_btime.tv_nsec
        : 0;
    stand.kennung = (gelesen & MerkmalKennung) ? kennungLesen(nr) : QByteArray();
    stand.besitzer = quint32(s.st_uid);
    stand.gruppe = quint32(s.st_gid);
    stand.modus = quint32(s.st_mode & 07777);
    return attributeLesen(nr, stand.attribute);
}

} // namespace orv::schreiber

namespace orv {

Dateistand DateistandLesen(int dateiNr, const QString &pfad, const Dateiort &ort)
{
    Dateistand stand;
    struct stat s {};
    if (::fstat(dateiNr, &s) != 0 || !schreiber::standLesen(dateiNr, s, pfad, stand))
        return {};
    stand.ort = ort;
    return stand;
}

} // namespace orv
