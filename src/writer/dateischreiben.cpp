// The writer's contract: which file a name holds, what the file written is to keep, and
// which way it is written (a new file renamed into place, or in place).
#include "dateischreiben_intern.h"

#include <atomic>
#include <cerrno>
#include <fcntl.h>
#include <linux/falloc.h>
#include <sys/file.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace orv {

namespace schreiber {

namespace {

qint64 systemSchreiben(int dateiNr, const char *daten, qint64 laenge)
{
    return qint64(::write(dateiNr, daten, size_t(laenge)));
}

int systemUmbenennen(int ordnerNr, const char *von, const char *nach)
{
    return ::renameat(ordnerNr, von, ordnerNr, nach);
}

int systemAttributSetzen(int dateiNr, const char *name, const void *wert, size_t laenge)
{
    return ::fsetxattr(dateiNr, name, wert, laenge, 0);
}

int systemZugriff(int ordnerNr, const char *name, int modus)
{
    return ::faccessat(ordnerNr, name, modus, 0);
}

int systemOeffnen(int ordnerNr, const char *name, int flags)
{
    return ::openat(ordnerNr, name, flags);
}

int systemReservieren(int dateiNr, qint64 laenge)
{
    return ::fallocate(dateiNr, FALLOC_FL_KEEP_SIZE, 0, off_t(laenge));
}

qint64 systemLesen(int dateiNr, char *puffer, qint64 laenge, qint64 stelle)
{
    return qint64(::pread(dateiNr, puffer, size_t(laenge), off_t(stelle)));
}

int systemKuerzen(int dateiNr, qint64 laenge)
{
    return ::ftruncate(dateiNr, off_t(laenge));
}

qint64 systemZurueck(int dateiNr, const char *daten, qint64 laenge, qint64 stelle)
{
    return qint64(::pwrite(dateiNr, daten, size_t(laenge), off_t(stelle)));
}

int systemSperren(int dateiNr, int befehl, struct ::flock *sperre)
{
    return ::fcntl(dateiNr, befehl, sperre);
}

int systemDateiSperren(int dateiNr, int art)
{
    return ::flock(dateiNr, art);
}

qint64 systemVerweis(int ordnerNr, const char *name, char *puffer, qint64 groesse)
{
    return qint64(::readlinkat(ordnerNr, name, puffer, size_t(groesse)));
}

std::atomic<SchreibSchritt> g_schreiben{nullptr};
std::atomic<SyncSchritt> g_sync{nullptr};
std::atomic<SchliessSchritt> g_schliessen{nullptr};
std::atomic<UmbenennSchritt> g_umbenennen{nullptr};
std::atomic<AttributSchritt> g_attribut{nullptr};
std::atomic<ZugriffSchritt> g_zugriff{nullptr};
std::atomic<OeffnenSchritt> g_oeffnen{nullptr};
std::atomic<ReservierSchritt> g_reservieren{nullptr};
std::atomic<LeseSchritt> g_lesen{nullptr};
std::atomic<KuerzSchritt> g_kuerzen{nullptr};
std::atomic<ZurueckSchritt> g_zurueck{nullptr};
std::atomic<SperrSchritt> g_sperren{nullptr};
std::atomic<VerweisSchritt> g_verweis{nullptr};
std::atomic<DateisperrSchritt> g_dateisperre{nullptr};
std::atomic<int> g_wartezeit{kSperrWartezeit};
std::atomic<bool> g_nurBenannte{false};
std::atomic<unsigned> g_merkmale{AlleMerkmale};
std::atomic<WarteAnzeige> g_anzeige{nullptr};

template <typename Schritt>
Schritt schritt(const std::atomic<Schritt> &gesetzt, Schritt system)
{
    const Schritt s = gesetzt.load();
    return s ? s : system;
}

} // namespace

Nr::~Nr()
{
    if (m_nr >= 0)
        ::close(m_nr);
}

QByteArray eintrag(int nr)
{
    return "/proc/self/fd/" + QByteArray::number(nr);
}

qint64 schreiben(int nr, const char *daten, qint64 laenge)
{
    return schritt(g_schreiben, &systemSchreiben)(nr, daten, laenge);
}
int synchronisieren(int nr) { return schritt(g_sync, &::fsync)(nr); }
int schliessen(int nr) { return schritt(g_schliessen, &::close)(nr); }
int umbenennen(int ordner, const char *von, const char *nach)
{
    return schritt(g_umbenennen, &systemUmbenennen)(ordner, von, nach);
}
int attributSetzen(int nr, const char *name, const void *wert, size_t laenge)
{
    return schritt(g_attribut, &systemAttributSetzen)(nr, name, wert, laenge);
}
int zugriff(int ordner, const char *name, int modus)
{
    return schritt(g_zugriff, &systemZugriff)(ordner, name, modus);
}
int oeffnen(int ordner, const char *name, int flags)
{
    return schritt(g_oeffnen, &systemOeffnen)(ordner, name, flags);
}
int reservieren(int nr, qint64 laenge) { return schritt(g_reservieren, &systemReservieren)(nr, laenge); }
qint64 lesen(int nr, char *puffer, qint64 laenge, qint64 stelle)
{
    return schritt(g_lesen, &systemLesen)(nr, puffer, laenge, stelle);
}
int kuerzen(int nr, qint64 laenge) { return schritt(g_kuerzen, &systemKuerzen)(nr, laenge); }
qint64 zurueckSchreiben(int nr, const char *daten, qint64 laenge, qint64 stelle)
{
    return schritt(g_zurueck, &systemZurueck)(nr, daten, laenge, stelle);
}
int sperren(int nr, int befehl, struct ::flock *sperre)
{
    return schritt(g_sperren, &systemSperren)(nr, befehl, sperre);
}
qint64 verweisLesen(int ordner, const char *name, char *puffer, qint64 groesse)
{
    return schritt(g_verweis, &systemVerweis)(ordner, name, puffer, groesse);
}
int dateiSperren(int nr, int art) { return schritt(g_dateisperre, &systemDateiSperren)(nr, art); }
int wartezeit() { return g_wartezeit.load(); }
bool nurBenannte() { return g_nurBenannte.load(); }
unsigned merkmale() { return g_merkmale.load(); }
void warteAnzeige(bool wartet)
{
    if (const WarteAnzeige anzeige = g_anzeige.load())
        anzeige(wartet);
}

bool abgelehnt(Schreibfehler &fehler, Schreibhindernis hindernis)
{
    fehler.hindernis = hindernis;
    fehler.code = EAGAIN;
    return false;
}

bool ersetzt(Schreibfehler &fehler)
{
    return abgelehnt(fehler, Schreibhindernis::Ersetzt);
}

bool allesSchreiben(int nr, const QByteArray &bytes)
{
    const char *daten = bytes.constData();
    qint64 rest = bytes.size();
    while (rest > 0) {
        const qint64 n = schreiben(nr, daten, rest);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        if (n == 0 || n > rest) {
            errno = n == 0 ? ENOSPC : EIO;
            return false;
        }
        daten += n;
        rest -= n;
    }
    return true;
}

} // namespace schreiber

