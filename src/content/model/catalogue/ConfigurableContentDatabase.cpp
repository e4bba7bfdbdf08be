/*
 * Names the course list as the single asset field of the catalogue root.
 */
#include "content/model/catalogue/ConfigurableContentDatabase.h"

#include "engine/assets/AssetJson.h"

namespace Quillby {

void ConfigurableContentDatabase::Describe(AssetFields& fields)
{
    fields("definitions", definitions);
}

} // namespace Quillby
