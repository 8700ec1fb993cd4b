// A team's project file keeps what both files grant whoever saved last: its owner saves
// from two windows, or after the owner or a colleague put another file in its place, and
// the team (the file's group, or colleagues named in its access list) may still do what
// the project and the file found both let it do; no one gets more than the project gave.
// The same on a network share whose files carry the server's own access lists (NFSv4):
// where the file found has the project's list, or where each file's list follows its mode
// as a Linux server makes it; a list that differs is read class by class.
#include "document/editor.h"
#include "document/projektdatei.h"
#include "document/zielname.h"
#include "writer/dateischreiben.h"
#include "writer/dateischreiben_intern.h"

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
using orv::schreiber::Attribute;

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

// The server's access list as an NFSv4 client shows it, and others than a file gets on the
// share: the group may also write; only the owner and a colleague named in it may read
// and write; only the owner is named; a list cut short in its last entry.
constexpr char kNetzliste[] = "system.nfs4_acl";
QByteArray netzliste(const std::string &liste = std::string(netzfs::kStandardliste))
{
    return QByteArray(liste.data(), qsizetype(liste.size()));
}
QByteArray andereNetzliste(const QString &welche)
{
    using netzfs::Eintrag;
    const Eintrag besitzer{netzfs::kErlauben, 0, netzfs::kBesitzerImmer | netzfs::zugriff(6), "OWNER@"};
    if (welche == u"colleague list")
        return netzliste(netzfs::liste({besitzer, {netzfs::kErlauben, 0, netzfs::kImmer | netzfs::zugriff(6), "4251"},
                                        {netzfs::kErlauben, 0, netzfs::kImmer, "EVERYONE@"}}));
    if (welche == u"owner-only list")
        return netzliste(netzfs::liste({besitzer}));
    if (welche == u"cut list")
        return netzliste().chopped(4);
    QByteArray liste = netzliste();
    liste[4 + 16 + 8 + 11] = '\x8f'; // GROUP@'s access: write the data too
    return liste;
}

// The owner's project in dir, of the team and with that mode, which team members may reach;
// "" where it cannot be made.
QString teamdatei(const QTemporaryDir &dir, mode_t modus)
{
    const QString p = dir.filePath(QStringLiteral("projekt.gpf"));
    const QByteArray d = QFile::encodeName(p);
    return durchgaengig(dir) && QFile::copy(fixture("projekt_vollstaendig.gpf"), p)
            && ::chown(d.constData(), kEigner, kTeam) == 0 && ::chmod(d.constData(), modus) == 0
        ? p
        : QString();
}

} // namespace

class TestTeamrechte : public QObject {
    Q_OBJECT
private slots:
    // The team folder (setgid, the team and both colleagues may write it) holds the
    // owner's project, 0660 to the team or opened to two colleagues by an access list.
    // The owner opens it, then saves twice, after one of these happened at the name:
    // "" nothing, "window" the owner's other window saved it (a new file with the same
    // rights), "chmod 664" or "chmod 640" the owner changed its mode and then saved it
    // from the other window, "private" the owner put a private file there (0600, or
    // "0604" one that others may read), "colleague" a colleague put a file of his own
    // there that everyone may write (or "member 664" a team member his 0664 copy), or on
    // a share the owner put a 0660 file there whose list differs from the project's:
    // "other list" lets the group write too, "colleague list" names only the owner and a
    // colleague, "owner-only list" only the owner, "cut list" is cut short.
    // On a share the project is 0660 to the team, with the list every file there gets or
    // the one its mode makes, and the colleague who puts his file there is a member of the
    // team. modus: the mode after the saves; the team reads it where its group bits let it
    // read, and writes where they let it write.
    // A test function for each place: on the shares every row mounts one.
    void teamBehaeltZugriffLokal_data() { teamBehaeltZugriffZeilen(QStringLiteral("local")); }
    void teamBehaeltZugriffLokal() { teamBehaeltZugriff(); }
    void teamBehaeltZugriffFreigabe_data() { teamBehaeltZugriffZeilen(QStringLiteral("share")); }
    void teamBehaeltZugriffFreigabe() { teamBehaeltZugriff(); }
    void teamBehaeltZugriffModusfreigabe_data() { teamBehaeltZugriffZeilen(QStringLiteral("mode share")); }
    void teamBehaeltZugriffModusfreigabe() { teamBehaeltZugriff(); }

