#include "einzelinstanz.h"
#include "socketpfad.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTimer>

#include <cerrno>
#include <memory>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace orv {

namespace {
// Requests are short; a peer that sends more is cut off.
constexpr qint64 kHoechstLaenge = 64;

// A copy makes its socket under this name and a random number beside the channel.
constexpr QLatin1StringView kNeuPraefix("orvenda-neu-");

// Holds the folder of a server's socket open while the server lives, as its child: the
// server knows its socket by the path it was bound at, which may lead through that
// folder's number, and removes the file there when it closes, before its children go.
class OffenerOrdner : public QObject {
public:
    explicit OffenerOrdner(const QString &pfad) : pfad(pfad) {}
    const SocketPfad pfad;
};

bool dateiStatus(const QString &pfad, struct stat &st)
{
    return !pfad.isEmpty() && ::lstat(QFile::encodeName(pfad).constData(), &st) == 0;
}

// The device and inode of the socket file at pfad; false when there is none.
bool socketDatei(const QString &pfad, quint64 &geraet, quint64 &inode)
{
    struct stat st;
    if (!dateiStatus(pfad, st) || !S_ISSOCK(st.st_mode))
        return false;
    geraet = quint64(st.st_dev);
    inode = quint64(st.st_ino);
    return true;
}

// A real folder (no link) of this user that no one else may write to; exakt0700 asks
// for a folder that no one else may even read or enter.
bool eigenerOrdner(const QString &pfad, bool exakt0700)
{
    struct stat st;
    if (!QDir::isAbsolutePath(pfad) || !dateiStatus(pfad, st))
        return false;
    if (!S_ISDIR(st.st_mode) || st.st_uid != ::geteuid())
        return false;
    return exakt0700 ? (st.st_mode & 07777) == 0700 : (st.st_mode & 022) == 0;
}

// A folder in which no other user can rename or remove what this user made: written
// only by this user or the system, or with the sticky bit like /tmp.
bool sichererElternordner(const QString &pfad)
{
    struct stat st;
    if (!QDir::isAbsolutePath(pfad) || ::stat(QFile::encodeName(pfad).constData(), &st) != 0)
        return false;
    if (!S_ISDIR(st.st_mode) || (st.st_uid != 0 && st.st_uid != ::geteuid()))
        return false;
    return (st.st_mode & 022) == 0 || (st.st_mode & S_ISVTX);
}

// Whether the program listening on the other end of the connected socket fd runs as
// this user.
bool gleicherBenutzer(int fd, const QString &name)
{
#ifdef SO_PEERCRED
    Q_UNUSED(name);
    struct ucred partner = {};
    socklen_t laenge = sizeof partner;
    if (::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &partner, &laenge) != 0
        || laenge != sizeof partner)
        return false;
    return partner.uid == ::geteuid();
#else
    // Without peer credentials: the socket file must be this user's.
    Q_UNUSED(fd);
    struct stat st;
    return dateiStatus(name, st) && S_ISSOCK(st.st_mode) && st.st_uid == ::geteuid();
#endif
}

// Connects s to the channel name; true when a program of this user answers there.
// Someone else's listener gets not a word.
bool verbinden(QLocalSocket &s, const QString &name, int wartezeitMs)
{
    // The socket tries again while the listener's queue is full: the folder stays open
    // until it is connected. The path is one QLocalSocket takes at every length, reached
    // as the listener reached it (see SocketPfad::kHoechstePfadlaenge).
    const SocketPfad pfad(name);
    if (pfad.kurz().isEmpty())
        return false;
    s.connectToServer(pfad.kurz(), QIODevice::ReadWrite);
    if (!s.waitForConnected(wartezeitMs))
        return false;
    if (!gleicherBenutzer(int(s.socketDescriptor()), name)) {
        s.abort();
        return false;
    }
    return true;
}

// Who answers on the channel name right now, found without waiting.
enum class Antwort {
    Eigener, // a listener of this user
    Fremder, // a listener of someone else
    Unklar,  // no answer now: a listener whose queue is full, or no file to ask with
    Niemand, // the connection is refused: a socket no one listens on (one left behind)
    Fehlt,   // no socket there, or the connection failed otherwise
};

