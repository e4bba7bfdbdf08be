#pragma once

// The building blocks of CreateChild. None of them calls Initialize.

#include "engine/assets/Resources.h"
#include "engine/scene/Scene.h"

namespace Quillby::Utils {

/// The class's name without its namespace or enclosing class.
QString SimpleName(const QMetaObject& type);

/// An empty object that fills `parent`.
inline SceneObject* CreateChildSceneObject(QQuickItem* parent, const QString& name)
{
    return Scene::CreateObject(name, parent);
}

/// An object named after T that fills `parent` and carries a new T.
template <std::derived_from<Behaviour> T>
T* CreateSceneObjectWithComponent(QQuickItem* parent)
{
    return CreateChildSceneObject(parent, SimpleName(T::staticMetaObject))->template AddComponent<T>();
}

inline SceneObject* CloneSceneObject(Template* sceneObjectToClone, QQuickItem* parent)
{
    return Scene::Instantiate(sceneObjectToClone, parent);
}

/// Removes `instance`, which lacks a component of `type`, and throws.
[[noreturn]] void RejectInstance(SceneObject& instance, const Template& source, const QMetaObject& type);

/// Instantiates the template and gives the T on its root.
template <class T>
T* CloneComponent(Template* componentToClone, QQuickItem* parent)
{
    SceneObject* instance = CloneSceneObject(componentToClone, parent);
    if (T* component = instance->GetComponent<T>())
        return component;
    RejectInstance(*instance, *componentToClone, T::staticMetaObject);
}

/// The template at `path`. Throws when there is none.
Template* RequireTemplate(const QString& path, const QMetaObject& type);

template <class T>
T* InstantiateResource(const QString& path, QQuickItem* parent)
{
    return CloneComponent<T>(RequireTemplate(path, T::staticMetaObject), parent);
}

/// Destroys the whole scene object of `child`. Throws unless that is a direct child of `parent`, or of the stage when
/// `parent` is null.
void DestroyChild(QQuickItem* parent, const QObject* child);

} // namespace Quillby::Utils
