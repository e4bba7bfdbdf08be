/*
 * Loads an item's payload from its bundle and ties the bundle's lifetime to the payload, and names
 * the asset fields that each kind of item adds to the common ones.
 */
#include "content/model/catalogue/ItemDefinitions.h"

#include "content/model/activities/ReviewConfig.h"
#include "content/model/media/BookConfig.h"
#include "content/model/media/VideoConfig.h"
#include "engine/assets/AssetJson.h"
#include "engine/base/Log.h"

namespace Quillby {

template <class Payload, ContentType Type>
Task<std::shared_ptr<Payload>> TypedContentDefinition<Payload, Type>::LoadAsync()
{
    const BundleHandle load = GetDownloadOperation();
    // The member keeps a handle after this coroutine ends, until `Release` or the next load
    // replaces it. The local copy serves the rest of this call even if the member changes during
    // the wait.
    operation = load;
    if (!co_await load.WhenDone())
        co_return nullptr;

    try {
        const auto loaded = std::make_shared<std::pair<BundleHandle, std::shared_ptr<Payload>>>(
            load, AssetJson::Load<Payload>(load.EntryUrl()));
        // The aliasing constructor returns a pointer to the payload that shares ownership of the
        // pair, so the bundle handle lives as long as the last copy of that pointer.
        co_return std::shared_ptr<Payload>(loaded, loaded->second.get());
    } catch (const AssetFormatError& error) {
        // `identifier` is read after the wait, so the definition must outlive the task. Only
        // format errors become null; other exceptions reach the awaiting caller.
        Log::Error("The payload of {} cannot be read: {}", identifier, error.what());
        co_return nullptr;
    }
}

// The body of `LoadAsync` is visible only here, so each payload type needs its instantiation
// below, or callers elsewhere fail to link.
template class TypedContentDefinition<ActivityConfig, ContentType::Activity>;
template class TypedContentDefinition<BookConfig, ContentType::Book>;
template class TypedContentDefinition<ReviewConfig, ContentType::Review>;
// Rewards answer `ContentType()` as activities do, so that value alone does not tell the two
// apart.
template class TypedContentDefinition<RewardConfig, ContentType::Activity>;
template class TypedContentDefinition<VideoConfig, ContentType::Video>;

void ActivityDefinition::Describe(AssetFields& fields)
{
    ContentDefinition::Describe(fields);
    fields("activityType", activityType);
    fields("activitySubType", activitySubType);
}

void BookDefinition::Describe(AssetFields& fields)
{
    ContentDefinition::Describe(fields);
    fields("coverColor", coverColor);
}

void RewardDefinition::Describe(AssetFields& fields)
{
    ContentDefinition::Describe(fields);
    fields("activityType", activityType);
    fields("presentIcon", presentIcon);
    fields("unlockRequirement", unlockRequirement);
    fields("progressCount", progressCount);
}

} // namespace Quillby
