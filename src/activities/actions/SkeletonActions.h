#pragma once

// The games' actions that drive the characters' animators and skins.

#include "activities/actions/SceneAction.h"
#include "activities/glue/AnimatorFSMBridge.h"

namespace Quillby::StateMachineExtentions {

/// Sets a trigger. When it waits for the end of that animation, leaving the state withdraws the callback; one that is
/// refused finishes it at once.
class SkeletonTriggerAnimation : public SceneAction {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString trigger MEMBER trigger)
    Q_PROPERTY(bool waitForEndOfAnimation MEMBER waitForEndOfAnimation)
    Q_PROPERTY(bool removeAllTriggersFirst MEMBER removeAllTriggersFirst)

    void OnEnter() override;

    QString trigger;
    bool waitForEndOfAnimation = false;
    bool removeAllTriggersFirst = false;
};

/// Sets an integer, and waits as SkeletonTriggerAnimation does.
class SkeletonIntegerAnimation : public SceneAction {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString integerName MEMBER integerName)
    Q_PROPERTY(int integerValue MEMBER integerValue)
    Q_PROPERTY(bool waitForEndOfAnimation MEMBER waitForEndOfAnimation)

    void OnEnter() override;

    QString integerName;
    int integerValue = 0;
    bool waitForEndOfAnimation = false;
};

class SkeletonResetTriggerAnimation : public SceneAction {
    Q_OBJECT
    QML_ELEMENT

    void OnEnter() override;
};

class SkeletonArrayTriggerAnimation : public MachineAction {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariant sceneObjects MEMBER sceneObjects)
    Q_PROPERTY(QString trigger MEMBER trigger)
    Q_PROPERTY(bool removeAllTriggersFirst MEMBER removeAllTriggersFirst)

    void OnEnter() override;

    QVariant sceneObjects;
    QString trigger;
    bool removeAllTriggersFirst = false;
};

class SkeletonArrayIntegerAnimation : public MachineAction {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariant sceneObjects MEMBER sceneObjects)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(int value MEMBER value)

    void OnEnter() override;

    QVariant sceneObjects;
    QString name;
    int value = 0;
};

/// With `clearSkinCache` the bones are also put at rest.
class SkeletonSetSkin : public SceneAction {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString skin MEMBER skin)
    Q_PROPERTY(bool clearSkinCache MEMBER clearSkinCache)

    void OnEnter() override;

    QString skin;
    bool clearSkinCache = false;
};

/// Gives target i skin i, or one drawn at random. A target for which there is no skin keeps its own.
class ArraySkeletonSetSkins : public MachineAction {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariant arrayTargets MEMBER arrayTargets)
    Q_PROPERTY(QVariant arraySkins MEMBER arraySkins)
    Q_PROPERTY(bool randomize MEMBER randomize)

    void OnEnter() override;

    QVariant arrayTargets;
    QVariant arraySkins;
    bool randomize = false;
};

/// The bridge is looked up once.
class TriggerAnimationsViaBridge : public MachineAction {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Quillby::SceneObject* animatorBridge MEMBER animatorBridge)
    Q_PROPERTY(QString trigger MEMBER trigger)

    void OnSetUp() override;
    void OnEnter() override;

    QPointer<SceneObject> animatorBridge;
    QString trigger;
    QPointer<AnimatorFSMBridge> animatorFSMBridge;
};

/// In seconds. Without such a clip the output is left alone.
class GetAnimationClipLength : public MachineAction {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString clipLengthOutput MEMBER clipLengthOutput)
    Q_PROPERTY(Quillby::SceneObject* animatorObject MEMBER animatorObject)
    Q_PROPERTY(QString clipName MEMBER clipName)

    void OnEnter() override;

    QString clipLengthOutput;
    QPointer<SceneObject> animatorObject;
    QString clipName;
};

} // namespace Quillby::StateMachineExtentions
