/*
 * Connects a catalogue item to its payload's bundle by passing the item's identifier to the shared
 * `BundleStore`, and names the item's asset fields.
 */
#include "content/model/catalogue/ContentDefinition.h"

#include "engine/assets/AssetJson.h"
#include "engine/assets/BundleStore.h"

namespace Quillby {

void ContentDefinition::SetParentIdentifiers(const IDefinition& unit, const IDefinition& lesson)
{
    parentUnitIdentifier = unit.Identifier();
    parentLessonIdentifier = lesson.Identifier();
}

Task<> ContentDefinition::DownloadAsync() const
{
    // The handle is local and lasts just for the wait, so `operation` keeps whatever it held. The
    // outcome is not passed on to the caller.
    const BundleHandle download = GetDownloadOperation();
    co_await download.WhenDone();
}

Task<float> ContentDefinition::DownloadSize() const
{
    const std::optional<qint64> size = co_await BundleStore::Instance().DownloadSize(identifier);
    // A float holds whole numbers exactly only up to 16,777,216, so larger byte counts may be
    // rounded.
    co_return static_cast<float>(size.value_or(0));
}

Task<bool> ContentDefinition::IsDownloaded() const
{
    const std::optional<qint64> size = co_await BundleStore::Instance().DownloadSize(identifier);
    // An empty optional never equals 0, so an unknown address counts as not downloaded, although
    // `DownloadSize` gives 0 for it.
    co_return size == 0;
}

BundleHandle ContentDefinition::GetDownloadOperation() const
{
    return BundleStore::Instance().Load(identifier);
}

void ContentDefinition::DeleteCachedData() const
{
    BundleStore::Instance().ClearCache(identifier);
}

void ContentDefinition::Describe(AssetFields& fields)
{
    fields("identifier", identifier);
    fields("level", level);
    fields("parentUnitIdentifier", parentUnitIdentifier);
    fields("parentLessonIdentifier", parentLessonIdentifier);
    fields("thumbnailIcon", thumbnailIcon);
    fields("displayText", displayText);
}

} // namespace Quillby
