#include "engine/async/TaskState.h"

#include "engine/async/FrameLoop.h"
#include "engine/base/Log.h"

#include <unordered_map>

namespace Quillby {
namespace {

using Detail::TaskState;

/// Every unfinished coroutine by its owner; those of nobody are under null.
std::unordered_map<const QObject*, std::vector<std::shared_ptr<TaskState>>>& Unfinished()
{
    static auto* tasks = new std::remove_reference_t<decltype(Unfinished())>;
    return *tasks;
}

} // namespace

void CancelTasksOf(const QObject& owner)
{
    if (auto tasks = Unfinished().extract(&owner)) {
        std::for_each(tasks.mapped().rbegin(), tasks.mapped().rend(), TaskState::Cancel);
    }
}

TaskState::~TaskState()
{
    if (!exception || isObserved)
        return;
    try {
        std::rethrow_exception(exception);
    } catch (const TaskCancelled&) {
        return;
    } catch (...) {
        Log::Exception(exception);
    }
}

void TaskState::AddWaiter(std::shared_ptr<TaskState> waiter)
{
    // The waiter's owner went away while it was running, so it stops at this, its next wait.
    if (waiter->isCancelled)
        FrameLoop::Post(Owner::App(), [waiter] { Cancel(waiter); });
    waiters.push_back(std::move(waiter));
}

void TaskState::RethrowIfFailed()
{
    isObserved = true;
    if (exception)
        std::rethrow_exception(exception);
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): an awaiter may drop the caller's reference.
void TaskState::Finish(std::shared_ptr<TaskState> state)
{
    state->isDone = true;
    for (const auto& waiter : std::exchange(state->waiters, {})) {
        if (waiter->suspended && !waiter->isCancelled)
            std::exchange(waiter->suspended, {}).resume();
    }
}

void TaskState::Cancel(const std::shared_ptr<TaskState>& state)
{
    state->isCancelled = true;
    if (!state->suspended)
        return;
    std::exchange(state->suspended, {}).destroy();
    state->Fail(std::make_exception_ptr(TaskCancelled{}));
    // Its awaiters hear of it later: the scene is in the middle of destroying objects.
    FrameLoop::Post(Owner::App(), [state] { Finish(state); });
}

Detail::TaskPromise::~TaskPromise()
{
    QObject::disconnect(ownerDestroyed);
    if (const auto tasks = Unfinished().find(owner); tasks != Unfinished().end()) {
        std::erase(tasks->second, state);
        if (tasks->second.empty())
            Unfinished().erase(tasks);
    }
}

void Detail::TaskPromise::BelongTo(const QObject& object)
{
    owner = &object;
    Unfinished()[owner].push_back(state);
    ownerDestroyed = QObject::connect(owner, &QObject::destroyed, [](QObject* gone) { CancelTasksOf(*gone); });
}

std::shared_ptr<TaskState> Detail::TaskPromise::Suspend(std::coroutine_handle<> frame) const
{
    if (!owner) {
        auto& ownerless = Unfinished()[nullptr];
        if (std::ranges::find(ownerless, state) == ownerless.end())
            ownerless.push_back(state);
    }
    state->suspended = frame;
    return state;
}

} // namespace Quillby
