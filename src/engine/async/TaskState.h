#pragma once

// The parts of Task that do not depend on its result type.

#include <QObject>

#include <coroutine>
#include <exception>
#include <memory>
#include <vector>

namespace Quillby {

/// Thrown in a coroutine that awaited another whose owner went away. It unwinds quietly: it is never logged.
struct TaskCancelled : std::exception {
    const char* what() const noexcept override { return "The task's owner is gone"; }
};

/// Destroys the waiting coroutines of `owner`. The scene calls it while the owner is still whole.
void CancelTasksOf(const QObject& owner);

namespace Detail {

/// The result that a coroutine or a TaskSource shares with its awaiters, and the coroutine's frame while it waits.
class TaskState {
public:
    TaskState() = default;
    Q_DISABLE_COPY_MOVE(TaskState)
    /// Logs an exception that nobody looked at.
    ~TaskState();

    bool IsDone() const { return isDone; }
    void AddWaiter(std::shared_ptr<TaskState> waiter);
    void Fail(std::exception_ptr error) { exception = std::move(error); }
    void RethrowIfFailed();

    /// Marks the task done and resumes its awaiters.
    static void Finish(std::shared_ptr<TaskState> state);
    static void Cancel(const std::shared_ptr<TaskState>& state);

private:
    friend struct TaskPromise;

    std::vector<std::shared_ptr<TaskState>> waiters;
    std::exception_ptr exception;
    std::coroutine_handle<> suspended;
    bool isDone = false;
    bool isObserved = false;
    bool isCancelled = false;
};

struct TaskPromise {
    /// Frees the frame, and with it the coroutine's arguments, before its awaiters go on.
    struct FinalAwaiter : std::suspend_always {
        template <class Promise>
        void await_suspend(std::coroutine_handle<Promise> frame) const noexcept
        {
            auto finished = frame.promise().state;
            frame.destroy();
            TaskState::Finish(std::move(finished));
        }
    };

    explicit TaskPromise(std::shared_ptr<TaskState> state) : state(std::move(state)) {}
    Q_DISABLE_COPY_MOVE(TaskPromise)
    ~TaskPromise();

    std::suspend_never initial_suspend() const { return {}; }
    FinalAwaiter final_suspend() const noexcept { return {}; }
    void unhandled_exception() const { state->Fail(std::current_exception()); }

    void BelongTo(const QObject& object);
    /// Notes that the coroutine waits, and gives the state through which it is resumed.
    std::shared_ptr<TaskState> Suspend(std::coroutine_handle<> frame) const;

    std::shared_ptr<TaskState> state;

private:
    const QObject* owner = nullptr;
    QMetaObject::Connection ownerDestroyed;
};

} // namespace Detail
} // namespace Quillby
