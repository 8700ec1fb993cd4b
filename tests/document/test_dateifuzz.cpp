// Mutated project files: loading never crashes or hangs, leaves no duplicate numbers and
// no number in use on a free list, reports what it skipped, and a save of what was
// loaded loads back to the same lists. The cases run in parts, each a test function of
// its own.

#include "document/editor.h"
#include "document/inidatei.h"
#include "document/projektdatei.h"

#include "dateifuzz_hilfe.h"
#include "testhilfe.h"

#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace orv;
using namespace orvtest;

namespace {

// Default seed and case count, handed to fuzzSeed and fuzzFaelle; kTeile must equal the number of
// mutierteDateien_teil slots, which alleTeileDa checks.
constexpr quint32 kStandardSeed = 20261214;
constexpr int kStandardFaelle = 2000;
constexpr int kTeile = 6;

// Keeps each message text and answers every message with Ok, so a load never waits on a dialog and
// the test can see whether anything was reported.
struct MerkHost : EditorHost {
    QStringList meldungen;
    Knopf meldung(const QString &text, const QString &, Knoepfe, Symbol) override
    {
        meldungen.append(text);
        return Knopf::Ok;
    }
};

// Non-blank, non-comment lines in the record sections, counted without the profile
// reader: every line end (CRLF, LF, CR) ends a line.
int recordZeilen(const QByteArray &bytes)
{
    // Only these sections count; a header is matched on the trimmed, upper-cased text between the
    // bracket and the first closing bracket, so "[ objects ]" counts too.
    static const QSet<QString> abschnitte = {"OBJECTS", "LINEA", "LINEB", "LINEC",
                                             "LINED",   "LINEE", "TEXT"};
    QString b = ProfilTextDekodieren(bytes);
    b.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    // The split below only knows LF, so CRLF and lone CR are turned into LF first.
    b.replace(u'\r', u'\n');
    bool inRecords = false;
    int n = 0;
    for (const QString &z : b.split(u'\n')) {
        const QString t = z.trimmed();
        // Lines before the first header and lines in any other section are not counted.
        if (t.startsWith(u'[') && t.contains(u']')) {
            inRecords = abschnitte.contains(t.mid(1, t.indexOf(u']') - 1).trimmed().toUpper());
            continue;
        }
        if (inRecords && !t.isEmpty() && !t.startsWith(u';'))
            ++n;
    }
    return n;
}

qsizetype anzahl(const Genogramm &g)
{
    // The records of all seven lists, set against recordZeilen to spot records dropped without a
    // report.
    return g.cboPersonen.size() + g.cboPartnerschaftsLinien.size()
           + g.cboBeziehungsLinien.size() + g.cboKindlinien.size()
           + g.cboFreehandlines.size() + g.cboPfeile.size() + g.cboTextboxen.size();
}

// Numbers are the first three characters of a record.
QString nummernFehler(const QStringList &liste, const QStringList &frei, const char *was)
{
    // Returns the first problem only, or an empty string; two records starting 001 give "persons:
    // number 001 twice", and 001 on the free list while a record uses it gives "free number 001 in
    // use".
    QSet<QString> nummern;
    for (const QString &s : liste) {
        const QString n = s.left(3);
        if (nummern.contains(n))
            return QStringLiteral("%1: number %2 twice").arg(QLatin1String(was), n);
        nummern.insert(n);
    }
    QSet<QString> gesehen;
    for (const QString &f : frei) {
        if (nummern.contains(f))
            return QStringLiteral("%1: free number %2 in use").arg(QLatin1String(was), f);
        if (gesehen.contains(f))
            return QStringLiteral("%1: free number %2 listed twice").arg(QLatin1String(was), f);
        gesehen.insert(f);
    }
    return {};
}

// Save drops the blanks of circle lines, which carry no meaning.
Genogramm vergleichbar(Genogramm g)
{
    // g is taken by value, so the caller's document keeps its blanks.
    for (QString &s : g.cboFreehandlines)
        s.remove(u' ');
    return g;
}

// The first difference between two documents, for the failure message.
QString unterschied(const Genogramm &a, const Genogramm &b)
{
    // Member pointers let one loop walk the seven lists in a fixed order.
    const QStringList Genogramm::*listen[] = {
        &Genogramm::cboPersonen,      &Genogramm::cboPartnerschaftsLinien,
        &Genogramm::cboBeziehungsLinien, &Genogramm::cboKindlinien,
        &Genogramm::cboFreehandlines, &Genogramm::cboPfeile,
        &Genogramm::cboTextboxen};
    for (auto l : listen) {
        const QStringList &x = a.*l, &y = b.*l;
        for (qsizetype i = 0; i < qMax(x.size(), y.size()); ++i)
            if (x.value(i, QStringLiteral("<none>")) != y.value(i, QStringLiteral("<none>")))
                return QStringLiteral("[%1] \"%2\" became \"%3\"")
                    .arg(i)
                    .arg(x.value(i, QStringLiteral("<none>")).left(80),
                         y.value(i, QStringLiteral("<none>")).left(80));
    }
    return {};
}

} // namespace

