#pragma once

#include "engine/ui/Button.h"
#include "toolkit/hierarchy/HierarchyBehaviour.h"

namespace Quillby {

/// Opens a mail or a call to support, behind the grown-up gate. The gate fills this behaviour's object, so a template
/// puts it on one as large as the window.
class AccountOverviewSomethingNotRightElement : public HierarchyBehaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Quillby::Button* emailButton MEMBER emailButton REQUIRED)
    Q_PROPERTY(Quillby::Button* callButton MEMBER callButton REQUIRED)

public:
    Event<> OnEmail;
    Event<> OnCall;

protected:
    void Awake() override;

private:
    void Email();
    void Call();

    Button* emailButton = nullptr;
    Button* callButton = nullptr;
    QPointer<Behaviour> subState;
};

} // namespace Quillby
