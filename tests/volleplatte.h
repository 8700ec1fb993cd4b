#pragma once
// A disk with only so many bytes free, for the tests of failing writes: while an object
// of this class lives, every file write of the program stops with "no space left"
// after that many bytes (the bytes before it are written, as on a real disk).

#include "writer/dateischreiben.h"

#include <QtGlobal>
#include <cerrno>
#include <unistd.h>

namespace orvtest {

class VollePlatte {
public:
    explicit VollePlatte(qint64 frei)
    {
        s_frei = frei;
        s_vorher = orv::SchreibSchrittSetzen(&schritt);
    }
    ~VollePlatte() { orv::SchreibSchrittSetzen(s_vorher); }
    VollePlatte(const VollePlatte &) = delete;
    VollePlatte &operator=(const VollePlatte &) = delete;

private:
    static qint64 schritt(int nr, const char *daten, qint64 laenge)
    {
        if (s_frei <= 0) {
            errno = ENOSPC;
            return -1;
        }
        const qint64 n = ::write(nr, daten, size_t(qMin(laenge, s_frei)));
        if (n > 0)
            s_frei -= n;
        return n;
    }
    static inline qint64 s_frei = 0;
    static inline orv::SchreibSchritt s_vorher = nullptr;
};

} // namespace orvtest
