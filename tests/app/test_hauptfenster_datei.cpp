#include "app/hauptfenster.h"
#include "document/inidatei.h"
#include "document/projektdatei.h"
#include "writer/dateischreiben.h"

#include "meldungen.h"
#include "writer/schreibhilfe.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QFileInfo>
#include <QMessageBox>
#include <QTimer>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTest>

#include <chrono>
#include <fcntl.h>
#include <semaphore>
#include <thread>
#include <unistd.h>

using namespace orv;

namespace {

QMenu *menue(QMainWindow &w, const QString &name)
{
    return w.menuBar()->findChild<QMenu *>(name);
}

QAction *aktion(QMenu *m, const QString &text)
{
    for (QAction *a : m->actions())
        if (a->text() == text)
            return a;
    return nullptr;
}

// Looks, at each try of a save for a file's lock after its first one, whether the window
// shows that it is busy.
struct Zeiger {
    static inline int versuche = 0;
    static inline int beschaeftigt = 0;
    static inline int nicht = 0;
    static int sperren(int nr, int befehl, struct flock *sperre)
    {
        if (befehl == F_OFD_SETLK && sperre->l_type == F_WRLCK && versuche++ > 0) {
            const QCursor *zeiger = QGuiApplication::overrideCursor();
            ++(zeiger && zeiger->shape() == Qt::WaitCursor ? beschaeftigt : nicht);
        }
        return ::fcntl(nr, befehl, sperre);
    }
};

// The main window whose file dialog of Save As gives the name the test chose.
struct Fenster : Hauptfenster {
    using Hauptfenster::Hauptfenster;
    QString speichernUnter;
    QString dateiSpeichernDialog(const QString &, const QString &, const QString &, const QString &) override
    {
        return speichernUnter;
    }
};

// A settings file of the test's own, so no run touches the program folder's.
QString testIni()
{
    static QTemporaryDir ordner;
    return ordner.filePath(QStringLiteral("prog.ini"));
}

} // namespace

