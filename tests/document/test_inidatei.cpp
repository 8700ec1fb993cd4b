/*
 * Tests reading and changing INI files, both through the path-based calls and through the
 * in-memory IniDatei, which parses bytes with ausBytes, answers lookups, takes edits and writes
 * back with zuBytes; the path and file-name helpers are checked as well. Each file test works in
 * its own QTemporaryDir, so no slot sees another slot's files. Section and key names match
 * regardless of case and surrounding blanks, lines the program does not own are kept, and every
 * written line ends in CR LF.
 */
#include "document/inidatei.h"
#include "document/pfade.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace orv;

namespace {
// Returns the file's bytes; a file that cannot be opened reads as empty.
QByteArray lesen(const QString &pfad)
{
    QFile f(pfad);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}
// Writes the bytes exactly as given. A failing QVERIFY here returns only from this helper, not
// from the calling slot.
void schreibenRoh(const QString &pfad, const QByteArray &b)
{
    QFile f(pfad);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(b);
}
}

class TestIniDatei : public QObject {
    Q_OBJECT
private slots:
    void fremdeDatei()
    {
        QTemporaryDir dir;
        const QString p = dir.filePath("x.ini");
        // A hand-made file with a comment, a quoted value with a trailing blank, a duplicated key,
        // a mixed-case section header, a foreign section and numbered keys out of order.
        schreibenRoh(p, "; comment\n[Default]\nFoo = \"quoted value\" \nzoom=3\nzoom=4\n\n"
                        "[Foreign]\nkeep=me\n[OBJECTS]\n2=b\n0=a\n1=c\n");
        // The surrounding quotes and the blank after them are not part of the value.
        QCOMPARE(IniLesen(p, "DEFAULT", "foo"), QString("quoted value"));
        QCOMPARE(IniLesen(p, "default", "ZOOM"), QString("3"));   // first duplicate wins
        QCOMPARE(IniLesen(p, "DEFAULT", "missing"), QString());
        // Keys come back in file order, not sorted.
        QCOMPARE(IniSchluesselLesen(p, "objects"), (QStringList{"2", "0", "1"}));

        QVERIFY(IniSchreiben(p, "DEFAULT", " 7", " .5"));   // key with a blank is the same key
        // Only the first zoom line is rewritten; the second one, zoom=4, stays as it was.
        QVERIFY(IniSchreiben(p, "DEFAULT", "zoom", "5"));
        QVERIFY(IniSchreiben(p, "NEW", "k", "v"));
        QVERIFY(IniAbschnittEntfernen(p, "objects"));
        QCOMPARE(IniLesen(p, "DEFAULT", "7"), QString(".5"));
        QCOMPARE(IniLesen(p, "DEFAULT", "zoom"), QString("5"));
        QCOMPARE(IniLesen(p, "Foreign", "keep"), QString("me"));
        QCOMPARE(IniSchluesselLesen(p, "OBJECTS"), QStringList());
        // Every line end is now CR LF. The foreign lines and the comment stay byte for byte. The
        // new key 7 goes after the section's last key and before its blank line, keeping its
        // value's leading blank. [OBJECTS] is gone with its lines, and [NEW] goes at the end.
        QCOMPARE(lesen(p), QByteArray("; comment\r\n[Default]\r\nFoo = \"quoted value\" \r\nzoom=5\r\n"
                                      "zoom=4\r\n7= .5\r\n\r\n[Foreign]\r\nkeep=me\r\n[NEW]\r\nk=v\r\n"));
    }

    void fehlendeDatei()
    {
        QTemporaryDir dir;
        const QString p = dir.filePath("none.ini");
        QCOMPARE(IniLesen(p, "DEFAULT", "x"), QString());
        QVERIFY(IniSchluesselLesen(p, "DEFAULT").isEmpty());
        // A missing file is created, with the section name as it was passed.
        QVERIFY(IniSchreiben(p, "DEFAULT", "x", "1"));
        QCOMPARE(lesen(p), QByteArray("[DEFAULT]\r\nx=1\r\n"));
    }

    void langerWert()
    {
        QTemporaryDir dir;
        const QString p = dir.filePath("l.ini");
        const QString lang(20000, u'7');
        QVERIFY(IniSchreiben(p, "LINED", "0", lang));
        QCOMPARE(IniLesen(p, "LINED", "0"), lang); // no 4095-character cut
    }

