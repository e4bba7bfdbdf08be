/*
 * Builds a strip of circles and moves a ladybird along it in step with the page scroller.
 * Initialize creates the circles and measures the step between them, on which the later positions
 * depend, so it has to come first. A click on a circle goes to the scroller, which calls back to
 * mark the circle and start the ladybird, then feeds it a share of the way as it glides. The
 * arrows slide the strip without changing the page.
 */
#include "screens/world/scroller/WorldProgressBarBehaviour.h"

#include "learners/progress/ProfileExtension.h"
#include "screens/world/scroller/WorldProgressBarElement.h"
#include "screens/world/scroller/WorldScrollBehaviour.h"
#include "toolkit/hierarchy/SceneObjectExtensions.h"
#include "toolkit/tween/SimpleAnimations.h"

namespace Quillby {

namespace {

/// The room left in the mask beside the first and last circles, together.
constexpr float END_ROOM = 28;
constexpr float SLIDE_DURATION = 0.75F;

} // namespace

void WorldProgressBarBehaviour::Initialize(const CourseDefinition& course, const Profile& profile)
{
    for (const auto& unit : course.units) {
        const int pageID = static_cast<int>(progressBarButtons.size());
        auto* circle = SceneObjectExtensions::CreateChild<WorldProgressBarElement>(contentsContainer, circleTemplate);
        circle->SetTextLabel(pageID + 1);
        circle->SetCompleted(ProfileExtension::IsUnitComplete(profile, *unit));
        // The number is captured by value, so each circle keeps its own. Nothing is highlighted
        // here; that waits for the scroller's call to SetElementActive.
        circle->ElementButton()->OnClick.Subscribe(this, [this, pageID] { scrollBehaviour->GoToPage(pageID, false); });
        progressBarButtons.append(circle);
    }
    // Without units there is no front circle to measure. The slide indices then stay 0, which
    // turns both arrows off.
    if (!progressBarButtons.isEmpty())
        FitToCircles();

    leftArrowButton->OnClick.Subscribe(this, [this] { ToProgressBarSlide(currentSlideIndex - 1); });
    rightArrowButton->OnClick.Subscribe(this, [this] { ToProgressBarSlide(currentSlideIndex + 1); });
    UpdateArrows();
}

void WorldProgressBarBehaviour::FitToCircles()
{
    const int count = static_cast<int>(progressBarButtons.size());
    const float maskWidth = mask->Size().x();
    step = progressBarButtons.front()->Object()->Size().x() + contentsContainer->property("spacing").toFloat();
    // At least 1, so that a mask narrower than one circle does not lead to a division by zero
    // below and in StartLadybirdLerp.
    progressBarPageSize = std::max(1, static_cast<int>(maskWidth / step));
    // With 12 circles a slide, 24 units give 23 / 12 = 1, so a full last slide adds no empty one;
    // 25 units give 2.
    maxSlideIndex = (count - 1) / progressBarPageSize;

    // Has to be read before the width is set, because the mask's size follows it.
    const float margins = Object()->Size().x() - maskWidth;
    Object()->setWidth(step * static_cast<float>(std::min(count, progressBarPageSize)) + margins + END_ROOM);
}

void WorldProgressBarBehaviour::SetElementActive(int pageID)
{
    if (currentActiveBarButton)
        currentActiveBarButton->Deactivate();
    // An out of range page yields null, which leaves no circle highlighted.
    currentActiveBarButton = progressBarButtons.value(pageID);
    if (currentActiveBarButton)
        currentActiveBarButton->Activate();
}

void WorldProgressBarBehaviour::StartLadybirdLerp(int pageID, bool forceInstant)
{
    isLerping = true;
    lerpTarget = Vector2(step * static_cast<float>(pageID), 0) + LADYBIRD_OFFSET;
    ToProgressBarSlide(pageID / progressBarPageSize);
    // An instant jump has no journey to face, so the ladybird keeps its direction.
    if (forceInstant)
        return StopLadybirdLerp();
    const bool goesLeft = lerpTarget.x() < ladybirdIndicator->AnchoredPosition().x();
    ladybirdIndicator->SetLocalScale({goesLeft ? -1.0F : 1.0F, 1, 1});
}

void WorldProgressBarBehaviour::UpdateLadybirdLerp(float value)
{
    if (!isLerping)
        return;
    const Vector2 position = ladybirdIndicator->AnchoredPosition();
    ladybirdIndicator->SetAnchoredPosition(position + (lerpTarget - position) * std::clamp(value, 0.0F, 1.0F));
}

void WorldProgressBarBehaviour::StopLadybirdLerp()
{
    isLerping = false;
    ladybirdIndicator->SetAnchoredPosition(lerpTarget);
}

void WorldProgressBarBehaviour::ToProgressBarSlide(int targetSlide)
{
    // The arrows pass the neighbouring index unchecked, so the ends are enforced here.
    targetSlide = std::clamp(targetSlide, 0, maxSlideIndex);
    if (targetSlide == currentSlideIndex)
        return;
    // The neighbour on the side the strip comes from, even after a longer jump: from slide 0 to 3
    // this is 2.
    prevSlideIndex = targetSlide > currentSlideIndex ? targetSlide - 1 : targetSlide + 1;
    currentSlideIndex = targetSlide;
    UpdateArrows();

    slideAnimation = std::make_shared<CustomAnimation>(
        Callback<float>{this, [this](float x) { SetProgressBarPosition(x); }},
        progressBarTransform->AnchoredPosition().x(), SlidePosition(targetSlide), SLIDE_DURATION, Ease::Cubic::InOut);
    slideAnimation->Play();
}

void WorldProgressBarBehaviour::UpdateArrows()
{
    leftArrowButton->SetActive(currentSlideIndex > 0);
    rightArrowButton->SetActive(currentSlideIndex < maxSlideIndex);
}

float WorldProgressBarBehaviour::SlidePosition(int slideIndex) const
{
    return -step * static_cast<float>(progressBarPageSize * slideIndex);
}

void WorldProgressBarBehaviour::SetProgressBarPosition(float x)
{
    progressBarTransform->SetAnchoredPosition({x, progressBarTransform->AnchoredPosition().y()});

    // When her circle slides out on the left, the ladybird rides along at the mask's edge.
    isLerping = false;
    // With a step of 40 and 12 circles a slide, take a ladybird at x 115 while the strip goes from
    // slide 0 to 1. At strip position -300 the maximum is 300, which on screen is 300 - 300 = 0,
    // the mask's left edge.
    ladybirdIndicator->SetAnchoredPosition(
        {std::max(lerpTarget.x(), SlidePosition(prevSlideIndex) - x), lerpTarget.y()});
}

} // namespace Quillby
