#pragma once

// The one way in which the object tree is built: make a child, then set it up through Initialize, before its first
// frame.
//
//     CreateChild<T>(parent)                    from the type; Initialize() if T has one
//     CreateChild<T>(parent, args)              from the type; Initialize(args)
//     CreateChild<T>(parent, path[, args])      from the view template at a resource path
//     CreateChild<T>(parent, template[, args])  from a nested or loaded template
//
// A text is a path, unless T is set up with a text. What Initialize throws reaches the caller; the child stays.

#include "toolkit/hierarchy/HierarchyUtils.h"

namespace Quillby {

/// A component that wants to be set up after creation, with these arguments or none.
template <class T, class... Args>
concept IHierarchyBehaviour = requires(T& component, Args... args) { component.Initialize(std::move(args)...); };

namespace SceneObjectExtensions {
namespace Detail {

template <class T, class... Args>
T* SetUp(T* component, Args&&... args)
{
    if constexpr (sizeof...(Args) > 0 || IHierarchyBehaviour<T>)
        component->Initialize(std::forward<Args>(args)...);
    return component;
}

} // namespace Detail

template <class T>
T* CreateChild(QQuickItem* parent)
{
    return Detail::SetUp(Utils::CreateSceneObjectWithComponent<T>(parent));
}

template <class T, class First, class... Rest>
T* CreateChild(QQuickItem* parent, First&& first, Rest&&... rest)
{
    constexpr bool IS_NULL = std::is_null_pointer_v<std::remove_cvref_t<First>>;
    if constexpr (!IS_NULL && std::convertible_to<First, Template*>)
        return Detail::SetUp(Utils::CloneComponent<T>(first, parent), std::forward<Rest>(rest)...);
    else if constexpr (!IS_NULL && std::convertible_to<First, QString> &&
                       (sizeof...(Rest) > 0 || !IHierarchyBehaviour<T, QString>))
        return Detail::SetUp(Utils::InstantiateResource<T>(first, parent), std::forward<Rest>(rest)...);
    else
        return Detail::SetUp(Utils::CreateSceneObjectWithComponent<T>(parent), std::forward<First>(first),
                             std::forward<Rest>(rest)...);
}

/// An empty child. For a plain scene object from a path or template, use CreateChild<SceneObject>.
inline SceneObject* CreateChild(QQuickItem* parent, const QString& name = "New Scene Object")
{
    return Utils::CreateChildSceneObject(parent, name);
}

/// Destroys a direct child, at the end of the frame, and creates another now.
template <class T, class... Args>
T* ReplaceChild(QQuickItem* parent, const QObject* toDestroy, Args&&... args)
{
    Utils::DestroyChild(parent, toDestroy);
    return CreateChild<T>(parent, std::forward<Args>(args)...);
}

/// Replaces whatever `toOverwrite` holds, and stores the new child there. Should the child's own Initialize overwrite
/// the slot again, that later child is the one that stays.
template <class T, class Slot, class... Args>
T* OverwriteChild(QQuickItem* parent, QPointer<Slot>& toOverwrite, Args&&... args)
{
    const QPointer<Slot> previous = toOverwrite;
    T* child = previous ? ReplaceChild<T>(parent, previous, std::forward<Args>(args)...)
                        : CreateChild<T>(parent, std::forward<Args>(args)...);
    if (toOverwrite == previous || !toOverwrite)
        toOverwrite = child;
    else
        DestroyObjectOf(child);
    return child;
}

} // namespace SceneObjectExtensions
} // namespace Quillby
