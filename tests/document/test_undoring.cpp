/*
 * Checks the editor's undo ring of six slots through its counters and restored documents. Each
 * Sichern stores the current document in the next slot, wrapping from slot 6 to slot 1, so at most
 * five undo steps exist. RueckgaengigAusfuehren and WiederholenAusfuehren move between slots, load
 * that slot's snapshot and mark the project changed when a step happens. Snapshots are told apart
 * by stand(n), whose person count is n. ZaehlHost records what the editor offers each time it
 * refreshes its commands. UndoSpeicherLeeren and DokumentLeeren return the ring to position 0, and
 * the next snapshot starts a new ring from there.
 */
#include "document/editor.h"

#include <QTest>

using namespace orv;

namespace {

QString person(int nr)
{
    // Only the number varies, padded to three digits: 7 gives a person beginning with "007", the
    // prefix the deletion test checks.
    return QStringLiteral("%1_1_5_5_1.2_0__0_0_Vor_Nach___").arg(nr, 3, 10, QLatin1Char('0'));
}

// A document whose persons 1..n tell which snapshot it is.
Genogramm stand(int n)
{
    Genogramm g;
    for (int i = 1; i <= n; ++i)
        g.cboPersonen.append(person(i));
    return g;
}

// Refreshed by the editor after snapshots, undo and redo; e must point at the editor before the
// first snapshot, as each refresh reads through it.
struct ZaehlHost : EditorHost {
    int aktualisiert = 0;
    bool undo = false, redo = false;
    Editor *e = nullptr;
    void befehleAktualisieren() override
    {
        ++aktualisiert;
        undo = e->undoMoeglich();
        redo = e->redoMoeglich();
    }
};

} // namespace

class TestUndoring : public QObject {
    Q_OBJECT
private slots:
    void zaehlerNachSnapshots_data()
    {
        QTest::addColumn<int>("snapshots");
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("undo");
        QTest::addColumn<int>("belegt");
        QTest::newRow("1") << 1 << 1 << 0 << 1;
        QTest::newRow("3") << 3 << 3 << 2 << 3;
        QTest::newRow("6") << 6 << 6 << 5 << 6;
        // The slot is ((n - 1) mod 6) + 1, so snapshot 7 lands in slot 1 and overwrites snapshot
        // 1. Undo steps stop at 5 and occupied slots at 6, as with 9 snapshots ending in slot 3.
        QTest::newRow("7 wraps to slot 1") << 7 << 1 << 5 << 6;
        QTest::newRow("9") << 9 << 3 << 5 << 6;
    }
    void zaehlerNachSnapshots()
    {
        QFETCH(int, snapshots);
        Editor e;
        for (int i = 1; i <= snapshots; ++i) {
            e.doc = stand(i);
            e.Sichern();
        }
        QFETCH(int, position);
        QFETCH(int, undo);
        QFETCH(int, belegt);
        QCOMPARE(e.UndoPosition, position);
        QCOMPARE(e.UndoAnzahl, undo);
        QCOMPARE(e.RedoAnzahl, 0);
        QCOMPARE(e.UndoBelegt, belegt);
        // After each count the current slot holds the newest snapshot.
        QCOMPARE(e.undoSlots[e.UndoPosition], stand(snapshots));
    }

    void volleRundeFuenfUndosBisSnapshotZwei()
    {
        ZaehlHost host;
        Editor e(&host);
        host.e = &e;
        for (int i = 1; i <= 7; ++i) {
            e.doc = stand(i);
            e.Sichern();
        }
        // Slot 1 holds snapshot 7, so five undos walk slots 6 down to 2 and end at snapshot 2;
        // snapshot 1 is gone.
        for (int i = 6; i >= 2; --i) {
            QVERIFY(host.undo);
            e.RueckgaengigAusfuehren();
            QCOMPARE(e.doc, stand(i));
        }
        QCOMPARE(e.UndoAnzahl, 0);
        QCOMPARE(e.RedoAnzahl, 5);
        QCOMPARE(e.UndoPosition, 2);
        QVERIFY(!host.undo);
        QVERIFY(host.redo);
        // A sixth undo is not offered and restores nothing.
        e.RueckgaengigAusfuehren();
        QCOMPARE(e.doc, stand(2));
        QCOMPARE(e.UndoPosition, 2);
        QCOMPARE(e.RedoAnzahl, 5);
        // Redo goes all the way back, crossing the wrap from slot 6 to slot 1.
        for (int i = 3; i <= 7; ++i) {
            e.WiederholenAusfuehren();
            QCOMPARE(e.doc, stand(i));
        }
        // Seven snapshots end in slot 1, where the ring stood before the undos.
        QCOMPARE(e.UndoPosition, 1);
        QVERIFY(!host.redo);
    }

