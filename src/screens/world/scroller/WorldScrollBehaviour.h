#pragma once

#include "engine/scene/SceneObject.h"

#include <vector>

namespace Quillby {

class WorldProgressBarBehaviour;

/// Turns a row of equally wide pages into a carousel. The row follows a drag on this behaviour's object and, once let
/// go, glides to the nearest page, or further after a fling. It serves the course map, home and the welcome screen.
///
/// The row's anchored x must be 0 while it shows its first page; the kit's `Carousel` is set up so.
class WorldScrollBehaviour : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_MOC_INCLUDE("screens/world/scroller/WorldProgressBarBehaviour.h")
    Q_PROPERTY(Quillby::SceneObject* contentsContainer MEMBER contentsContainer REQUIRED)
    /// Its width is that of one page.
    Q_PROPERTY(Quillby::SceneObject* viewport MEMBER viewport REQUIRED)
    Q_PROPERTY(Quillby::WorldProgressBarBehaviour* progressBar MEMBER progressBar)
    Q_PROPERTY(float childSpacing MEMBER childSpacing)
    /// Counted from 1.
    Q_PROPERTY(int startingPage MEMBER startingPage)
    /// The share of the remaining way that a glide covers in a second.
    Q_PROPERTY(float lerpSpeed MEMBER lerpSpeed)
    Q_PROPERTY(int elementCount READ ElementCount NOTIFY pageChanged)
    Q_PROPERTY(int currentPage READ CurrentPage NOTIFY pageChanged)

public:
    /// A glide ends this close to its target.
    static constexpr double LERP_THRESHOLD = 0.005;
    /// A fling at this many units a second shifts the target by one page.
    static constexpr double VELOCITY_SCALAR = 2500;

    using Behaviour::Behaviour;

    /// Counts the pages, so call it once they exist.
    void Initialize();
    /// A number out of range means the first or the last page.
    void GoToPage(int pageNumber, bool forceInstant);

    /// The index of the position nearest to `start`, the later one on a tie, shifted by the fling.
    static int FindClosestInDirection(double start, double velocity, const std::vector<double>& positions);

    int ElementCount() const { return static_cast<int>(positions.size()); }
    /// The page shown or being glided to, from 0.
    int CurrentPage() const { return currentPage; }
    SceneObject* ContentsContainer() const { return contentsContainer; }
    SceneObject* Viewport() const { return viewport; }

    /// Raised by every `GoToPage`, before the row moves.
    Event<int> OnPageActivated;
    /// Raised every frame, after the row has moved.
    Event<> UpdateParallaxLayers;

Q_SIGNALS:
    void pageChanged();

protected:
    void Awake() override;
    void Update() override;

private:
    enum class State { Resting, Dragging, Released, Gliding };

    void MeasurePages(int count);
    void HandleResize();
    void HandleDrag(const PointerEvent& drag);
    void TrackVelocity();
    void Glide();
    double TargetPosition() const { return positions[static_cast<size_t>(currentPage)]; }
    void MoveTo(double x);

    SceneObject* contentsContainer = nullptr;
    SceneObject* viewport = nullptr;
    WorldProgressBarBehaviour* progressBar = nullptr;
    float childSpacing = 400;
    int startingPage = 1;
    float lerpSpeed = 4;

    /// The row's x for each page.
    std::vector<double> positions;
    int currentPage = 0;
    State state = State::Resting;
    /// The row's x. Far along the row a float is too coarse for the last steps of a glide, which would never end.
    double position = 0;
    double previousPosition = 0;
    double velocity = 0;
};

} // namespace Quillby
