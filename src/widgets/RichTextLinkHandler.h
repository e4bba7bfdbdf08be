#pragma once

#include "engine/ui/Label.h"

namespace Quillby {

/// Stands inside a rich-text label, and runs the action registered for a link when that link is clicked.
class RichTextLinkHandler : public Behaviour {
    Q_OBJECT
    QML_ELEMENT

public:
    /// Replaces any earlier action of that link.
    void AddLinkAction(const QString& linkID, Action action);

protected:
    void Awake() override;

private:
    void Follow(const PointerEvent& click) const;

    Label* label = nullptr;
    QHash<QString, Action> textLinks;
};

} // namespace Quillby
