/*
 * Converts between window points and world units by way of the stage's size and scale.
 */
#include "engine/scene/Camera.h"

#include "engine/scene/Scene.h"

#include <QQuickWindow>

namespace Quillby::Camera {

Vector2 Size()
{
    return Scene::Stage()->Size();
}

float Aspect()
{
    return Size().x() / Size().y();
}

qreal PixelsPerUnit()
{
    return Scene::Stage()->scale() * Scene::Stage()->window()->effectiveDevicePixelRatio();
}

Vector2 WindowToWorld(QPointF point)
{
    // With a 1024 by 768 stage at scale 1, the window's top left (0, 0) becomes (-512, 384).
    const Vector2 fromCentre = Vector2(point / Scene::Stage()->scale()) - Size() / 2;
    return {fromCentre.x(), -fromCentre.y()};
}

QPointF WorldToWindow(Vector2 world)
{
    return (Vector2(world.x(), -world.y()) + Size() / 2).toPointF() * Scene::Stage()->scale();
}

Vector2 WorldToViewport(Vector2 world)
{
    return world / Size() + Vector2(0.5F, 0.5F);
}

QImage Capture()
{
    return Scene::Stage()->window()->grabWindow();
}

} // namespace Quillby::Camera
