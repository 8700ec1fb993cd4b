#pragma once
// What the fuzz targets take as a project file: what the program loads. Other inputs
// (a NUL byte, text without any section of a project file) are never loaded.

#include "document/projektdatei.h"

#include <QByteArray>
#include <cstddef>
#include <cstdint>

namespace orvfuzz {

inline bool projektdatei(const uint8_t *daten, size_t groesse, orv::IniDatei &datei)
{
    return orv::ProjektBytes(QByteArray(reinterpret_cast<const char *>(daten), qsizetype(groesse)),
                             datei);
}

} // namespace orvfuzz
