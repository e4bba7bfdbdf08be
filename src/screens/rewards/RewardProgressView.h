/*
 * Holds what the template supplies, widgets, pieces, gifts and timings, next to the state of one
 * showing. Initialize fills that state and the private methods pass it on: `rewardProgress` feeds
 * the buttons, pieces, report and count, and `latestRevealedElement` carries LayPieces' finding
 * over to the moment when the bar is full. The timings have defaults that a template may override,
 * while the properties marked REQUIRED must be set.
 */
#pragma once

// Shown when a unit is finished: a bar fills, and the puzzle of the next reward gains a piece. Either of its buttons
// destroys it; its owner listens to them for what follows.

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "screens/rewards/RewardProgress.h"
#include "screens/rewards/RewardProgressElement.h"

namespace Quillby {

class RewardProgressView : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Quillby::CanvasGroup* navigationCanvasGroup MEMBER navigationCanvasGroup REQUIRED)
    Q_PROPERTY(Quillby::Button* continueButton MEMBER continueButton REQUIRED)
    Q_PROPERTY(Quillby::Button* rewardsButton MEMBER rewardsButton REQUIRED)
    Q_PROPERTY(QQmlComponent* starsTemplate MEMBER starsTemplate REQUIRED)
    Q_PROPERTY(Quillby::CanvasGroup* progressCanvasGroup MEMBER progressCanvasGroup REQUIRED)
    Q_PROPERTY(Quillby::SceneObject* fourPieceGroup MEMBER fourPieceGroup REQUIRED)
    Q_PROPERTY(Quillby::SceneObject* fivePieceGroup MEMBER fivePieceGroup REQUIRED)
    Q_PROPERTY(QQmlListProperty<Quillby::RewardProgressElement> fourPieceRewardElements READ FourPieceList)
    Q_PROPERTY(QQmlListProperty<Quillby::RewardProgressElement> fivePieceRewardElements READ FivePieceList)
    Q_PROPERTY(float progressElementsFadeInDuration MEMBER progressElementsFadeInDuration)
    Q_PROPERTY(Quillby::Graphic* progressBar MEMBER progressBar REQUIRED)
    Q_PROPERTY(Quillby::Label* progressText MEMBER progressText REQUIRED)
    Q_PROPERTY(Quillby::CanvasGroup* progressBarCanvasGroup MEMBER progressBarCanvasGroup REQUIRED)
    Q_PROPERTY(float progressBarFadeDuration MEMBER progressBarFadeDuration)
    Q_PROPERTY(float progressBarHideDelay MEMBER progressBarHideDelay)
    Q_PROPERTY(float progressBarScaleDuration MEMBER progressBarScaleDuration)
    Q_PROPERTY(Quillby::Picture* puzzleGiftImage MEMBER puzzleGiftImage REQUIRED)
    Q_PROPERTY(QList<QUrl> puzzleGifts MEMBER puzzleGifts REQUIRED)

public:
    // Meant to be called once, after the template has set its properties: a second call would
    // subscribe the buttons again and add more stars.
    void Initialize(const RewardProgress& progress);

    Button* ContinueButton() const { return continueButton; }
    Button* RewardsButton() const { return rewardsButton; }

private:
    // Count first, then the normalized requirement, as in "2 / 5".
    static constexpr auto PROGRESS_TEXT_FORMAT = "{0} / {1}";

    // QML fills a list through a QQmlListProperty; this one works directly on the member, so the
    // template's children end up in the QList.
    QQmlListProperty<RewardProgressElement> FourPieceList() { return {this, &fourPieceRewardElements}; }
    QQmlListProperty<RewardProgressElement> FivePieceList() { return {this, &fivePieceRewardElements}; }

    void SetUpButtons();
    void LayPieces();
    void Report() const;
    // Needs `rewardProgress`, from which it takes the second number.
    void ShowCount(int count);
    void FillBar();
    void HandleBarFilled();
    void ShowNavigation();

    CanvasGroup* navigationCanvasGroup = nullptr;
    Button* continueButton = nullptr;
    Button* rewardsButton = nullptr;
    QQmlComponent* starsTemplate = nullptr;
    CanvasGroup* progressCanvasGroup = nullptr;
    SceneObject* fourPieceGroup = nullptr;
    SceneObject* fivePieceGroup = nullptr;
    // The order in the template is the order in which the pieces are earned, since LayPieces goes
    // by index.
    QList<RewardProgressElement*> fourPieceRewardElements;
    QList<RewardProgressElement*> fivePieceRewardElements;
    // Used twice: for the progress group at the start and for the navigation at the end.
    float progressElementsFadeInDuration = 0.4F;
    Graphic* progressBar = nullptr;
    Label* progressText = nullptr;
    CanvasGroup* progressBarCanvasGroup = nullptr;
    float progressBarFadeDuration = 0.3F;
    float progressBarHideDelay = 1;
    float progressBarScaleDuration = 0.5F;
    Picture* puzzleGiftImage = nullptr;
    QList<QUrl> puzzleGifts;

    // Optional because RewardProgress has no default constructor; empty until Initialize.
    std::optional<RewardProgress> rewardProgress;
    // Stays null when the progress falls between two pieces; the navigation then appears without
    // waiting for a reveal.
    RewardProgressElement* latestRevealedElement = nullptr;
    SceneObject* buttonStars = nullptr;
    // Separate from the navigation's fade, because the bar may still be waiting to fade out when
    // that one starts; sharing a handle would replace the running sequence.
    ScopedAnimation progressAnimation;
    ScopedAnimation navigationFadeAnimation;
};

} // namespace Quillby
