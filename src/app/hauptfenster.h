#pragma once
// The main window (frmMain): owns the editor state for the run.

#include "document/editor.h"

#include <QMainWindow>
#include <array>

class QAction;
class QMenu;

namespace orv { class SeitenAnsicht; }

namespace orv {

class Hauptfenster : public QMainWindow, public EditorHost {
    Q_OBJECT
public:
    explicit Hauptfenster(QWidget *parent = nullptr);

    Editor &editor() { return m_editor; }

    // The page canvas: redraws the whole page, or clears it.
    void vorschau() override;
    void seiteLeeren() override;
    SeitenAnsicht *seitenAnsicht() const { return picVorschau; }

    // File commands, menus and the close question (hauptfenster_datei.cpp).
    // The file named on the command line, opened 200 ms after the window first shows.
    void setStartDatei(const QString &datei) { m_startDatei = datei; }
    void befehleAktualisieren() override;
    Knopf meldung(const QString &text, const QString &titel, Knoepfe knoepfe,
                  Symbol symbol) override;
    QString dateiOeffnenDialog(const QString &titel, const QString &filter,
                               const QString &ordner, const QString &name) override;
    QString dateiSpeichernDialog(const QString &titel, const QString &filter,
                                 const QString &ordner, const QString &name) override;
    void titelAktualisieren() override;
    void zuletztGeoeffnetAnzeigen() override;
    void legendeUmschalten() override;

protected:
    void closeEvent(QCloseEvent *ereignis) override;
    void showEvent(QShowEvent *ereignis) override;

private:
    Editor m_editor;
    SeitenAnsicht *picVorschau = nullptr; // the page canvas

    // ---- file commands (hauptfenster_datei.cpp) ----
    void dateiBefehleEinrichten();
    QString m_progIni;
    QString m_startDatei;
    bool m_ersteAnzeige = true;
    QMenu *mnuDatei = nullptr;
    QAction *mnuNeu = nullptr;
    QAction *mnuOeffnen = nullptr;
    QAction *mnuSpeichern = nullptr;
    QAction *mnuSichernUnter = nullptr;
    QAction *mnuExportieren = nullptr;
    QAction *mnuPDF_Export = nullptr;
    QMenu *mnuZuletztGeoeffnet = nullptr;
    std::array<QAction *, 4> mnuRecent{};
    QAction *mnuStr6 = nullptr;
    QAction *mnuDrucken = nullptr;
    QAction *mnuStr3 = nullptr;
    QAction *mnuBeenden = nullptr;
    QMenu *mnuBearbeiten = nullptr;
    QAction *mnuRueckgaengig = nullptr;
    QAction *mnuWiederholen = nullptr;

    // ---- Edit and View commands (hauptfenster_bearbeiten.cpp) ----
    void bearbeitenBefehleEinrichten();
    void bearbeitenMenueAktualisieren();
    QAction *mnuAusschneiden = nullptr;
    QAction *mnuKopieren = nullptr;
    QAction *mnuEinfuegen = nullptr;
    QAction *mnuLoeschen1 = nullptr;
    QMenu *mnuAnsicht = nullptr;
    QMenu *mnuLegende = nullptr;
    QAction *mnuLegendeEinstellungen = nullptr;
    QAction *mnuLegendeAktualisieren = nullptr;
    QAction *mnuLegendeAnzeigen = nullptr;
};

} // namespace orv
