#pragma once

#include "engine/ui/Label.h"
#include "toolkit/hierarchy/HierarchyBehaviour.h"

namespace Quillby {

/// Names the account that is signed in.
class AccountOverviewDetailsElement : public HierarchyBehaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Quillby::Label* emailText MEMBER emailText REQUIRED)

public:
    Label* EmailText() const { return emailText; }

private:
    Label* emailText = nullptr;
};

} // namespace Quillby
