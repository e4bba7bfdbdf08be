#pragma once

#include "engine/scene/Behaviour.h"

namespace Quillby {

/// Whatever can ask for the debug menu.
class IDebugMenuSummoner {
public:
    virtual ~IDebugMenuSummoner() = default;

    Event<> OnSummonRequested;
};

/// Asks on a key, and in every frame of a many-fingered touch.
class DefaultDebugMenuSummoner : public Behaviour, public IDebugMenuSummoner {
    Q_OBJECT
    QML_ELEMENT

public:
    /// More than one hand, so that a child leaning on the screen does not open the menu.
    static constexpr int TOUCH_AMOUNT = 7;
    static constexpr Qt::Key ACTIVATE_KEY = Qt::Key_F12;

protected:
    void Awake() override;
    void Update() override;

private:
    bool keyWentDown = false;
};

} // namespace Quillby
