#pragma once
// Export of the page as a PDF file: the print job of the page written by the built-in
// PDF printer into a file that the user chooses.

#include "document/dateischreiben.h"
#include "document/editor.h"

#include <QByteArray>
#include <QString>

namespace orv {

// Writes the page into a PDF file exactly as it is printed: one page of the document's
// paper and orientation. The file is replaced only when the new one is complete.
// Returns false (and leaves any former file untouched) when it cannot be written; then
// fehler gets why: the system's reason where there is one (see DateiSchreiben), else that
// the printer did not finish the page.
bool PdfSchreiben(Editor &e, const QString &datei, Schreibfehler *fehler = nullptr);

// Whether bytes are a whole PDF as the printer writes it: it ends with "startxref", the
// place of the cross-reference table and "%%EOF", and the table stands at that place,
// so no byte before it is missing. The printer's own file can be cut short on a full
// disk without any error being reported.
bool PdfVollstaendig(const QByteArray &pdf);

// The File menu's PDF export: save dialog with overwrite question, then the PDF; a
// file that cannot be written is reported. Returns whether a file was written.
bool mnuPDF_Export_Click(Editor &e);

} // namespace orv
