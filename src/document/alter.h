#pragma once
// Ages from birth dates as typed. Dates are read day first ("d.m.yyyy", "d-m-yyyy",
// "d/m/yyyy") or as a bare year (1 January of that year), never by the machine's locale.

#include <QDate>
#include <QString>

namespace orv {

// The results of the last calculation; they stay as they are where a step says so.
struct Altersberechnung {
    bool DatumUngueltig = false;
    QString DatumText;
    QString JahrText;
    QString AlterText;

    // Works out age and year from a date text. A blank text changes nothing.
    void AlterAusDatum(const QString &text);

    // The day taken as today; an invalid date means the system clock.
    static void setHeuteFuerTests(const QDate &heute);
    static QDate heute();

private:
    void AlterUndJahrErmitteln();
};

// Holds today's date while it lives (one redraw): every age worked out meanwhile counts
// from the same day, read from the clock once. A day set for tests comes first all the
// same. One holder at a time.
class HeuteFesthalten {
public:
    HeuteFesthalten();
    ~HeuteFesthalten();
    HeuteFesthalten(const HeuteFesthalten &) = delete;
    HeuteFesthalten &operator=(const HeuteFesthalten &) = delete;
};

// Age in whole years at today's date; a birthday that falls on today counts as reached.
int AlterBerechnen(const QDate &geburt, const QDate &heute);

// Reads a date day first; an invalid QDate when the text is not a date.
QDate DatumLesen(const QString &text);

} // namespace orv
