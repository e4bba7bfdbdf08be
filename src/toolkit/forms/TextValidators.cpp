/*
 * Searches the neighbouring field's text for the pattern, which is compiled anew at each call, so
 * a bad pattern throws when validation runs.
 */
#include "toolkit/forms/TextValidators.h"

#include <QRegularExpression>

namespace Quillby {

bool RegexValidator::Validate() const
{
    const QRegularExpression expression{pattern, QRegularExpression::UseUnicodePropertiesOption};
    if (!expression.isValid())
        throw ArgumentException(Format("Bad pattern '{0}': {1}", pattern, expression.errorString()), "pattern");
    return GetTextField()->Text().contains(expression);
}

} // namespace Quillby