using namespace schreiber;

namespace {

int verweigert(mode_t modus)
{
    return S_ISDIR(modus) ? EISDIR : EOPNOTSUPP;
}

} // namespace

SchreibSchritt SchreibSchrittSetzen(SchreibSchritt s) { return g_schreiben.exchange(s); }
SyncSchritt SyncSchrittSetzen(SyncSchritt s) { return g_sync.exchange(s); }
SchliessSchritt SchliessSchrittSetzen(SchliessSchritt s) { return g_schliessen.exchange(s); }
UmbenennSchritt UmbenennSchrittSetzen(UmbenennSchritt s) { return g_umbenennen.exchange(s); }
AttributSchritt AttributSchrittSetzen(AttributSchritt s) { return g_attribut.exchange(s); }
ZugriffSchritt ZugriffSchrittSetzen(ZugriffSchritt s) { return g_zugriff.exchange(s); }
OeffnenSchritt OeffnenSchrittSetzen(OeffnenSchritt s) { return g_oeffnen.exchange(s); }
ReservierSchritt ReservierSchrittSetzen(ReservierSchritt s) { return g_reservieren.exchange(s); }
LeseSchritt LeseSchrittSetzen(LeseSchritt s) { return g_lesen.exchange(s); }
KuerzSchritt KuerzSchrittSetzen(KuerzSchritt s) { return g_kuerzen.exchange(s); }
ZurueckSchritt ZurueckSchrittSetzen(ZurueckSchritt s) { return g_zurueck.exchange(s); }
SperrSchritt SperrSchrittSetzen(SperrSchritt s) { return g_sperren.exchange(s); }
VerweisSchritt VerweisSchrittSetzen(VerweisSchritt s) { return g_verweis.exchange(s); }
DateisperrSchritt DateisperrSchrittSetzen(DateisperrSchritt s) { return g_dateisperre.exchange(s); }
int SperrWartezeitSetzen(int ms) { return g_wartezeit.exchange(ms); }
bool NurBenannteDateien(bool nurBenannte) { return g_nurBenannte.exchange(nurBenannte); }
unsigned DateimerkmaleSetzen(unsigned merkmale) { return g_merkmale.exchange(merkmale); }
WarteAnzeige WarteAnzeigeSetzen(WarteAnzeige anzeige) { return g_anzeige.exchange(anzeige); }

