/*
 * Maps the identifiers of the courses to the localisation keys of their titles, through a table
 * built on the first call and kept from then on.
 */
#include "content/ContentDefines.h"

#include "content/UnknownContentException.h"
#include "content/model/catalogue/CourseDefinition.h"

namespace Quillby::ContentDefines {

Keys::ParentsDashboardContentView CourseIdentifierToLocalisation(const QString& courseIdentifier)
{
    using Titles = Keys::ParentsDashboardContentView;
    static const QHash<QString, Titles> keys{
        {AbcDefinition::NAME, Titles::ABCDefinition},
        {MoonbeamDefinition::NAME, Titles::MoonbeamDefinition},
        {ZELDefinition::NAME, Titles::ZELDefinition},
        {BonusDefinition::NAME, Titles::BonusDefinition},
    };
    // For an unknown identifier, value() would quietly return a default key, so a course without
    // an entry has to be caught before it.
    if (!keys.contains(courseIdentifier))
        throw UnknownContentException(courseIdentifier);
    return keys.value(courseIdentifier);
}

} // namespace Quillby::ContentDefines
