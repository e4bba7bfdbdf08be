/*
 * Maps the manifest and its bundle records to JSON keys; a key missing from the file leaves the
 * member's default in place.
 */
#include "engine/assets/BundleManifest.h"

#include "engine/assets/AssetJson.h"

namespace Quillby {

void BundleInfo::Describe(AssetFields& fields)
{
    fields("name", name);
    fields("file", file);
    fields("size", size);
    fields("sha256", sha256);
    fields("entry", entry);
    fields("dependencies", dependencies);
}

void BundleManifest::Describe(AssetFields& fields)
{
    fields("bundles", bundles);
}

} // namespace Quillby
