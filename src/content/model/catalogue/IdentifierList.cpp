/*
 * Names the identifier list as its single asset field.
 */
#include "content/model/catalogue/IdentifierList.h"

#include "engine/assets/AssetJson.h"

namespace Quillby {

void IdentifierList::Describe(AssetFields& fields)
{
    fields("identifiers", identifiers);
}

} // namespace Quillby
