/*
 * Writes, reads, fades and merges the texts of labels. The two array actions share WriteTexts and
 * differ only in their property names. The fade is the one action here that spans frames: OnEnter
 * resets its state and OnUpdate carries it through the delay and the fade until Finish.
 */
#include "activities/actions/LabelActions.h"

#include "engine/async/FrameLoop.h"

namespace Quillby::StateMachineExtentions {

using MachineValue::Elements;

namespace {

/// Writes text i into label i, for as many as there are of both.
void WriteTexts(const QVariant& objects, const QVariant& strings)
{
    const QList<Label*> labels = ComponentsOf<Label>(objects);
    const QVariantList texts = Elements(strings);
    // A null label still uses up its text, so the later pairs stay aligned.
    for (qsizetype i = 0; i < std::min(labels.size(), texts.size()); ++i) {
        if (labels[i])
            labels[i]->SetText(texts[i].toString());
    }
}

} // namespace

void SetLabelTextArray::OnEnter()
{
    WriteTexts(sceneObjects, strings);
}

void MapStrArrayToLabelTextArray::OnEnter()
{
    WriteTexts(textArray, stringArray);
}

void GetLabelText::OnEnter()
{
    if (const auto* label = TargetComponent<Label>())
        Variable(storeResult).Set(label->Text());
}

void LabelCrossFadeAlpha::OnEnter()
{
    labelText = TargetComponent<Label>();
    if (!labelText)
        return;
    remainingDelay = delay;
    // An empty `startAlpha` marks the delay as still running, so a value left from an earlier
    // entry would skip the delay.
    startAlpha.reset();
    Hold();
    // This step of length 0 lets a fade without delay begin at once, and one without duration
    // finish at once.
    OnUpdate(0);
}

void LabelCrossFadeAlpha::OnUpdate(float deltaTime)
{
    if (!labelText)
        return Finish();
    if (startAlpha) {
        elapsed += deltaTime;
    } else {
        remainingDelay -= deltaTime;
        if (remainingDelay > 0)
            return;
        // The fade starts from 0 in the frame that ends the delay; time left over from the delay
        // is not counted.
        startAlpha = labelText->Alpha();
        elapsed = 0;
    }
    // A duration of 0 is over at once, which keeps the division below from being reached. Fading
    // from 1 to 0 over 2 seconds gives 0.75 after 0.5.
    const bool isOver = elapsed >= duration || std::abs(*startAlpha - alpha) < ALPHA_TOLERANCE;
    Time::AskFullRate();
    labelText->SetAlpha(isOver ? alpha : std::lerp(*startAlpha, alpha, elapsed / duration));
    if (isOver)
        Finish();
}

void MergeStringWithLabelArrayUsingMap::OnEnter()
{
    const QVariantList strings = Elements(baseStrings);
    const QVariantList map = Elements(mapArray);
    const QList<Label*> labels = ComponentsOf<Label>(labelArray);
    const MachineVariable variable = Variable(storeResult);
    QVariantList merged = Elements(variable.Value());
    for (qsizetype i = 0; i < std::min(strings.size(), merged.size()); ++i) {
        // A missing map entry becomes -1, which finds no label. With base strings {a, b}, a map of
        // {-1, 0} and label 0 showing x, the result is {a, x}.
        const Label* label = labels.value(map.value(i, -1).toInt());
        merged[i] = label ? label->Text() : strings[i];
    }
    variable.SetValue(merged);
}

} // namespace Quillby::StateMachineExtentions
