#pragma once

#include "screens/home/HomeMenuCard.h"

namespace Quillby {

/// The spelling course's card. It starts open to everyone, and its animator also answers "Enter" and "Unlock".
class ZELHomeCard : public HomeMenuCard {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Quillby::Button* unlockButton MEMBER unlockButton REQUIRED)

public:
    void Initialize() override;
    void HandleUnlockPressed();

private:
    void Open(const QString& trigger);

    Button* unlockButton = nullptr;
};

} // namespace Quillby
