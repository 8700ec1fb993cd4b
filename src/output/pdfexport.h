#pragma once
// Export of the page as a PDF file: the print job of the page written by the built-in
// PDF printer into a file that the user chooses.

#include "document/editor.h"
#include "writer/dateischreiben.h"

#include <QByteArray>
#include <QString>

namespace orv {

// Writes the page into a PDF file exactly as it is printed: one page of the document's
// paper and orientation. The file is replaced only when the new one is complete.
// Returns false (and leaves any former file untouched) when it cannot be written; then
// fehler gets why: the system's reason where there is one (see DateiSchreiben), else that
// the printer did not finish the page.
bool PdfSchreiben(Editor &e, const QString &datei, Schreibfehler *fehler = nullptr);

// Why the printer's output in the file nr, which ends at ende, is not a whole PDF. The
// printer does not check its writes: one more byte written where its output ends meets
// what stopped it (memory or a size limit running out), and the system's answer is the
// reason. Where that byte is taken, the printer stopped on its own, which fehler's satz
// tells in the user's language.
Schreibfehler PdfDruckGrund(const Editor &e, int nr, qint64 ende);

// Whether bytes are a whole PDF as the printer writes it: it ends with "startxref", the
// place of the cross-reference table and "%%EOF", and the table stands at that place,
// so no byte before it is missing. The printer's own file can be cut short on a full
// disk without any error being reported.
bool PdfVollstaendig(const QByteArray &pdf);

// The File menu's PDF export: save dialog with overwrite question, then the PDF; a
// file that cannot be written is reported. Returns whether a file was written.
bool mnuPDF_Export_Click(Editor &e);

} // namespace orv
