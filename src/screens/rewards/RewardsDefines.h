/*
 * Names the templates of the reward views by their resource paths.
 */
#pragma once

namespace Quillby::RewardsDefines::Resources {

inline constexpr auto PROGRESS_VIEW = "Rewards/RewardProgressView";
inline constexpr auto REWARDS_VIEW = "Rewards/RewardsView";

} // namespace Quillby::RewardsDefines::Resources
