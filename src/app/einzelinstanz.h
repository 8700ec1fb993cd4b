#pragma once
// One running program per user. The first start listens on a local channel that only
// this user can reach; a later start finds it there, asks it to come to the front and
// ends. The channel understands that one request and nothing else: whatever else
// arrives is dropped, so no other program can make the running one open or do anything.

#include <QObject>
#include <QString>

class QLocalServer;

namespace orv {

class EinzelInstanz : public QObject {
    Q_OBJECT
public:
    // name: the channel; empty gives the user's own channel of the program.
    explicit EinzelInstanz(const QString &name = QString(), QObject *parent = nullptr);
    ~EinzelInstanz() override;

    // The channel of this user: a socket in the user's private runtime folder where
    // there is one, else a name that carries the user.
    static QString StandardKanal();
    // The one request the channel accepts.
    static QByteArray NachVorneAnfrage();

    // Asks a running instance to come to the front. True when one answered on the
    // channel: this start must then end without a window.
    bool andereInstanzNachVorneHolen(int wartezeitMs = 1000);
    // Opens the channel for later starts. False when it cannot be opened (the program
    // then runs without the single-instance guard).
    bool kanalOeffnen();
    // Does both: true when this start is the first and may open its window.
    bool ersteInstanz();

    QString kanal() const { return m_name; }

signals:
    // A later start asked the running window to come to the front.
    void nachVorneGewuenscht();

private:
    void verbindungAnnehmen();
    QString m_name;
    QLocalServer *m_server = nullptr;
};

} // namespace orv
