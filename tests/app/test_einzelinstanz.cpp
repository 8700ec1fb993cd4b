// One running program per user: a second start asks the first to come to the front and
// ends; the channel ignores everything but that request.

#include "app/einzelinstanz.h"

#include <QLocalServer>
#include <QLocalSocket>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace orv;

class TestEinzelInstanz : public QObject {
    Q_OBJECT
    QTemporaryDir m_tmp;

    QString kanal(const char *name) const { return m_tmp.filePath(QLatin1String(name)); }

    // Sends raw bytes on the channel as another program could.
    static void senden(const QString &name, const QByteArray &bytes)
    {
        QLocalSocket s;
        s.connectToServer(name);
        QVERIFY(s.waitForConnected(2000));
        if (!bytes.isEmpty()) {
            s.write(bytes);
            QVERIFY(s.waitForBytesWritten(2000));
        }
        s.disconnectFromServer();
    }

private slots:
    void ersterStartOeffnetDenKanal()
    {
        EinzelInstanz erste(kanal("a"));
        QVERIFY(erste.ersteInstanz());
        EinzelInstanz zweite(kanal("a"));
        QSignalSpy vorne(&erste, &EinzelInstanz::nachVorneGewuenscht);
        QVERIFY(!zweite.ersteInstanz()); // a window runs already: this start ends
        QTRY_COMPARE(vorne.count(), 1);
    }

    void jederWeitereStartHoltNachVorne()
    {
        EinzelInstanz erste(kanal("b"));
        QVERIFY(erste.ersteInstanz());
        QSignalSpy vorne(&erste, &EinzelInstanz::nachVorneGewuenscht);
        for (int i = 0; i < 3; ++i) {
            EinzelInstanz weitere(kanal("b"));
            QVERIFY(weitere.andereInstanzNachVorneHolen());
        }
        QTRY_COMPARE(vorne.count(), 3);
    }

    void andereNachrichtenWerdenIgnoriert_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("Dateiname") << QByteArray("/etc/passwd\n");
        QTest::newRow("ohne Zeilenende") << EinzelInstanz::NachVorneAnfrage().chopped(1);
        QTest::newRow("klein geschrieben") << EinzelInstanz::NachVorneAnfrage().toLower();
        QTest::newRow("mit Anhang") << QByteArray("ORVENDA NACH VORNE /tmp/x.gpf\n");
        QTest::newRow("sehr lang") << QByteArray(5000, 'A');
        QTest::newRow("leer") << QByteArray();
    }

    void andereNachrichtenWerdenIgnoriert()
    {
        QFETCH(QByteArray, bytes);
        EinzelInstanz erste(kanal("c"));
        QVERIFY(erste.kanalOeffnen());
        QSignalSpy vorne(&erste, &EinzelInstanz::nachVorneGewuenscht);
        senden(kanal("c"), bytes);
        // The request that follows on a fresh connection still works, and it is the only
        // one that counts.
        EinzelInstanz zweite(kanal("c"));
        QVERIFY(zweite.andereInstanzNachVorneHolen());
        QTRY_COMPARE(vorne.count(), 1);
        QTest::qWait(50);
        QCOMPARE(vorne.count(), 1);
    }

    void ohneLaufendeInstanzKeinPartner()
    {
        EinzelInstanz allein(kanal("d"));
        QVERIFY(!allein.andereInstanzNachVorneHolen(200));
    }

    void verwaisterKanalWirdUebernommen()
    {
        // A program that ended without closing its channel leaves the socket file behind.
        const QString name = kanal("e");
        QFile platzhalter(name);
        QVERIFY(platzhalter.open(QIODevice::WriteOnly)); // a stale file of that name
        platzhalter.close();
        EinzelInstanz neu(name);
        QVERIFY(neu.ersteInstanz());
        QSignalSpy vorne(&neu, &EinzelInstanz::nachVorneGewuenscht);
        EinzelInstanz spaeter(name);
        QVERIFY(!spaeter.ersteInstanz());
        QTRY_COMPARE(vorne.count(), 1);
    }

    void kanalNamen()
    {
        const QString k = EinzelInstanz::StandardKanal();
        QVERIFY(k.contains(QStringLiteral("orvenda-instanz")));
        QCOMPARE(EinzelInstanz().kanal(), k);
    }
};

QTEST_GUILESS_MAIN(TestEinzelInstanz)
#include "test_einzelinstanz.moc"
