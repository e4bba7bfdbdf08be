/*
 * Puts a localised string into the widget beside the component: as text, as a sprite or as an
 * audio clip. Each handler receives its string from AbstractLocalisedObject and finds its widget
 * through Sibling, which throws when the object has none.
 */
#include "toolkit/localisation/LocalisedComponents.h"

#include "engine/assets/Resources.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Errors.h"
#include "engine/base/Format.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"

namespace Quillby {
namespace {

template <class T>
T& Sibling(const Behaviour& component)
{
    if (T* sibling = component.Object()->GetComponent<T>())
        return *sibling;
    throw InvalidOperationException(Format("{} needs a {} on {}", component.metaObject()->className(),
                                           T::staticMetaObject.className(), component.Object()->Name()));
}

} // namespace

void LocalisedText::HandleLocaleChanged(const std::optional<QString>& localisedString)
{
    auto& label = Sibling<Label>(*this);
    if (localisedString) {
        label.SetText(*localisedString);
        return;
    }
    // The colour tag needs rich text, so this is switched on before the text is set.
    label.SetRichText(true);
    label.SetText(Format("<color=red>{0}</color>", GetActiveOption().localisedValue.LocalisationKey()));
}

void LocalisedImage::HandleLocaleChanged(const std::optional<QString>& localisedString)
{
    const Sprite sprite = localisedString ? Resources::LoadSprite(*localisedString) : Sprite();
    // An absent string passes the empty sprite on, which clears the picture; a string whose sprite
    // fails to load skips the call and leaves the old one.
    if (!localisedString || !sprite.isEmpty())
        Sibling<Picture>(*this).SetSprite(sprite);
}

void LocalisedAudioSource::HandleLocaleChanged(const std::optional<QString>& localisedString)
{
    const QUrl clip = localisedString ? Resources::Find(*localisedString, {"ogg", "wav", "flac"}) : QUrl();
    if (!localisedString || !clip.isEmpty())
        Sibling<AudioSource>(*this).SetClip(clip);
}

} // namespace Quillby
