#pragma once

// Task<T> is the result of a coroutine. It starts at once and resumes on the main thread; dropping it does not stop it.
//
// A coroutine whose first argument is a reference to a QObject (as for every member of a behaviour) belongs to that
// object. Once the object is gone the coroutine is never resumed: its frame is destroyed, and whoever awaited it gets
// TaskCancelled. What it was awaiting runs on. Any other coroutine belongs to nobody and runs to its end.
//
// Coroutines take their arguments by value, and a lambda with captures is never a coroutine.

#include "engine/async/TaskState.h"

#include <optional>
#include <variant>

namespace Quillby {

template <class T = void>
class Task;

namespace Detail {

template <class T>
struct TaskValue : TaskState {
    std::optional<std::conditional_t<std::is_void_v<T>, std::monostate, T>> value;
};

template <class T>
struct PromiseResult : TaskPromise {
    using TaskPromise::TaskPromise;
    void return_value(T value) { static_cast<TaskValue<T>&>(*state).value.emplace(std::move(value)); }
};

template <>
struct PromiseResult<void> : TaskPromise {
    using TaskPromise::TaskPromise;
    void return_void() {}
};

} // namespace Detail

template <class T>
class Task {
public:
    struct promise_type : Detail::PromiseResult<T> {
        promise_type() : Detail::PromiseResult<T>(std::make_shared<Detail::TaskValue<T>>()) {}

        template <class... Args>
        explicit promise_type(const QObject& owner, const Args&...) : promise_type()
        {
            this->BelongTo(owner);
        }

        Task get_return_object() { return Task{std::static_pointer_cast<Detail::TaskValue<T>>(this->state)}; }
    };

    bool IsDone() const { return state->IsDone(); }

    /// The value of a task that is done, or its exception thrown again. A value that cannot be copied is moved out.
    T Result() const
    {
        state->RethrowIfFailed();
        if constexpr (std::is_copy_constructible_v<T>)
            return *state->value;
        else if constexpr (!std::is_void_v<T>)
            return std::move(*state->value);
    }

    bool await_ready() const { return IsDone(); }
    template <std::derived_from<Detail::TaskPromise> Promise>
    void await_suspend(std::coroutine_handle<Promise> awaiter) const
    {
        state->AddWaiter(awaiter.promise().Suspend(awaiter));
    }
    T await_resume() const { return Result(); }

private:
    template <class>
    friend class TaskSource;

    explicit Task(std::shared_ptr<Detail::TaskValue<T>> state) : state(std::move(state)) {}

    std::shared_ptr<Detail::TaskValue<T>> state;
};

/// Turns a callback into a task. Copies share one task; the first result holds, and resumes its awaiters at once.
template <class T = void>
class TaskSource {
public:
    Task<T> GetTask() const { return Task<T>{state}; }

    template <class... Value>
    void SetResult(Value&&... value) const
    {
        if (state->IsDone())
            return;
        state->value.emplace(std::forward<Value>(value)...);
        Detail::TaskState::Finish(state);
    }

    void SetException(std::exception_ptr exception) const
    {
        if (state->IsDone())
            return;
        state->Fail(std::move(exception));
        Detail::TaskState::Finish(state);
    }

private:
    std::shared_ptr<Detail::TaskValue<T>> state = std::make_shared<Detail::TaskValue<T>>();
};

} // namespace Quillby