Antwort anklopfen(const QString &name)
{
    const SocketPfad pfad(name);
    const sockaddr_un *adresse = pfad.adresse();
    if (!adresse)
        return Antwort::Fehlt;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return Antwort::Unklar;
    Antwort antwort = Antwort::Fehlt;
    if (::connect(fd, reinterpret_cast<const sockaddr *>(adresse), sizeof *adresse) == 0)
        antwort = gleicherBenutzer(fd, name) ? Antwort::Eigener : Antwort::Fremder;
    else if (errno == EAGAIN || errno == EINPROGRESS || errno == EINTR)
        antwort = Antwort::Unklar;
    else if (errno == ECONNREFUSED)
        antwort = Antwort::Niemand;
    ::close(fd);
    return antwort;
}

// Removes from ordner the new sockets of copies that were killed before they renamed
// theirs to the channel's name: sockets of this user under exactly such a name that no one
// listens on. Links, other files and names, and sockets someone listens on stay.
void verwaisteNeueEntfernen(const QString &ordner)
{
    static const QRegularExpression form(u'^' + QString(kNeuPraefix)
                                         + QStringLiteral("(0|[1-9a-f][0-9a-f]{0,15})$"));
    const QStringList namen = QDir(ordner).entryList(
        {QString(kNeuPraefix) + u'*'},
        QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot);
    for (const QString &name : namen) {
        const QString pfad = ordner + u'/' + name;
        struct stat st;
        if (form.match(name).hasMatch() && dateiStatus(pfad, st) && S_ISSOCK(st.st_mode)
            && st.st_uid == ::geteuid() && anklopfen(pfad) == Antwort::Niemand)
            ::unlink(QFile::encodeName(pfad).constData());
    }
}

// The display as one text that every spelling of it gives: "[host]:display.screen" with
// the screen 0 filled in, numbers without leading zeros, the host in small letters and
// "unix" (the local display) as no host. A text not of that form stays as it is; it can
// equal no such form, since it would be one.
QString xAnzeige(const QString &display)
{
    const qsizetype doppelpunkt = display.lastIndexOf(u':');
    if (doppelpunkt < 0)
        return display;
    const QStringView rest = QStringView(display).mid(doppelpunkt + 1);
    const qsizetype punkt = rest.indexOf(u'.');
    const auto zahl = [](QStringView z, uint &wert) {
        if (z.isEmpty() || z.size() > 9)
            return false;
        for (QChar c : z)
            if (c < u'0' || c > u'9')
                return false;
        wert = z.toUInt();
        return true;
    };
    uint nummer = 0;
    uint schirm = 0;
    if (!zahl(punkt < 0 ? rest : rest.left(punkt), nummer)
        || (punkt >= 0 && !zahl(rest.mid(punkt + 1), schirm)))
        return display;
    QString rechner = display.left(doppelpunkt).toLower();
    if (rechner == u"unix")
        rechner.clear();
    return rechner + u':' + QString::number(nummer) + u'.' + QString::number(schirm);
}

// The display session as one text; empty without one. An X display and a Wayland one
// never give the same text.
QString sitzung(const QString &display, const QString &waylandDisplay,
                const QString &laufzeitOrdner)
{
    if (!waylandDisplay.isEmpty()) {
        QString pfad = waylandDisplay;
        if (!QDir::isAbsolutePath(pfad) && !laufzeitOrdner.isEmpty())
            pfad = laufzeitOrdner + u'/' + pfad;
        return u'w' + QDir::cleanPath(pfad);
    }
    return display.isEmpty() ? QString() : u'x' + xAnzeige(display);
}

// Letters, digits, '.' and '-' stay; every other byte becomes '_' and two hex digits.
QString dateinamenTeil(const QString &text)
{
    QString teil;
    for (const char c : text.toUtf8()) {
        const auto b = uchar(c);
        if ((b >= 'a' && b <= 'z') || (b >= 'A' && b <= 'Z') || (b >= '0' && b <= '9')
            || b == '.' || b == '-')
            teil += QChar(b);
        else
            teil += u'_' + QString::number(b, 16).rightJustified(2, u'0');
    }
    return teil;
}
} // namespace

