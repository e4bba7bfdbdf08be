#pragma once

#include "toolkit/localisation/LocalisedComponents.h"

namespace Quillby {

/// A LocalisedText for a text with markup or links.
class LocalisedRichText : public LocalisedText {
    Q_OBJECT
    QML_ELEMENT

protected:
    void HandleLocaleChanged(const std::optional<QString>& localisedString) override;
};

} // namespace Quillby
