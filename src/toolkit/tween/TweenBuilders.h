/*
 * Gives callers one function for each kind of change, so that they need not name the animation
 * classes. The result is an AnimationPtr whatever the kind, and an empty easing means a linear
 * run. Targets are held weakly. When one has been destroyed, a builder with fixed ends yields an
 * animation that logs an error and does not begin, while one that reads its start late raises
 * MissingObjectException at that reading.
 */
#pragma once

// Builders of property animations; each returns its animation unplayed. Those whose names end in To or Relative, and
// MoveBetween, read the start value each time they are played. Positions are in the world unless the name says
// otherwise.

#include "toolkit/tween/PropertyAnimations.h"

namespace Quillby::Tween {

// Position
AnimationPtr Move(SceneObject* target, Vector3 from, Vector3 to, float duration = 1, const EasingFunction& easing = {});
AnimationPtr MoveLocal(SceneObject* target, Vector3 from, Vector3 to, float duration = 1,
                       const EasingFunction& easing = {});
// `useLocalPosition` governs both ends: how the start is read and how `to` is understood.
AnimationPtr MoveTo(SceneObject* target, Vector3 to, float duration = 1, const EasingFunction& easing = {},
                    bool useLocalPosition = false);
// The offset is added to the local position, so it follows the parent's axes, not the world's.
AnimationPtr MoveRelative(SceneObject* target, Vector3 offset, float duration = 1, const EasingFunction& easing = {});
// All three objects must still exist when this is played.
AnimationPtr MoveBetween(SceneObject* target, SceneObject* from, SceneObject* to, float duration = 1,
                         const EasingFunction& easing = {});
AnimationPtr MoveAnchor(SceneObject* target, Vector2 from, Vector2 to, float duration = 1,
                        const EasingFunction& easing = {});
// Starts from the anchored position, which is separate from the world and local ones used above.
AnimationPtr MoveAnchorTo(SceneObject* target, Vector2 to, float duration = 1, const EasingFunction& easing = {});
AnimationPtr MoveAnchorRelative(SceneObject* target, Vector2 offset, float duration = 1,
                                const EasingFunction& easing = {});

// Rotation
AnimationPtr Rotate(SceneObject* target, Vector3 from, Vector3 to, float duration = 1,
                    const EasingFunction& easing = {});
// Angles are run as plain numbers, so 0 to 720 makes two turns.
AnimationPtr RotateLocal(SceneObject* target, Vector3 from, Vector3 to, float duration = 1,
                         const EasingFunction& easing = {});
// Cannot make a full turn, since quaternions take the shorter way: from 0 to 270 degrees about one
// axis turns 90 the other way. Use angles for longer turns.
AnimationPtr Rotate(SceneObject* target, QQuaternion from, QQuaternion to, float duration = 1,
                    const EasingFunction& easing = {});
AnimationPtr RotateLocal(SceneObject* target, QQuaternion from, QQuaternion to, float duration = 1,
                         const EasingFunction& easing = {});
// Going to angles can take the long way round, as each angle runs straight to its goal; the
// quaternion version below avoids that. `useLocalRotation` applies to the start and to `to` alike.
AnimationPtr RotateTo(SceneObject* target, Vector3 to, float duration = 1, const EasingFunction& easing = {},
                      bool useLocalRotation = false);
AnimationPtr RotateTo(SceneObject* target, QQuaternion to, float duration = 1, const EasingFunction& easing = {},
                      bool useLocalRotation = false);
// Turns in local space, by angles added axis by axis; an offset of 360 is a whole turn.
AnimationPtr RotateRelative(SceneObject* target, Vector3 offset, float duration = 1, const EasingFunction& easing = {});

// Scale. The builders of one axis read the other two when they are called.
AnimationPtr Scale(SceneObject* target, Vector3 from, Vector3 to, float duration = 1,
                   const EasingFunction& easing = {});
AnimationPtr Scale(SceneObject* target, float from, float to, float duration = 1, const EasingFunction& easing = {});
// Only the start is read late; `to` is a final scale, not a factor.
AnimationPtr ScaleTo(SceneObject* target, Vector3 to, float duration = 1, const EasingFunction& easing = {});
AnimationPtr ScaleTo(SceneObject* target, float to, float duration = 1, const EasingFunction& easing = {});
// Every step writes the whole scale, so two single-axis animations running on one object overwrite
// each other's axis. To change several axes together, use Scale with vectors.
AnimationPtr ScaleX(SceneObject* target, float from, float to, float duration = 1, const EasingFunction& easing = {});
AnimationPtr ScaleY(SceneObject* target, float from, float to, float duration = 1, const EasingFunction& easing = {});
AnimationPtr ScaleZ(SceneObject* target, float from, float to, float duration = 1, const EasingFunction& easing = {});

// Alpha and colour
AnimationPtr Fade(SceneObject* target, float from, float to, float duration = 1, const EasingFunction& easing = {});
// Takes the full duration even when the alpha is already at `to`.
AnimationPtr FadeTo(SceneObject* target, float to, float duration = 1, const EasingFunction& easing = {});
AnimationPtr ColorFade(Graphic* target, const QColor& from, const QColor& to, float duration = 1,
                       const EasingFunction& easing = {});
AnimationPtr ColorFadeTo(Graphic* target, const QColor& to, float duration = 1, const EasingFunction& easing = {});

// Properties of a template
AnimationPtr Fade(SceneObject* target, const ShaderProperty& property, float from, float to, float duration = 1,
                  const EasingFunction& easing = {});
// A value that cannot be converted to a number counts as a start of 0.
AnimationPtr FadeTo(SceneObject* target, const ShaderProperty& property, float to, float duration = 1,
                    const EasingFunction& easing = {});
// The animation is valid only if the target has the property, so a mistyped name shows up when it
// is played, not here.
AnimationPtr ColorFade(SceneObject* target, const ShaderProperty& property, const QColor& from, const QColor& to,
                       float duration = 1, const EasingFunction& easing = {});
AnimationPtr ColorFadeTo(SceneObject* target, const ShaderProperty& property, const QColor& to, float duration = 1,
                         const EasingFunction& easing = {});
// Runs the weight over 0 to 100 unless told otherwise, not over 0 to 1.
AnimationPtr Blend(SceneObject* target, int blendShapeIndex, float from = 0, float to = 100, float duration = 1,
                   const EasingFunction& easing = {});
// Picks up from the present weight, so a shape already at 40 goes from 40 to 100 by default.
AnimationPtr BlendTo(SceneObject* target, int blendShapeIndex, float to = 100, float duration = 1,
                     const EasingFunction& easing = {});

} // namespace Quillby::Tween
