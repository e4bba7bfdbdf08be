#pragma once

// The games' actions on arrays.

#include "activities/actions/SceneAction.h"

namespace Quillby::StateMachineExtentions {

class ArrayCopyInto : public MachineAction {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariant array MEMBER array)
    Q_PROPERTY(QString arrayTarget MEMBER arrayTarget)

    void OnEnter() override;

    QVariant array;
    QString arrayTarget;
};

/// Replaces every element of the variable `arrayTarget` with one drawn from `arraySource`, unless that has none.
class ArrayRandomMerge : public MachineAction {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariant arraySource MEMBER arraySource)
    Q_PROPERTY(QString arrayTarget MEMBER arrayTarget)

    void OnEnter() override;

    QVariant arraySource;
    QString arrayTarget;
};

/// Rotates the variable `array` to the left. A range that is not inside it changes nothing.
class ArrayRotate : public MachineAction {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString array MEMBER array)
    Q_PROPERTY(int rotateRange MEMBER rotateRange)

    void OnEnter() override;

    QString array;
    int rotateRange = 1;
};

/// Joins the texts of the elements.
class ConvertArrayToString : public MachineAction {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariant array MEMBER array)
    Q_PROPERTY(QString storeResult MEMBER storeResult)

    void OnEnter() override;

    QVariant array;
    QString storeResult;
};

/// Stores the children of `root`.
class GetArrayFromRoot : public MachineAction {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Quillby::SceneObject* root MEMBER root)
    Q_PROPERTY(QString storeResult MEMBER storeResult)

    void OnEnter() override;

    QPointer<SceneObject> root;
    QString storeResult;
};

/// Counts the elements whose text is exactly `stringToFind`.
class GetInstancesInStringArray : public MachineAction {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariant strings MEMBER strings)
    Q_PROPERTY(QString stringToFind MEMBER stringToFind)
    Q_PROPERTY(QString storeResult MEMBER storeResult)

    void OnEnter() override;

    QVariant strings;
    QString stringToFind;
    QString storeResult;
};

/// Stores the last index that holds `target`, or -1.
class GetIntArrayIndex : public MachineAction {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariant integers MEMBER integers)
    Q_PROPERTY(int target MEMBER target)
    Q_PROPERTY(QString storeResult MEMBER storeResult)

    void OnEnter() override;

    QVariant integers;
    int target = 0;
    QString storeResult;
};

/// Splits a text into its characters.
class GetStringArray : public MachineAction {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString originalString MEMBER originalString)
    Q_PROPERTY(QString storeResult MEMBER storeResult)

    void OnEnter() override;

    QString originalString;
    QString storeResult;
};

/// Puts `text` at `index` of the variable `strings`, whose other elements become texts too.
class SetStringArrayElement : public MachineAction {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString strings MEMBER strings)
    Q_PROPERTY(int index MEMBER index)
    Q_PROPERTY(QString text MEMBER text)

    void OnEnter() override;

    QString strings;
    int index = 0;
    QString text;
};

/// Element i of the variable `intMapArray` is the index of the draggable on drop area i, or -1. Each whose draggable
/// has gone further than `minDistance` from its area becomes `resetValue`.
class ResetIntegerBasedOnArrayData : public MachineAction {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(float minDistance MEMBER minDistance)
    Q_PROPERTY(int resetValue MEMBER resetValue)
    Q_PROPERTY(QString intMapArray MEMBER intMapArray)
    Q_PROPERTY(QVariant dropAreas MEMBER dropAreas)
    Q_PROPERTY(QVariant draggables MEMBER draggables)
    Q_PROPERTY(bool isRectTransform MEMBER isRectTransform)

    void OnEnter() override;

    float minDistance = 0;
    int resetValue = 0;
    QString intMapArray;
    QVariant dropAreas;
    QVariant draggables;
    bool isRectTransform = false;
};

/// Stores the index of the first active, shown object that is nearer than `minDistance` to a point, or -1.
/// The point is the anchored position of `rectTransformPosition`, the machine's own object unless another is chosen.
/// With that set to null it is the world position of `transformPosition`, or else `position`.
class GetArrayIndexByTransformPosition : public MachineAction {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariant raycastableSceneObjects MEMBER raycastableSceneObjects)
    Q_PROPERTY(float minDistance MEMBER minDistance)
    Q_PROPERTY(QVector3D position MEMBER position)
    Q_PROPERTY(Quillby::SceneObject* transformPosition MEMBER transformPosition)
    Q_PROPERTY(QVariant rectTransformPosition MEMBER rectTransformPosition)
    Q_PROPERTY(QString storeResult MEMBER storeResult)

    void OnEnter() override;

    QVariant raycastableSceneObjects;
    float minDistance = 0;
    QVector3D position;
    QPointer<SceneObject> transformPosition;
    QVariant rectTransformPosition;
    QString storeResult;
};

} // namespace Quillby::StateMachineExtentions
