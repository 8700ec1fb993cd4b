// Mutated project files drawn: whatever a loaded file holds, the page draws at 100 %
// and at the largest zoom without a crash or a hang.
//
// Each zoom keeps its page image and drawing state from one file to the next, as the page
// view keeps them when one file after another is opened; made anew for each file, the
// large image costs most of the test's time (under the sanitizers above all).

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

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(m_tmp.isValid());
    }

    void mutierteDateienZeichnen()
    {
        const QByteArrayList vorlagen = fuzzVorlagen();
        const quint32 kSeed = fuzzSeed(kStandardSeed);
        const int kFaelle = fuzzFaelle(kStandardFaelle);
        QVERIFY(!vorlagen.isEmpty());
        const QString pfad = m_tmp.filePath(QStringLiteral("fall.gpf"));
        int gezeichnet = 0;
        QImage klein, gross;
        Zeichenzustand kleinZustand, grossZustand;
        for (int i = 0; i < kFaelle; ++i) {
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
                ++gezeichnet;
            }
            QFile::remove(ablage);
        }
        QVERIFY(gezeichnet > kFaelle / 2);
    }
};

QTEST_MAIN(TestDateifuzzRender)
#include "test_dateifuzz_render.moc"
