#pragma once

// The games' actions on stacking, the screen's shape, positions and distances. Without a target they change nothing.

#include "activities/actions/SceneAction.h"

namespace Quillby::StateMachineExtentions {

/// Whatever draws an object, it is the object that has the sorting order; so the three of these are the same.
class SetSortingOrderLayer : public MachineAction {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Quillby::SceneObject* target MEMBER target)
    Q_PROPERTY(int sortingOrderLayer MEMBER sortingOrderLayer)

    void OnEnter() override;

    QPointer<SceneObject> target;
    int sortingOrderLayer = 0;
};

class SetSpriteSortingOrderLayer : public SetSortingOrderLayer {
    Q_OBJECT
    QML_ELEMENT
};

class SetCanvasSortingOrderLayer : public SetSortingOrderLayer {
    Q_OBJECT
    QML_ELEMENT
};

/// Raises `widescreen` from the threshold up, and `tablet` below it.
class CheckAspectRatio : public MachineAction {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(float threshold MEMBER threshold)
    Q_PROPERTY(QString widescreen MEMBER widescreen)
    Q_PROPERTY(QString tablet MEMBER tablet)

    void OnEnter() override;

    float threshold = 0;
    QString widescreen;
    QString tablet;
};

/// Multiplies the scale, again at every entry. The threshold itself counts as under.
class ScaleObjectIfWideScreen : public MachineAction {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Quillby::SceneObject* objectToScale MEMBER objectToScale)
    Q_PROPERTY(float scaleTreshhold MEMBER scaleTreshhold)
    Q_PROPERTY(float overThresholdScale MEMBER overThresholdScale)
    Q_PROPERTY(float underThresholdScale MEMBER underThresholdScale)

    void OnEnter() override;

    QPointer<SceneObject> objectToScale;
    float scaleTreshhold = 0;
    float overThresholdScale = 0;
    float underThresholdScale = 0;
};

class GetSiblingIndex : public SceneAction {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString storeResult MEMBER storeResult)

    void OnEnter() override;

    QString storeResult;
};

/// Stores the marker of the target's starting place: the child of `initialPositionRoot` with the target's sibling
/// index.
class GetInitialPosition : public SceneAction {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Quillby::SceneObject* initialPositionRoot MEMBER initialPositionRoot)
    Q_PROPERTY(QString storeResult MEMBER storeResult)

    void OnEnter() override;

    QPointer<SceneObject> initialPositionRoot;
    QString storeResult;
};

/// Between the two anchored positions.
class GetRectDistance : public SceneAction {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Quillby::SceneObject* target MEMBER target)
    Q_PROPERTY(QString storeResult MEMBER storeResult)

    void OnEnter() override;

    QPointer<SceneObject> target;
    QString storeResult;
};

/// In the world.
class GetDistanceToVector : public SceneAction {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVector3D target MEMBER target)
    Q_PROPERTY(QString storeResult MEMBER storeResult)

    void OnEnter() override;

    QVector3D target;
    QString storeResult;
};

/// In pixels from the bottom left of the screen, or with `normalize` in fractions of it.
class GetMousePosition : public SceneAction {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString mousePosition MEMBER mousePosition)
    Q_PROPERTY(bool normalize MEMBER normalize)
    Q_PROPERTY(bool everyFrame MEMBER everyFrame)

    void OnEnter() override;
    void OnUpdate(float deltaTime) override;

    QString mousePosition;
    bool normalize = false;
    bool everyFrame = false;
};

} // namespace Quillby::StateMachineExtentions