class TestHauptfensterDatei : public QObject {
    Q_OBJECT
private slots:
    void dateimenue()
    {
        Hauptfenster w(testIni());
        QCOMPARE(w.windowTitle(), QStringLiteral("Orvenda"));
        QMenu *datei = menue(w, QStringLiteral("mnuDatei"));
        QVERIFY(datei);
        QCOMPARE(datei->title(), QStringLiteral("File"));
        const QStringList erwartet{QStringLiteral("New"), QStringLiteral("Open..."),
                                   QStringLiteral("Save"), QStringLiteral("Save As ..."),
                                   QStringLiteral("Export as image"), QStringLiteral("Export as PDF"),
                                   QStringLiteral("Last Open Files ..."), QString(),
                                   QStringLiteral("Print"), QString(), QStringLiteral("Exit")};
        QStringList texte;
        for (QAction *a : datei->actions())
            texte.append(a->text());
        QCOMPARE(texte, erwartet);
        QCOMPARE(aktion(datei, QStringLiteral("New"))->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_N));
        QCOMPARE(aktion(datei, QStringLiteral("Open..."))->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_O));
        QCOMPARE(aktion(datei, QStringLiteral("Save"))->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_S));
        QVERIFY(aktion(datei, QStringLiteral("Save"))->isEnabled());
    }

    void neuesProjektStartetQuer()
    {
        // The page starts in landscape, and a new project is saved that way.
        Hauptfenster w(testIni());
        QCOMPARE(w.editor().Ausrichtung, 2);
        IniDatei ini;
        ProjektInIniSchreiben(w.editor(), ini);
        QVERIFY(ini.zuBytes().startsWith("[DEFAULT]\r\norientation= 2\r\npapersize= 9\r\n"));
    }

    void undoRedoFolgenDemRing()
    {
        Hauptfenster w(testIni());
        QMenu *bearbeiten = menue(w, QStringLiteral("mnuBearbeiten"));
        QVERIFY(bearbeiten);
        QAction *undo = aktion(bearbeiten, QStringLiteral("Undo      "));
        QAction *redo = aktion(bearbeiten, QStringLiteral("Redo"));
        QVERIFY(undo && redo);
        QCOMPARE(undo->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Z));
        QCOMPARE(redo->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Y));
        QVERIFY(!undo->isEnabled());
        QVERIFY(!redo->isEnabled());
        Editor &e = w.editor();
        QVERIFY(!e.ProjektGeaendert);
        e.doc.cboPfeile.append(QStringLiteral("1_1_1_2_2"));
        e.Sichern();
        QVERIFY(undo->isEnabled());
        undo->trigger();
        QVERIFY(e.doc.cboPfeile.isEmpty());
        QVERIFY(!undo->isEnabled());
        QVERIFY(redo->isEnabled());
        redo->trigger();
        QCOMPARE(e.doc.cboPfeile.size(), 1);
    }

    void schliessenMitAenderungenFragt()
    {
        Hauptfenster w(testIni());
        w.show();
        w.editor().ProgLanguage = QStringLiteral("de");
        w.editor().Sichern(); // modified
        QString text;
        QTimer::singleShot(0, this, [&text] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box)
                return;
            text = box->text();
            box->button(QMessageBox::Cancel)->click();
        });
        QVERIFY(!w.close());
        QCOMPARE(text, QStringLiteral("Möchten Sie die Änderungen im aktuellen Projekt speichern?"));
        QVERIFY(w.isVisible());
        QVERIFY(w.editor().ProjektGeaendert);
        w.editor().ProjektGeaendert = false;
    }

    void startDateiWirdNachDemAnzeigenGeoeffnet()
    {
        QTemporaryDir tmp;
        const QString p = tmp.filePath(QStringLiteral("start.gpf"));
        QVERIFY(QFile::copy(QStringLiteral(ORVENDA_FIXTURES "/projekt_vollstaendig.gpf"), p));
        Hauptfenster w(testIni());
        w.setStartDatei(p);
        QVERIFY(w.editor().doc.leer());
        w.show();
        QVERIFY(w.editor().doc.leer()); // not before the window is on screen
        QTRY_COMPARE(w.windowTitle(), QStringLiteral("Orvenda  ") + p);
        QCOMPARE(w.editor().doc.cboPersonen.size(), 5);
        QMenu *datei = menue(w, QStringLiteral("mnuDatei"));
        QMenu *recent = nullptr;
        for (QAction *a : datei->actions())
            if (a->menu())
                recent = a->menu();
        QVERIFY(recent && recent->isEnabled());
        QCOMPARE(recent->actions().value(0)->text(), QStringLiteral("1  start.gpf"));
        QVERIFY(recent->actions().value(0)->isVisible());
        QVERIFY(!recent->actions().value(1)->isVisible());
        w.editor().ProjektGeaendert = false;
    }

    // Save in the window writes the open project only where it was read, and never waits
    // for good for another program's save: a link put at the project's name, or the file
    // kept locked by another save, is refused with a message that says what helps; the
    // document stays modified. After the link, Save is refused each time and Save As
    // saves; once the lock is gone, Save goes through. While the save waits for the lock
    // (the window's own bound), the pointer shows that the window is busy.
    // Each case is a test function of its own: the one that waits for the lock takes the
    // window's whole bound.
    void speichernImFensterLink_data() { speichernImFensterZeilen(QStringLiteral("link")); }
    void speichernImFensterLink() { speichernImFenster(); }
    void speichernImFensterGesperrt_data() { speichernImFensterZeilen(QStringLiteral("lock")); }
    void speichernImFensterGesperrt() { speichernImFenster(); }