class TestDateifuzz : public QObject {
    Q_OBJECT
private:
    // One folder for the whole run; every case overwrites the same fall.gpf in it.
    QTemporaryDir m_tmp;

    // The cases of one part: more than half of them load.
    void mutierteDateien(int teil)
    {
        const QByteArrayList vorlagen = fuzzVorlagen();
        const quint32 kSeed = fuzzSeed(kStandardSeed);
        const Teil faelle = teilDerFaelle(fuzzFaelle(kStandardFaelle), teil, kTeile);
        if (faelle.von == faelle.bis)
            QSKIP("a run of fewer cases than parts leaves this part without one");
        QVERIFY(!vorlagen.isEmpty());
        const QString pfad = m_tmp.filePath(QStringLiteral("fall.gpf"));
        int geladen = 0;
        // The loop covers the half-open range from von up to but not including bis.
        for (int i = faelle.von; i < faelle.bis; ++i) {
            const QByteArray b = fuzzFall(vorlagen, kSeed, i);
            QString fehler;
            QVERIFY(fuzzFallSchreiben(pfad, b));
            MerkHost host;
            Editor e(&host);
            // A refused file passes only if the host got at least one message.
            if (!ProjektLaden(e, pfad)) {
                if (host.meldungen.isEmpty())
                    fehler = QStringLiteral("refused without a message");
            } else {
                ++geladen;
                fehler = nummernFehler(e.doc.cboPersonen, e.lstGeloeschtePersNr, "persons");
                if (fehler.isEmpty())
                    fehler = nummernFehler(e.doc.cboPartnerschaftsLinien,
                                           e.lstGeloeschtePLinien, "partnership lines");
                // Fewer loaded records than record lines is accepted only when the editor flags
                // the project as damaged and a message went out.
                if (fehler.isEmpty() && anzahl(e.doc) < recordZeilen(b)
                    && !(e.ProjektBeschaedigt && !host.meldungen.isEmpty()))
                    fehler = QStringLiteral("%1 record lines, %2 loaded, nothing reported")
                                 .arg(recordZeilen(b))
                                 .arg(anzahl(e.doc));
                if (fehler.isEmpty()) {
                    // Save over the damaged file and load it again.
                    if (!ProjektSchreiben(e)) {
                        fehler = QStringLiteral("save failed: ") + host.meldungen.join(u'|');
                    } else {
                        // A fresh host and editor keep nothing from the first load; the reload
                        // must give equal lists once circle-line blanks are removed, no damage
                        // flag, and the same orientation, paper format and legend setting.
                        MerkHost host2;
                        Editor e2(&host2);
                        if (!ProjektLaden(e2, pfad))
                            fehler = QStringLiteral("saved file not loaded");
                        else if (!(vergleichbar(e2.doc) == vergleichbar(e.doc)))
                            fehler = QStringLiteral("lists changed by save and load: ")
                                     + unterschied(e.doc, e2.doc);
                        else if (e2.ProjektBeschaedigt)
                            fehler = QStringLiteral("saved file is damaged: ")
                                     + host2.meldungen.join(u'|');
                        else if (e2.Ausrichtung != e.Ausrichtung
                                 || e2.AktPapierformat != e.AktPapierformat
                                 || e2.LegendeAnzeigen != e.LegendeAnzeigen)
                            fehler = QStringLiteral("page settings changed by save and load");
                    }
                }
            }
            // The message names seed and case so the run can be repeated, plus what
            // fuzzFallAblegen returns for the bytes.
            if (!fehler.isEmpty())
                QFAIL(qPrintable(QStringLiteral("seed %1 case %2: %3 (file %4)")
                                     .arg(kSeed)
                                     .arg(i)
                                     .arg(fehler, fuzzFallAblegen(b, kSeed, i))));
        }
        // More than half the part must load: a part of 333 cases needs 167, since 333 / 2 is 166
        // in integer division.
        QVERIFY(geladen > (faelle.bis - faelle.von) / 2);
    }

private slots:
    void initTestCase()
    {
        // Qt's test mode points the standard locations at test folders, so the run does not touch
        // the user's real settings.
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(m_tmp.isValid());
    }

    // Every check that runs in parts has all its parts, and only those.
    void alleTeileDa()
    {
        // teilungsFehler checks the slots of this class against the expected part count per check;
        // an empty list passes.
        const QStringList fehler = teilungsFehler(*metaObject(), {{"mutierteDateien", kTeile}});
        QVERIFY2(fehler.isEmpty(), qPrintable(fehler.join(u'\n')));
    }

    // Parts 1 to 6, matching kTeile.
    void mutierteDateien_teil1() { mutierteDateien(1); }
    void mutierteDateien_teil2() { mutierteDateien(2); }
    void mutierteDateien_teil3() { mutierteDateien(3); }
    void mutierteDateien_teil4() { mutierteDateien(4); }
    void mutierteDateien_teil5() { mutierteDateien(5); }
    void mutierteDateien_teil6() { mutierteDateien(6); }
};

QTEST_GUILESS_MAIN(TestDateifuzz)
#include "test_dateifuzz.moc"
