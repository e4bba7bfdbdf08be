#pragma once

#include "engine/ui/Label.h"

namespace Quillby {

namespace DebugHelpersDefines::Resources {
inline constexpr auto DEBUG_ACTIVITY_INFO_VIEW = "DebugHelpers/DebugActivityInfo";
}

/// A corner label for debugging text about the running activity.
class DebugActivityInfoView : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Quillby::Label* textField MEMBER textField REQUIRED)

public:
    Label* TextField() const { return textField; }

private:
    Label* textField = nullptr;
};

} // namespace Quillby
