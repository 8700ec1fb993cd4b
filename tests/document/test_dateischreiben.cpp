// Writing a file whole or not at all: a write that fails part-way leaves the old file
// and no stray file behind.
#include "document/dateischreiben.h"

#include "testhilfe.h"
#include "volleplatte.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

using namespace orv;
using namespace orvtest;

namespace {

// Repeats a to z, so bytes that are cut off or shifted compare unequal.
QByteArray muster(qsizetype n)
{
    QByteArray b(n, 'x');
    for (qsizetype i = 0; i < n; ++i)
        b[i] = char('a' + i % 26);
    return b;
}

QStringList inhalt(const QString &ordner)
{
    // Hidden and system entries are listed too, so a leftover temporary file would show.
    return QDir(ordner).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

mode_t rechte(const QString &pfad)
{
    // s starts zeroed, so a failed stat yields mode 0 and the comparison fails.
    struct stat s {};
    ::stat(QFile::encodeName(pfad).constData(), &s);
    return s.st_mode & 07777;
}

} // namespace

class TestDateiSchreiben : public QObject {
    Q_OBJECT
private slots:
    // Sizes below and above the 16 KiB that buffered writers keep before they write.
    void vollePlatteLaesstAlteDatei_data()
    {
        QTest::addColumn<int>("groesse");
        QTest::addColumn<int>("frei");
        QTest::addColumn<bool>("vorhanden");
        // Each row gives the size written, the bytes VollePlatte leaves free and whether an old
        // file exists; 40000 with 39999 free fails by a single byte.
        QTest::newRow("12 KB, 8 KiB free") << 12000 << 8192 << true;
        QTest::newRow("12 KB, nothing free") << 12000 << 0 << true;
        QTest::newRow("40 KB, 20 KB free") << 40000 << 20000 << true;
        QTest::newRow("40 KB, one byte short") << 40000 << 39999 << true;
        QTest::newRow("new file, 12 KB, 8 KiB free") << 12000 << 8192 << false;
        QTest::newRow("new file, 40 KB, 20 KB free") << 40000 << 20000 << false;
    }
    void vollePlatteLaesstAlteDatei()
    {
        QFETCH(int, groesse);
        QFETCH(int, frei);
        QFETCH(bool, vorhanden);
        QTemporaryDir dir;
        const QString p = dir.filePath(QStringLiteral("x.gpf"));
        const QByteArray alt("[DEFAULT]\r\nold=1\r\n");
        if (vorhanden)
            QVERIFY(DateiSchreiben(p, alt));
        QString fehler;
        {
            // The limit lasts only for this block; the write must fail and set an error text.
            VollePlatte platte(frei);
            QVERIFY(!DateiSchreiben(p, muster(groesse), &fehler));
        }
        QVERIFY(!fehler.isEmpty());
        // Only x.gpf may remain, or nothing for a new file, and old bytes must be intact.
        QCOMPARE(inhalt(dir.path()), vorhanden ? QStringList{"x.gpf"} : QStringList());
        if (vorhanden)
            QCOMPARE(bytes(p), alt);
        // With room again the same write goes through.
        QVERIFY(DateiSchreiben(p, muster(groesse), &fehler));
        QCOMPARE(bytes(p), muster(groesse));
        QCOMPARE(inhalt(dir.path()), QStringList{"x.gpf"});
    }

    void rechteUndVerweise()
    {
        QTemporaryDir dir;
        const QString p = dir.filePath(QStringLiteral("a.ini"));
        QVERIFY(DateiSchreiben(p, "1"));
        // umask can only be read by setting it, so it is set to 0 and restored at once; with a
        // mask of 022 a new file gets 0644.
        const mode_t maske = ::umask(0);
        ::umask(maske);
        QCOMPARE(rechte(p), mode_t(0666 & ~maske));

        QVERIFY(::chmod(QFile::encodeName(p).constData(), 0640) == 0);
        // Rewriting keeps the 0640 set by hand and does not fall back to the mask-based mode.
        QVERIFY(DateiSchreiben(p, "22"));
        QCOMPARE(rechte(p), mode_t(0640));
        QCOMPARE(bytes(p), QByteArray("22"));

        // A link stays a link; its target gets the bytes.
        const QString verweis = dir.filePath(QStringLiteral("verweis.ini"));
        QVERIFY(QFile::link(p, verweis));
        QVERIFY(DateiSchreiben(verweis, "333"));
        QVERIFY(QFileInfo(verweis).isSymLink());
        QCOMPARE(bytes(p), QByteArray("333"));
    }

    void nichtSchreibbar()
    {
        QTemporaryDir dir;
        QString fehler;
        // A missing parent folder, a path that is a folder and an empty path all fail; the folder
        // stays a folder and nothing is left in it.
        QVERIFY(!DateiSchreiben(dir.filePath(QStringLiteral("fehlt/x.ini")), "1", &fehler));
        QVERIFY(!fehler.isEmpty());
        QVERIFY(!DateiSchreiben(dir.path(), "1", &fehler)); // a folder
        QVERIFY(QFileInfo(dir.path()).isDir());
        QVERIFY(!DateiSchreiben(QString(), "1"));
        QCOMPARE(inhalt(dir.path()), QStringList());
    }
};

QTEST_GUILESS_MAIN(TestDateiSchreiben)
#include "test_dateischreiben.moc"
