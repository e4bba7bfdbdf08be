/*
 * Loads a reward's payload, then its game's bundle, and builds the screen only when both are
 * there. Open throws on either failure. Initialize catches that, logs it and raises OnBack, the
 * same event as the back button's.
 */
#include "screens/rewards/RewardsState.h"

#include "core/loading/OverlayGuard.h"
#include "engine/assets/BundleStore.h"
#include "engine/assets/EnumNames.h"
#include "engine/assets/Resources.h"
#include "engine/base/Log.h"
#include "screens/rewards/RewardsDefines.h"
#include "screens/rewards/RewardsView.h"

namespace Quillby {

Task<> RewardsState::Initialize(std::shared_ptr<RewardDefinition> definition)
{
    rewardDefinition = definition;
    try {
        // Lives inside the try block, so it is destroyed before the handler raises OnBack.
        const OverlayGuard overlay{*definition};
        co_await Open();
    } catch (const std::exception& error) {
        Log::Error("The reward {} cannot be opened: {}", definition->identifier, error.what());
        OnBack.Raise();
    }
}

Task<> RewardsState::Open()
{
    if (!co_await rewardDefinition->LoadAsync())
        throw std::runtime_error("its payload did not load");
    rewardHandle = BundleStore::Instance().Load(EnumName(rewardDefinition->activityType));
    if (!co_await rewardHandle.WhenDone())
        throw std::runtime_error("its game did not load");

    auto* rewardView = CreateChild<RewardsView>(RewardsDefines::Resources::REWARDS_VIEW);
    rewardView->BackButton()->OnClick.Subscribe(this, [this] { OnBack.Raise(); });
    CreateChild<SceneObject>(Resources::CompileTemplate(rewardHandle.EntryUrl()).get());
    // The game was created after the view, so the view has to move behind it in the order to lie
    // on top.
    rewardView->Object()->SetAsLastSibling();
}

void RewardsState::OnDestroy()
{
    // Null when the state is destroyed without having been initialized.
    if (rewardDefinition)
        rewardDefinition->Release();
}

} // namespace Quillby
