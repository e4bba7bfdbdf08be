#pragma once

#include "toolkit/hierarchy/HierarchyBehaviour.h"

namespace Quillby {

/// The avatar picker.
class SelectAvatarController : public HierarchyBehaviour {
    Q_OBJECT

public:
    Event<> OnBack;
    Event<const Sprite&> OnAvatarSelected;

    /// `sprite`, the avatar shown at the moment, gets the tick.
    void Initialize(const Sprite& sprite);
};

} // namespace Quillby
