#pragma once

// Instantiation without the set-up call. With `worldPositionStays` a template's placement is taken as its place in the
// world; otherwise as its place under the parent. Without a parent the instance is a root object.

#include "engine/async/Waits.h"
#include "toolkit/hierarchy/HierarchyUtils.h"

namespace Quillby::Instantiator {

template <class T = SceneObject>
T* Instantiate(Template* obj, QQuickItem* parent = nullptr, bool worldPositionStays = true)
{
    T* component = Utils::CloneComponent<T>(obj, worldPositionStays ? nullptr : parent);
    if (worldPositionStays && parent)
        ObjectOf(component)->SetParent(parent);
    return component;
}

template <class T = SceneObject>
T* InstantiateResource(const QString& path, QQuickItem* parent = nullptr, bool worldPositionStays = true)
{
    return Instantiate<T>(Utils::RequireTemplate(path, T::staticMetaObject), parent, worldPositionStays);
}

/// Calls back in a later frame. A missing resource throws at once.
template <class T = SceneObject>
Task<> LoadResourceAsync(const QString& path, Callback<Template*> callback)
{
    return [](QPointer<Template> loaded, Callback<Template*> onLoaded) -> Task<> {
        co_await NextFrame();
        onLoaded(loaded);
    }(Utils::RequireTemplate(path, T::staticMetaObject), std::move(callback));
}

/// Makes nothing when the parent has gone meanwhile.
template <class T = SceneObject>
Task<> InstantiateResourceAsync(const QString& path, Callback<T*> callback, QQuickItem* parent = nullptr,
                                bool worldPositionStays = true)
{
    return LoadResourceAsync<T>(path, {parent ? parent : Scene::Stage(), [=](Template* loaded) {
                                           callback(Instantiate<T>(loaded, parent, worldPositionStays));
                                       }});
}

template <std::derived_from<Behaviour> T>
T* AddChildWithComponent(SceneObject* obj, bool worldPositionStays = true)
{
    T* component = Utils::CreateSceneObjectWithComponent<T>(nullptr);
    component->Object()->SetParent(obj, worldPositionStays);
    return component;
}

template <class T = SceneObject>
T* AddResourceChild(SceneObject* obj, const QString& path, bool worldPositionStays = true)
{
    return InstantiateResource<T>(path, obj, worldPositionStays);
}

} // namespace Quillby::Instantiator
