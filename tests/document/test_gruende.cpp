// What the user is told of a failed write: the system's reasons in the program's own
// English and German words, and the sentences before them.
#include "document/zielname.h"

#include <QTest>

#include <cerrno>

using namespace orv;

// Checks the two texts of a failed write: Systemgrund for a bare system error code and
// SchreibGrund for a whole Schreibfehler, each in English or German chosen by a bool flag.
class TestGruende : public QObject {
    Q_OBJECT
private slots:
    // Every reason a save, an export, printing to a file or the settings file can meet.
    void systemgrund_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("englisch");
        QTest::addColumn<QString>("deutsch");
        // Each entry gives its errno macro name for the row label, the code, and the two expected
        // texts in UTF-8.
        const struct {
            const char *name;
            int code;
            const char *englisch;
            const char *deutsch;
        } zeilen[] = {
            {"EFBIG", EFBIG, "File too large", "Die Datei ist zu groß"},
            {"EDQUOT", EDQUOT, "Disk quota exceeded", "Das Speicherkontingent ist überschritten"},
            {"EROFS", EROFS, "Read-only file system", "Das Dateisystem ist schreibgeschützt"},
            {"EIO", EIO, "Input/output error", "Fehler beim Lesen oder Schreiben des Datenträgers"},
            {"EPERM", EPERM, "Operation not permitted", "Der Vorgang ist nicht erlaubt"},
            {"EAGAIN", EAGAIN, "Resource temporarily unavailable", "Die Ressource ist vorübergehend nicht verfügbar"},
            {"ENAMETOOLONG", ENAMETOOLONG, "File name too long", "Der Dateiname ist zu lang"},
            {"ELOOP", ELOOP, "Too many levels of symbolic links", "Zu viele Ebenen symbolischer Verknüpfungen"},
            {"ENOTDIR", ENOTDIR, "Not a directory", "Ein Teil des Pfades ist kein Ordner"},
            {"EISDIR", EISDIR, "Is a directory", "Es ist ein Ordner"},
            {"ETXTBSY", ETXTBSY, "Text file busy", "Die Datei wird gerade als Programm ausgeführt"},
            {"EBUSY", EBUSY, "Device or resource busy", "Das Gerät oder die Ressource ist belegt"},
            {"EXDEV", EXDEV, "Invalid cross-device link", "Eine Verknüpfung über Laufwerksgrenzen ist nicht möglich"},
            {"ENOSYS", ENOSYS, "Function not implemented", "Die Funktion ist nicht vorhanden"},
            {"EOPNOTSUPP", EOPNOTSUPP, "Operation not supported", "Der Vorgang wird nicht unterstützt"},
            // The four Qt's German translates, in the same words.
            {"EACCES", EACCES, "Permission denied", "Zugriff verweigert"},
            {"EMFILE", EMFILE, "Too many open files", "Zu viele Dateien geöffnet"},
            {"ENOENT", ENOENT, "No such file or directory", "Die Datei oder das Verzeichnis konnte nicht gefunden werden"},
            {"ENOSPC", ENOSPC, "No space left on device", "Kein freier Speicherplatz auf dem Gerät vorhanden"},
            {"ENFILE", ENFILE, "Too many open files in system", "Im System sind zu viele Dateien geöffnet"},
            {"ENOMEM", ENOMEM, "Cannot allocate memory", "Es ist nicht genug Arbeitsspeicher frei"},
            {"ESTALE", ESTALE, "Stale file handle", "Die Datei ist auf dem Server nicht mehr vorhanden"},
        };
        // There is one data row per table entry, so adding a reason to the table adds a test row.
        for (const auto &z : zeilen)
            QTest::newRow(z.name) << z.code << QString::fromUtf8(z.englisch) << QString::fromUtf8(z.deutsch);
        // Any other code keeps the system's text, in both languages.
        QTest::newRow("ECHILD") << ECHILD << qt_error_string(ECHILD) << qt_error_string(ECHILD);
    }
    void systemgrund()
    {
        QFETCH(int, code);
        QFETCH(QString, englisch);
        QFETCH(QString, deutsch);
        // One code is checked twice: true selects the English column, false the German one.
        QCOMPARE(Systemgrund(code, true), englisch);
        QCOMPARE(Systemgrund(code, false), deutsch);
    }

    // The sentence for what stopped the write, a reason of the program's own, the
    // system's reason: each on a line of its own, in that order; nothing for nothing. A
    // refusal of the writer's own comes without a system's reason: its code is the
    // writer's mark, which no system call said.
    void schreibGrund_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("hindernis");
        QTest::addColumn<QString>("satz");
        QTest::addColumn<bool>("englisch");
        QTest::addColumn<QString>("erwartet");
        // Code 0, no obstacle and no sentence give an empty text, not a blank line.
        QTest::newRow("nothing") << 0 << int(Schreibhindernis::Keines) << "" << true << "";
        // With only a code, the text is the system's reason alone, here in German.
        QTest::newRow("code only") << EFBIG << int(Schreibhindernis::Keines) << "" << false << "Die Datei ist zu groß";
        // Ersetzt with the code EAGAIN: the expected text is the program's sentence only, and no
        // EAGAIN reason follows it.
        QTest::newRow("replaced")
            << EAGAIN << int(Schreibhindernis::Ersetzt) << "" << true
            << "The file was replaced by another one while it was being saved. Please try again.";
        // Sicherheitskennzeichen is the only obstacle in these rows whose code is still reported:
        // the program's sentence, a line feed, then the German reason for EPERM.
        QTest::newRow("label, German")
            << EPERM << int(Schreibhindernis::Sicherheitskennzeichen) << "" << false
            << "Die Datei trägt eine Sicherheitskennzeichnung, die nur der Administrator setzen kann. Bitte "
               "wenden Sie sich an Ihren Administrator, oder speichern Sie unter einem anderen Namen.\n"
               "Der Vorgang ist nicht erlaubt";
        // Gesperrt, Belegt, AndererOrt and Ausgetauscht are all given EAGAIN, and none of their
        // expected texts carries a line with that code's reason.
        QTest::newRow("locked, English")
            << EAGAIN << int(Schreibhindernis::Gesperrt) << "" << true
            << "The file is being saved by another program. Please try again.";
        // The same obstacle in German: the language flag alone picks the sentence.
        QTest::newRow("locked, German")
            << EAGAIN << int(Schreibhindernis::Gesperrt) << "" << false
            << "Die Datei wird gerade von einem anderen Programm gespeichert. Bitte versuchen Sie es "
               "noch einmal.";
        QTest::newRow("in use, English")
            << EAGAIN << int(Schreibhindernis::Belegt) << "" << true
            << "Another program has the file open and keeps it from being changed. Please close it "
               "there and try again, or save under another name.";
        QTest::newRow("in use, German")
            << EAGAIN << int(Schreibhindernis::Belegt) << "" << false
            << "Ein anderes Programm hat die Datei geöffnet und verhindert, dass sie geändert wird. "
               "Bitte schließen Sie sie dort und versuchen Sie es noch einmal, oder speichern Sie "
               "unter einem anderen Namen.";
        // The English sentence names the menu command "Save As ...", and the German row names it
        // "Speichern unter ...".
        QTest::newRow("elsewhere, English")
            << EAGAIN << int(Schreibhindernis::AndererOrt) << "" << true
            << "The name now leads to another place than the one where the project was opened or "
               "last saved: a link was put at the name, or the folder was replaced or mounted anew. "
               "Nothing was written. Please save the project with \"Save As ...\".";
        QTest::newRow("elsewhere, German")
            << EAGAIN << int(Schreibhindernis::AndererOrt) << "" << false
            << "Der Name führt jetzt an einen anderen Ort als den, an dem das Projekt geöffnet oder "
               "zuletzt gespeichert wurde: An den Namen wurde eine Verknüpfung gesetzt, oder der "
               "Ordner wurde ersetzt oder neu eingehängt. Es wurde nichts geschrieben. Bitte "
               "speichern Sie das Projekt mit \"Speichern unter ...\".";
        QTest::newRow("another file since, English")
            << EAGAIN << int(Schreibhindernis::Ausgetauscht) << "" << true
            << "Another file was put in the file's place since the project was opened or last saved. "
               "Nothing was written. Please save the project under another name with \"Save As ...\".";
        QTest::newRow("another file since, German")
            << EAGAIN << int(Schreibhindernis::Ausgetauscht) << "" << false
            << "Seit das Projekt geöffnet oder zuletzt gespeichert wurde, wurde eine andere Datei an "
               "ihre Stelle gesetzt. Es wurde nichts geschrieben. Bitte speichern Sie das Projekt mit "
               "\"Speichern unter ...\" unter einem anderen Namen.";
        // With no code and no obstacle, the sentence passed in comes back unchanged.
        QTest::newRow("own reason only") << 0 << int(Schreibhindernis::Keines)
                                         << "The PDF printer did not finish the page." << true
                                         << "The PDF printer did not finish the page.";
    }
    void schreibGrund()
    {
        QFETCH(int, code);
        QFETCH(int, hindernis);
        QFETCH(QString, satz);
        QFETCH(bool, englisch);
        QFETCH(QString, erwartet);
        // The obstacle travels through the data table as an int and is cast back to
        // Schreibhindernis to build the Schreibfehler.
        QCOMPARE(SchreibGrund(Schreibfehler{code, Schreibhindernis(hindernis), satz}, englisch), erwartet);
    }
};

// QTEST_GUILESS_MAIN runs the slots under a QCoreApplication, with no widgets.
QTEST_GUILESS_MAIN(TestGruende)
#include "test_gruende.moc"