EinzelInstanz::EinzelInstanz(QObject *parent) : EinzelInstanz(StandardKanal(), parent) {}

EinzelInstanz::EinzelInstanz(const QString &name, QObject *parent)
    : QObject(parent), m_name(name)
{
}

EinzelInstanz::~EinzelInstanz()
{
    // The server goes with this object and removes nothing at the channel's name: the
    // socket file there is removed here when it is this copy's own.
    eigeneDateiEntfernen();
    // The connections go with this object; none may call back into it on the way.
    for (QLocalSocket *s : std::as_const(m_verbindungen))
        s->disconnect(this);
}

QString EinzelInstanz::KanalOrdner(const QString &laufzeitOrdner, const QString &tempOrdner)
{
    if (eigenerOrdner(laufzeitOrdner, false))
        return QDir::cleanPath(laufzeitOrdner);
    if (!sichererElternordner(tempOrdner))
        return {};
    const QString ordner = QDir::cleanPath(tempOrdner) + QStringLiteral("/orvenda-")
                           + QString::number(::geteuid());
    // A folder someone else made under this name (or a link) is never used.
    if (::mkdir(QFile::encodeName(ordner).constData(), 0700) != 0 && errno != EEXIST)
        return {};
    return eigenerOrdner(ordner, true) ? ordner : QString();
}

QString EinzelInstanz::StandardKanal(const QString &laufzeitOrdner, const QString &tempOrdner)
{
    const QString ordner = KanalOrdner(laufzeitOrdner, tempOrdner);
    if (ordner.isEmpty())
        return {};
    return KanalName(ordner, qEnvironmentVariable("DISPLAY"),
                     qEnvironmentVariable("WAYLAND_DISPLAY"), laufzeitOrdner);
}

QString EinzelInstanz::KanalName(const QString &ordner, const QString &display,
                                 const QString &waylandDisplay, const QString &laufzeitOrdner)
{
    // One instance per user and display session: the window must come to the front on
    // the screen the user looks at.
    const QString grund = QStringLiteral("orvenda-instanz");
    const QString s = sitzung(display, waylandDisplay, laufzeitOrdner);
    if (s.isEmpty())
        return ordner + u'/' + grund;
    // The socket is reached through the folder's number where the folder's path is
    // long: only the name counts, and the same session gives the same name in every
    // folder.
    const QString name = grund + u'-' + dateinamenTeil(s);
    if (QFile::encodeName(name).size() <= SocketPfad::kHoechsteNamenslaenge)
        return ordner + u'/' + name;
    // A name too long to be reached so: a hash of the session, marked so that it never
    // equals a name spelt out above (those begin with 'x' or 'w').
    const QByteArray hash = QCryptographicHash::hash(s.toUtf8(), QCryptographicHash::Sha256);
    return ordner + u'/' + grund + QStringLiteral("-h")
           + QString::fromLatin1(hash.toHex().left(32));
}

QString EinzelInstanz::StandardKanal()
{
    return StandardKanal(qEnvironmentVariable("XDG_RUNTIME_DIR"), QDir::tempPath());
}

QByteArray EinzelInstanz::NachVorneAnfrage()
{
    return QByteArrayLiteral("ORVENDA NACH VORNE\n");
}

bool EinzelInstanz::andereInstanzNachVorneHolen(int wartezeitMs)
{
    if (m_name.isEmpty())
        return false;
    QLocalSocket s;
    if (!verbinden(s, m_name, wartezeitMs))
        return false; // no one, or someone else: this start runs
    s.write(NachVorneAnfrage());
    s.flush();
    s.waitForBytesWritten(wartezeitMs);
    // The request stays in the channel for the running instance to read.
    s.disconnectFromServer();
    return true;
}

bool EinzelInstanz::kanalOeffnen()
{
    if (m_pruefer)
        return true;
    if (m_name.isEmpty()) {
        m_fehler = QStringLiteral("there is no folder for the channel that only this user "
                                  "can write to (XDG_RUNTIME_DIR, or one below the "
                                  "temporary folder)");
        return false;
    }
    if (!lauschen())
        return false;
    m_pruefer = new QTimer(this);
    m_pruefer->setInterval(m_pruefAbstandMs);
    connect(m_pruefer, &QTimer::timeout, this, &EinzelInstanz::kanalPruefen);
    m_pruefer->start();
    return true;
}

