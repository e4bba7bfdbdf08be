/*
 * Stores whether the unit is complete, but not whether the circle is active, which is only drawn.
 * Activate paints over the completion look, and Deactivate repaints it from the stored flag.
 */
#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

namespace Quillby {

/// One numbered circle of the map's page indicator.
class WorldProgressBarElement : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Quillby::Button* elementButton MEMBER elementButton REQUIRED)
    Q_PROPERTY(Quillby::Label* elementText MEMBER elementText REQUIRED)
    Q_PROPERTY(Quillby::Graphic* circleIcon MEMBER circleIcon REQUIRED)

public:
    using Behaviour::Behaviour;

    Button* ElementButton() const { return elementButton; }

    void SetTextLabel(int pageNum) { elementText->SetText(QString::number(pageNum)); }
    // Also draws the resting look, so calling it on the active circle drops the highlight until
    // the next Activate.
    void SetCompleted(bool done);
    /// Marks it as the current page.
    void Activate();
    void Deactivate() { SetCompleted(isComplete); }

private:
    void Show(const QColor& circle, const QColor& text, float size);

    Button* elementButton = nullptr;
    Label* elementText = nullptr;
    Graphic* circleIcon = nullptr;
    bool isComplete = false;
};

} // namespace Quillby
