/*
 * Moves the row of pages through four states. A drag shifts the row directly, its end marks it
 * Released, and the next Update picks a page from position and velocity and passes it to GoToPage,
 * which starts a glide that ends in Resting. The target is looked up in positions by currentPage,
 * so Initialize has to fill that list first. An optional progress bar hears of each GoToPage and
 * each glide step.
 */
#include "screens/world/scroller/WorldScrollBehaviour.h"

#include "engine/async/FrameLoop.h"
#include "screens/world/scroller/WorldProgressBarBehaviour.h"

#include <algorithm>
#include <cmath>

namespace Quillby {

namespace {

/// How quickly, per second, the measured velocity follows the finger.
constexpr double VELOCITY_RESPONSE = 20;

} // namespace

void WorldScrollBehaviour::Awake()
{
    DragEvents& drag = Object()->Drag();
    drag.OnDrag.Subscribe(this, &WorldScrollBehaviour::HandleDrag);
    // With a single page HandleDrag never enters Dragging, and the end of such a drag then changes
    // nothing.
    drag.OnEnd.Subscribe(this, [this] {
        if (state == State::Dragging)
            state = State::Released;
    });
    connect(viewport, &QQuickItem::widthChanged, this, &WorldScrollBehaviour::HandleResize);
}

void WorldScrollBehaviour::Initialize()
{
    MeasurePages(contentsContainer->ChildCount());
    state = State::Resting;
    // Turns the count from 1 into an index: with 5 pages, 3 becomes 2 and 9 becomes 4. With no
    // pages it is 0.
    currentPage = std::max(0, std::min(startingPage, ElementCount()) - 1);
    if (!positions.empty())
        MoveTo(TargetPosition());
    Q_EMIT pageChanged();
}

void WorldScrollBehaviour::GoToPage(int pageNumber, bool forceInstant)
{
    if (positions.empty())
        return;
    pageNumber = std::clamp(pageNumber, 0, ElementCount() - 1);
    // Raised before currentPage changes, so a subscriber can still read the page being left.
    OnPageActivated.Raise(pageNumber);

    currentPage = pageNumber;
    if (forceInstant)
        MoveTo(TargetPosition());
    else
        state = State::Gliding;

    if (progressBar) {
        progressBar->SetElementActive(pageNumber);
        progressBar->StartLadybirdLerp(pageNumber, forceInstant);
    }
    Q_EMIT pageChanged();
}

int WorldScrollBehaviour::FindClosestInDirection(double start, double velocity, const std::vector<double>& positions)
{
    if (positions.empty())
        return 0;
    size_t closest = 0;
    for (size_t index = 1; index < positions.size(); ++index) {
        if (std::abs(positions[index] - start) <= std::abs(positions[closest] - start))
            closest = index;
    }
    // Dragging the row left gives a negative velocity, and later pages lie to the left, hence the
    // subtraction below. At -5000 the shift is -2, so page 1 becomes page 3.
    const double shift = std::nearbyint(velocity / VELOCITY_SCALAR); // Halves go to the even number.
    return static_cast<int>(
        std::clamp(static_cast<double>(closest) - shift, 0.0, static_cast<double>(positions.size() - 1)));
}

void WorldScrollBehaviour::Update()
{
    if (state == State::Dragging)
        TrackVelocity();
    // These checks follow one another instead of excluding each other, so a released row chooses
    // its page and takes its first glide step in the same frame.
    if (state == State::Released)
        GoToPage(FindClosestInDirection(position, velocity, positions), false);
    if (state == State::Gliding)
        Glide();
    UpdateParallaxLayers.Raise();
}

void WorldScrollBehaviour::MeasurePages(int count)
{
    positions.clear();
    for (int page = 0; page < count; ++page)
        positions.push_back(-(childSpacing + viewport->width()) * page);
}

void WorldScrollBehaviour::HandleResize()
{
    MeasurePages(ElementCount());
    if (!positions.empty())
        MoveTo(TargetPosition());
}

void WorldScrollBehaviour::HandleDrag(const PointerEvent& drag)
{
    if (ElementCount() <= 1)
        return;
    // Only the first event of a drag resets the measurement; otherwise the movement of an earlier
    // glide would count towards the fling.
    if (std::exchange(state, State::Dragging) != State::Dragging) {
        previousPosition = position;
        velocity = 0;
    }
    // Small children swipe in any direction, so up and down count as left and right.
    const double delta = std::abs(drag.delta.y()) > std::abs(drag.delta.x()) ? -drag.delta.y() : drag.delta.x();
    // One event moves the row by less than a page. The lower bound of 0 keeps the clamp's range
    // valid for an empty viewport.
    const double limit = std::max(0.0, viewport->width() - 1);
    MoveTo(position + std::clamp(delta, -limit, limit));
}

void WorldScrollBehaviour::TrackVelocity()
{
    const double seconds = Time::UnscaledDeltaTime();
    if (seconds <= 0)
        return;
    const double measured = (position - std::exchange(previousPosition, position)) / seconds;
    // A frame of 0.02 s gives the new measurement a weight of 0.4, and one of 0.05 s or longer
    // replaces the old value. A finger that rests before letting go therefore lets the fling die
    // away.
    velocity = std::lerp(velocity, measured, std::min(1.0, seconds * VELOCITY_RESPONSE));
}

void WorldScrollBehaviour::Glide()
{
    const float step = std::clamp(lerpSpeed * Time::DeltaTime(), 0.0F, 1.0F);
    MoveTo(std::lerp(position, TargetPosition(), step));
    if (progressBar)
        progressBar->UpdateLadybirdLerp(step);
    // Each step covers a share of what remains, so the row only creeps towards its target; below
    // the threshold it is put there exactly.
    if (std::abs(TargetPosition() - position) >= LERP_THRESHOLD)
        return;

    state = State::Resting;
    MoveTo(TargetPosition());
    if (progressBar)
        progressBar->StopLadybirdLerp();
}

void WorldScrollBehaviour::MoveTo(double x)
{
    position = x;
    // On whole units, so that the long tail of a glide does not redraw the screen for a movement nobody can see.
    contentsContainer->SetAnchoredPosition(
        {static_cast<float>(std::round(x)), contentsContainer->AnchoredPosition().y()});
}

} // namespace Quillby
