#pragma once

// Keeps touches from the screen until a task has ended, whether in a result or in a failure.

#include "core/CoreDefines.h"
#include "core/loading/OverlayGuard.h"
#include "engine/async/Task.h"

namespace Quillby {

template <class T>
Task<T> RunBehindOverlay(QString viewResourcePath, Task<T> task)
{
    const OverlayGuard overlay{viewResourcePath};
    co_return co_await task;
}

/// With a small spinner in the corner.
namespace InputBlockingTask {

template <class T>
Task<T> Run(Task<T> task)
{
    return RunBehindOverlay(CoreDefines::Resources::INPUT_BLOCK_VIEW, std::move(task));
}

} // namespace InputBlockingTask

/// With the screen dimmed and a spinner in its middle.
namespace InputBlockingCentralTask {

template <class T>
Task<T> Run(Task<T> task)
{
    return RunBehindOverlay(CoreDefines::Resources::INPUT_BLOCK_CENTRAL_VIEW, std::move(task));
}

} // namespace InputBlockingCentralTask
} // namespace Quillby
