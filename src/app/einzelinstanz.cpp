#include "einzelinstanz.h"

#include <QDir>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QTimer>

#include <cerrno>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace orv {

namespace {
// Requests are short; a peer that sends more is cut off.
constexpr qint64 kHoechstLaenge = 64;

bool dateiStatus(const QString &pfad, struct stat &st)
{
    return !pfad.isEmpty() && ::lstat(QFile::encodeName(pfad).constData(), &st) == 0;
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

// Whether the program listening on the other end runs as this user.
bool gleicherBenutzer(QLocalSocket &s, const QString &name)
{
#ifdef SO_PEERCRED
    Q_UNUSED(name);
    struct ucred partner = {};
    socklen_t laenge = sizeof partner;
    if (::getsockopt(int(s.socketDescriptor()), SOL_SOCKET, SO_PEERCRED, &partner, &laenge) != 0
        || laenge != sizeof partner)
        return false;
    return partner.uid == ::geteuid();
#else
    // Without peer credentials: the socket file must be this user's.
    Q_UNUSED(s);
    struct stat st;
    return dateiStatus(name, st) && S_ISSOCK(st.st_mode) && st.st_uid == ::geteuid();
#endif
}

// Connects s to the channel name; true when a program of this user answers there.
// Someone else's listener gets not a word.
bool verbinden(QLocalSocket &s, const QString &name, int wartezeitMs)
{
    s.connectToServer(name, QIODevice::ReadWrite);
    if (!s.waitForConnected(wartezeitMs))
        return false;
    if (!gleicherBenutzer(s, name)) {
        s.abort();
        return false;
    }
    return true;
}
} // namespace

EinzelInstanz::EinzelInstanz(QObject *parent) : EinzelInstanz(StandardKanal(), parent) {}

EinzelInstanz::EinzelInstanz(const QString &name, QObject *parent)
    : QObject(parent), m_name(name)
{
}

EinzelInstanz::~EinzelInstanz()
{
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
    // One instance per user and display session: the window must come to the front on
    // the screen the user looks at.
    QString sitzung = qEnvironmentVariable("WAYLAND_DISPLAY");
    if (sitzung.isEmpty())
        sitzung = qEnvironmentVariable("DISPLAY");
    QString endung;
    for (QChar c : sitzung)
        if (c.isLetterOrNumber())
            endung += c;
    if (!endung.isEmpty())
        endung.prepend(u'-');
    return ordner + QStringLiteral("/orvenda-instanz") + endung;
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
    if (m_server)
        return true;
    if (m_name.isEmpty() || !lauschen())
        return false;
    m_pruefer = new QTimer(this);
    m_pruefer->setInterval(kPruefAbstandMs);
    connect(m_pruefer, &QTimer::timeout, this, &EinzelInstanz::kanalPruefen);
    m_pruefer->start();
    return true;
}

bool EinzelInstanz::ersteInstanz()
{
    if (andereInstanzNachVorneHolen())
        return false;
    kanalOeffnen();
    return true;
}

bool EinzelInstanz::lauschen()
{
    auto *server = new QLocalServer(this);
    server->setSocketOptions(QLocalServer::UserAccessOption);
    bool offen = server->listen(m_name);
    if (!offen && server->serverError() == QAbstractSocket::AddressInUseError) {
        // No program of this user answered there (checked before): what is left is the
        // socket of a program that ended without closing it.
        QLocalServer::removeServer(m_name);
        offen = server->listen(m_name);
    }
    struct stat st;
    if (!offen || !dateiStatus(server->fullServerName(), st)) {
        delete server;
        return false;
    }
    m_server = server;
    m_anderer = false;
    m_geraet = quint64(st.st_dev);
    m_inode = quint64(st.st_ino);
    connect(m_server, &QLocalServer::newConnection, this, &EinzelInstanz::verbindungAnnehmen);
    return true;
}

void EinzelInstanz::kanalPruefen()
{
    struct stat st;
    const bool socket = dateiStatus(m_name, st) && S_ISSOCK(st.st_mode);
    const bool bekannt = socket && quint64(st.st_dev) == m_geraet && quint64(st.st_ino) == m_inode;
    if (bekannt && (m_anderer || (m_server && m_server->socketDescriptor() != -1)))
        return;
    if (socket && !bekannt) {
        QLocalSocket s;
        if (verbinden(s, m_name, 200)) {
            // Another copy, started at the same moment as this one, put its channel
            // there and serves later starts now. Closing this server would remove that
            // copy's socket file, and that copy would then take the channel back.
            s.abort();
            m_anderer = true;
            m_geraet = quint64(st.st_dev);
            m_inode = quint64(st.st_ino);
            return;
        }
    }
    // A failed accept (too many open files, a peer gone before it was taken) makes the
    // server stop listening and remove its socket file; the file may also have been
    // removed, or the copy that held the channel has ended. Then later starts would find
    // no one: listen anew.
    while (!m_verbindungen.isEmpty())
        verbindungSchliessen(m_verbindungen.first());
    delete m_server;
    m_server = nullptr;
    lauschen(); // when that fails too, the next check tries again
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
