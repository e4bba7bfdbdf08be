#pragma once

// Where the cues of the spoken introductions fall, in seconds.

namespace Quillby::AudioTimingDefines {

namespace UnscrambleActivityTimings {
inline constexpr float DONE = 4.5F;
inline constexpr float SAY_IT = 1.5F;
} // namespace UnscrambleActivityTimings

namespace ListenUpActivityTimings {
inline constexpr float GROUPS = 5.5F;
inline constexpr float SAY_IT = 1.5F;
} // namespace ListenUpActivityTimings

namespace TypeWordActivityTimings {
inline constexpr float DONE = 4.5F;
inline constexpr float SAY_IT = 1.5F;
} // namespace TypeWordActivityTimings

namespace WordTimingActivityTimings {
inline constexpr float DONE = 7.5F;
} // namespace WordTimingActivityTimings

} // namespace Quillby::AudioTimingDefines
