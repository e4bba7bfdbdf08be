#pragma once

// The games' actions that switch objects, buttons and images on and off.

#include "activities/actions/SceneAction.h"

namespace Quillby::StateMachineExtentions {

/// Finishes at once. The object is switched later, even when the state has been left, but not once the action is gone.
class ActivateSceneObjectAfterDelay : public MachineAction {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Quillby::SceneObject* sceneObjects MEMBER sceneObjects)
    Q_PROPERTY(bool enable MEMBER enable)
    Q_PROPERTY(float delay MEMBER delay)

    void OnEnter() override;

    QPointer<SceneObject> sceneObjects;
    bool enable = false;
    float delay = 0;
};

class ActivateSceneObjectArray : public MachineAction {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariant sceneObjects MEMBER sceneObjects)
    Q_PROPERTY(bool enable MEMBER enable)

    void OnEnter() override;

    QVariant sceneObjects;
    bool enable = false;
};

/// Switches the first objects of the array, as many as the last limit that is set says, or all of them to off.
/// An object with an entry in `enableByArray` is switched by that symbol.
class ActivateLimitedSceneObjectsInArray : public MachineAction {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariant sceneObjects MEMBER sceneObjects)
    Q_PROPERTY(int limitByNumber MEMBER limitByNumber)
    Q_PROPERTY(QVariant limitByArrayLength MEMBER limitByArrayLength)
    Q_PROPERTY(QString limitByWordLength MEMBER limitByWordLength)
    Q_PROPERTY(bool enable MEMBER enable)
    Q_PROPERTY(QString enableThisSymbol MEMBER enableThisSymbol)
    Q_PROPERTY(QString disableThisSymbol MEMBER disableThisSymbol)
    Q_PROPERTY(QVariant enableByArray MEMBER enableByArray)

    void OnEnter() override;
    qsizetype Limit() const;
    bool IsEnabledBy(const QVariant& element) const;

    QVariant sceneObjects;
    int limitByNumber = 0;
    QVariant limitByArrayLength;
    QString limitByWordLength;
    bool enable = false;
    QString enableThisSymbol;
    QString disableThisSymbol;
    QVariant enableByArray;
};

class SetInteractableButtonArray : public MachineAction {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariant sceneObjects MEMBER sceneObjects)
    Q_PROPERTY(bool interactable MEMBER interactable)

    void OnEnter() override;

    QVariant sceneObjects;
    bool interactable = false;
};

/// Shows or hides the images whose entry in the map is `inclusiveString`; all of them when the map is empty.
class EnableImagesUsingMap : public MachineAction {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariant sceneObjectsWithImages MEMBER sceneObjectsWithImages)
    Q_PROPERTY(QVariant stringMapArray MEMBER stringMapArray)
    Q_PROPERTY(QString inclusiveString MEMBER inclusiveString)
    Q_PROPERTY(bool isEnabled MEMBER isEnabled)

    void OnEnter() override;

    QVariant sceneObjectsWithImages;
    QVariant stringMapArray;
    QString inclusiveString;
    bool isEnabled = false;
};

class PlayParticleSystem : public SceneAction {
    Q_OBJECT
    QML_ELEMENT

    void OnEnter() override;
};

} // namespace Quillby::StateMachineExtentions