bool DateiSchreiben(const QString &pfad, const QByteArray &bytes, Schreibfehler *fehler, Dateistand *stand,
                    bool ersetzen)
{
    Schreibfehler stattFehler;
    Schreibfehler &warum = fehler ? *fehler : stattFehler;
    warum = {};
    const auto scheitern = [&](int code) {
        warum.code = code ? code : EIO;
        return false;
    };
    const auto ersetzt = [&] { return schreiber::ersetzt(warum); };
    if (pfad.isEmpty())
        return scheitern(ENOENT);
    const Ziel ziel = aufloesen(pfad);
    if (ziel.getauscht)
        return ersetzt();
    if (ziel.fehler)
        return scheitern(ziel.fehler);
    // The opened project is written only where it was read or last written: where its
    // path leads elsewhere now, nothing there is touched.
    const bool bekannt = stand && !stand->pfad.isEmpty() && stand->pfad == pfad && stand->inode != 0;
    if (bekannt && stand->ort.inode != 0 && ziel.ort != stand->ort)
        return abgelehnt(warum, Schreibhindernis::AndererOrt);
    if (ziel.art == Zielart::FremderVerweis)
        return scheitern(EACCES);
    if (ziel.art == Zielart::KeineDatei)
        return scheitern(verweigert(ziel.modus));

    // Everything from here on works in the folder found now.
    const int ordner = ziel.ordner.nr();
    const QByteArray &name = ziel.name;
    const bool vorhanden = ziel.art == Zielart::Datei;
    // The file found, held open as a place in the tree, so its number stays its own until
    // the write is done.
    Nr gefunden;
    struct stat s {};
    // A step that failed as the name came to hold another file lost a race with another
    // program: the user is told the file was replaced, not what the step met. A cause
    // of its own (a full disk) is told as it is.
    const auto verloren = [&](int code) {
        switch (code) {
        case ENOSPC: case EDQUOT: case EFBIG: case EIO: case ENOMEM: case EROFS: case EMFILE: case ENFILE:
            return scheitern(code);
        default:
            return nameGewechselt(ordner, name, vorhanden ? &s : nullptr) ? ersetzt() : scheitern(code);
        }
    };
    const auto gescheitert = [&] {
        return warum.hindernis == Schreibhindernis::Keines ? verloren(warum.code) : false;
    };

    std::optional<Vorlage> vorlage;
    bool getauscht = false;
    Sperre sperre;
    if (vorhanden) {
        gefunden = Nr(::openat(ordner, name.constData(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
        if (gefunden.nr() < 0)
            return errno == ENOENT ? ersetzt() : scheitern(errno);
        if (::fstat(gefunden.nr(), &s) != 0)
            return scheitern(errno);
        if (s.st_dev != ziel.geraet || s.st_ino != ziel.inode || !S_ISREG(s.st_mode))
            return ersetzt(); // replaced since it was looked at
        // A file the user may not write is not replaced either.
        if (zugriff(ordner, name.constData(), W_OK) != 0)
            return verloren(errno);
        // Another save of the file first; after it the name must still hold this file,
        // else that save put another one there.
        if (!sperre.nehmen(ordner, name, s, warum))
            return gescheitert();
        if (::fstat(gefunden.nr(), &s) != 0) // as the save before left it
            return scheitern(errno);

        // Who may read the file written: as the file found now (owner, group, attributes
        // and permissions), or, where the name no longer holds the file the program read
        // or last wrote, as that file, with no permission that the file found now lacks
        // either.
        Dateistand jetzt;
        if (!standLesen(gefunden.nr(), s, pfad, jetzt))
            return scheitern(errno);
        getauscht = bekannt && !dieselbeDatei(jetzt, *stand);
        // The user chose to replace it (Save As onto the project's own name): it is
        // written as the project's file where that lets in no one new.
        if (getauscht && ersetzen && laesstNiemandenHinein(jetzt, s.st_nlink, *stand))
            getauscht = false;
        if (getauscht) {
            // Class by class: the owner's permissions stay, the group class and others
            // get no more than the file found gives them.
            vorlage = vorlageAus(*stand);
            vorlage->modus &= 07700 | fremdeKlassen(s.st_mode, jetzt.attribute, stand->attribute);
            vorlage->modus &= (s.st_mode & 07000) | 0777;
        } else {
            vorlage = vorlageAus(jetzt);
        }
    } else if (bekannt) {
        vorlage = vorlageAus(*stand); // removed meanwhile: it comes back as it was
    }

    const auto geschrieben = [&] {
        if (stand)
            stand->ort = ziel.ort;
        return true;
    };
    switch (ueberNeueDatei(ordner, name, bytes, vorlage, vorhanden ? &s : nullptr, pfad, stand, warum)) {
    case Ausgang::Geschrieben:
        return geschrieben();
    case Ausgang::Gescheitert:
        return gescheitert();
    case Ausgang::NichtBehaltbar:
        break;
    }
    // In place, only into the file the program read or last wrote: one put in its place
    // is not written into.
    if (getauscht)
        return abgelehnt(warum, Schreibhindernis::Ausgetauscht);
    // Never without the lock, which a reader's lock may have kept from the save so far.
    if (!sperre.zumSchreiben(warum))
        return gescheitert();
    if (::fstat(gefunden.nr(), &s) != 0)
        return scheitern(errno);
    if (!anOrtSchreiben(sperre.nr(), s, ordner, name, bytes, pfad, stand, warum))
        return gescheitert();
    return geschrieben();
}

} // namespace orv
