#include "toolkit/forms/DateOfBirth.h"

namespace Quillby::DateOfBirthUtils {
namespace {

QList<int> Run(int first, int step, int count)
{
    QList<int> numbers;
    for (int i = 0; i < count; ++i)
        numbers << first + i * step;
    return numbers;
}

} // namespace

const QList<int>& Days()
{
    static const QList<int> days = Run(1, 1, 31);
    return days;
}

const QStringList& Months()
{
    static const QStringList months{"January", "February", "March",     "April",   "May",      "June",
                                    "July",    "August",   "September", "October", "November", "December"};
    return months;
}

const QList<int>& Years()
{
    static const QList<int> years = Run(QDate::currentDate().year(), -1, 100);
    return years;
}

} // namespace Quillby::DateOfBirthUtils
