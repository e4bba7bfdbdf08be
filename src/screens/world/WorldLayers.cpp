/*
 * Shifts the map's scenery layers sideways with the pages, on whole units only, and leaves their
 * height alone.
 */
#include "screens/world/WorldLayers.h"

#include <cmath>

namespace Quillby {

namespace {

void MoveSideways(SceneObject& layer, float x)
{
    layer.SetAnchoredPosition({std::round(x), layer.AnchoredPosition().y()});
}

} // namespace

void WorldParallaxBehaviour::Initialize(SceneObject* contents)
{
    contentsContainer = contents;
    UpdateParallaxLayer();
}

void WorldParallaxBehaviour::UpdateParallaxLayer()
{
    if (!contentsContainer || contentsContainer->width() <= 0)
        return;
    // A layer 2000 wide over pages 4000 wide gets 0.5, so pages at -1000 put it at -500. The width
    // check above keeps this from dividing by zero.
    const float scalar = Object()->Size().x() / contentsContainer->Size().x();
    MoveSideways(*Object(), contentsContainer->AnchoredPosition().x() * scalar);
}

void WorldFollowContentsBehaviour::LateUpdate()
{
    MoveSideways(*Object(), contentsContainer->AnchoredPosition().x());
}

void WorldResizeBehaviour::Start()
{
    Resize();
    connect(transformToResizeTo, &QQuickItem::widthChanged, this, &WorldResizeBehaviour::Resize);
}

} // namespace Quillby
