#include "pdfexport.h"

#include "output/ausgabedatei.h"
#include "output/druckausgabe.h"
#include "writer/dateischreiben.h"

#include <QFile>
#include <QFileInfo>
#include <QPrinter>

#include <cerrno>
#include <sys/mman.h>
#include <unistd.h>

namespace orv {

Schreibfehler PdfDruckGrund(const Editor &e, int nr, qint64 ende)
{
    Schreibfehler grund;
    if (::pwrite(nr, "\n", 1, ende) < 0)
        grund.code = errno;
    else
        grund.satz = e.ProgLanguage == QLatin1String("de")
            ? QStringLiteral("Der PDF-Drucker hat die Seite nicht zu Ende geschrieben.")
            : QStringLiteral("The PDF printer did not finish the page.");
    return grund;
}

bool PdfVollstaendig(const QByteArray &pdf)
{
    if (!pdf.startsWith("%PDF-"))
        return false;
    const qsizetype marke = pdf.lastIndexOf("startxref");
    if (marke < 0)
        return false;
    const QList<QByteArray> schluss = pdf.mid(marke + 9).simplified().split(' ');
    if (schluss.size() != 2 || schluss[1] != "%%EOF")
        return false;
    bool ok = false;
    const qlonglong tabelle = schluss[0].toLongLong(&ok);
    return ok && tabelle > 0 && tabelle < marke && pdf.mid(tabelle, 4) == "xref";
}

bool PdfSchreiben(Editor &e, const QString &datei, Schreibfehler *fehler)
{
    const QFileInfo ziel(datei);
    if (datei.isEmpty() || ziel.isDir())
        return false;
    // The printer writes into a file in memory, which no folder holds: a crash leaves
    // nothing behind and a full or missing temporary folder does not matter. Only a
    // complete PDF taken from it is written beside the target, whole or not at all.
    QFile gedruckt;
    const int nr = ::memfd_create("orvenda-pdf", MFD_CLOEXEC);
    if (nr < 0 || !gedruckt.open(nr, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        if (fehler)
            fehler->code = errno;
        if (nr >= 0)
            ::close(nr);
        return false;
    }
    {
        QPrinter drucker(QPrinter::HighResolution);
        drucker.setOutputFormat(QPrinter::PdfFormat);
        drucker.setOutputFileName(QStringLiteral("/proc/self/fd/") + QString::number(nr));
        drucker.setCreator(QStringLiteral("Orvenda"));
        drucker.setDocName(ziel.completeBaseName());
        if (!GenogrammDrucken(e, drucker)) {
            if (fehler)
                *fehler = PdfDruckGrund(e, nr, gedruckt.size());
            return false;
        }
    }
    // Nothing reaches the target unless the printer's output is a whole PDF; the message
    // then says why it is not.
    const qint64 groesse = gedruckt.size();
    errno = 0;
    const uchar *daten = groesse > 0 ? gedruckt.map(0, groesse) : nullptr;
    if (!daten) {
        const int code = errno ? errno : ENOMEM; // what the mapping met
        if (fehler)
            *fehler = groesse > 0 ? Schreibfehler{code, {}, {}} : PdfDruckGrund(e, nr, groesse);
        return false;
    }
    const QByteArray pdf = QByteArray::fromRawData(reinterpret_cast<const char *>(daten), groesse);
    if (!PdfVollstaendig(pdf)) {
        if (fehler)
            *fehler = PdfDruckGrund(e, nr, groesse);
        return false;
    }
    return DateiSchreiben(datei, pdf, fehler);
}

bool mnuPDF_Export_Click(Editor &e)
{
    const bool en = e.ProgLanguage == QLatin1String("en");
    const QString titel = en ? QStringLiteral("Export genogram as PDF")
                             : QStringLiteral("Genogramm als PDF exportieren");
    QString name = StandardExportName(e);
    if (!name.isEmpty())
        name += QStringLiteral(".pdf");
    const QString datei = ExportDateiWaehlen(e, titel, QStringLiteral("PDF  (*.pdf)|*.pdf"),
                                             name, QStringLiteral("pdf"));
    if (datei.isEmpty())
        return false;
    Schreibfehler fehler;
    if (!PdfSchreiben(e, datei, &fehler)) {
        SchreibfehlerMelden(e, datei, fehler);
        return false;
    }
    return true;
}

} // namespace orv
