// A team's project file keeps what both files grant whoever saved last: its owner saves
// from two windows, or after the owner or a colleague put another file in its place, and
// the team (the file's group, or colleagues named in its access list) may still do what
// the project and the file found both let it do; no one gets more than the project gave.
// The same on a network share whose files carry the server's own access lists (NFSv4),
// where a file found with another list than the project's gives no one but the owner
// anything.
#include "document/dateischreiben.h"
#include "document/editor.h"
#include "document/projektdatei.h"
#include "document/zielname.h"

#include "ersetzt.h"
#include "netzfreigabe.h"
#include "schreibhilfe.h"
#include "sonderdateien.h"
#include "testhilfe.h"

#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

using namespace orv;
using namespace orvtest;

namespace {

constexpr uid_t kEigner = 4250;   // the project's owner, in the team
constexpr uid_t kKollegeA = 4251; // colleagues named in the access list, not in the team
constexpr uid_t kKollegeB = 4252;
constexpr uid_t kMitglied = 4253; // in the team, with no entry of their own
constexpr uid_t kFremder = 4254;  // neither
constexpr gid_t kTeam = 4260;
constexpr gid_t kAndereGruppe = 4264;

// rw for the owner and both colleagues, r for the team, nothing for others: mode 0660,
// as the mask is rw.
QByteArray teamliste()
{
    return zugriffsliste({{kBesitzer, 6}, {kBenutzer, 6, kKollegeA}, {kBenutzer, 6, kKollegeB}, {kGruppe, 4},
                          {kMaske, 6}, {kAndere, 0}});
}

// The server's access list as an NFSv4 client shows it, and another one than a file gets
// on the share (the group may also write).
constexpr char kNetzliste[] = "system.nfs4_acl";
QByteArray netzliste()
{
    return QByteArray(netzfs::kStandardliste.data(), qsizetype(netzfs::kStandardliste.size()));
}
QByteArray andereNetzliste()
{
    QByteArray liste = netzliste();
    liste[4 + 16 + 8 + 11] = '\x8f'; // GROUP@'s access: write the data too
    return liste;
}

} // namespace

