#pragma once
// Starts the built program (ORVENDA_PROGRAMM) as a user starts it: on no screen
// (offscreen), with no display named, so its channel for later starts is the one without
// a display, and with a runtime and a home folder of the test, so it touches nothing of
// the user's.

#include <QProcess>
#include <QString>

namespace orvtest {

inline void programmStarten(QProcess &programm, const QString &laufzeit, const QString &heim)
{
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    umgebung.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    umgebung.insert(QStringLiteral("XDG_RUNTIME_DIR"), laufzeit);
    umgebung.insert(QStringLiteral("HOME"), heim);
    umgebung.insert(QStringLiteral("XDG_CONFIG_HOME"), heim + QStringLiteral("/config"));
    umgebung.remove(QStringLiteral("DISPLAY"));
    umgebung.remove(QStringLiteral("WAYLAND_DISPLAY"));
    programm.setProcessEnvironment(umgebung);
    programm.start(QStringLiteral(ORVENDA_PROGRAMM), {});
}

} // namespace orvtest
