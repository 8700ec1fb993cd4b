#pragma once
// One running program per user. The first start listens on a local channel that only
// this user can reach; a later start finds it there, asks it to come to the front and
// ends. The channel understands that one request and nothing else: whatever else
// arrives is dropped, so no other program can make the running one open or do anything.
//
// The channel lives in a folder that only the user can write to, and a start hands over
// only to a listener that runs as the same user; otherwise it runs as the first start.
// A connection that does not send its request at once is closed, only a few are kept
// open at a time, and a channel that stopped listening is opened again, so no other
// program can block it.
//
// Two copies started at the same moment may both listen: the channel stays with the
// later one, and the other waits and takes it over when that copy no longer answers
// (it ended or was killed). A copy removes only the socket file it made itself, never
// the one of the copy it left the channel to.
//
// A copy makes its socket under a new name beside the channel and renames it to the
// channel's name. One killed in between leaves that socket behind: a copy that opens the
// channel removes such sockets of this user that no one listens on.
//
// The channel's folder may have a path of any length: where the path is too long for a
// socket address, the sockets are reached through the folder's open number (SocketPfad).

#include <QList>
#include <QObject>
#include <QString>

class QLocalServer;
class QLocalSocket;
class QTimer;

namespace orv {

class EinzelInstanz : public QObject {
    Q_OBJECT
public:
    // The user's own channel of the program (see StandardKanal).
    explicit EinzelInstanz(QObject *parent = nullptr);
    // A given channel (an absolute path); an empty name gives no channel: every start is
    // the first.
    explicit EinzelInstanz(const QString &name, QObject *parent = nullptr);
    ~EinzelInstanz() override;

    // The channel of this user on this display: a socket in the user's private runtime
    // folder (XDG_RUNTIME_DIR) where there is one, else in a private folder of the user
    // below the temporary folder. Empty when neither folder can be trusted.
    static QString StandardKanal();
    // The same for a given runtime folder (may be empty) and temporary folder.
    static QString StandardKanal(const QString &laufzeitOrdner, const QString &tempOrdner);
    // The channel in ordner for the display session named by the values of DISPLAY and
    // WAYLAND_DISPLAY (a relative WAYLAND_DISPLAY lies in laufzeitOrdner). Different
    // displays never share a name; every spelling of one display gives the same
    // (":1", ":1.0", "unix:01.0"), in every folder. The file name is never longer than
    // SocketPfad::kHoechsteNamenslaenge, so the socket is reached whatever the length of
    // ordner's path.
    static QString KanalName(const QString &ordner, const QString &display,
                             const QString &waylandDisplay, const QString &laufzeitOrdner);
    // The folder the channel is put in: laufzeitOrdner when it is a real folder of this
    // user that no one else can write to; else the folder "orvenda-<uid>" below
    // tempOrdner, made with mode 0700 when missing and used only when it is a real
    // folder (no link) of this user with mode 0700. Empty when neither is so.
    static QString KanalOrdner(const QString &laufzeitOrdner, const QString &tempOrdner);
    // The one request the channel accepts.
    static QByteArray NachVorneAnfrage();

    // A connection that has not sent the whole request within this time is closed.
    static constexpr int kAnfrageFristMs = 1500;
    // At most this many connections are open at once; a further one closes the oldest.
    static constexpr int kHoechsteVerbindungen = 16;
    // How often the open channel checks that it still listens, and a copy that left the
    // channel to another that the other still answers.
    static constexpr int kPruefAbstandMs = 1000;

    // Asks a running instance to come to the front. True when one of this user answered
    // on the channel: this start must then end without a window.
    bool andereInstanzNachVorneHolen(int wartezeitMs = 1000);
    // Opens the channel for later starts. False when it cannot be opened (the program
    // then runs without the single-instance guard).
    bool kanalOeffnen();
    // Does both: true when this start is the first and may open its window. A first start
    // that cannot open the channel says why on the error output: later starts will not
    // find it.
    bool ersteInstanz();

    // Another check interval than kPruefAbstandMs (for tests).
    void setPruefAbstand(int ms);

    QString kanal() const { return m_name; }
    // True while this copy listens on the channel itself.
    bool haeltKanal() const;
    // True while this copy leaves the channel to another copy that answers there.
    bool ueberlaesstKanal() const { return m_anderer; }
    // Connections of later starts that are open right now.
    int offeneVerbindungen() const { return int(m_verbindungen.size()); }

signals:
    // A later start asked the running window to come to the front.
    void nachVorneGewuenscht();

private:
    bool lauschen();
    // Listens under the new name neu and renames it to the channel's name. On failure
    // weggenommen tells whether the socket file at neu was removed on the way (by another
    // copy that took it for one left behind), which another attempt gets round; it is
    // false when the failure would only come again (the channel's name cannot be
    // replaced, as a folder there cannot).
    bool lauschenUeber(const QString &neu, bool &weggenommen);
    void kanalPruefen();
    void eigeneDateiEntfernen();
    bool lauscht() const;
    bool bekannteDateiDa() const;
    // Whether the file with this device and inode is the socket file known (m_geraet).
    bool bekannt(quint64 geraet, quint64 inode) const
    {
        return m_inode != 0 && geraet == m_geraet && inode == m_inode;
    }
    void verbindungAnnehmen();
    void anfrageLesen(QLocalSocket *s);
    void verbindungSchliessen(QLocalSocket *s);

    QString m_name;
    QLocalServer *m_server = nullptr;
    QTimer *m_pruefer = nullptr;
    int m_pruefAbstandMs = kPruefAbstandMs;
    QList<QLocalSocket *> m_verbindungen; // oldest first
    // The socket file of the channel: the one this instance made, or, when m_anderer,
    // that of another copy that took the channel over. When it is gone, or replaced by a
    // socket no one answers on, or the other copy no longer answers, the channel is
    // opened again.
    quint64 m_geraet = 0;
    quint64 m_inode = 0;
    bool m_anderer = false;
    // Why the channel could not be opened last.
    QString m_fehler;
};

} // namespace orv
