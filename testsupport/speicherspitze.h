#pragma once
// The memory a process takes at its peak, as Linux tells it: resident memory now and the
// peak since it was last reset. For the test and the benchmark that open large files.

#include <QByteArray>
#include <QFile>

namespace orvtest {

// Resident memory in KB: "VmRSS:" now, "VmHWM:" the peak; -1 when not told.
inline long speicherKB(const char *schluessel)
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &zeile : f.readAll().split('\n'))
        if (zeile.startsWith(schluessel))
            return zeile.mid(qstrlen(schluessel)).trimmed().split(' ').value(0).toLong();
    return -1;
}

// Starts the peak anew from the memory in use now; false where the system cannot.
inline bool spitzeZuruecksetzen()
{
    QFile f(QStringLiteral("/proc/self/clear_refs"));
    return f.open(QIODevice::WriteOnly) && f.write("5") == 1;
}

} // namespace orvtest
