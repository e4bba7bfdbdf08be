#pragma once

// Hosts a reward game, which has no end: the child plays until going back. A game that cannot be loaded raises OnBack.

#include "content/model/catalogue/ItemDefinitions.h"
#include "toolkit/hierarchy/HierarchyBehaviour.h"

namespace Quillby {

class RewardsState : public HierarchyBehaviour {
    Q_OBJECT

public:
    Task<> Initialize(std::shared_ptr<RewardDefinition> definition);

    Event<> OnBack;

protected:
    void OnDestroy() override;

private:
    Task<> Open();

    std::shared_ptr<RewardDefinition> rewardDefinition;
    BundleHandle rewardHandle;
};

} // namespace Quillby
