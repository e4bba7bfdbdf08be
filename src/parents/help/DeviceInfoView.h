#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "toolkit/hierarchy/HierarchyBehaviour.h"
#include "toolkit/tween/AbstractAnimation.h"

namespace Quillby {

/// The facts that support asks for, and a notice that says when they have been copied.
class DeviceInfoView : public HierarchyBehaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Quillby::Button* backButton MEMBER backButton REQUIRED)
    Q_PROPERTY(Quillby::Button* copyButton MEMBER copyButton REQUIRED)
    Q_PROPERTY(Quillby::Label* osText MEMBER osText REQUIRED)
    Q_PROPERTY(Quillby::Label* deviceModel MEMBER deviceModel REQUIRED)
    Q_PROPERTY(Quillby::Label* deviceType MEMBER deviceType REQUIRED)
    Q_PROPERTY(Quillby::Label* appVersion MEMBER appVersion REQUIRED)
    Q_PROPERTY(Quillby::Label* userCode MEMBER userCode REQUIRED)
    Q_PROPERTY(Quillby::CanvasGroup* copiedCanvasGroup MEMBER copiedCanvasGroup REQUIRED)

public:
    Button* BackButton() const { return backButton; }
    Button* CopyButton() const { return copyButton; }
    Label* OsText() const { return osText; }
    Label* DeviceModel() const { return deviceModel; }
    Label* DeviceType() const { return deviceType; }
    Label* AppVersion() const { return appVersion; }
    Label* UserCode() const { return userCode; }

    /// Shows the notice for a second and fades it out. Asking again starts it afresh.
    void ShowCopied();

private:
    Button* backButton = nullptr;
    Button* copyButton = nullptr;
    Label* osText = nullptr;
    Label* deviceModel = nullptr;
    Label* deviceType = nullptr;
    Label* appVersion = nullptr;
    Label* userCode = nullptr;
    CanvasGroup* copiedCanvasGroup = nullptr;
    ScopedAnimation fadeAnimation;
};

} // namespace Quillby
