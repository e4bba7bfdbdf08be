/*
 * Start records the origin and the span to the reference once; Update divides the distance
 * travelled by that span, axis by axis and unclamped. With x running from 10 to 30, 20 gives 0.5
 * and 50 gives 2.
 */
#include "widgets/characters/BlendValuesFromDistance.h"

namespace Quillby {

void BlendValuesFromDistance::Start()
{
    initial = initialTransform->Position();
    full = referenceTransform->Position() - initial;
    lastPosition = movingTransform->Position();
}

void BlendValuesFromDistance::Update()
{
    // The mover may be destroyed during play; its QPointer then reads null.
    if (!movingTransform || movingTransform->Position() == lastPosition)
        return;
    lastPosition = movingTransform->Position();
    const auto share = [](float travelled, float span) { return qFuzzyIsNull(span) ? 0 : travelled / span; };
    animator->SetFloat("x", share(lastPosition.x() - initial.x(), full.x()));
    if (shouldApplyY)
        animator->SetFloat("y", share(lastPosition.y() - initial.y(), full.y()));
}

} // namespace Quillby
