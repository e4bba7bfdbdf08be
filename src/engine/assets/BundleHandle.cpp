/*
 * Answers questions about one load through the state that copies of the handle share. The answers
 * rest on the load's completion task, and an empty handle counts as finished but failed.
 */
#include "engine/assets/BundleHandle.h"

#include "engine/assets/Bundle.h"

namespace Quillby {

Task<bool> BundleHandle::WhenDone() const
{
    if (load)
        return load->done.GetTask();
    const TaskSource<bool> nothing;
    nothing.SetResult(false);
    return nothing.GetTask();
}

bool BundleHandle::IsDone() const
{
    return WhenDone().IsDone();
}

bool BundleHandle::Succeeded() const
{
    return IsDone() && WhenDone().Result();
}

float BundleHandle::PercentComplete() const
{
    // An empty handle returns here too, so load is not null below.
    if (IsDone())
        return 1;
    qint64 received = 0;
    qint64 total = 0;
    for (const auto& bundle : load->bundles) {
        received += bundle->BytesAtHand();
        total += bundle->Info().size;
    }
    return total > 0 ? static_cast<float>(received) / static_cast<float>(total) : 0;
}

QUrl BundleHandle::EntryUrl() const
{
    return Succeeded() ? load->bundles.back()->EntryUrl() : QUrl();
}

} // namespace Quillby