    void undoAnSlotEinsGehtZuSlotSechs()
    {
        Editor e;
        for (int i = 1; i <= 7; ++i) {
            e.doc = stand(i);
            e.Sichern();
        }
        QCOMPARE(e.UndoPosition, 1);
        e.RueckgaengigAusfuehren();
        // Undo from slot 1 wraps back to slot 6, and redo wraps forward again.
        QCOMPARE(e.UndoPosition, 6);
        QCOMPARE(e.doc, stand(6));
        e.WiederholenAusfuehren();
        QCOMPARE(e.UndoPosition, 1);
        QCOMPARE(e.doc, stand(7));
    }

    void snapshotNachUndoVerwirftRedo()
    {
        ZaehlHost host;
        Editor e(&host);
        host.e = &e;
        for (int i = 1; i <= 4; ++i) {
            e.doc = stand(i);
            e.Sichern();
        }
        e.RueckgaengigAusfuehren();
        e.RueckgaengigAusfuehren();
        QCOMPARE(e.UndoPosition, 2);
        e.doc = stand(9);
        e.Sichern();
        // Snapshot 9 goes into slot 3, right after the slot undo reached. The redo steps to
        // snapshots 3 and 4 are dropped, and two undo steps remain, back to slot 1.
        QCOMPARE(e.UndoPosition, 3);
        QCOMPARE(e.RedoAnzahl, 0);
        QCOMPARE(e.UndoAnzahl, 2);
        QVERIFY(!host.redo);
        e.WiederholenAusfuehren(); // nothing to redo: nothing changes
        QCOMPARE(e.doc, stand(9));
        QCOMPARE(e.UndoPosition, 3);
        e.RueckgaengigAusfuehren();
        QCOMPARE(e.doc, stand(2));
    }

    void ohneSchritteWirdKeinLeererSlotGeladen()
    {
        Editor e;
        e.doc = stand(3);
        // Ring reset (as before a load) with a document present: undo and redo keep it.
        e.UndoSpeicherLeeren();
        e.RueckgaengigAusfuehren();
        QCOMPARE(e.doc, stand(3));
        e.WiederholenAusfuehren();
        QCOMPARE(e.doc, stand(3));
        // Position 0 marks an empty ring, from which neither direction loads a slot.
        QCOMPARE(e.UndoPosition, 0);
    }

    void undoUndRedoMarkierenGeaendert_data()
    {
        QTest::addColumn<bool>("rueckwaerts"); // undo, else undo and then redo
        QTest::newRow("undo") << true;
        QTest::newRow("redo") << false;
    }
    void undoUndRedoMarkierenGeaendert()
    {
        QFETCH(bool, rueckwaerts);
        Editor e;
        e.doc = stand(1);
        e.Sichern();
        e.doc = stand(2);
        e.Sichern();
        // Cleared as after a save, so only the undo or redo can set it again.
        e.ProjektGeaendert = false; // saved
        e.RueckgaengigAusfuehren();
        if (!rueckwaerts) {
            e.ProjektGeaendert = false; // saved after the undo
            e.WiederholenAusfuehren();
            QCOMPARE(e.doc, stand(2));
        } else {
            QCOMPARE(e.doc, stand(1));
        }
        // The page no longer shows what the file holds.
        QVERIFY(e.ProjektGeaendert);
    }

