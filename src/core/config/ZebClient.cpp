/*
 * Loads the client's id from its JSON-like fields by name, through LoadConfigAsset and Describe.
 */
#include "core/config/ZebClient.h"

#include "core/config/ConfigAsset.h"

namespace Quillby {

ZebClient ZebClient::Load()
{
    return LoadConfigAsset<ZebClient>("Core/ZebClient");
}

void ZebClient::Describe(AssetFields& fields)
{
    fields("id", id);
}

} // namespace Quillby
