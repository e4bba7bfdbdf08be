#pragma once

// A component of a scene object: where all logic lives. In a template it is written inside its object.
//
// Its steps: Awake once the whole template stands (children first, active or not); OnEnable; Start before its first
// per-frame step; the per-frame steps while it is enabled and its object active; OnDisable; OnDestroy.

#include "engine/async/Event.h"
#include "engine/async/Task.h"

#include <QQmlEngine>
#include <QQmlParserStatus>

namespace Quillby {

class SceneObject;

class Behaviour : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ANONYMOUS
    Q_PROPERTY(bool enabled READ IsEnabled WRITE SetEnabled NOTIFY enabledChanged)

public:
    explicit Behaviour(QObject* parent = nullptr);

    /// The scene object that carries this behaviour.
    SceneObject* Object() const;

    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool value);
    bool IsActiveAndEnabled() const { return isRunning; }

Q_SIGNALS:
    void enabledChanged();

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    /// The object and its neighbours are still whole; the behaviour's coroutines have ended.
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}

    void classBegin() override {}
    void componentComplete() override;

private:
    friend class BehaviourSchedule;

    bool enabled = true;
    bool isAwake = false;
    bool isRunning = false;
    bool hasStarted = false;
    bool hasEnded = false;
};

} // namespace Quillby
