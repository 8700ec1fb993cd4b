// The check of the test programs' checks that run in parts (orvtest::teilungsFehler): a
// part missing, beyond the count, not run by QtTest, or of a check not counted, is told;
// a complete set is not.

#include "testhilfe.h"

#include <QTest>

using namespace orvtest;

// Test objects as the test programs have them, each with one fault or none.
class Vollstaendig : public QObject {
    Q_OBJECT
private slots:
    // init and andere are not named as parts, and the _data functions sit beside their parts, so
    // none of them may be reported for this set counted as pruefung 2 and schritte 3.
    void init() {}
    void pruefung_teil1_data() {}
    void pruefung_teil1() {}
    void pruefung_teil2_data() {}
    void pruefung_teil2() {}
    void schritte_teil1() {}
    void schritte_teil2() {}
    void schritte_teil3() {}
    void andere() {}
};

class Luecke : public QObject {
    Q_OBJECT
private slots:
    void pruefung_teil1() {}
    // Counted as 3, teil2 is missing between these two; counted as 0, every part present lies
    // beyond the count.
    void pruefung_teil3() {}
};

class Letzter : public QObject {
    Q_OBJECT
private slots:
    void pruefung_teil1() {}
    void pruefung_teil2() {}
};

class Zuviel : public QObject {
    Q_OBJECT
private slots:
    void pruefung_teil1() {}
    void pruefung_teil2() {}
    // teil3 has its own _data too, yet only the one message for teil3 is expected.
    void pruefung_teil3_data() {}
    void pruefung_teil3() {}
};

class Oeffentlich : public QObject {
    Q_OBJECT
public slots:
    // A public slot does not count as a part, so this part is reported twice: once as no test
    // function and once as missing.
    void pruefung_teil2() {}
private slots:
    void pruefung_teil1() {}
};

class Ungezaehlt : public QObject {
    Q_OBJECT
private slots:
    void pruefung_teil1() {}
    // schritte is not counted at all, and the expected list names only schritte_teil1, not
    // schritte_teil2.
    void schritte_teil1() {}
    void schritte_teil2() {}
};

namespace {

// One row holds the test object, the checks counted with their number of parts, and the messages
// expected in that order, since QCOMPARE on a QStringList compares order too.
struct Fall {
    const char *name;
    const QMetaObject *klasse;
    QList<Teilung> teilungen;
    QStringList fehler;
};

const QList<Fall> &faelle()
{
    // Built once and shared by both functions, so the index a row gets in _data picks the same
    // case in the test.
    static const QList<Fall> f = {
        {"complete", &Vollstaendig::staticMetaObject, {{"pruefung", 2}, {"schritte", 3}}, {}},
        {"a part missing", &Luecke::staticMetaObject, {{"pruefung", 3}},
         {"pruefung_teil2 is missing"}},
        {"the last part missing", &Letzter::staticMetaObject, {{"pruefung", 3}},
         {"pruefung_teil3 is missing"}},
        {"parts beyond the count", &Zuviel::staticMetaObject, {{"pruefung", 2}},
         {"pruefung_teil3 is not one of the 2 parts counted"}},
        {"no parts counted", &Luecke::staticMetaObject, {{"pruefung", 0}},
         {"pruefung: no parts counted", "pruefung_teil1 is not one of the 0 parts counted",
          "pruefung_teil3 is not one of the 0 parts counted"}},
        {"not a test function", &Oeffentlich::staticMetaObject, {{"pruefung", 2}},
         {"pruefung_teil2 is not a test function (a private slot without parameters)", "pruefung_teil2 is missing"}},
        {"a check not counted", &Ungezaehlt::staticMetaObject, {{"pruefung", 1}},
         {"schritte_teil1 belongs to no check counted in parts"}},
    };
    return f;
}

} // namespace

class TestTeilungen : public QObject {
    Q_OBJECT
private slots:
    void teilungsFehler_data()
    {
        QTest::addColumn<int>("fall");
        for (int i = 0; i < faelle().size(); ++i)
            QTest::newRow(faelle().at(i).name) << i;
    }
    void teilungsFehler()
    {
        QFETCH(int, fall);
        const Fall &f = faelle().at(fall);
        QCOMPARE(orvtest::teilungsFehler(*f.klasse, f.teilungen), f.fehler);
    }
};

QTEST_GUILESS_MAIN(TestTeilungen)
#include "test_teilungen.moc"
