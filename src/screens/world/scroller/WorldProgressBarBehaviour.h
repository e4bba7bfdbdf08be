#pragma once

#include "engine/ui/Button.h"
#include "toolkit/tween/AbstractAnimation.h"

#include <QQmlComponent>

namespace Quillby {

class CourseDefinition;
class WorldProgressBarElement;
class WorldScrollBehaviour;
struct Profile;

/// The map's page indicator: a circle for each unit, and a ladybird that keeps step with the scroller. Circles that do
/// not fit the mask are grouped into slides, which two arrows move between.
class WorldProgressBarBehaviour : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_MOC_INCLUDE("screens/world/scroller/WorldScrollBehaviour.h")
    Q_PROPERTY(Quillby::WorldScrollBehaviour* scrollBehaviour MEMBER scrollBehaviour)
    /// The window onto the strip. It keeps its margins when the indicator's width changes.
    Q_PROPERTY(Quillby::SceneObject* mask MEMBER mask REQUIRED)
    /// The strip that slides, with the circles and the ladybird on it.
    Q_PROPERTY(Quillby::SceneObject* progressBarTransform MEMBER progressBarTransform REQUIRED)
    /// The row that takes the circles.
    Q_PROPERTY(QQuickItem* contentsContainer MEMBER contentsContainer REQUIRED)
    Q_PROPERTY(QQmlComponent* circleTemplate MEMBER circleTemplate REQUIRED)
    Q_PROPERTY(Quillby::SceneObject* ladybirdIndicator MEMBER ladybirdIndicator REQUIRED)
    Q_PROPERTY(Quillby::Button* leftArrowButton MEMBER leftArrowButton REQUIRED)
    Q_PROPERTY(Quillby::Button* rightArrowButton MEMBER rightArrowButton REQUIRED)

public:
    /// The ladybird's place, from that of its circle.
    static constexpr Vector2 LADYBIRD_OFFSET{35, 11};

    using Behaviour::Behaviour;

    void Initialize(const CourseDefinition& course, const Profile& profile);

    // The scroller calls these.
    void SetElementActive(int pageID);
    void StartLadybirdLerp(int pageID, bool forceInstant);
    /// `value` is the share of the remaining way to cover.
    void UpdateLadybirdLerp(float value);
    void StopLadybirdLerp();

private:
    void FitToCircles();
    void ToProgressBarSlide(int targetSlide);
    void UpdateArrows();
    float SlidePosition(int slideIndex) const;
    void SetProgressBarPosition(float x);

    WorldScrollBehaviour* scrollBehaviour = nullptr;
    SceneObject* mask = nullptr;
    SceneObject* progressBarTransform = nullptr;
    QQuickItem* contentsContainer = nullptr;
    QQmlComponent* circleTemplate = nullptr;
    SceneObject* ladybirdIndicator = nullptr;
    Button* leftArrowButton = nullptr;
    Button* rightArrowButton = nullptr;

    QList<WorldProgressBarElement*> progressBarButtons;
    WorldProgressBarElement* currentActiveBarButton = nullptr;
    /// From one circle to the next.
    float step = 0;
    /// Circles a slide.
    int progressBarPageSize = 12;
    int currentSlideIndex = 0;
    int prevSlideIndex = 0;
    int maxSlideIndex = 0;
    ScopedAnimation slideAnimation;
    Vector2 lerpTarget;
    bool isLerping = false;
};

} // namespace Quillby
