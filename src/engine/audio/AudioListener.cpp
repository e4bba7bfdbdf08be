/*
 * Remembers the listener enabled last and gives its position, or the origin when it is disabled or
 * destroyed.
 */
#include "engine/audio/AudioListener.h"

#include "engine/scene/SceneObject.h"

namespace Quillby {

static QPointer<AudioListener> current;

Vector3 AudioListener::CurrentPosition()
{
    return current && current->IsActiveAndEnabled() ? current->Object()->Position() : Vector3();
}

void AudioListener::OnEnable()
{
    current = this;
}

} // namespace Quillby
