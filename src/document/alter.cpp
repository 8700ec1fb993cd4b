/*
 * Works out an age and a birth year from a typed date. AlterAusDatum screens the input and turns a
 * bare year into 1 January of it; AlterUndJahrErmitteln parses the date day first and fills
 * JahrText and AlterText. Today is the test date if one is set, else the date a HeuteFesthalten
 * holds on this thread, else the clock.
 */
#include "alter.h"

#include "zahlen.h"

#include <QRegularExpression>

namespace orv {

namespace {
QDate g_heute;
thread_local QDate t_festgehalten;
}

void Altersberechnung::setHeuteFuerTests(const QDate &heute)
{
    g_heute = heute;
}

QDate Altersberechnung::heute()
{
    if (g_heute.isValid())
        return g_heute;
    return t_festgehalten.isValid() ? t_festgehalten : QDate::currentDate();
}

HeuteFesthalten::HeuteFesthalten()
{
    t_festgehalten = QDate::currentDate();
}

HeuteFesthalten::~HeuteFesthalten()
{
    t_festgehalten = QDate();
}

int AlterBerechnen(const QDate &geburt, const QDate &heute)
{
    int alter = heute.year() - geburt.year();
    // Born 15.6.1990, today 14.6.2024: 2024 - 1990 = 34, same month and 15 > 14, so 33.
    if (geburt.month() > heute.month()
        || (geburt.month() == heute.month() && geburt.day() > heute.day()))
        --alter;
    return alter;
}

QDate DatumLesen(const QString &text)
{
    static const QRegularExpression muster(
        QStringLiteral("^\\s*(\\d{1,2})\\s*([./-])\\s*(\\d{1,2})\\s*\\2\\s*(\\d{1,4})\\s*$"));
    const QRegularExpressionMatch m = muster.match(text);
    if (!m.hasMatch())
        return {};
    int jahr = m.captured(4).toInt();
    // "05" becomes 2005 and "45" becomes 1945.
    if (m.captured(4).size() <= 2)
        jahr += jahr < 30 ? 2000 : 1900; // a two-digit year as a typed date is read
    return QDate(jahr, m.captured(3).toInt(), m.captured(1).toInt());
}

void Altersberechnung::AlterAusDatum(const QString &eingabe)
{
    if (eingabe.trimmed().isEmpty())
        return;
    DatumUngueltig = false;
    if (eingabe.size() < 4) {
        DatumUngueltig = true;
        return;
    }
    QString text = eingabe;
    const double v = Val(text);
    if (v > 2100)
        DatumUngueltig = true;
    // "1990" becomes "01-01-1990".
    if (text.size() == 4 && v >= 0 && v < 3000)
        text = QStringLiteral("01-01-") + text;
    DatumText = text;
    AlterUndJahrErmitteln();
}

void Altersberechnung::AlterUndJahrErmitteln()
{
    // A failed parse leaves JahrText empty while AlterText keeps its earlier value.
    JahrText.clear();
    const QDate datum = DatumLesen(DatumText);
    if (!datum.isValid()) {
        DatumUngueltig = true;
        return;
    }
    const QString jahr = QStringLiteral("%1").arg(datum.year(), 4, 10, QLatin1Char('0'));
    AlterText = QString::number(AlterBerechnen(datum, heute()));
    JahrText = jahr;
}

} // namespace orv