private:
    static void speichernImFensterZeilen(const QString &nur)
    {
        QTest::addColumn<QString>("was");
        QTest::addColumn<QString>("grund");
        if (nur == u"link")
            QTest::newRow("link put at the name")
                << "link"
                << "The name now leads to another place than the one where the project was opened or last "
                   "saved: a link was put at the name, or the folder was replaced or mounted anew. Nothing "
                   "was written. Please save the project with \"Save As ...\".";
        else
            QTest::newRow("locked by another save")
                << "lock" << "The file is being saved by another program. Please try again.";
    }
    void speichernImFenster()
    {
        QFETCH(QString, was);
        QFETCH(QString, grund);
        QTemporaryDir tmp;
        const QString p = tmp.filePath(QStringLiteral("projekt.gpf"));
        const QString notizen = tmp.filePath(QStringLiteral("notizen.txt"));
        QVERIFY(QFile::copy(QStringLiteral(ORVENDA_FIXTURES "/projekt_vollstaendig.gpf"), p));
        // A private project; notes that everyone may read.
        QVERIFY(QFile::setPermissions(p, QFile::ReadOwner | QFile::WriteOwner));
        {
            QFile n(notizen);
            QVERIFY(n.open(QIODevice::WriteOnly) && n.write("Notizen") == 7);
            QVERIFY(n.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther));
        }
        QCOMPARE(SperrWartezeitSetzen(kSperrWartezeit), kSperrWartezeit); // the window's own
        Fenster w(testIni());
        w.setStartDatei(p);
        w.show();
        QTRY_COMPARE(w.windowTitle(), QStringLiteral("Orvenda  ") + p);
        w.editor().doc.cboPfeile.append(QStringLiteral("1_1_1_2_2"));
        w.editor().Sichern(); // modified
        const auto lesen = [](const QString &pfad) {
            QFile f(pfad);
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        };
        const QByteArray projektVorher = lesen(p);
        int andere = -1;
        if (was == u"link") {
            QVERIFY(QFile::remove(p) && QFile::link(notizen, p));
        } else {
            andere = ::open(QFile::encodeName(p).constData(), O_RDWR | O_CLOEXEC);
            QVERIFY(andere >= 0 && orvtest::ganzSperren(andere, F_WRLCK));
        }
        // Should the save wait for good, the lock is given up after 20 seconds: the save
        // then goes through, and the message the test wants is missing.
        std::binary_semaphore fertig{0};
        std::thread waechter([&] {
            if (!fertig.try_acquire_for(std::chrono::seconds(20)) && andere >= 0)
                orvtest::ganzSperren(andere, F_UNLCK);
        });
        const SperrSchritt vorher = SperrSchrittSetzen(&Zeiger::sperren);
        Zeiger::beschaeftigt = Zeiger::nicht = Zeiger::versuche = 0;
        QAction *speichern = aktion(menue(w, QStringLiteral("mnuDatei")), QStringLiteral("Save"));
        QVERIFY(speichern);
        const QString meldung = QStringLiteral("The file ") + p + QStringLiteral(" could not be saved.\n") + grund;
        for (int mal = 0; mal < (was == u"link" ? 2 : 1); ++mal) {
            orvtest::MeldungenSchliessen schliessen;
            speichern->trigger();
            QCOMPARE(schliessen.text, meldung);
        }
        fertig.release();
        waechter.join();
        SperrSchrittSetzen(vorher);
        QVERIFY(w.editor().ProjektGeaendert);
        QCOMPARE(lesen(notizen), QByteArray("Notizen"));
        QVERIFY(!QGuiApplication::overrideCursor());
        if (was == u"lock") {
            // Looked at each try after the first one: busy throughout the wait.
            QVERIFY(Zeiger::versuche > 2);
            QCOMPARE(Zeiger::nicht, 0);
            QCOMPARE(lesen(p), projektVorher);
            ::close(andere);
            {
                orvtest::MeldungenSchliessen schliessen;
                speichern->trigger();
                QCOMPARE(schliessen.text, QString());
            }
            QVERIFY(!w.editor().ProjektGeaendert);
            return;
        }
        // Save As under the same name: the name was chosen now, and the project goes where
        // it leads (after the question whether to replace what is there), with no right
        // the project did not give.
        w.speichernUnter = p;
        // Every box is answered: a question with Yes, a message by closing it.
        QStringList boxen;
        QTimer antworten;
        connect(&antworten, &QTimer::timeout, this, [&] {
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                boxen.append(box->text());
                if (QAbstractButton *ja = box->button(QMessageBox::Yes))
                    ja->click();
                else
                    box->done(0);
            }
        });
        antworten.start(20);
        aktion(menue(w, QStringLiteral("mnuDatei")), QStringLiteral("Save As ..."))->trigger();
        antworten.stop();
        QCOMPARE(w.editor().ProjektDatei, p);
        QCOMPARE(boxen.size(), 1);
        QVERIFY2(boxen[0].contains(QStringLiteral("already exists")), qPrintable(boxen[0]));
        QVERIFY(!w.editor().ProjektGeaendert);
        QCOMPARE(QFileInfo(p).symLinkTarget(), notizen);
        QVERIFY(lesen(notizen).startsWith("[DEFAULT]"));
        // The project's rights went with it: no one else may read it there either.
        const QFileDevice::Permissions fremde = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup
            | QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
        QCOMPARE(QFile::permissions(notizen) & fremde, QFileDevice::Permissions());
        // And where it was saved, Save saves again.
        w.editor().Sichern();
        {
            orvtest::MeldungenSchliessen schliessen;
            speichern->trigger();
            QCOMPARE(schliessen.text, QString());
        }
        QVERIFY(!w.editor().ProjektGeaendert);
    }
};

QTEST_MAIN(TestHauptfensterDatei)
#include "test_hauptfenster_datei.moc"