    void ohneSchrittBleibtGespeichert()
    {
        Editor e;
        e.doc = stand(1);
        e.Sichern();
        e.ProjektGeaendert = false;
        e.RueckgaengigAusfuehren(); // only the first snapshot: nothing to undo
        e.WiederholenAusfuehren();  // nothing to redo
        QVERIFY(!e.ProjektGeaendert);
        QCOMPARE(e.doc, stand(1));
    }

    void sichernSetztGeaendert()
    {
        Editor e;
        QVERIFY(!e.ProjektGeaendert);
        // Even a snapshot of an empty document counts as a change.
        e.Sichern();
        QVERIFY(e.ProjektGeaendert);
    }

    void undoSetztAuswahlUndModusZurueck()
    {
        Editor e;
        e.doc = stand(3);
        e.Sichern();
        e.doc = stand(4);
        e.Sichern();
        e.lstMovedPers = {QStringLiteral("004")};
        e.lstMovedText = {QStringLiteral("0")};
        e.AktuellePerson = 4;
        e.AktModus = Aktionsmodus::PersonMarkiert;
        e.AktPLinienIndex = 2;
        e.RueckgaengigAusfuehren();
        // Undo drops the selection state: moved persons and texts are emptied, there is no current
        // person, the line index is -1 and the mode is Keine.
        QVERIFY(e.lstMovedPers.isEmpty());
        QVERIFY(e.lstMovedText.isEmpty());
        QCOMPARE(e.AktuellePerson, 0);
        QCOMPARE(e.AktPLinienIndex, -1);
        QCOMPARE(e.AktModus, Aktionsmodus::Keine);
    }

    void undoGibtGeloeschtePersonenMitNummernZurueck()
    {
        Editor e;
        e.doc = stand(3);
        e.Sichern();
        e.doc.cboPersonen.removeAt(1); // person 002 deleted
        e.lstGeloeschtePersNr = {QStringLiteral("002")};
        e.Sichern();
        // The list of deleted numbers is part of the snapshot. Undo restores the first snapshot's
        // empty list, and redo brings back "002".
        e.RueckgaengigAusfuehren();
        QCOMPARE(e.doc.cboPersonen.size(), 3);
        QVERIFY(e.doc.cboPersonen[1].startsWith(QLatin1String("002")));
        QVERIFY(e.lstGeloeschtePersNr.isEmpty());
        // Redo: the number is free again.
        e.WiederholenAusfuehren();
        QCOMPARE(e.lstGeloeschtePersNr, QStringList{QStringLiteral("002")});
        // With 002 listed as deleted, the next new person reuses that number.
        QCOMPARE(e.NeuePersonNr(), QStringLiteral("002"));
    }

    void dokumentLeerenSetztAllesZurueck()
    {
        ZaehlHost host;
        Editor e(&host);
        host.e = &e;
        for (int i = 1; i <= 3; ++i) {
            e.doc = stand(i);
            e.Sichern();
        }
        e.lstGeloeschtePersNr = {QStringLiteral("007")};
        e.lstMovedPers = {QStringLiteral("001")};
        e.AktModus = Aktionsmodus::AuswahlMarkiert;
        // The undo flag was on after three snapshots, so its being off afterwards shows that the
        // reset refreshed the host.
        e.DokumentLeeren();
        QVERIFY(e.doc.leer());
        QVERIFY(e.lstGeloeschtePersNr.isEmpty());
        QVERIFY(e.lstMovedPers.isEmpty());
        QCOMPARE(e.AktModus, Aktionsmodus::Keine);
        QCOMPARE(e.UndoPosition, 0);
        QCOMPARE(e.UndoAnzahl, 0);
        QCOMPARE(e.UndoBelegt, 0);
        QVERIFY(!host.undo);
        QVERIFY(!host.redo);
        for (const Genogramm &g : e.undoSlots)
            QVERIFY(g.leer());
        // The next snapshot is the first of a new ring.
        e.Sichern();
        QCOMPARE(e.UndoPosition, 1);
        QCOMPARE(e.UndoAnzahl, 0);
    }
};

QTEST_GUILESS_MAIN(TestUndoring)
#include "test_undoring.moc"
