// Opening a file of one huge record, as the program start opens it (the main window, the
// load, the undo snapshot and the first render): the memory it takes at its peak stays
// within eight times the file's size above the empty program, whatever the record is
// made of. Separators and line breaks that follow one another become no object each. A
// file of very many small person records takes more for each of its bytes (each record
// is a text of its own, in the file's lines and in the document), within fourteen times:
// what a repaint keeps of the persons and lines is bounded.
#include "app/hauptfenster.h"
#include "benchdokument.h"
#include "meldungen.h"
#include "speicherspitze.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <malloc.h>

using namespace orv;
using namespace orvtest;

class TestGrosseDateien : public QObject {
    Q_OBJECT
    QTemporaryDir m_tmp;
    QString ini() const { return m_tmp.filePath(QStringLiteral("prog.ini")); }

private slots:
    void initTestCase()
    {
#if defined(__SANITIZE_ADDRESS__)
        QSKIP("the sanitizer's own memory hides the program's");
#endif
        if (!spitzeZuruecksetzen() || speicherKB("VmHWM:") < 0)
            QSKIP("the system does not tell the peak memory of a process");
        // the empty program: fonts, the window's parts and the page picture
        Hauptfenster w(ini());
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
    }

    void speicherBeimOeffnen_data()
    {
        QTest::addColumn<QByteArray>("kopf");
        QTest::addColumn<QByteArray>("muster");
        QTest::addColumn<QByteArray>("ende");
        QTest::addColumn<int>("kreislinien");
        QTest::addColumn<int>("textboxen");
        // a file of small person records only (testsupport/benchdokument.h) instead of one record
        QTest::addColumn<bool>("kleinePersonen");
        QTest::newRow("circle line of separators") << QByteArray("[LINED]\r\n0=") << QByteArray("_")
                                                   << QByteArray() << 1 << 0 << false;
        QTest::newRow("circle line of empty points") << QByteArray("[LINED]\r\n0=") << QByteArray("^_")
                                                     << QByteArray("1^1") << 1 << 0 << false;
        QTest::newRow("text box of line breaks")
            << QByteArray("[TEXT]\r\n0=1_1_Arial_10_0_0_0_0_0_") << QByteArray("#") << QByteArray() << 0 << 1 << false;
        QTest::newRow("text box of blanks") << QByteArray("[TEXT]\r\n0=1_1_Arial_10_0_0_0_0_0_")
                                            << QByteArray(" ") << QByteArray("_") << 0 << 1 << false;
        QTest::newRow("text box of separators") << QByteArray("[TEXT]\r\n0=") << QByteArray("_")
                                                << QByteArray() << 0 << 1 << false;
        QTest::newRow("person of separators") << QByteArray("[OBJECTS]\r\n0=") << QByteArray("_")
                                              << QByteArray() << 0 << 0 << false;
        QTest::newRow("partnership line of dates")
            << QByteArray("[OBJECTS]\r\n0=001_1_2_2_1.2_0__0_0_____\r\n1=002_2_6_2_1.2_0__0_0_____\r\n"
                          "[LINEB]\r\n0=001_0_2_3.5_6_3.5_001_002_2_2_2_6__")
            << QByteArray("#") << QByteArray() << 0 << 0 << false;
        QTest::newRow("legend of separators") << QByteArray("[DEFAULT]\r\nlegende=1_") << QByteArray("_")
                                              << QByteArray() << 0 << 0 << false;
        // what a repaint keeps of each person takes more than the file holds of it
        QTest::newRow("small persons only") << QByteArray() << QByteArray() << QByteArray() << 0 << 0
                                            << true;
    }

    void speicherBeimOeffnen()
    {
        QFETCH(QByteArray, kopf);
        QFETCH(QByteArray, muster);
        QFETCH(QByteArray, ende);
        QFETCH(int, kreislinien);
        QFETCH(int, textboxen);
        QFETCH(bool, kleinePersonen);
        const qint64 groesse = 16LL * 1024 * 1024;
        qsizetype personen = -1;
        const QString datei = m_tmp.filePath(QStringLiteral("gross.gpf"));
        {
            QFile f(datei);
            QVERIFY(f.open(QIODevice::WriteOnly));
            QByteArray inhalt = kopf;
            if (kleinePersonen) {
                inhalt = bench::kleinePersonenDatei(groesse);
                personen = inhalt.count('\n') - 1;
            } else {
                inhalt.reserve(groesse);
                while (inhalt.size() + muster.size() + ende.size() + 2 <= groesse)
                    inhalt += muster;
                inhalt += ende + "\r\n";
            }
            QVERIFY(f.write(inhalt) == inhalt.size());
        }
        // what the rows before gave back goes back to the system, so that the peak counts
        // what this file takes
        malloc_trim(0);
        QVERIFY(spitzeZuruecksetzen());
        const long vorher = speicherKB("VmRSS:");
        {
            // the program start with the file, up to the quiet window; no message (a
            // damaged file) comes
            MeldungenSchliessen meldungen;
            Hauptfenster w(ini(), datei);
            w.show();
            QTRY_COMPARE_WITH_TIMEOUT(w.editor().ProjektDatei, datei, 120000);
            QCoreApplication::processEvents();
            QCOMPARE(meldungen.text, QString());
            QCOMPARE(w.editor().doc.cboFreehandlines.size(), kreislinien);
            QCOMPARE(w.editor().doc.cboTextboxen.size(), textboxen);
            if (personen >= 0)
                QCOMPARE(w.editor().doc.cboPersonen.size(), personen);
            QCOMPARE(w.vorschauAnzahl(), 1);
            QVERIFY(!w.editor().vorschauFaellig());
            w.editor().ProjektGeaendert = false;
        }
        const double spitze = double(speicherKB("VmHWM:") - vorher) * 1024.0;
        qInfo("peak %.0f MB above the empty program, %.1f times the file", spitze / 1e6,
              spitze / double(groesse));
        const double hoechstens = kleinePersonen ? 14.0 : 8.0;
        QVERIFY2(spitze <= hoechstens * double(groesse), qPrintable(QString::number(spitze / double(groesse))));
        QFile::remove(datei);
    }
};

QTEST_MAIN(TestGrosseDateien)
#include "test_grosse_dateien.moc"
