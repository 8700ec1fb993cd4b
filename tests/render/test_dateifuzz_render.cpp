// Mutated project files drawn: whatever a loaded file holds, the page draws at 100 %
// and at the largest zoom without a crash or a hang.
//
// Each zoom keeps its page image and drawing state from one file to the next, as the page
// view keeps them when one file after another is opened; made anew for each file, the
// large image costs most of the test's time (under the sanitizers above all). The cases
// run in parts, each a test function of its own that starts with a new image and state.

#include "document/editor.h"
#include "document/projektdatei.h"
#include "render/seite.h"

#include "document/dateifuzz_hilfe.h"
#include "testhilfe.h"

#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace orv;
using namespace orvtest;

namespace {

constexpr quint32 kStandardSeed = 20261215;
constexpr int kStandardFaelle = 300;
constexpr int kTeile = 30;

struct StillerHost : EditorHost {
    int meldungen = 0;
    Knopf meldung(const QString &, const QString &, Knoepfe, Symbol) override
    {
        ++meldungen;
        return Knopf::Ok;
    }
};

} // namespace

class TestDateifuzzRender : public QObject {
    Q_OBJECT
private:
    QTemporaryDir m_tmp;

    // The cases of one part: each one that loads draws.
    void mutierteDateienZeichnen(int teil)
    {
        const QByteArrayList vorlagen = fuzzVorlagen();
        const quint32 kSeed = fuzzSeed(kStandardSeed);
        const Teil faelle = teilDerFaelle(fuzzFaelle(kStandardFaelle), teil, kTeile);
        if (faelle.von == faelle.bis)
            QSKIP("a run of fewer cases than parts leaves this part without one");
        QVERIFY(!vorlagen.isEmpty());
        const QString pfad = m_tmp.filePath(QStringLiteral("fall.gpf"));
        QImage klein, gross;
        Zeichenzustand kleinZustand, grossZustand;
        for (int i = faelle.von; i < faelle.bis; ++i) {
            const QByteArray b = fuzzFall(vorlagen, kSeed, i);
            QVERIFY(fuzzFallSchreiben(pfad, b));
            // A crash leaves the case behind for reproduction; a passing one removes it.
            const QString ablage = fuzzFallAblegen(b, kSeed, i);
            StillerHost host;
            Editor e(&host);
            if (ProjektLaden(e, pfad)) {
                VorschauZeichnen(e, klein, kleinZustand, QSize(1728, 972));
                if (klein.isNull())
                    QFAIL(qPrintable(QStringLiteral("seed %1 case %2: no picture (file %3)")
                                         .arg(kSeed).arg(i).arg(ablage)));
                VorschauZeichnen(e, gross, grossZustand, QSize(4320, 2430));
                if (gross.isNull())
                    QFAIL(qPrintable(QStringLiteral("seed %1 case %2: no large picture "
                                                    "(file %3)")
                                         .arg(kSeed).arg(i).arg(ablage)));
            }
            QFile::remove(ablage);
        }
    }

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(m_tmp.isValid());
    }

    // Every check that runs in parts has all its parts, and only those.
    void alleTeileDa()
    {
        const QStringList fehler = teilungsFehler(*metaObject(), {{"mutierteDateienZeichnen", kTeile}});
        QVERIFY2(fehler.isEmpty(), qPrintable(fehler.join(u'\n')));
    }

    // More than half of the cases load: the parts draw pages, not only refused files.
    void mehrAlsDieHaelfteGeladen()
    {
        const QByteArrayList vorlagen = fuzzVorlagen();
        const quint32 kSeed = fuzzSeed(kStandardSeed);
        const int kFaelle = fuzzFaelle(kStandardFaelle);
        QVERIFY(!vorlagen.isEmpty());
        const QString pfad = m_tmp.filePath(QStringLiteral("fall.gpf"));
        int geladen = 0;
        for (int i = 0; i < kFaelle; ++i) {
            QVERIFY(fuzzFallSchreiben(pfad, fuzzFall(vorlagen, kSeed, i)));
            StillerHost host;
            Editor e(&host);
            if (ProjektLaden(e, pfad))
                ++geladen;
        }
        QVERIFY(geladen > kFaelle / 2);
    }

    void mutierteDateienZeichnen_teil1() { mutierteDateienZeichnen(1); }
    void mutierteDateienZeichnen_teil2() { mutierteDateienZeichnen(2); }
    void mutierteDateienZeichnen_teil3() { mutierteDateienZeichnen(3); }
    void mutierteDateienZeichnen_teil4() { mutierteDateienZeichnen(4); }
    void mutierteDateienZeichnen_teil5() { mutierteDateienZeichnen(5); }
    void mutierteDateienZeichnen_teil6() { mutierteDateienZeichnen(6); }
    void mutierteDateienZeichnen_teil7() { mutierteDateienZeichnen(7); }
    void mutierteDateienZeichnen_teil8() { mutierteDateienZeichnen(8); }
    void mutierteDateienZeichnen_teil9() { mutierteDateienZeichnen(9); }
    void mutierteDateienZeichnen_teil10() { mutierteDateienZeichnen(10); }
    void mutierteDateienZeichnen_teil11() { mutierteDateienZeichnen(11); }
    void mutierteDateienZeichnen_teil12() { mutierteDateienZeichnen(12); }
    void mutierteDateienZeichnen_teil13() { mutierteDateienZeichnen(13); }
    void mutierteDateienZeichnen_teil14() { mutierteDateienZeichnen(14); }
    void mutierteDateienZeichnen_teil15() { mutierteDateienZeichnen(15); }
    void mutierteDateienZeichnen_teil16() { mutierteDateienZeichnen(16); }
    void mutierteDateienZeichnen_teil17() { mutierteDateienZeichnen(17); }
    void mutierteDateienZeichnen_teil18() { mutierteDateienZeichnen(18); }
    void mutierteDateienZeichnen_teil19() { mutierteDateienZeichnen(19); }
    void mutierteDateienZeichnen_teil20() { mutierteDateienZeichnen(20); }
    void mutierteDateienZeichnen_teil21() { mutierteDateienZeichnen(21); }
    void mutierteDateienZeichnen_teil22() { mutierteDateienZeichnen(22); }
    void mutierteDateienZeichnen_teil23() { mutierteDateienZeichnen(23); }
    void mutierteDateienZeichnen_teil24() { mutierteDateienZeichnen(24); }
    void mutierteDateienZeichnen_teil25() { mutierteDateienZeichnen(25); }
    void mutierteDateienZeichnen_teil26() { mutierteDateienZeichnen(26); }
    void mutierteDateienZeichnen_teil27() { mutierteDateienZeichnen(27); }
    void mutierteDateienZeichnen_teil28() { mutierteDateienZeichnen(28); }
    void mutierteDateienZeichnen_teil29() { mutierteDateienZeichnen(29); }
    void mutierteDateienZeichnen_teil30() { mutierteDateienZeichnen(30); }
};

QTEST_MAIN(TestDateifuzzRender)
#include "test_dateifuzz_render.moc"
