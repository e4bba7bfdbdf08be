#pragma once

#include "toolkit/hierarchy/SceneObjectExtensions.h"

namespace Quillby {

/// The base of states, controllers and views: a behaviour that builds children under its own object.
/// See SceneObjectExtensions for the forms that the arguments take.
class HierarchyBehaviour : public Behaviour {
    Q_OBJECT
    QML_ANONYMOUS

public:
    using Behaviour::Behaviour;

    template <class T, class... Args>
    T* CreateChild(Args&&... args)
    {
        return SceneObjectExtensions::CreateChild<T>(Object(), std::forward<Args>(args)...);
    }

    template <class T, class... Args>
    T* ReplaceChild(const QObject* toDestroy, Args&&... args)
    {
        return SceneObjectExtensions::ReplaceChild<T>(Object(), toDestroy, std::forward<Args>(args)...);
    }

    template <class T, class Slot, class... Args>
    T* OverwriteChild(QPointer<Slot>& toOverwrite, Args&&... args)
    {
        return SceneObjectExtensions::OverwriteChild<T>(Object(), toOverwrite, std::forward<Args>(args)...);
    }
};

} // namespace Quillby
