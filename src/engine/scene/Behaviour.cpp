#include "engine/scene/Behaviour.h"

#include "engine/async/FrameLoop.h"
#include "engine/scene/BehaviourSchedule.h"
#include "engine/scene/SceneObject.h"

namespace Quillby {

Behaviour::Behaviour(QObject* parent) : QObject(parent) {}

SceneObject* Behaviour::Object() const
{
    return ObjectOf(parent());
}

void Behaviour::SetEnabled(bool value)
{
    if (std::exchange(enabled, value) == value)
        return;
    BehaviourSchedule::Refresh(*this);
    Q_EMIT enabledChanged();
}

void Behaviour::componentComplete()
{
    // A template is woken as a whole. This catches what a Repeater or Loader makes later.
    FrameLoop::Post(this, [this] { BehaviourSchedule::Awaken(*this); });
}

} // namespace Quillby
