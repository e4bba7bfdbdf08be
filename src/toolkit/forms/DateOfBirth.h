#pragma once

#include <QDateTime>
#include <QStringList>

namespace Quillby {

struct DateOfBirth {
    int year = 0;
    int month = 1;
    int day = 1;

    QDate ToDate() const { return {year, month, day}; }
    QDateTime ToDateTime() const { return ToDate().startOfDay(); }
    bool operator==(const DateOfBirth&) const = default;
};

/// What the three lists of a date of birth offer.
namespace DateOfBirthUtils {

enum class Month {
    January = 1,
    Febuary,
    March,
    April,
    May,
    June,
    July,
    August,
    September,
    October,
    November,
    December
};

const QList<int>& Days();
const QStringList& Months();
/// A hundred, from the year in which they were first asked for downwards.
const QList<int>& Years();

} // namespace DateOfBirthUtils

} // namespace Quillby