void EinzelInstanz::setPruefAbstand(int ms)
{
    m_pruefAbstandMs = ms;
    if (m_pruefer)
        m_pruefer->setInterval(ms);
}

bool EinzelInstanz::haeltKanal() const
{
    return lauscht() && bekannteDateiDa();
}

bool EinzelInstanz::lauscht() const
{
    return m_server && !m_anderer && m_server->socketDescriptor() != -1;
}

bool EinzelInstanz::bekannteDateiDa() const
{
    quint64 geraet = 0;
    quint64 inode = 0;
    return socketDatei(m_name, geraet, inode) && bekannt(geraet, inode);
}

bool EinzelInstanz::ersteInstanz()
{
    if (andereInstanzNachVorneHolen())
        return false;
    if (!kanalOeffnen())
        qWarning("Orvenda: later starts will open windows of their own: %s",
                 qPrintable(m_fehler));
    return true;
}

bool EinzelInstanz::lauschen()
{
    {
        const SocketPfad kanal(m_name);
        if (kanal.kurz().isEmpty()) {
            m_fehler = kanal.fehler(); // later starts could not reach the channel
            return false;
        }
    }
    const QString ordner = QFileInfo(m_name).path();
    verwaisteNeueEntfernen(ordner);
    // Another copy starting at this moment may take the new socket, before it listens,
    // for one left behind and remove it: then once more under another name, three times
    // at most. Any other failure ends the attempts at once: the channel cannot be opened
    // now (a running copy tries again at its next check).
    for (int versuch = 0; versuch < 3; ++versuch) {
        bool weggenommen = false;
        if (lauschenUeber(ordner + u'/' + QString(kNeuPraefix)
                              + QString::number(QRandomGenerator::global()->generate64(), 16),
                          weggenommen))
            return true;
        if (!weggenommen)
            return false;
    }
    return false;
}

bool EinzelInstanz::lauschenUeber(const QString &neu, bool &weggenommen)
{
    // The socket is made under a name of its own beside the channel and then renamed to
    // the channel's name, which takes the place of a file left there in one step. The
    // server knows only that first name: closing it never removes a file at the
    // channel's name, which may belong to another copy by then.
    weggenommen = false;
    auto ordner = std::make_unique<OffenerOrdner>(neu);
    const sockaddr_un *adresse = ordner->pfad.adresse();
    if (!adresse) {
        m_fehler = ordner->pfad.fehler();
        return false;
    }
    const QByteArray neuPfad = QFile::encodeName(neu);
    // Why this attempt failed, from the call that failed.
    const auto grund = [this] {
        m_fehler = QStringLiteral("the channel %1 cannot be opened: %2")
                       .arg(m_name, qt_error_string(errno));
    };
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        grund();
        return false;
    }
    if (::bind(fd, reinterpret_cast<const sockaddr *>(adresse), sizeof *adresse) != 0) {
        grund();
        ::close(fd);
        return false;
    }
    quint64 geraet = 0;
    quint64 inode = 0;
    // Whether the socket file made here still stands at neu. Asked before the server is
    // closed: closing it removes the file at neu.
    const auto nochDa = [&] {
        quint64 g = 0;
        quint64 i = 0;
        return inode != 0 && socketDatei(neu, g, i) && g == geraet && i == inode;
    };
    // Ends this attempt. When the socket file is gone from neu, another copy starting at
    // this moment removed it as one left behind: a new attempt under another name can
    // succeed. Any other failure (the channel's name taken by a folder, say) would only
    // come again, and weggenommen stays false. server, when given, listens on fd.
    const auto aufgeben = [&](QLocalServer *server) {
        grund();
        weggenommen = !nochDa();
        if (server)
            delete server; // closes fd and removes the file at neu
        else
            ::close(fd);
        if (!weggenommen)
            ::unlink(neuPfad.constData());
        return false;
    };
    if (!socketDatei(neu, geraet, inode) || ::chmod(neuPfad.constData(), 0700) != 0
        || ::listen(fd, 50) != 0)
        return aufgeben(nullptr);
    auto *server = new QLocalServer(this);
    if (!server->listen(qintptr(fd))) {
        const bool ergebnis = aufgeben(nullptr);
        delete server; // it does not hold fd
        return ergebnis;
    }
    ordner.release()->setParent(server);
    if (::rename(neuPfad.constData(), QFile::encodeName(m_name).constData()) != 0)
        return aufgeben(server);
    m_server = server;
    m_anderer = false;
    m_geraet = geraet;
    m_inode = inode;
    connect(m_server, &QLocalServer::newConnection, this, &EinzelInstanz::verbindungAnnehmen);
    return true;
}