class TestTeamrechte : public QObject {
    Q_OBJECT
private slots:
    // The team folder (setgid, the team and both colleagues may write it) holds the
    // owner's project, 0660 to the team or opened to two colleagues by an access list.
    // The owner opens it, then saves twice, after one of these happened at the name:
    // "" nothing, "window" the owner's other window saved it (a new file with the same
    // rights), "private" the owner put a private file there, "colleague" a colleague put
    // a file of his own there that everyone may write, "other list" (on a share) the
    // owner put a file there whose server's list differs from the project's.
    // On the share the project is 0660 to the team, with the list every file there gets,
    // and the colleague who puts his file there is a member of the team.
    void teamBehaeltZugriff_data()
    {
        QTest::addColumn<bool>("freigabe");
        QTest::addColumn<bool>("liste");
        QTest::addColumn<QString>("was");
        QTest::addColumn<int>("modus");  // the mode after the save
        QTest::addColumn<bool>("team"); // whether the team keeps its access
        for (const bool liste : {true, false}) {
            const char *art = liste ? "access list for colleagues" : "group-shared";
            QTest::addRow("one window, %s", art) << false << liste << "" << 0660 << true;
            QTest::addRow("owner's second window, %s", art) << false << liste << "window" << 0660 << true;
            QTest::addRow("owner's private file put in its place, %s", art)
                << false << liste << "private" << 0600 << false;
            QTest::addRow("colleague's file for all put in its place, %s", art)
                << false << liste << "colleague" << 0660 << true;
        }
        QTest::newRow("one window, on a share") << true << false << "" << 0660 << true;
        QTest::newRow("owner's second window, on a share") << true << false << "window" << 0660 << true;
        QTest::newRow("owner's private file put in its place, on a share")
            << true << false << "private" << 0600 << false;
        QTest::newRow("team member's file for all put in its place, on a share")
            << true << false << "colleague" << 0660 << true;
        QTest::newRow("owner's file with another list put in its place, on a share")
            << true << false << "other list" << 0600 << false;
    }
    void teamBehaeltZugriff()
    {
        QFETCH(bool, freigabe);
        QFETCH(bool, liste);
        QFETCH(QString, was);
        QFETCH(int, modus);
        QFETCH(bool, team);
        if (::geteuid() != 0)
            QSKIP("needs root to act as the owner and the colleagues");
        QTemporaryDir dir;
        QVERIFY(durchgaengig(dir));
        std::optional<Netzfreigabe> netz;
        if (freigabe) {
            netz.emplace(dir.path());
            if (!netz->eingehaengt())
                QSKIP(qPrintable(netz->grund()));
        }
        const QString ordner = (netz ? netz->pfad() : dir.path()) + QStringLiteral("/team");
        const QString p = ordner + QStringLiteral("/projekt.gpf");
        QVERIFY(QDir().mkdir(ordner));
        const QByteArray o = QFile::encodeName(ordner);
        QVERIFY(::chown(o.constData(), 0, kTeam) == 0 && ::chmod(o.constData(), 02771) == 0);
        if (!freigabe
            && !attributSetzen(ordner, kListe,
                               zugriffsliste({{kBesitzer, 7}, {kBenutzer, 7, kKollegeA}, {kBenutzer, 7, kKollegeB},
                                              {kGruppe, 7}, {kMaske, 7}, {kAndere, 1}})))
            QSKIP("this file system keeps no access lists");
        QVERIFY(QFile::copy(fixture("projekt_vollstaendig.gpf"), p));
        const QByteArray d = QFile::encodeName(p);
        QVERIFY(::chown(d.constData(), kEigner, kTeam) == 0 && ::chmod(d.constData(), 0660) == 0);
        if (liste)
            QVERIFY(attributSetzen(p, kListe, teamliste()));
        QCOMPARE(rechte(p), mode_t(0660));
        if (freigabe)
            QCOMPARE(attribut(p, kNetzliste), std::optional<QByteArray>(netzliste()));

        const Zeichen geladen;
        const Zeichen weiter;
        const pid_t eigner = alsBenutzerStarten(kEigner, kTeam, [&] {
            MerkHost host;
            Editor e(&host);
            MerkHost anderesHost;
            Editor anderes(&anderesHost);
            if (!ProjektLaden(e, p) || !ProjektLaden(anderes, p))
                return 10;
            if (was == u"window") {
                geaendertesProjekt(anderes, p);
                if (!ProjektSchreiben(anderes))
                    return 11;
            }
            if (was == u"private" && !dateiHinlegen(p, "privat", 0600))
                return 12;
            if (was == u"other list"
                && (!dateiHinlegen(p, "andere Liste", 0660) || !attributSetzen(p, kNetzliste, andereNetzliste())))
                return 14;
            geladen.geben();
            if (!weiter.abwarten())
                return 13;
            // Saved, and saved again from the same window, which keeps what the first
            // save gave.
            for (int mal = 0; mal < 2; ++mal) {
                geaendertesProjekt(e, p);
                if (!ProjektSchreiben(e))
                    return 1 + mal;
            }
            return host.meldungen.isEmpty() && !e.ProjektGeaendert ? 0 : 3;
        });
        QVERIFY(eigner > 0);
        const bool bereit = geladen.abwarten();
        if (bereit && was == u"colleague")
            QCOMPARE(kindErgebnis(alsBenutzerStarten(freigabe ? kMitglied : kKollegeA, freigabe ? kTeam : kAndereGruppe,
                                                     [&] { return dateiHinlegen(p, "kollege", 0666) ? 0 : 1; })),
                     0);
        weiter.geben();
        QCOMPARE(kindErgebnis(eigner), 0);
        QVERIFY(bereit);

        QVERIFY(bytes(p).startsWith("[DEFAULT]"));
        const struct stat s = statVon(p);
        QCOMPARE(s.st_uid, kEigner);
        QCOMPARE(s.st_gid, kTeam);
        QCOMPARE(rechte(p), mode_t(modus));
        if (liste && team)
            QCOMPARE(attribut(p, kListe), std::optional<QByteArray>(teamliste()));
        if (freigabe) // the project's own list, which the new file took
            QCOMPARE(attribut(p, kNetzliste), std::optional<QByteArray>(netzliste()));
        QCOMPARE(inhalt(ordner), QStringList{"projekt.gpf"});
        // Who may open it now, as those users do.
        const int ja = team ? 1 : 0;
        QCOMPARE(darf(kEigner, kTeam, p, O_RDWR), 1);
        QCOMPARE(darf(kMitglied, kTeam, p, O_RDONLY), ja);
        QCOMPARE(darf(kMitglied, kTeam, p, O_RDWR), liste ? 0 : ja);
        QCOMPARE(darf(kKollegeA, kAndereGruppe, p, O_RDWR), liste ? ja : 0);
        QCOMPARE(darf(kKollegeB, kAndereGruppe, p, O_RDWR), liste ? ja : 0);
        QCOMPARE(darf(kFremder, kAndereGruppe, p, O_RDONLY), 0);
    }
};

QTEST_GUILESS_MAIN(TestTeamrechte)
#include "test_teamrechte.moc"
