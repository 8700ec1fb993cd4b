#include "pdfexport.h"

#include "output/ausgabedatei.h"
#include "output/druckausgabe.h"

#include <QFile>
#include <QFileInfo>
#include <QPrinter>
#include <QTemporaryFile>
#include <filesystem>

namespace orv {

bool PdfSchreiben(Editor &e, const QString &datei)
{
    const QFileInfo ziel(datei);
    if (datei.isEmpty() || ziel.isDir())
        return false;
    // Written beside the target first, so a failed export never leaves half a file in
    // place of a good one.
    QTemporaryFile zwischen(ziel.absolutePath() + QStringLiteral("/.orvenda-XXXXXX.pdf"));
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
    if (QFileInfo(zwischenName).size() <= 0)
        return false;

    const QFile::Permissions rechte = ziel.exists()
        ? QFile::permissions(datei)
        : QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser
              | QFile::ReadGroup | QFile::ReadOther;
    QFile::setPermissions(zwischenName, rechte);
    std::error_code fehler;
    std::filesystem::rename(std::filesystem::path(zwischenName.toStdU16String()),
                            std::filesystem::path(ziel.absoluteFilePath().toStdU16String()),
                            fehler);
    if (fehler)
        return false;
    zwischen.setAutoRemove(false);
    return true;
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
