// Bytes loaded as a project file, saved, loaded from what was saved and saved again:
// both loads must give the same records and page settings, and both saves the same
// bytes. Anything else (and any memory error or undefined behaviour) is a finding. The
// legend position may change once, on the first save (a save may keep it on the page):
// the equal bytes of the two saves show that it is stable from then on.

#include "document/editor.h"
#include "document/inidatei.h"
#include "document/projektdatei.h"
#include "projektbytes.h"

#include <cstdio>
#include <cstdlib>

using namespace orv;

namespace {

// What a load gives, and the file as a save over the loaded one leaves it.
struct Stand {
    Genogramm doc;
    int ausrichtung = 0;
    int papier = 0;
    bool legende = false;
    bool legendeQuer = false;
    bool legendeOhneMW = false;
    IniDatei gespeichert;

    explicit Stand(const IniDatei &datei)
    {
        Editor e;
        ProjektAusIniLesen(e, datei);
        // Blanks in circle lines carry no meaning; a save drops them.
        doc = e.doc;
        for (QString &s : doc.cboFreehandlines)
            s.remove(u' ');
        ausrichtung = e.Ausrichtung;
        papier = e.AktPapierformat;
        legende = e.LegendeAnzeigen;
        legendeQuer = e.LegendeQuerformat;
        legendeOhneMW = e.LegendeOhneMW;
        gespeichert = datei;
        ProjektInIniSchreiben(e, gespeichert);
    }
};

[[noreturn]] void befund(const char *was, const QString &erst, const QString &dann)
{
    std::fprintf(stderr, "load, save, load changed %s\n  first:  %s\n  second: %s\n", was,
                 qPrintable(erst.left(400)), qPrintable(dann.left(400)));
    std::abort();
}

void listenVergleichen(const Genogramm &a, const Genogramm &b)
{
    const struct {
        const char *name;
        QStringList Genogramm::*liste;
    } listen[] = {{"persons", &Genogramm::cboPersonen},
                  {"partnership lines", &Genogramm::cboPartnerschaftsLinien},
                  {"relationship lines", &Genogramm::cboBeziehungsLinien},
                  {"child lines", &Genogramm::cboKindlinien},
                  {"circle lines", &Genogramm::cboFreehandlines},
                  {"arrows", &Genogramm::cboPfeile},
                  {"text boxes", &Genogramm::cboTextboxen}};
    const QString keiner = QStringLiteral("<none>");
    for (const auto &l : listen) {
        const QStringList &x = a.*l.liste, &y = b.*l.liste;
        for (qsizetype i = 0; i < qMax(x.size(), y.size()); ++i)
            if (x.value(i, keiner) != y.value(i, keiner))
                befund(l.name, x.value(i, keiner), y.value(i, keiner));
    }
    if (!(a == b))
        befund("the document", QString(), QString());
}

// The legend settings that are no position.
QString legende(const Stand &s)
{
    return QStringLiteral("shown %1, landscape %2, without male/female %3")
        .arg(s.legende)
        .arg(s.legendeQuer)
        .arg(s.legendeOhneMW);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *daten, size_t groesse)
{
    IniDatei datei;
    if (!orvfuzz::projektdatei(daten, groesse, datei))
        return -1; // never loaded: not worth keeping in the corpus
    const Stand a(datei);
    const QByteArray erste = a.gespeichert.zuBytes();
    const Stand b(IniDatei::ausBytes(erste));
    const QByteArray zweite = b.gespeichert.zuBytes();

    listenVergleichen(a.doc, b.doc);
    if (a.ausrichtung != b.ausrichtung || a.papier != b.papier)
        befund("the page", QStringLiteral("%1 %2").arg(a.ausrichtung).arg(a.papier),
               QStringLiteral("%1 %2").arg(b.ausrichtung).arg(b.papier));
    if (legende(a) != legende(b))
        befund("the legend", legende(a), legende(b));
    if (erste != zweite) {
        qsizetype i = 0;
        while (i < erste.size() && i < zweite.size() && erste[i] == zweite[i])
            ++i;
        const qsizetype anfang = qMax<qsizetype>(0, erste.lastIndexOf('\n', i) + 1);
        befund("the saved bytes", QString::fromLatin1(erste.mid(anfang, 200)),
               QString::fromLatin1(zweite.mid(anfang, 200)));
    }
    return 0;
}
