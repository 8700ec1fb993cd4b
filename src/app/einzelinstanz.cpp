#include "einzelinstanz.h"

#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>

namespace orv {

namespace {
// Requests are short; a peer that sends more is cut off.
constexpr qint64 kHoechstLaenge = 64;
} // namespace

EinzelInstanz::EinzelInstanz(const QString &name, QObject *parent)
    : QObject(parent), m_name(name.isEmpty() ? StandardKanal() : name)
{
}

EinzelInstanz::~EinzelInstanz() = default;

QString EinzelInstanz::StandardKanal()
{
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
    const QString laufzeit = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (!laufzeit.isEmpty() && QDir(laufzeit).exists())
        return QDir(laufzeit).filePath(QStringLiteral("orvenda-instanz") + endung);
    QString benutzer = qEnvironmentVariable("USER");
    if (benutzer.isEmpty())
        benutzer = qEnvironmentVariable("USERNAME");
    if (benutzer.isEmpty())
        benutzer = QDir::home().dirName();
    QString sicher;
    for (QChar c : benutzer)
        sicher += (c.isLetterOrNumber() || c == u'_' || c == u'-') ? c : QChar(u'_');
    return QStringLiteral("orvenda-instanz-") + sicher + endung;
}

QByteArray EinzelInstanz::NachVorneAnfrage()
{
    return QByteArrayLiteral("ORVENDA NACH VORNE\n");
}

bool EinzelInstanz::andereInstanzNachVorneHolen(int wartezeitMs)
{
    QLocalSocket s;
    s.connectToServer(m_name, QIODevice::ReadWrite);
    if (!s.waitForConnected(wartezeitMs))
        return false;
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
    auto *server = new QLocalServer(this);
    server->setSocketOptions(QLocalServer::UserAccessOption);
    bool offen = server->listen(m_name);
    if (!offen && server->serverError() == QAbstractSocket::AddressInUseError) {
        // Nobody answered on the channel (checked before): what is left is the socket
        // of a program that ended without closing it.
        QLocalServer::removeServer(m_name);
        offen = server->listen(m_name);
    }
    if (!offen) {
        delete server;
        return false;
    }
    m_server = server;
    connect(m_server, &QLocalServer::newConnection, this, &EinzelInstanz::verbindungAnnehmen);
    return true;
}

bool EinzelInstanz::ersteInstanz()
{
    if (andereInstanzNachVorneHolen())
        return false;
    kanalOeffnen();
    return true;
}

void EinzelInstanz::verbindungAnnehmen()
{
    while (QLocalSocket *s = m_server->nextPendingConnection()) {
        connect(s, &QLocalSocket::disconnected, s, &QObject::deleteLater);
        connect(s, &QLocalSocket::readyRead, this, [this, s] {
            const QByteArray anfrage = NachVorneAnfrage();
            const QByteArray vorhanden = s->peek(kHoechstLaenge + 1);
            const qsizetype zeilenende = vorhanden.indexOf('\n');
            if (zeilenende < 0) {
                if (vorhanden.size() > kHoechstLaenge)
                    s->abort(); // no request is that long
                return;         // wait for the rest of the line
            }
            const QByteArray zeile = s->read(zeilenende + 1);
            s->disconnectFromServer();
            if (zeile == anfrage)
                emit nachVorneGewuenscht();
        });
    }
}

} // namespace orv
