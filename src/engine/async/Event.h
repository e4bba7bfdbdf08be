#pragma once

#include "engine/async/Owner.h"

#include <QVarLengthArray>

#include <algorithm>
#include <functional>
#include <vector>

namespace Quillby {

enum class Subscription : quint64 { None };

/// A list of handlers, each with an owner.
///
/// A raise calls the handlers that were subscribed when it began, in order, skipping those whose owner is gone. A
/// handler may subscribe, unsubscribe or destroy the event. What a handler throws ends the raise and reaches the
/// raiser.
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    /// `handler` takes the event's arguments or none. Its result, a Task for instance, is dropped. It must not itself
    /// be a coroutine with captures: call a member coroutine instead.
    template <class Callable>
        requires(!std::is_member_function_pointer_v<Callable>)
    Subscription Subscribe(Owner owner, Callable handler)
    {
        if constexpr (std::is_invocable_v<Callable&, Args...>)
            return Add(std::move(owner), std::move(handler));
        else
            return Add(std::move(owner), [handler = std::move(handler)](Args...) mutable { handler(); });
    }

    template <class Object, class Method>
        requires std::is_member_function_pointer_v<Method>
    Subscription Subscribe(Object* owner, Method method)
    {
        if constexpr (std::is_invocable_v<Method, Object*, Args...>)
            return Add(owner, std::bind_front(method, owner));
        else
            return Add(owner, [owner, method](Args...) { (owner->*method)(); });
    }

    void Unsubscribe(Subscription subscription)
    {
        std::erase_if(entries, [&](const auto& entry) { return entry->id == subscription; });
    }

    /// Removes every handler of `owner`.
    void Unsubscribe(const Owner& owner)
    {
        std::erase_if(entries, [&](const auto& entry) { return entry->owner == owner; });
    }

    void Clear() { entries.clear(); }

    bool HasSubscribers() const
    {
        return std::ranges::any_of(entries, [](const auto& entry) { return entry->owner.IsAlive(); });
    }

    void Raise(Args... arguments) const
    {
        // On the stack, as most events have a handful of handlers and some are raised in every frame.
        const QVarLengthArray<std::shared_ptr<const Entry>, SNAPSHOT_ON_STACK> snapshot(entries.begin(), entries.end());
        for (const auto& entry : snapshot) {
            if (entry->owner.IsAlive())
                entry->handler(arguments...);
        }
    }

private:
    static constexpr qsizetype SNAPSHOT_ON_STACK = 16;

    struct Entry {
        Subscription id;
        Owner owner;
        Handler handler;
    };

    Subscription Add(Owner owner, Handler handler)
    {
        std::erase_if(entries, [](const auto& entry) { return !entry->owner.IsAlive(); });
        const Subscription id{++lastId};
        entries.push_back(std::make_shared<const Entry>(id, std::move(owner), std::move(handler)));
        return id;
    }

    std::vector<std::shared_ptr<const Entry>> entries;
    quint64 lastId = 0;
};

/// An optional callback with an owner, for what keeps a single one: a timer, an animation, a request.
template <class... Args>
class Callback {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}
    Callback(Owner owner, std::function<void(Args...)> function)
        : owner(std::move(owner)), function(std::move(function))
    {
    }

    explicit operator bool() const { return function && owner.IsAlive(); }
    /// True when a function was given and its owner has since gone.
    bool IsOrphaned() const { return function && !owner.IsAlive(); }

    /// Does nothing when empty or orphaned. The function may replace or destroy this callback.
    void operator()(Args... arguments) const
    {
        if (*this)
            std::function{function}(arguments...);
    }

private:
    Owner owner = Owner::App();
    std::function<void(Args...)> function;
};

} // namespace Quillby
