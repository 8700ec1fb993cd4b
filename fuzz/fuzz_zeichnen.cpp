// Bytes loaded as a project file and drawn as the page view draws it, at 100 % and at the
// largest zoom step, one drawing state kept from the first to the second. Any memory
// error, undefined behaviour, crash or hang is a finding.
//
// Every input is drawn at 100 %. The largest step, which costs several times as much,
// follows for an input that reached code or a count of passes no input before it reached
// (loading and drawing at 100 % went where nothing had gone: it may go somewhere new at
// 250 % too), and for every eighth input picked by its bytes, so that inputs new only at
// 250 % are tried there as well. An input run on its own reaches only new code, so a
// finding drawn at 250 % is drawn there again.
//
// Each step is a redraw of the page view: VorschauZeichnen at the step's scale, the whole
// page, so the rasteriser meets every shape as on the screen. The page view keeps its
// page image and the white page with the grid from one redraw to the next; here they are
// kept from one input to the next as well, one pair per step and page size. Made anew
// for each input, as for a first drawing, these two images cost ten times what the
// drawing costs (under the sanitizers new memory is dear). The grid is drawn when a page
// of its size is first drawn: it depends on the page size and the pen, not on the file.
// An input run on its own (a finding run again) makes both anew, as a first drawing does.

#include "document/editor.h"
#include "document/inidatei.h"
#include "document/projektdatei.h"
#include "projektbytes.h"
#include "render/legende.h"
#include "render/seite.h"
#include "stufenwahl.h"

#include <QGuiApplication>
#include <QImage>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <map>
#include <tuple>

using namespace orv;

namespace {

// The page view's canvas (nine tenths of the screen, times the zoom) and its line-width
// mode at 100 % and at 250 %. The steps differ in scale and line width as on any screen;
// a small screen (640 x 360) keeps each input quick to draw.
struct Zoomstufe {
    QSize flaeche;
    int strichstaerke;
};
const Zoomstufe kZoomstufen[] = {{QSize(576, 324), 1}, {QSize(1440, 810), 2}};

// What the page view keeps of its page from one redraw to the next: the image and the
// white page with the grid it starts from.
struct Seite {
    QImage bild;
    decltype(Behaltenes::rasterseite) rasterseite;
};

// The page at zoom step i of kZoomstufen, drawn by VorschauZeichnen with what is kept
// for the step and the page's size (one size for each paper and orientation).
void seiteZeichnen(Editor &e, Zeichenzustand &zustand, int i)
{
    static std::map<std::tuple<int, int, int>, Seite> seiten;
    const Zoomstufe &z = kZoomstufen[i];
    // The size VorschauZeichnen gives the page.
    QSizeF flaecheCm(z.flaeche.width() / BildschirmPixelProCm,
                     z.flaeche.height() / BildschirmPixelProCm);
    BlattEinpassen(e, flaecheCm);
    const int breite = qMax(1, int(std::lround(flaecheCm.width() * BildschirmPixelProCm)));
    const int hoehe = qMax(1, int(std::lround(flaecheCm.height() * BildschirmPixelProCm)));
    Seite &seite = seiten[{i, breite, hoehe}];
    zustand.behaltenes.rasterseite = seite.rasterseite;
    VorschauZeichnen(e, seite.bild, zustand, z.flaeche);
    seite.rasterseite = zustand.behaltenes.rasterseite;
    if (seite.bild.isNull()) {
        std::fprintf(stderr, "no page drawn at %dx%d\n", z.flaeche.width(), z.flaeche.height());
        std::abort();
    }
}

} // namespace

// The font library keeps its configuration until the program ends; that is no leak.
extern "C" const char *__lsan_default_suppressions()
{
    return "leak:libfontconfig.so\n";
}

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    // Text needs fonts, fonts need a GUI application; no screen is needed. Qt gets an
    // argument list of its own and leaves the fuzzer's alone.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "fuzz_zeichnen";
    static char *argv[] = {name, nullptr};
    static QGuiApplication app(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *daten, size_t groesse)
{
    IniDatei datei;
    if (!orvfuzz::projektdatei(daten, groesse, datei))
        return -1;
    // As a load in the main window: records and page settings, free numbers, the legend
    // switched as the file says.
    Editor e;
    ProjektAusIniLesen(e, datei);
    e.FreieNummernErmitteln();
    Legende(e, e.LegendeAnzeigen);
    Zeichenzustand zustand;
    for (int i = 0; i < int(std::size(kZoomstufen)); ++i) {
        if (i > 0 && !orvfuzz::grossZeichnen(daten, groesse))
            break;
        e.Strichstaerke = kZoomstufen[i].strichstaerke;
        seiteZeichnen(e, zustand, i);
    }
    return 0;
}
