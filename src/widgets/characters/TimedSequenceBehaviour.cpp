#include "widgets/characters/TimedSequenceBehaviour.h"

#include "engine/async/FrameLoop.h"
#include "engine/base/RandomSource.h"

namespace Quillby {

void TimedSequenceBehaviour::Start()
{
    if (!sequence.isEmpty())
        Wait(*sequence.first());
}

void TimedSequenceBehaviour::Wait(const SequenceTrigger& entry)
{
    sequenceTimer.Start(RandomSource::Range(entry.timeMin, entry.timeMax), {this, [this] { FireNext(); }});
}

void TimedSequenceBehaviour::FireNext()
{
    if (sequenceIndex >= sequence.size()) {
        if (!loop)
            return;
        sequenceIndex = 0;
    }
    const SequenceTrigger& entry = *sequence[sequenceIndex++];
    // A figure left alone for a long while does nothing more of its own accord.
    if (!restsWhenIdle || !Time::IsIdle())
        animator->SetTrigger(entry.trigger);
    Wait(entry);
}

} // namespace Quillby
