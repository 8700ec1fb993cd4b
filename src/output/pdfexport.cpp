#include "pdfexport.h"

#include "document/dateischreiben.h"
#include "output/ausgabedatei.h"
#include "output/druckausgabe.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPrinter>
#include <QTemporaryFile>

namespace orv {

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

bool PdfSchreiben(Editor &e, const QString &datei)
{
    const QFileInfo ziel(datei);
    if (datei.isEmpty() || ziel.isDir())
        return false;
    // The printer writes into a file of its own; only a complete PDF read back from it
    // replaces the target, whole or not at all.
    QTemporaryFile zwischen(QDir::tempPath() + QStringLiteral("/orvenda-XXXXXX.pdf"));
    if (!zwischen.open())
        return false;
    const QString zwischenName = zwischen.fileName();
    zwischen.close();

    {
        QPrinter drucker(QPrinter::HighResolution);
        drucker.setOutputFormat(QPrinter::PdfFormat);
        drucker.setOutputFileName(zwischenName);
        drucker.setCreator(QStringLiteral("Orvenda"));
        drucker.setDocName(ziel.completeBaseName());
        if (!GenogrammDrucken(e, drucker))
            return false;
    }
    QFile gedruckt(zwischenName);
    if (!gedruckt.open(QIODevice::ReadOnly))
        return false;
    const QByteArray pdf = gedruckt.readAll();
    if (gedruckt.error() != QFileDevice::NoError || !PdfVollstaendig(pdf))
        return false;
    return DateiSchreiben(datei, pdf);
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
    if (!PdfSchreiben(e, datei)) {
        SchreibfehlerMelden(e, datei);
        return false;
    }
    return true;
}

} // namespace orv
