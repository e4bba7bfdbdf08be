#pragma once

#include "engine/ui/Picture.h"
#include "screens/world/pages/MapButtonElement.h"
#include "toolkit/tween/AbstractAnimation.h"

namespace Quillby {

/// The card of one item, carried by an ant or a car.
///
/// Cards are reused from lesson to lesson. Both when a card first shows and after `HideContentCard`, its animation
/// calls `AnimEventRefreshContentCard` while the card is out of sight, and `AnimEventUnlockContentCard` once it is
/// back.
class ContentButtonElement : public MapButtonElement {
    Q_OBJECT
    QML_ELEMENT
    /// The carrier with its card.
    Q_PROPERTY(Quillby::SceneObject* antTransform MEMBER antTransform REQUIRED)
    Q_PROPERTY(Quillby::Picture* vehicleImage MEMBER vehicleImage)
    /// Holds what must never be mirrored, other than the tick.
    Q_PROPERTY(Quillby::SceneObject* waterDropContainer MEMBER waterDropContainer REQUIRED)
    Q_PROPERTY(Quillby::SceneObject* contentCard MEMBER contentCard REQUIRED)
    Q_PROPERTY(Quillby::Picture* icon MEMBER icon REQUIRED)
    Q_PROPERTY(Quillby::SceneObject* complete MEMBER complete REQUIRED)

public:
    using MapButtonElement::MapButtonElement;

    void SetContentButtonIcon(const Sprite& sprite) { icon->SetSprite(sprite); }
    void SetContentButtonUnlocked(bool on);
    void SetContentButtonComplete(bool on) { complete->SetActive(on); }
    bool IsComplete() const { return complete->ActiveSelf(); }
    /// Tilts the card to that many degrees.
    void SetIconRotation(float degrees);
    void SetCarColour();
    void SetRandomOffset(float xMin, float xMax, float yMin, float yMax);
    /// Turns the carrier round. A second call turns it back.
    void FlipContentButton();
    /// Starts the change to another item. The card cannot be tapped until it shows that item.
    void HideContentCard();

    Q_INVOKABLE void AnimEventRefreshContentCard() { OnRefreshCard(); }
    Q_INVOKABLE void AnimEventUnlockContentCard();

    Callback<> OnRefreshCard;
    /// Runs once.
    Callback<> OnUnlockCard;

private:
    SceneObject* antTransform = nullptr;
    Picture* vehicleImage = nullptr;
    SceneObject* waterDropContainer = nullptr;
    SceneObject* contentCard = nullptr;
    Picture* icon = nullptr;
    SceneObject* complete = nullptr;
    ScopedAnimation contentCardAnimation;
    bool awaitsRefresh = false;
};

} // namespace Quillby
