#pragma once

#include <QObject>
#include <QPointer>

#include <memory>

namespace Quillby {

/// Names whom a callback belongs to, without keeping it alive. A callback is skipped once its owner is gone.
class Owner {
public:
    Owner(const QObject* object) : identity(object), object(object) {}

    template <class T>
    Owner(const QPointer<T>& object) : Owner(object.data())
    {
    }

    template <class T>
    Owner(const std::shared_ptr<T>& shared) : identity(shared.get()), shared(shared)
    {
    }

    /// For what lasts as long as the app: the services. `identity` tells them apart for Event::Unsubscribe.
    static Owner App(const void* identity = nullptr)
    {
        Owner owner{static_cast<const QObject*>(nullptr)};
        owner.identity = identity;
        owner.isImmortal = true;
        return owner;
    }

    bool IsAlive() const { return isImmortal || object || !shared.expired(); }
    bool operator==(const Owner& other) const { return identity == other.identity; }

private:
    const void* identity;
    QPointer<const QObject> object;
    std::weak_ptr<const void> shared;
    bool isImmortal = false;
};

/// A member that lets a plain object own callbacks: they end with it.
class Lifetime {
public:
    Lifetime() = default;
    Q_DISABLE_COPY_MOVE(Lifetime)
    ~Lifetime() = default;

    operator Owner() const { return token; }

private:
    std::shared_ptr<char> token = std::make_shared<char>();
};

} // namespace Quillby
