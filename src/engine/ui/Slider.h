#pragma once

#include "engine/ui/Selectable.h"

namespace Quillby {

/// A value in a range, set by pressing or dragging along the object's width, or by the arrow keys.
class Slider : public Selectable {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(float minValue READ MinValue WRITE SetMinValue NOTIFY valueChanged)
    Q_PROPERTY(float maxValue READ MaxValue WRITE SetMaxValue NOTIFY valueChanged)
    Q_PROPERTY(float value READ Value WRITE SetValue NOTIFY valueChanged)
    Q_PROPERTY(float normalizedValue READ NormalizedValue NOTIFY valueChanged)
    Q_PROPERTY(bool wholeNumbers MEMBER wholeNumbers)
    /// How far short of each side the handle's centre stops.
    Q_PROPERTY(qreal inset MEMBER inset NOTIFY insetChanged)

public:
    explicit Slider(QQuickItem* parent = nullptr);

    float MinValue() const { return minValue; }
    void SetMinValue(float limit);
    float MaxValue() const { return maxValue; }
    void SetMaxValue(float limit);
    float Value() const { return value; }
    void SetValue(float wanted);
    void SetValueWithoutNotify(float wanted);
    /// From 0 at the least value to 1 at the greatest.
    float NormalizedValue() const;

    Event<float> OnValueChanged;

Q_SIGNALS:
    void valueChanged();
    void insetChanged();

protected:
    void componentComplete() override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Follow(const PointerEvent& pointer);

    float minValue = 0;
    float maxValue = 1;
    float value = 0;
    qreal inset = 0;
    bool wholeNumbers = false;
};

} // namespace Quillby
