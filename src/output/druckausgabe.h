#pragma once
// Printing the page: the printing mode of the render steps, the page set-up of a job,
// the printers of the system and the job itself (GenogrammDrucken). The same job
// writes PDF files when the printer is a PDF printer.

#include "document/editor.h"

#include <QPageLayout>
#include <QPageSize>
#include <QString>
#include <QStringList>

class QPrinter;

namespace orv {

// While an object of this class lives, the render steps draw for paper: DruckAktiv is
// set and Strichstaerke is 3. Both get their former values back when it ends, also
// when the drawing fails or throws.
class DruckModus {
public:
    explicit DruckModus(Editor &e);
    ~DruckModus();
    DruckModus(const DruckModus &) = delete;
    DruckModus &operator=(const DruckModus &) = delete;

private:
    Editor &m_e;
    bool m_druckAktiv;
    int m_strichstaerke;
};

// A copy of the editor without the on-screen selection (marked objects, highlighted
// lines, the person aimed at) and without an action in progress, for drawing the page
// in screen mode into a file with no selection mark and no rubber line. The copy has
// no host of its own.
Editor AusgabeStand(const Editor &e);

// Paper and orientation of a print job: paper code 1 US Letter, 9 DIN A4, 11 DIN A5;
// orientation 1 portrait, 2 landscape.
struct Seiteneinrichtung {
    int papierformat = 9;
    int ausrichtung = 2;
};

// The page of the document: its paper and the orientation the toolbar shows.
Seiteneinrichtung SeiteAusDokument(const Editor &e);
QPageSize::PageSizeId SeitengroesseId(int papierformat);
QPageLayout::Orientation SeitenAusrichtung(int ausrichtung);

// Prints the whole page once on the printer as one job: paper and orientation from
// seite, the page's centimetres from the paper's top-left corner, colour for the
// colour scheme and grey for the others, every render step at scale 1 in printing
// mode. Returns false when the job could not be started or did not finish; DruckAktiv
// and Strichstaerke are back to their former values in every case.
bool GenogrammDrucken(Editor &e, QPrinter &drucker, const Seiteneinrichtung &seite);
bool GenogrammDrucken(Editor &e, QPrinter &drucker);

// Prints one job on the system printer of that name.
bool AufDruckerDrucken(Editor &e, const QString &druckerName, const Seiteneinrichtung &seite);

// The device names of the system's printers, in the system's order.
QStringList SystemDrucker();
// The system's default printer, else the first printer, else "".
QString StandardDruckerName();
// The program's current printer: the one last chosen in the print dialog, else the
// system's default printer.
QString AktuellerDruckerName(const Editor &e);

} // namespace orv