    void kodierung()
    {
        QTemporaryDir dir;
        const QString p = dir.filePath("k.ini");
        const QString pilcrowText = QString("J") + QChar(0xFC) + "rgen" + QChar(0xB6);
        // Both ü and the pilcrow have Windows-1252 bytes, so each is written as a single byte.
        QVERIFY(IniSchreiben(p, "TEXT", "0", pilcrowText));
        QCOMPARE(lesen(p), QByteArray("[TEXT]\r\n0=J\xFCrgen\xB6\r\n")); // Windows-1252
        QCOMPARE(IniLesen(p, "TEXT", "0"), pilcrowText);
        const QString polnisch = QString::fromUtf8("\xC5\x81ukasz");
        // Ł has no Windows-1252 byte, so it is written as UTF-8; the value written before it must
        // still read back unchanged.
        QVERIFY(IniSchreiben(p, "TEXT", "1", polnisch));
        QVERIFY(lesen(p).contains("\xC5\x81ukasz"));                   // UTF-8 keeps the letter
        QCOMPARE(IniLesen(p, "TEXT", "0"), pilcrowText);
        QCOMPARE(IniLesen(p, "TEXT", "1"), polnisch);
    }

    // Damaged or unusual bytes read as the lines and text they hold.
    void beschaedigteBytes_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("wert");
        QTest::addColumn<int>("schluessel");
        // A lone CR ends a line, so keys 0 and 1 are both found.
        QTest::newRow("cr-only") << QByteArray("[S]\r0=a\r1=b\r") << "a" << 2;
        // A CR without LF inside CR LF lines still splits the line: "_x=1" becomes a second key.
        QTest::newRow("cr-in-value") << QByteArray("[S]\r\n0=a\r_x=1\r\n") << "a" << 2;
        // A UTF-8 byte-order mark before bytes that are not UTF-8: the mark does not become part
        // of the first section name, and 0xFC reads as ü.
        QTest::newRow("bom-ansi") << QByteArray("\xEF\xBB\xBF[S]\r\n0=J\xFCrgen\r\n")
                                  << QString::fromUtf8("J\u00FCrgen") << 1;
        // A last line without a line end counts as a line, in ASCII files and in others.
        QTest::newRow("last line without end") << QByteArray("[S]\r\n1=b\r\n0=a") << "a" << 2;
        QTest::newRow("last line without end, ANSI")
            << QByteArray("[S]\r\n1=b\r\n0=J\xFCrgen") << QString::fromUtf8("J\u00FCrgen") << 2;
        QTest::newRow("last line without end, UTF-8")
            << QByteArray("[S]\n1=b\n0=\xC5\x81ukasz") << QString::fromUtf8("\u0141ukasz") << 2;
    }
    void beschaedigteBytes()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, wert);
        QFETCH(int, schluessel);
        const IniDatei ini = IniDatei::ausBytes(bytes);
        QCOMPARE(ini.lesen(QStringLiteral("S"), QStringLiteral("0")), wert);
        QCOMPARE(ini.schluessel(QStringLiteral("S")).size(), schluessel);
    }

    // Lookups stay right through every kind of edit: a removed key uncovers its
    // repetition, removed sections give way to later ones of another name.
    void nachAenderungenGefunden()
    {
        // Two sections named A in different case, and the key k twice in the first one, as k and
        // K.
        IniDatei ini = IniDatei::ausBytes("[A]\nk=1\nx=9\nK=2\n\n[B]\nk=b\n[a]\nk=3\nj=4\n");
        const QString A = QStringLiteral("A"), k = QStringLiteral("k");
        QCOMPARE(ini.lesen(A, k), QStringLiteral("1"));
        QCOMPARE(ini.lesen(A, QStringLiteral("j")), QString()); // only the first [A] counts
        // The repeated key K is listed only once, as k.
        QCOMPARE(ini.schluessel(QStringLiteral(" a ")), (QStringList{"k", "x"}));
        QCOMPARE(ini.ungenutzteZeilen(A), 3);

        // Only the first line matching K, k=1, is removed, so K=2 now answers for k, and the
        // unused count drops by one.
        ini.schluesselEntfernen(A, QStringLiteral("K"));
        QCOMPARE(ini.lesen(A, k), QStringLiteral("2"));
        QCOMPARE(ini.ungenutzteZeilen(A), 2);
        ini.schreiben(A, QStringLiteral("neu"), QStringLiteral("n"));
        // "X" rewrites the existing x instead of adding a key.
        ini.schreiben(A, QStringLiteral("X"), QStringLiteral("8"));
        QCOMPARE(ini.lesen(A, QStringLiteral("NEU")), QStringLiteral("n"));
        QCOMPARE(ini.lesen(A, QStringLiteral("x")), QStringLiteral("8"));

        // The section name matches regardless of case; [A] is not touched.
        ini.abschnittEntfernen(QStringLiteral("b"));
        QCOMPARE(ini.lesen(QStringLiteral("B"), k), QString());
        QCOMPARE(ini.lesen(A, k), QStringLiteral("2"));
        ini.ungenutzteZeilenEntfernen(A);
        QCOMPARE(ini.ungenutzteZeilen(A), 0);
        ini.nummeriertSchreiben(QStringLiteral("C"), {QStringLiteral("c0"), QStringLiteral("c1")});
        // After this neither [A] nor [a] answers, and zuBytes below holds neither of the old
        // sections.
        ini.abschnittEntfernen(A);
        QCOMPARE(ini.lesen(A, k), QString());
        QCOMPARE(ini.lesen(QStringLiteral("c"), QStringLiteral("1")), QStringLiteral("c1"));
        // A new [A] is written after [C], since sections keep their order in the file.
        ini.schreiben(A, k, QStringLiteral("5"));
        QCOMPARE(ini.abschnitte(), (QStringList{"C", "A"}));
        QCOMPARE(ini.zuBytes(), QByteArray("[C]\r\n0=c0\r\n1=c1\r\n[A]\r\nk=5\r\n"));
    }

    // Text whose Windows-1252 bytes are valid UTF-8 ("Ã¼") is written as UTF-8, so it
    // reads back as it was.
    void ansiDasWieUtf8Aussieht()
    {
        IniDatei ini;
        const QString text = QString::fromUtf8("\u00C3\u00BC\u00EF\u00BB\u00BF");
        ini.schreiben(QStringLiteral("S"), QStringLiteral("0"), text);
        // The text is written with zuBytes and parsed again with ausBytes, and it must survive
        // that round trip.
        QCOMPARE(IniDatei::ausBytes(ini.zuBytes()).lesen(QStringLiteral("S"), QStringLiteral("0")),
                 text);
    }

    void unlesbarWirdNichtUeberschrieben()
    {
        QTemporaryDir dir;
        // A folder standing where the file should be makes the write fail and return false.
        const QString p = dir.filePath("nur");
        QVERIFY(QDir().mkpath(p)); // a folder in the place of the file
        QVERIFY(!IniSchreiben(p, "A", "b", "c"));
        const QString geschuetzt = dir.filePath("ro/x.ini");
        QVERIFY(!IniSchreiben(geschuetzt, "A", "b", "c")); // folder missing
    }

    void pfade_data()
    {
        QTest::addColumn<QString>("pfad");
        QTest::addColumn<QString>("ordner");
        QTest::addColumn<QString>("name");
        // The folder keeps its trailing separator, and both backslash and slash count as
        // separators; a bare name has an empty folder.
        QTest::newRow("windows") << "C:\\a\\b.gpf" << "C:\\a\\" << "b.gpf";
        QTest::newRow("unix") << "/home/u/b.gpf" << "/home/u/" << "b.gpf";
        QTest::newRow("bare") << "b.gpf" << "" << "b.gpf";
    }
    void pfade()
    {
        QFETCH(QString, pfad);
        QFETCH(QString, ordner);
        QFETCH(QString, name);
        QCOMPARE(Pfad(pfad), ordner);
        QCOMPARE(NameAusPfad(pfad), name);
    }

    void kennung()
    {
        // Kennung takes whatever follows the last point of the whole string, so a point in a
        // folder name counts. The case is kept. With no point, the extension is empty and the name
        // is unchanged.
        QCOMPARE(NameOhneKennung("C:\\x.y\\datei"), QString("C:\\x"));
        QCOMPARE(Kennung("C:\\x.y\\datei"), QString("y\\datei"));
        QCOMPARE(Kennung("bild.BMP"), QString("BMP"));
        QCOMPARE(Kennung("ohne"), QString());
        QCOMPARE(NameOhneKennung("ohne"), QString("ohne"));
    }

    void mitKennung_data()
    {
        QTest::addColumn<QString>("pfad");
        QTest::addColumn<QString>("ergebnis");
        // MitKennung adds the extension only where the file name has none. A trailing point gets
        // just "pdf", and a point in a folder name does not count. An existing extension is kept,
        // and a path ending in a separator is left alone.
        QTest::newRow("none") << "/home/u/Berg family" << "/home/u/Berg family.pdf";
        QTest::newRow("trailing point") << "/home/u/Berg." << "/home/u/Berg.pdf";
        QTest::newRow("point in the folder") << "/home/u.v/Berg" << "/home/u.v/Berg.pdf";
        QTest::newRow("another extension") << "/home/u/Berg.gpf" << "/home/u/Berg.gpf";
        QTest::newRow("a folder") << "/home/u/" << "/home/u/";
    }
    void mitKennung()
    {
        QFETCH(QString, pfad);
        QFETCH(QString, ergebnis);
        QCOMPARE(MitKennung(pfad, QStringLiteral("pdf")), ergebnis);
    }

    void dateiVorhanden()
    {
        QTemporaryDir dir;
        // A folder is not a file for DateiVorhanden, and an empty path gives false.
        QVERIFY(!DateiVorhanden(dir.path()));
        const QString versteckt = dir.filePath(".versteckt.gpf");
        schreibenRoh(versteckt, "x");
        QVERIFY(DateiVorhanden(versteckt)); // never overwritten without the question
        QVERIFY(!DateiVorhanden(dir.filePath("nein.gpf")));
        QVERIFY(!DateiVorhanden(QString()));
        QVERIFY(!SpezialOrdnerPfad().isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestIniDatei)
#include "test_inidatei.moc"
