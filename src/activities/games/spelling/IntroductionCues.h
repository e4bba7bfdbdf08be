#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/base/Log.h"

namespace Quillby {

/// The two moments of a spoken introduction at which a scene points something out, in seconds.
struct IntroductionCues {
    /// For cues that fall so long before the introduction ends. Without an introduction neither is waited for.
    static IntroductionCues Before(const AudioClip& introduction, float firstLead, float secondLead)
    {
        if (introduction.Url().isEmpty()) {
            Log::Error("The activity has no introduction audio.");
            return {};
        }
        const float length = introduction.Length();
        const float first = length - firstLead;
        return {.first = first, .second = (length - secondLead) - first};
    }

    /// From the start of the introduction.
    float first = 0;
    /// From the first cue.
    float second = 0;
};

} // namespace Quillby