void EinzelInstanz::kanalPruefen()
{
    quint64 geraet = 0;
    quint64 inode = 0;
    const bool socket = socketDatei(m_name, geraet, inode);
    const bool bekannteDatei = socket && bekannt(geraet, inode);
    if (bekannteDatei && lauscht())
        return;
    if (socket) {
        const Antwort antwort = anklopfen(m_name);
        // The copy this one left the channel to still answers; one that cannot take a
        // connection at this moment is busy, not gone.
        if (bekannteDatei && m_anderer
            && (antwort == Antwort::Eigener || antwort == Antwort::Unklar))
            return;
        if (!bekannteDatei && antwort == Antwort::Eigener) {
            // Another copy, started at the same moment as this one, put its channel
            // there and serves later starts now: leave the channel to it while it
            // answers.
            m_anderer = true;
            m_geraet = geraet;
            m_inode = inode;
            return;
        }
    }
    // A failed accept (too many open files, a peer gone before it was taken) makes the
    // server stop listening; the socket file may also have been removed, or the copy
    // that held the channel has ended or was killed and left its file behind. Then later
    // starts would find no one: listen anew.
    while (!m_verbindungen.isEmpty())
        verbindungSchliessen(m_verbindungen.first());
    delete m_server;
    m_server = nullptr;
    if (!lauschen())
        eigeneDateiEntfernen(); // no one listens there any more; the next check tries again
}

void EinzelInstanz::eigeneDateiEntfernen()
{
    // Only the socket file this copy made; should another copy put its own there
    // between this look and the removal, that copy finds its file gone at its next
    // check and listens anew.
    if (!m_anderer && bekannteDateiDa())
        ::unlink(QFile::encodeName(m_name).constData());
}

void EinzelInstanz::verbindungAnnehmen()
{
    while (QLocalSocket *s = m_server->nextPendingConnection()) {
        // The connection lives beside the server, so a server opened anew does not take
        // it along.
        s->setParent(this);
        while (m_verbindungen.size() >= kHoechsteVerbindungen)
            verbindungSchliessen(m_verbindungen.first());
        m_verbindungen.append(s);
        connect(s, &QLocalSocket::readyRead, this, [this, s] { anfrageLesen(s); });
        connect(s, &QLocalSocket::disconnected, this, [this, s] {
            anfrageLesen(s); // a request and the end of the connection may come together
            verbindungSchliessen(s);
        });
        QTimer::singleShot(kAnfrageFristMs, s, [this, s] { verbindungSchliessen(s); });
        if (s->bytesAvailable() > 0)
            anfrageLesen(s);
    }
}

void EinzelInstanz::anfrageLesen(QLocalSocket *s)
{
    if (!m_verbindungen.contains(s))
        return;
    const QByteArray vorhanden = s->peek(kHoechstLaenge + 1);
    const qsizetype zeilenende = vorhanden.indexOf('\n');
    if (zeilenende < 0) {
        if (vorhanden.size() > kHoechstLaenge)
            verbindungSchliessen(s); // no request is that long
        return;                      // wait for the rest of the line
    }
    const bool nachVorne = vorhanden.left(zeilenende + 1) == NachVorneAnfrage();
    verbindungSchliessen(s);
    if (nachVorne)
        emit nachVorneGewuenscht();
}

void EinzelInstanz::verbindungSchliessen(QLocalSocket *s)
{
    if (!m_verbindungen.removeOne(s))
        return;
    s->disconnect(this);
    s->abort();
    s->deleteLater();
}

} // namespace orv
