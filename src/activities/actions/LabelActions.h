#pragma once

// The games' actions on text. One kind of Label serves the world and the interface alike, so the actions that are
// named for either are the same.

#include "activities/actions/RestoringAction.h"
#include "engine/ui/Label.h"

namespace Quillby::StateMachineExtentions {

class SetLabelText : public RestoringAction {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString text MEMBER text)

    QObject* Widget() const override { return TargetComponent<Label>(); }
    const char* PropertyName() const override { return "text"; }
    QVariant Value() const override { return text; }

    QString text;
};

class SetLabelTextUi : public SetLabelText {
    Q_OBJECT
    QML_ELEMENT
};

class SetLabelColor : public RestoringAction {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor color MEMBER color)

    QObject* Widget() const override { return TargetComponent<Label>(); }
    const char* PropertyName() const override { return "color"; }
    QVariant Value() const override { return color; }

    QColor color;
};

class SetLabelUiColor : public SetLabelColor {
    Q_OBJECT
    QML_ELEMENT
};

class SetLabelTextArray : public MachineAction {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariant sceneObjects MEMBER sceneObjects)
    Q_PROPERTY(QVariant strings MEMBER strings)

    void OnEnter() override;

    QVariant sceneObjects;
    QVariant strings;
};

class MapStrArrayToLabelTextArray : public MachineAction {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariant stringArray MEMBER stringArray)
    Q_PROPERTY(QVariant textArray MEMBER textArray)

    void OnEnter() override;

    QVariant stringArray;
    QVariant textArray;
};

class MapStrArrayToWorldSpaceLabelTextArray : public MapStrArrayToLabelTextArray {
    Q_OBJECT
    QML_ELEMENT
};

class GetLabelText : public SceneAction {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString storeResult MEMBER storeResult)

    void OnEnter() override;

    QString storeResult;
};

/// After `delay`, fades the text evenly from the alpha that it has then.
class LabelCrossFadeAlpha : public SceneAction {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(float alpha MEMBER alpha)
    Q_PROPERTY(float duration MEMBER duration)
    Q_PROPERTY(float delay MEMBER delay)

    void OnEnter() override;
    void OnUpdate(float deltaTime) override;

    float alpha = 0;
    float duration = 0;
    float delay = 0;
    static constexpr float ALPHA_TOLERANCE = 1e-4F;
    QPointer<Label> labelText;
    std::optional<float> startAlpha;
    float remainingDelay = 0;
    float elapsed = 0;
};

/// Writes the base strings into the variable `storeResult`, which keeps its length. Where entry i of the map is the
/// index of a label, that label's text stands for base string i.
class MergeStringWithLabelArrayUsingMap : public MachineAction {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariant baseStrings MEMBER baseStrings)
    Q_PROPERTY(QVariant labelArray MEMBER labelArray)
    Q_PROPERTY(QVariant mapArray MEMBER mapArray)
    Q_PROPERTY(QString storeResult MEMBER storeResult)

    void OnEnter() override;

    QVariant baseStrings;
    QVariant labelArray;
    QVariant mapArray;
    QString storeResult;
};

} // namespace Quillby::StateMachineExtentions
