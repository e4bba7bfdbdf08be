/*
 * Holds a moment as a count of ticks in UTC, with the zone kept beside it. Parse subtracts the
 * offset from the clock time it reads, and ToString adds it again, so the text keeps its zone
 * while comparisons see only the moment. UtcNow and Now count from 1970 and shift the result to
 * the year 1.
 */
#include "core/persistence/DateTime.h"

#include <QDateTime>
#include <QRegularExpression>

#include <chrono>

namespace Quillby {
namespace {

// The two constants belong together: seven decimal digits make 10,000,000 ticks to the second.
constexpr int FRACTION_DIGITS = 7;
constexpr qint64 TICKS_PER_SECOND = 10'000'000;
// From 0001-01-01 to 1970-01-01, which is 719,162 days of 86,400 seconds.
constexpr qint64 SECONDS_BEFORE_1970 = 62'135'596'800;

using Ticks = std::chrono::duration<qint64, std::ratio<1, TICKS_PER_SECOND>>;

} // namespace

DateTime DateTime::UtcNow()
{
    const auto since1970 = std::chrono::duration_cast<Ticks>(std::chrono::system_clock::now().time_since_epoch());
    DateTime now;
    now.ticks = SECONDS_BEFORE_1970 * TICKS_PER_SECOND + since1970.count();
    now.kind = Kind::Utc;
    return now;
}

DateTime DateTime::Now()
{
    DateTime now = UtcNow();
    // Only the offset is added here; the ticks stay in UTC.
    now.offsetSeconds = QDateTime::currentDateTime().offsetFromUtc();
    now.kind = Kind::Local;
    return now;
}

std::optional<DateTime> DateTime::Parse(const QString& text)
{
    static const QRegularExpression pattern{
        R"(^(?<date>\d{4}-\d\d-\d\d)T(?<time>\d\d:\d\d:\d\d)(?:\.(?<fraction>\d+))?)"
        R"((?:(?<utc>Z)|(?<sign>[+-])(?<hours>\d\d):?(?<minutes>\d\d))?$)"};
    // Text that does not match yields empty captures, and so an invalid date and the nullopt
    // below.
    const QRegularExpressionMatch match = pattern.match(text);
    const QDate date = QDate::fromString(match.captured("date"), Qt::ISODate);
    const QTime time = QTime::fromString(match.captured("time"), Qt::ISODate);
    if (!date.isValid() || !time.isValid())
        return std::nullopt;

    DateTime result;
    if (match.hasCaptured("utc")) {
        result.kind = Kind::Utc;
    } else if (match.hasCaptured("sign")) {
        const int minutes = match.captured("hours").toInt() * 60 + match.captured("minutes").toInt();
        // "-05:30" gives 330 minutes and an offset of -19,800 seconds.
        result.offsetSeconds = (match.captured("sign") == "-" ? -minutes : minutes) * 60;
        result.kind = Kind::Local;
    }
    const qint64 seconds = QDateTime{date, time, Qt::UTC}.toSecsSinceEpoch() + SECONDS_BEFORE_1970;
    // Padded or cut to seven digits: ".5" becomes 5,000,000 ticks, and an eighth digit is dropped.
    // No fraction gives zero.
    const qint64 fraction = match.captured("fraction").leftJustified(FRACTION_DIGITS, '0', true).toLongLong();
    result.ticks = (seconds - result.offsetSeconds) * TICKS_PER_SECOND + fraction;
    return result;
}

QString DateTime::ToString() const
{
    // Back to the clock time of the stored zone, the reverse of the last step in Parse.
    const qint64 wallTicks = ticks + offsetSeconds * TICKS_PER_SECOND;
    const qint64 wallSeconds = wallTicks / TICKS_PER_SECOND - SECONDS_BEFORE_1970;
    const QDateTime wall = QDateTime::fromSecsSinceEpoch(wallSeconds, Qt::UTC);
    // Formatting by pattern goes through the locale, and a saved learner holds thousands of these.
    const QDate day = wall.date();
    const QTime time = wall.time();
    QString text = day.year() > 0 ? QString::asprintf("%04d-%02d-%02dT%02d:%02d:%02d", day.year(), day.month(),
                                                      day.day(), time.hour(), time.minute(), time.second())
                                  : wall.toString("yyyy-MM-ddTHH:mm:ss");

    if (const qint64 fraction = wallTicks % TICKS_PER_SECOND; fraction != 0) {
        // Leading zeros matter: 1,000 ticks are "0001000", and end as ".0001". The loop stops
        // because a fraction other than 0 has a digit other than 0.
        text += '.' + QString::number(fraction).rightJustified(FRACTION_DIGITS, '0');
        while (text.endsWith('0'))
            text.chop(1);
    }

    if (kind == Kind::Utc)
        text += 'Z';
    if (kind == Kind::Local) {
        // The sign is written separately, so that -19,800 seconds come out as "-05:30".
        const int minutes = std::abs(offsetSeconds) / 60;
        text += QString::asprintf("%c%02d:%02d", offsetSeconds < 0 ? '-' : '+', minutes / 60, minutes % 60);
    }
    return text;
}

} // namespace Quillby
