#pragma once

// The components that localise the widget they are written in:
//
//     Label { LocalisedText { key: "LoginView.TitleSignIn" } }

#include "toolkit/localisation/AbstractLocalisedObject.h"

namespace Quillby {

/// In a Label. A missing text shows its key's number in red.
class LocalisedText : public AbstractLocalisedObject {
    Q_OBJECT
    QML_ELEMENT

protected:
    void HandleLocaleChanged(const std::optional<QString>& localisedString) override;
};

/// In a Picture; the text is the sprite's resource path. A missing key clears the picture, a missing sprite leaves it.
class LocalisedImage : public AbstractLocalisedObject {
    Q_OBJECT
    QML_ELEMENT

protected:
    void HandleLocaleChanged(const std::optional<QString>& localisedString) override;
};

/// Beside an AudioSource; the same for its clip.
class LocalisedAudioSource : public AbstractLocalisedObject {
    Q_OBJECT
    QML_ELEMENT

protected:
    void HandleLocaleChanged(const std::optional<QString>& localisedString) override;
};

} // namespace Quillby
