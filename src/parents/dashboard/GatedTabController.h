#pragma once

#include "toolkit/hierarchy/HierarchyBehaviour.h"

namespace Quillby {

/// A tab of the dashboard with links that leave the app. Each of them passes the grown-up gate first.
class GatedTabController : public HierarchyBehaviour {
    Q_OBJECT

protected:
    /// Shows the gate over the tab, and runs `onSuccess` if it is passed.
    void HandleParentGate(const Action& onSuccess);
    /// What a button or a link does to open `url`.
    Action GatedLink(QString url);
    void CloseSubState() { DestroyObjectOf(subState); }

    /// The gate, or whatever else covers the tab.
    QPointer<Behaviour> subState;
};

} // namespace Quillby
