// Bytes loaded as a project file and drawn as the page view draws it, at 100 % and at the
// largest zoom step, one drawing state kept from the first to the second. Any memory
// error, undefined behaviour, crash or hang is a finding.

#include "document/editor.h"
#include "document/inidatei.h"
#include "document/projektdatei.h"
#include "projektbytes.h"
#include "render/legende.h"
#include "render/seite.h"

#include <QGuiApplication>
#include <QImage>

#include <cstdio>
#include <cstdlib>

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
    QImage bild;
    Zeichenzustand zustand;
    for (const Zoomstufe &z : kZoomstufen) {
        e.Strichstaerke = z.strichstaerke;
        VorschauZeichnen(e, bild, zustand, z.flaeche);
        if (bild.isNull()) {
            std::fprintf(stderr, "no page drawn at %dx%d\n", z.flaeche.width(),
                         z.flaeche.height());
            std::abort();
        }
    }
    return 0;
}
