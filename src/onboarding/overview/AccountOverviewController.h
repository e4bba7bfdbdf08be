#pragma once

#include "toolkit/hierarchy/HierarchyBehaviour.h"

namespace Quillby {

enum class OverviewStatus { None = 0, JustRegistered = 2 };

/// Sums up the stored account, for an owner that wants to show it after a sign-in or a registration. The onboarding
/// itself goes straight to home's learner picker.
class AccountOverviewController : public HierarchyBehaviour {
    Q_OBJECT

public:
    Event<> OnBack;
    Event<> OnAddProfile;
    /// A learner is active: the one chosen, or a guest learner just made.
    Event<> OnProfileSelected;

    /// The screen is the same for every status.
    void Initialize(OverviewStatus status);
};

} // namespace Quillby