    // Whether Save As onto the project's own name may write into the file found there
    // (same owner, its rights, lists and labels as they are) or must refuse it: it may
    // only where that file lets in no one whom the project keeps out, asked in both
    // directions, for every kind of list and every right a share's list can give.
    void speichernUnterLaesstNiemandenHinein_data()
    {
        using netzfs::Eintrag;
        QTest::addColumn<int>("gefundenModus");
        QTest::addColumn<Attribute>("gefunden");
        QTest::addColumn<int>("eigenModus");
        QTest::addColumn<Attribute>("eigen");
        QTest::addColumn<bool>("andereGruppe"); // the file found belongs to another group
        QTest::addColumn<int>("namen");
        QTest::addColumn<bool>("hinein");
        const auto posix = [](const QByteArray &l) { return Attribute{{kListe, l}}; };
        const auto netz = [](const std::string &l) { return Attribute{{kNetzliste, netzliste(l)}}; };
        // The named member writes, the rest of the team nothing; or the team reads.
        const QByteArray nurB = zugriffsliste({{kBesitzer, 6}, {kBenutzer, 6, kMitglied}, {kGruppe, 0}, {kMaske, 6},
                                               {kAndere, 0}});
        const QByteArray teamLiest = zugriffsliste({{kBesitzer, 6}, {kBenutzer, 6, kMitglied}, {kGruppe, 4},
                                                    {kMaske, 6}, {kAndere, 0}});
        const QByteArray teamSchreibt = zugriffsliste({{kBesitzer, 6}, {kBenutzer, 6, kMitglied}, {kGruppe, 6},
                                                       {kMaske, 6}, {kAndere, 0}});
        const QByteArray fremderStattB = zugriffsliste({{kBesitzer, 6}, {kBenutzer, 6, kFremder}, {kGruppe, 0},
                                                        {kMaske, 6}, {kAndere, 0}});
        const QByteArray bLiest = zugriffsliste({{kBesitzer, 6}, {kBenutzer, 4, kMitglied}, {kGruppe, 0}, {kMaske, 6},
                                                 {kAndere, 0}});
        const QByteArray teamGruppeLiest = zugriffsliste({{kBesitzer, 6}, {kBenutzer, 6, kMitglied}, {kGruppe, 0},
                                                          {0x08, 4, kAndereGruppe}, {kMaske, 6}, {kAndere, 0}});
        const QByteArray unbekannt = zugriffsliste({{kBesitzer, 6}, {kBenutzer, 6, kMitglied}, {kGruppe, 0},
                                                    {0x40, 6}, {kMaske, 6}, {kAndere, 0}});
        const Attribute etikett{{"security.SMACK64", "Team"}};
        const Attribute fremdesEtikett{{"security.SMACK64", "Fremd"}};
        const std::string modus660 = netzfs::listeNachModus(0660);
        const Eintrag besitzer{netzfs::kErlauben, 0, netzfs::kBesitzerImmer | netzfs::zugriff(6), "OWNER@"};
        const Eintrag gruppeNichts{netzfs::kErlauben, netzfs::kGruppenname, netzfs::kImmer, "GROUP@"};
        const Eintrag alleNichts{netzfs::kErlauben, 0, netzfs::kImmer, "EVERYONE@"};
        const Eintrag bSchreibt{netzfs::kErlauben, 0, netzfs::kImmer | netzfs::zugriff(6), "4253"};
        const std::string nurBNetz = netzfs::liste({besitzer, bSchreibt, gruppeNichts, alleNichts});
        // The list made from mode 0660 with one more entry: a user outside the team (or a
        // group) may change the list, the owner or the attributes, or delete the file.
        const auto mitEintrag = [&](Eintrag e) {
            std::vector<Eintrag> l = *netzfs::eintraege(modus660);
            l.push_back(std::move(e));
            return netzfs::liste(l);
        };
        const auto zeile = [](const char *name, int gm, const Attribute &g, int em, const Attribute &e, bool hinein,
                              bool andereGruppe = false, int namen = 1) {
            QTest::newRow(name) << gm << g << em << e << andereGruppe << namen << hinein;
        };
        // The mode, the group and the names of the file found.
        zeile("the same mode", 0660, {}, 0660, {}, true);
        zeile("a narrower mode", 0640, {}, 0660, {}, true);
        zeile("a wider mode", 0664, {}, 0660, {}, false);
        zeile("the set-group-id bit", 02660, {}, 0660, {}, false);
        zeile("the set-user-id bit", 04660, {}, 0660, {}, false);
        zeile("the project's own set-group-id bit", 02660, {}, 02660, {}, true);
        zeile("another group", 0660, {}, 0660, {}, false, true);
        zeile("a second name", 0660, {}, 0660, {}, false, false, 2);
        // POSIX access lists.
        zeile("the project's list", 0660, posix(nurB), 0660, posix(nurB), true);
        zeile("no list where the project's keeps the team out", 0660, {}, 0660, posix(nurB), false);
        zeile("no list where the project's lets the team read", 0660, {}, 0660, posix(teamLiest), false);
        zeile("a list where the project has none", 0660, posix(teamSchreibt), 0660, {}, false);
        zeile("a stranger named where the project names a colleague", 0660, posix(fremderStattB), 0660, posix(nurB),
              false);
        zeile("the colleague may only read", 0660, posix(bLiest), 0660, posix(nurB), true);
        // The mask narrows the colleague's rw to the r the project gives him.
        zeile("a wider entry that the mask narrows", 0640,
              posix(zugriffsliste({{kBesitzer, 6}, {kBenutzer, 6, kMitglied}, {kGruppe, 0}, {kMaske, 4}, {kAndere, 0}})),
              0640,
              posix(zugriffsliste({{kBesitzer, 6}, {kBenutzer, 4, kMitglied}, {kGruppe, 0}, {kMaske, 4}, {kAndere, 0}})),
              true);
        zeile("the team may write where it may read", 0660, posix(teamSchreibt), 0660, posix(teamLiest), false);
        zeile("the team may read where it may not", 0660, posix(teamLiest), 0660, posix(nurB), false);
        zeile("a group named too", 0660, posix(teamGruppeLiest), 0660, posix(nurB), false);
        zeile("an entry of an unknown kind", 0660, posix(unbekannt), 0660, posix(unbekannt), false);
        zeile("a list cut short", 0660, posix(nurB.chopped(4)), 0660, posix(nurB), false);
        // Security labels.
        zeile("the project's label", 0660, etikett, 0660, etikett, true);
        zeile("a label where the project has none", 0660, fremdesEtikett, 0660, {}, false);
        zeile("no label where the project has one", 0660, {}, 0660, etikett, false);
        zeile("another label", 0660, fremdesEtikett, 0660, etikett, false);
        // A share's lists.
        zeile("the project's share list", 0660, netz(nurBNetz), 0660, netz(nurBNetz), true);
        zeile("the list of mode 0660 where the project's names the member only", 0660, netz(modus660), 0660,
              netz(nurBNetz), false);
        zeile("the list of mode 0640 where the project's is of 0660", 0640, netz(netzfs::listeNachModus(0640)),
              0660, netz(modus660), true);
        zeile("the list of mode 0600 where the project's names the member", 0600, netz(netzfs::listeNachModus(0600)),
              0660, netz(nurBNetz), true);
        zeile("a stranger may change the list", 0660,
              netz(mitEintrag({netzfs::kErlauben, 0, 0x00040000, "4254"})), 0660, netz(modus660), false);
        zeile("a stranger may change the owner", 0660,
              netz(mitEintrag({netzfs::kErlauben, 0, 0x00080000, "4254"})), 0660, netz(modus660), false);
        zeile("a stranger may delete it", 0660, netz(mitEintrag({netzfs::kErlauben, 0, 0x00010000, "4254"})), 0660,
              netz(modus660), false);
        zeile("everyone may write the attributes", 0660,
              netz(mitEintrag({netzfs::kErlauben, 0, 0x00000100, "EVERYONE@"})), 0660, netz(modus660), false);
        zeile("a named group may change the list", 0660,
              netz(mitEintrag({netzfs::kErlauben, netzfs::kGruppenname, 0x00040000, "andere@example.org"})), 0660,
              netz(modus660), false);
        zeile("a stranger may read", 0660, netz(mitEintrag({netzfs::kErlauben, 0, netzfs::kLesen, "4254"})), 0660,
              netz(modus660), false);
        zeile("everyone may read and write", 0660,
              netz(netzfs::liste({besitzer, {netzfs::kErlauben, netzfs::kGruppenname, netzfs::kImmer | netzfs::zugriff(6), "GROUP@"},
                                  {netzfs::kErlauben, 0, netzfs::kImmer | netzfs::zugriff(6), "EVERYONE@"}})),
              0660, netz(modus660), false);
        zeile("the group may write where the project's mode lets it only read", 0640, netz(modus660), 0640,
              netz(netzfs::listeNachModus(0640)), false);
        zeile("the group may write where the project's list lets it but its mode does not", 0640,
              netz(mitEintrag({netzfs::kErlauben, netzfs::kNurVererbt, netzfs::zugriff(6), "GROUP@"})), 0640,
              netz(modus660), false);
        zeile("a stranger refused before he is allowed", 0660,
              netz(netzfs::liste({{netzfs::kVerbieten, 0, 0x00040000, "4254"}, besitzer, gruppeNichts,
                                  {netzfs::kErlauben, 0, netzfs::kImmer | 0x00040000, "4254"}, alleNichts})),
              0660, netz(nurBNetz), true);
        zeile("an entry for later files only", 0660,
              netz(mitEintrag({netzfs::kErlauben, netzfs::kNurVererbt, 0x00040000, "EVERYONE@"})), 0660,
              netz(modus660), true);
        zeile("an entry of an unknown kind on the share", 0660, netz(mitEintrag({7, 0, 0, "EVERYONE@"})), 0660,
              netz(modus660), false);
        zeile("a share list cut short", 0660, netz(modus660.substr(0, modus660.size() - 4)), 0660, netz(modus660),
              false);
        zeile("a share list where the project has none", 0660, netz(modus660), 0660, {}, false);
        zeile("no share list where the project has one", 0660, {}, 0660, netz(modus660), false);
    }
    void speichernUnterLaesstNiemandenHinein()
    {
        QFETCH(int, gefundenModus);
        QFETCH(Attribute, gefunden);
        QFETCH(int, eigenModus);
        QFETCH(Attribute, eigen);
        QFETCH(bool, andereGruppe);
        QFETCH(int, namen);
        QFETCH(bool, hinein);
        Dateistand g;
        g.besitzer = kEigner;
        g.gruppe = andereGruppe ? kAndereGruppe : kTeam;
        g.modus = quint32(gefundenModus);
        g.attribute = gefunden;
        Dateistand e = g;
        e.gruppe = kTeam;
        e.modus = quint32(eigenModus);
        e.attribute = eigen;
        QCOMPARE(schreiber::laesstNiemandenHinein(g, nlink_t(namen), e), hinein);
        Dateistand andererEigner = g;
        andererEigner.besitzer = kMitglied;
        QVERIFY(!schreiber::laesstNiemandenHinein(andererEigner, nlink_t(namen), e));
    }

private:
    static void teamBehaeltZugriffZeilen(const QString &nurOrt)
    {
        QTest::addColumn<QString>("ort"); // "local", "share" (lists kept), "mode share"
        QTest::addColumn<bool>("liste");
        QTest::addColumn<QString>("was");
        QTest::addColumn<int>("modus");
        const auto zeile = [&](const QString &name, const char *ort, bool liste, const char *was, int modus) {
            if (nurOrt == QLatin1String(ort))
                QTest::newRow(qPrintable(name)) << ort << liste << was << modus;
        };
        for (const bool liste : {true, false}) {
            const QString art = QString::fromLatin1(liste ? "access list for colleagues" : "group-shared");
            zeile(QStringLiteral("one window, ") + art, "local", liste, "", 0660);
            zeile(QStringLiteral("owner's second window, ") + art, "local", liste, "window", 0660);
            zeile(QStringLiteral("owner's private file put in its place, ") + art, "local", liste, "private", 0600);
            zeile(QStringLiteral("colleague's file for all put in its place, ") + art, "local", liste,
                  "colleague", 0660);
        }
        zeile(QStringLiteral("owner's chmod 664 between the two windows, group-shared"), "local", false,
              "chmod 664", 0660);
        zeile(QStringLiteral("owner's chmod 640 between the two windows, group-shared"), "local", false,
              "chmod 640", 0640);
        zeile(QStringLiteral("one window, on a share"), "share", false, "", 0660);
        zeile(QStringLiteral("owner's second window, on a share"), "share", false, "window", 0660);
        zeile(QStringLiteral("owner's private file put in its place, on a share"), "share", false, "private",
              0600);
        zeile(QStringLiteral("team member's file for all put in its place, on a share"), "share", false,
              "colleague", 0660);
        zeile(QStringLiteral("owner's file whose list lets the group write put in its place, on a share"),
              "share", false, "other list", 0660);
        zeile(QStringLiteral("owner's file whose list names a colleague put in its place, on a share"),
              "share", false, "colleague list", 0660);
        zeile(QStringLiteral("owner's file whose list names only the owner put in its place, on a share"),
              "share", false, "owner-only list", 0600);
        zeile(QStringLiteral("owner's file with a list cut short put in its place, on a share"), "share",
              false, "cut list", 0600);
        const QString modusfreigabe = QStringLiteral(", on a share whose lists follow the mode");
        zeile(QStringLiteral("one window") + modusfreigabe, "mode share", false, "", 0660);
        zeile(QStringLiteral("owner's second window") + modusfreigabe, "mode share", false, "window", 0660);
        zeile(QStringLiteral("owner's chmod 664 between the two windows") + modusfreigabe, "mode share",
              false, "chmod 664", 0660);
        zeile(QStringLiteral("owner's chmod 640 between the two windows") + modusfreigabe, "mode share",
              false, "chmod 640", 0640);
        zeile(QStringLiteral("team member's 0664 copy put in its place") + modusfreigabe, "mode share", false,
              "member 664", 0660);
        zeile(QStringLiteral("owner's private file put in its place") + modusfreigabe, "mode share", false,
              "private", 0600);
        zeile(QStringLiteral("owner's file that others may read put in its place") + modusfreigabe,
              "mode share", false, "0604", 0600);
    }
    void teamBehaeltZugriff()
    {
        QFETCH(QString, ort);
        QFETCH(bool, liste);
        QFETCH(QString, was);
        QFETCH(int, modus);
        if (::geteuid() != 0)
            QSKIP("needs root to act as the owner and the colleagues");
        QTemporaryDir dir;
        QVERIFY(durchgaengig(dir));
        const bool freigabe = ort != u"local";
        const bool nachModus = ort == u"mode share";
        std::optional<Netzfreigabe> netz;
        if (freigabe) {
            netz.emplace(dir.path(), 0, nachModus ? Netzfreigabe::Listen::NachModus : Netzfreigabe::Listen::Gespeichert);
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
        // The list the file has on the share: every file's, or the one its mode makes.
        const auto netzlisteFuer = [&](mode_t m) {
            return netzliste(nachModus ? netzfs::listeNachModus(m) : std::string(netzfs::kStandardliste));
        };
        if (freigabe)
            QCOMPARE(attribut(p, kNetzliste), std::optional<QByteArray>(netzlisteFuer(0660)));

        const Zeichen geladen;
        const Zeichen weiter;
        const pid_t eigner = alsBenutzerStarten(kEigner, kTeam, [&] {
            MerkHost host;
            Editor e(&host);
            MerkHost anderesHost;
            Editor anderes(&anderesHost);
            if (!ProjektLaden(e, p) || !ProjektLaden(anderes, p))
                return 10;
            if (was.startsWith(u"chmod") && ::chmod(d.constData(), was == u"chmod 664" ? 0664 : 0640) != 0)
                return 15;
            if (was == u"window" || was.startsWith(u"chmod")) {
                geaendertesProjekt(anderes, p);
                if (!ProjektSchreiben(anderes))
                    return 11;
            }
            if ((was == u"private" || was == u"0604") && !dateiHinlegen(p, "privat", was == u"0604" ? 0604 : 0600))
                return 12;
            if (was.endsWith(u"list")
                && (!dateiHinlegen(p, "andere Liste", 0660) || !attributSetzen(p, kNetzliste, andereNetzliste(was))))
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
        if (bereit && (was == u"colleague" || was == u"member 664"))
            QCOMPARE(kindErgebnis(alsBenutzerStarten(freigabe ? kMitglied : kKollegeA, freigabe ? kTeam : kAndereGruppe,
                                                     [&] {
                                                         return dateiHinlegen(p, "kollege",
                                                                              was == u"colleague" ? 0666 : 0664)
                                                             ? 0
                                                             : 1;
                                                     })),
                     0);
        weiter.geben();
        QCOMPARE(kindErgebnis(eigner), 0);
        QVERIFY(bereit);

        QVERIFY(bytes(p).startsWith("[DEFAULT]"));
        const struct stat s = statVon(p);
        QCOMPARE(s.st_uid, kEigner);
        QCOMPARE(s.st_gid, kTeam);
        QCOMPARE(rechte(p), mode_t(modus));
        const bool team = modus & 040;
        if (liste && team)
            QCOMPARE(attribut(p, kListe), std::optional<QByteArray>(teamliste()));
        if (freigabe) // the project's own list, which the new file took, or its mode's
            QCOMPARE(attribut(p, kNetzliste), std::optional<QByteArray>(netzlisteFuer(mode_t(modus))));
        QCOMPARE(inhalt(ordner), QStringList{"projekt.gpf"});
        // Who may open it now, as those users do.
        const int ja = team ? 1 : 0;
        QCOMPARE(darf(kEigner, kTeam, p, O_RDWR), 1);
        QCOMPARE(darf(kMitglied, kTeam, p, O_RDONLY), ja);
        QCOMPARE(darf(kMitglied, kTeam, p, O_RDWR), !liste && (modus & 020) ? 1 : 0);
        QCOMPARE(darf(kKollegeA, kAndereGruppe, p, O_RDWR), liste ? ja : 0);
        QCOMPARE(darf(kKollegeB, kAndereGruppe, p, O_RDWR), liste ? ja : 0);
        QCOMPARE(darf(kFremder, kAndereGruppe, p, O_RDONLY), 0);
    }

private slots:
    // What a network share's list that differs from the project's own gives each class, on
    // a file put in the place of the project (0664, with the list every file there gets):
    // the group class no more than its entries allow anyone but OWNER@, others no more than
    // they allow the names for everyone, and no class more than the file's mode. An entry
    // that refuses, or that only logs, grants nothing, nor does one only for later files; a
    // list that cannot be read, or has an entry of an unknown kind, gives no one anything.
    void netzlisteKlassenweise_data()
    {
        using netzfs::Eintrag;
        const auto r = netzfs::kImmer | netzfs::kLesen;
        const auto rw = netzfs::kImmer | netzfs::zugriff(6);
        const Eintrag besitzer{netzfs::kErlauben, 0, netzfs::kBesitzerImmer | netzfs::zugriff(6), "OWNER@"};
        const Eintrag gruppeLiest{netzfs::kErlauben, netzfs::kGruppenname, r, "GROUP@"};
        const Eintrag alleNichts{netzfs::kErlauben, 0, netzfs::kImmer, "EVERYONE@"};
        const auto liste = [](const std::vector<Eintrag> &e) { return netzliste(netzfs::liste(e)); };
        QTest::addColumn<QByteArray>("gefunden");
        QTest::addColumn<int>("gefundenModus");
        QTest::addColumn<int>("modus");
        QTest::newRow("the group may write, everyone read")
            << liste({besitzer, {netzfs::kErlauben, netzfs::kGruppenname, rw, "GROUP@"}, {netzfs::kErlauben, 0, r, "EVERYONE@"}})
            << 0666 << 0664;
        QTest::newRow("a colleague named") << liste({besitzer, {netzfs::kErlauben, 0, rw, "4251"}, alleNichts}) << 0666
                                           << 0660;
        QTest::newRow("a group named") << liste({besitzer, {netzfs::kErlauben, netzfs::kGruppenname, r, "team@example.org"}})
                                       << 0666 << 0640;
        QTest::newRow("only the owner") << liste({besitzer}) << 0666 << 0600;
        QTest::newRow("everyone refused, then allowed to read")
            << liste({besitzer, {netzfs::kVerbieten, 0, netzfs::zugriff(6), "EVERYONE@"}, gruppeLiest,
                      {netzfs::kErlauben, 0, r, "EVERYONE@"}})
            << 0666 << 0644;
        QTest::newRow("writing allowed only for later files")
            << liste({besitzer, gruppeLiest, {netzfs::kErlauben, netzfs::kNurVererbt | 0x3, rw, "EVERYONE@"}})
            << 0666 << 0640;
        QTest::newRow("entries that only log") << liste({besitzer, gruppeLiest, {2, 0, rw, "EVERYONE@"}, {3, 0, rw, "GROUP@"}})
                                               << 0666 << 0640;
        QTest::newRow("authenticated users may read") << liste({besitzer, {netzfs::kErlauben, 0, r, "AUTHENTICATED@"}})
                                                      << 0666 << 0644;
        QTest::newRow("a mode narrower than the list")
            << liste({besitzer, {netzfs::kErlauben, netzfs::kGruppenname, rw, "GROUP@"}, {netzfs::kErlauben, 0, r, "EVERYONE@"}})
            << 0640 << 0640;
        QTest::newRow("an entry of an unknown kind") << liste({besitzer, gruppeLiest, {7, 0, 0, "EVERYONE@"}}) << 0666
                                                     << 0600;
        QTest::newRow("writing the data without appending")
            << liste({besitzer, {netzfs::kErlauben, netzfs::kGruppenname, r | netzfs::kSchreiben, "GROUP@"},
                      {netzfs::kErlauben, 0, r, "EVERYONE@"}})
            << 0666 << 0664;
        QTest::newRow("cut short") << netzliste().chopped(4) << 0666 << 0600;
        QByteArray zuVieleEintraege = liste({besitzer, gruppeLiest, {netzfs::kErlauben, 0, r, "EVERYONE@"}});
        zuVieleEintraege[3] = 4; // a count past its three entries, which end where the bytes do
        QTest::newRow("a count past its entries") << zuVieleEintraege << 0666 << 0600;
        QTest::newRow("bytes after it") << netzliste() + QByteArray(4, '\0') << 0666 << 0600;
        QTest::newRow("no entries") << QByteArray(4, '\0') << 0666 << 0600;
    }
    void netzlisteKlassenweise()
    {
        QFETCH(QByteArray, gefunden);
        QFETCH(int, gefundenModus);
        QFETCH(int, modus);
        QTemporaryDir dir;
        Netzfreigabe netz(dir.path());
        if (!netz.eingehaengt())
            QSKIP(qPrintable(netz.grund()));
        const QString p = netz.pfad() + QStringLiteral("/projekt.gpf");
        Dateistand stand;
        QVERIFY(dateiAnlegen(p, "alt", 0664));
        QVERIFY(DateiSchreiben(p, "eins", nullptr, &stand));
        QVERIFY(dateiHinlegen(p, "gefunden", mode_t(gefundenModus)) && attributSetzen(p, kNetzliste, gefunden));
        Schreibfehler fehler;
        QVERIFY2(DateiSchreiben(p, "zwei", &fehler, &stand), qPrintable(SchreibGrund(fehler, true)));
        QCOMPARE(rechte(p), mode_t(modus));
        QCOMPARE(attribut(p, kNetzliste), std::optional<QByteArray>(netzliste()));
    }

    // A team member opens the team's file: it opens where the team may read it; where the
    // owner made it private, the member is told why it could not be read, in his language.
    void mitgliedErfaehrtGrund_data()
    {
        QTest::addColumn<int>("modus");
        QTest::addColumn<bool>("deutsch");
        QTest::addColumn<QString>("grund"); // "" where it opens
        QTest::newRow("team file") << 0660 << false << "";
        QTest::newRow("private file") << 0600 << false << "Permission denied";
        QTest::newRow("private file, German") << 0600 << true << "Zugriff verweigert";
    }
    void mitgliedErfaehrtGrund()
    {
        QFETCH(int, modus);
        QFETCH(bool, deutsch);
        QFETCH(QString, grund);
        if (::geteuid() != 0)
            QSKIP("needs root to act as a team member");
        QTemporaryDir dir;
        const QString p = teamdatei(dir, mode_t(modus));
        QVERIFY(!p.isEmpty());
        const QString soll = grund.isEmpty() ? QString()
            : deutsch ? QStringLiteral("Die Datei ") + p + QStringLiteral(" konnte nicht gelesen werden.\n") + grund
                      : QStringLiteral("The file ") + p + QStringLiteral(" could not be read.\n") + grund;
        QCOMPARE(kindErgebnis(alsBenutzerStarten(kMitglied, kTeam, [&] {
                     MerkHost host;
                     Editor e(&host);
                     e.ProgLanguage = deutsch ? QStringLiteral("de") : QStringLiteral("en");
                     const bool geoeffnet = ProjektLaden(e, p);
                     return geoeffnet == grund.isEmpty() && host.meldungen == (soll.isEmpty() ? QStringList() : QStringList{soll})
                         ? 0
                         : 1;
                 })),
                 0);
    }

    // A team member saves onto the team's file that he may write but not read (0620): the
    // save is refused, as the file's other entries could not be kept, and he is told why
    // in his language; the file stays as it was.
    void mitgliedErfaehrtGrundBeimSpeichern_data()
    {
        QTest::addColumn<bool>("deutsch");
        QTest::newRow("English") << false;
        QTest::newRow("German") << true;
    }
    void mitgliedErfaehrtGrundBeimSpeichern()
    {
        QFETCH(bool, deutsch);
        if (::geteuid() != 0)
            QSKIP("needs root to act as a team member");
        QTemporaryDir dir;
        const QString p = teamdatei(dir, 0620);
        QVERIFY(!p.isEmpty());
        const QByteArray vorher = bytes(p);
        const QString soll = deutsch
            ? QStringLiteral("Die Datei ") + p
                + QStringLiteral(" konnte nicht gespeichert werden.\nDie vorhandene Datei konnte nicht gelesen "
                                 "werden.\nZugriff verweigert")
            : QStringLiteral("The file ") + p
                + QStringLiteral(" could not be saved.\nThe existing file could not be read.\nPermission denied");
        QCOMPARE(kindErgebnis(alsBenutzerStarten(kMitglied, kTeam, [&] {
                     MerkHost host;
                     Editor e(&host);
                     geaendertesProjekt(e, p);
                     e.ProgLanguage = deutsch ? QStringLiteral("de") : QStringLiteral("en");
                     if (ProjektSchreiben(e) || !e.ProjektGeaendert)
                         return 1;
                     return host.meldungen == QStringList{soll} ? 0 : 2;
                 })),
                 0);
        QCOMPARE(bytes(p), vorher);
        QCOMPARE(rechte(p), mode_t(0620));
    }
};

QTEST_GUILESS_MAIN(TestTeamrechte)
#include "test_teamrechte.moc"
