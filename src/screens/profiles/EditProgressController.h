#pragma once

#include "toolkit/hierarchy/HierarchyBehaviour.h"

namespace Quillby {

class Button;
class EditProgressElement;

/// A level picker. The levels up to the chosen one are tinted.
class EditProgressController : public HierarchyBehaviour {
    Q_OBJECT

public:
    struct Args {
        int currentLevel = 1;
        int maxLevel = 1;
        EditProgressElement* editProgressElement = nullptr;
    };

    void Initialize(Args args);
    /// From 1 to the highest level.
    int ProgressLevel() const { return progressLevel; }

private:
    void SetLevel(int level);

    std::vector<Button*> buttons;
    int progressLevel = 1;
};

} // namespace Quillby
