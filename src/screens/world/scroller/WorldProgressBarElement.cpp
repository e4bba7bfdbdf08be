/*
 * Draws a circle as complete, incomplete or active through one routine that sets its colours and
 * size, the active one being larger.
 */
#include "screens/world/scroller/WorldProgressBarElement.h"

#include "screens/world/WorldDefines.h"

namespace Quillby {

namespace {

constexpr float ACTIVE_SIZE = 35;
constexpr float RESTING_SIZE = 25;

} // namespace

using namespace WorldDefines::Colors;

void WorldProgressBarElement::SetCompleted(bool done)
{
    isComplete = done;
    Show(done ? WORLD_CIRCLE_COMPLETE : WORLD_CIRCLE_INCOMPLETE, done ? WORLD_TEXT_COMPLETE : WORLD_TEXT_INCOMPLETE,
         RESTING_SIZE);
}

void WorldProgressBarElement::Activate()
{
    // Leaves isComplete untouched, so that Deactivate can bring back the right resting look.
    Show(WORLD_CIRCLE_ACTIVE, WORLD_TEXT_ACTIVE, ACTIVE_SIZE);
}

void WorldProgressBarElement::Show(const QColor& circle, const QColor& text, float size)
{
    circleIcon->SetColor(circle);
    circleIcon->SetSizeDelta({size, size});
    elementText->SetColor(text);
}

} // namespace Quillby
