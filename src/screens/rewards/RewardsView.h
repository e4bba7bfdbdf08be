#pragma once

// What lies over a reward game: the way back.

#include "engine/ui/Button.h"

namespace Quillby {

class RewardsView : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Quillby::Button* backButton MEMBER backButton REQUIRED)

public:
    Button* BackButton() const { return backButton; }

private:
    Button* backButton = nullptr;
};

} // namespace Quillby
