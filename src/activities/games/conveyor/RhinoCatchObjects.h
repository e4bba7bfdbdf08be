#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

namespace Quillby {

/// One of the things that ride the conveyor.
class RhinoCatchObjectData : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Quillby::SceneObject* container MEMBER container REQUIRED)
    Q_PROPERTY(Quillby::Button* button MEMBER button REQUIRED)
    Q_PROPERTY(Quillby::Label* text MEMBER text REQUIRED)

public:
    QPointer<SceneObject> container;
    QPointer<Button> button;
    QPointer<Label> text;
};

/// A conveyor that runs along +x. Its objects appear one by one, ride to its end and come round again until one is
/// tapped. That one rides on alone to the interaction line, where the conveyor stops and reports it.
class RhinoCatchObjects : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlListProperty<Quillby::RhinoCatchObjectData> fallingObjects READ FallingObjectList)
    Q_PROPERTY(Quillby::SceneObject* spawnTransform MEMBER spawnTransform REQUIRED)
    Q_PROPERTY(Quillby::SceneObject* despawnTransform MEMBER despawnTransform REQUIRED)
    Q_PROPERTY(Quillby::SceneObject* minPositionTransformToInteract MEMBER minPositionTransformToInteract REQUIRED)
    Q_PROPERTY(Quillby::SceneObject* showCorrectElementTransform MEMBER showCorrectElementTransform REQUIRED)
    Q_PROPERTY(float maxSpawnPositionYOffset MEMBER maxSpawnPositionYOffset)
    Q_PROPERTY(float spawnDelayBetweenElements MEMBER spawnDelayBetweenElements)
    Q_PROPERTY(float movementSpeed MEMBER movementSpeed NOTIFY movementSpeedChanged)
    /// Shuffles the waiting objects before each appears.
    Q_PROPERTY(bool useRandomize MEMBER useRandomize)
    Q_PROPERTY(bool paused READ IsPaused NOTIFY pausedChanged)

public:
    /// Queues an object for each text, behind whatever still waits from before.
    Q_INVOKABLE void SetupFallingObjects(const QStringList& texts, bool play);
    Q_INVOKABLE void Pause(bool pause);
    Q_INVOKABLE void ResetFallingObjects();
    /// Starts again with the same texts.
    Q_INVOKABLE void ResetFallingObjectsAndContinue();
    Q_INVOKABLE void ShowOnlyElementWithValue(const QString& text);
    /// Shows or hides the riding objects by which side of the interaction line they are on.
    Q_INVOKABLE void SetActive(bool activeBeforeLine, bool activeAfterLine);

    bool IsPaused() const { return isPaused; }

    /// Carries the tapped object's text.
    Event<const QString&> OnButtonClick;

Q_SIGNALS:
    void movementSpeedChanged();
    void pausedChanged();

private:
    using Rider = RhinoCatchObjectData;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void SetPaused(bool value);
    void SetInteractable(bool interactable);
    void FallingObjectClick(Rider* rider);
    void ReportTapAtLine();
    void SpawnWhenDue();
    void Spawn(Rider* rider, Vector3 position);
    void Despawn(Rider* rider);
    void Move(const Rider& rider) const;
    QQmlListProperty<RhinoCatchObjectData> FallingObjectList() { return {this, &fallingObjects}; }

    QList<Rider*> fallingObjects;
    QPointer<SceneObject> spawnTransform;
    QPointer<SceneObject> despawnTransform;
    QPointer<SceneObject> minPositionTransformToInteract;
    QPointer<SceneObject> showCorrectElementTransform;
    float maxSpawnPositionYOffset = 0;
    float spawnDelayBetweenElements = 0;
    float movementSpeed = 0;
    bool useRandomize = false;

    /// Waiting to appear, the next one first.
    QList<Rider*> activeObjects;
    QList<Rider*> movingObjects;
    /// Tapped, and on its way to the line.
    Rider* interactedWaitingObject = nullptr;
    bool isPaused = true;
    double lastSpawnTime = 0;
    double lastPauseTime = 0;
    QStringList previousTextData;
};

} // namespace Quillby
