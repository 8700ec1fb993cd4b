#pragma once
// What the fuzz targets take as a project file.

#include "document/inidatei.h"

#include <QByteArray>
#include <cstddef>
#include <cstdint>

namespace orvfuzz {

inline QByteArray bytes(const uint8_t *daten, size_t groesse)
{
    return QByteArray(reinterpret_cast<const char *>(daten), qsizetype(groesse));
}

// The program refuses bytes that are no project file: a NUL byte, or text without any
// of the sections a project file has. Such inputs are never loaded.
inline bool projektdatei(const QByteArray &bytes, const orv::IniDatei &datei)
{
    if (bytes.contains('\0'))
        return false;
    if (bytes.trimmed().isEmpty())
        return true;
    for (const char *a :
         {"DEFAULT", "OBJECTS", "LINEA", "LINEB", "LINEC", "LINED", "LINEE", "TEXT"})
        if (datei.hatAbschnitt(QLatin1String(a)))
            return true;
    return false;
}

} // namespace orvfuzz
