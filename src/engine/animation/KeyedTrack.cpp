/*
 * Turns the phase of a clip into a key value or a key index. The phase is first folded into one
 * cycle, then placed between two neighbouring keys, and the curve decides how to blend them.
 * Callers must pass at least one key, since an empty list would yield index -1.
 */
#include "engine/animation/KeyedTrack.h"

#include <algorithm>
#include <cmath>

namespace Quillby {

qreal KeyedTrack::Cycle(qreal phase) const
{
    // The end is kept apart because fmod would wrap it to the first key. With 2 cycles, phase 0.75
    // gives 0.5, but phase 1 stays 1.
    return phase >= 1 ? 1 : std::fmod(phase * cycles, 1);
}

qreal KeyedTrack::TimeOf(qsizetype index, qsizetype keyCount) const
{
    return times.size() == keyCount ? times[index] : static_cast<qreal>(index) / static_cast<qreal>(keyCount - 1);
}

KeyedTrack::Place KeyedTrack::Locate(qsizetype keyCount, qreal phase) const
{
    const qreal time = Cycle(phase);
    for (qsizetype index = 0; index + 1 < keyCount; ++index) {
        const qreal start = TimeOf(index, keyCount);
        const qreal end = TimeOf(index + 1, keyCount);
        // Before the first key's time the amount is 0, which holds that key. Two keys at the same
        // time make an empty span that is passed over, so nothing divides by zero.
        if (time < end)
            return {index, time > start ? (time - start) / (end - start) : 0};
    }
    return {keyCount - 1, 0};
}

float KeyedTrack::Sample(const QList<qreal>& keys, qreal phase, bool loops) const
{
    const qsizetype last = keys.size() - 1;
    const auto [index, t] = Locate(keys.size(), phase);
    if (t == 0 || curve == Step)
        return static_cast<float>(keys[index]);
    if (curve == Linear)
        return static_cast<float>(std::lerp(keys[index], keys[index + 1], t));

    const auto span = [&](qsizetype key) { return TimeOf(key + 1, keys.size()) - TimeOf(key, keys.size()); };
    const auto slope = [&](qsizetype key) { return span(key) > 0 ? (keys[key + 1] - keys[key]) / span(key) : 0; };
    const auto tangent = [&](qsizetype key) -> qreal {
        const bool isEnd = key == 0 || key == last;
        if (isEnd && !(loops && keys.first() == keys.last()))
            return 0;
        const qreal before = slope(isEnd ? last - 1 : key - 1);
        const qreal after = slope(isEnd ? 0 : key);
        // The harmonic mean stays near the flatter slope: 2 and 6 give 3. Where the slopes
        // disagree in sign or one is flat, the tangent is 0, which keeps the curve from
        // overshooting the key.
        return before * after > 0 ? 2 * before * after / (before + after) : 0;
    };
    const qreal eased = std::lerp(keys[index], keys[index + 1], t * t * (3 - 2 * t));
    return static_cast<float>(eased + span(index) * t * (1 - t) * (tangent(index) * (1 - t) - tangent(index + 1) * t));
}

qsizetype KeyedTrack::StepIndex(qsizetype keyCount, qreal phase) const
{
    if (times.size() == keyCount)
        return Locate(keyCount, phase).index;
    // Of 4 keys, phase 0.5 picks index 2; phase 1 would give 4, hence the limit.
    return std::min(static_cast<qsizetype>(Cycle(phase) * static_cast<qreal>(keyCount)), keyCount - 1);
}

} // namespace Quillby
