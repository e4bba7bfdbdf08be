#pragma once

// Gives plain objects the frame loop: its notices as events, and routines that it resumes.

#include "engine/scene/SceneObject.h"

namespace Quillby {

/// The behaviour, on a hidden root object, through which the service hears the engine.
class FrameCallbackRelay : public Behaviour {
    Q_OBJECT

public:
    /// Throws when there is one already.
    FrameCallbackRelay();

protected:
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void FixedUpdate() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationQuit() override;

private:
    static inline QPointer<FrameCallbackRelay> instance;
};

class FrameCallbackService {
public:
    /// Stands for a routine; false once it has ended. One made empty stands for none.
    class Routine {
    public:
        Routine() = default;
        explicit operator bool() const { return !owner.isNull(); }

    private:
        friend class FrameCallbackService;
        explicit Routine(QObject* owner) : owner(owner), wasStarted(true) {}

        QPointer<QObject> owner;
        bool wasStarted = false;
    };

    static FrameCallbackService& Instance();

    /// Runs `toRun`, a coroutine that belongs to the object it is given. `toRun` is kept until it ends.
    Routine StartRoutine(std::function<Task<>(QObject& owner)> toRun);
    /// The routine is never resumed again; one that has ended already is left alone. Throws for an empty handle.
    void StopRoutine(const Routine& toStop);

    Event<> OnUpdate;
    Event<> OnLateUpdate;
    Event<> OnFixedUpdate;
    Event<bool> ApplicationPause;
    Event<> ApplicationQuit;
    Event<bool> ApplicationFocus;
    /// The app has one scene, so this is raised once: in the service's first frame.
    Event<> OnLevelLoaded;

private:
    FrameCallbackService();

    QPointer<FrameCallbackRelay> serviceInstance;
};

} // namespace Quillby
