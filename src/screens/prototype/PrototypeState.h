/*
 * Ties a QML view to the screen that drives it. The template fills in the view's buttons and demo
 * area, and the screen reads them to subscribe and to place a demo. Three demos differ only in
 * their path and share ShowDemo; the fourth is a controller class and has a method of its own.
 */
#pragma once

#include "engine/ui/Button.h"
#include "toolkit/hierarchy/HierarchyBehaviour.h"

namespace Quillby {

namespace PrototypeDefines::Resources {
inline constexpr auto PROTOTYPE_VIEW = "Prototype/PrototypeView";
inline constexpr auto SNAIL = "Prototype/Snail";
inline constexpr auto VECTOR = "Prototype/Vector";
inline constexpr auto ACTIVITY_LOAD_TEST = "Prototype/ActivityLoadTest";
} // namespace PrototypeDefines::Resources

class PrototypeView : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Quillby::Button* backButton MEMBER backButton REQUIRED)
    Q_PROPERTY(Quillby::Button* skeletonButton MEMBER skeletonButton REQUIRED)
    Q_PROPERTY(Quillby::Button* vectorButton MEMBER vectorButton REQUIRED)
    Q_PROPERTY(Quillby::Button* loadTestButton MEMBER loadTestButton REQUIRED)
    Q_PROPERTY(Quillby::Button* contentButton MEMBER contentButton REQUIRED)
    /// Where the demo goes.
    Q_PROPERTY(Quillby::SceneObject* demoArea MEMBER demoArea REQUIRED)

public:
    // REQUIRED makes QML refuse a template that leaves one of these out, so PrototypeState uses
    // them without a null check.
    Button* backButton = nullptr;
    Button* skeletonButton = nullptr;
    Button* vectorButton = nullptr;
    Button* loadTestButton = nullptr;
    Button* contentButton = nullptr;
    SceneObject* demoArea = nullptr;
};

/// The developer's screen for trying things out, one demo at a time. The debug menu opens it.
class PrototypeState : public HierarchyBehaviour {
    Q_OBJECT

public:
    void Initialize();
    void GoToSkeleton() { ShowDemo(PrototypeDefines::Resources::SNAIL); }
    void GoToSVG() { ShowDemo(PrototypeDefines::Resources::VECTOR); }
    void GoToActivityLoadTest() { ShowDemo(PrototypeDefines::Resources::ACTIVITY_LOAD_TEST); }
    void GoToContentManagement();

private:
    void ShowDemo(const QString& path);

    // A QPointer, so that it turns null by itself if the demo is destroyed from elsewhere.
    QPointer<QObject> subState;
    PrototypeView* prototypeView = nullptr;
};

} // namespace Quillby
