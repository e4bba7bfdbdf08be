#pragma once

#include <QStringList>

/// Speech sounds, written as the pronouncing dictionary writes them but in lower case. A vowel may carry its stress as
/// a last digit: "k ae1 t".
namespace Quillby::Phones {

inline QString Unstressed(QString phone)
{
    if (!phone.isEmpty() && phone.back().isDigit())
        phone.chop(1);
    return phone;
}

inline bool IsOneOf(const QString& phone, const QString& spacedList)
{
    return (' ' + spacedList + ' ').contains(' ' + Unstressed(phone) + ' ');
}

inline bool IsVowel(const QString& phone)
{
    return !phone.isEmpty() && QStringView(u"aeiou").contains(phone.front());
}

inline bool IsKnown(const QString& phone)
{
    return IsOneOf(
        phone,
        "aa ae ah ao aw ax ay eh er ey ih iy ow oy uh uw b ch d dh f g hh jh k l m n ng p r s sh t th v w y z zh");
}

} // namespace Quillby::Phones
