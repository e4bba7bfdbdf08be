#pragma once

#include "core/localisation/Keys.h"

#include <QString>

#include <type_traits>

/// The app's way to its texts: `LocalisationDefines::Get(Keys::LoginView::SubmitButton)`.
namespace Quillby::LocalisationDefines {

inline constexpr auto TABLE_PATH = "Localisation/";
inline constexpr auto DEFAULT_CULTURE = "en-US";

/// Loads the default culture's table.
void Initialise();

/// The text in the current culture. A missing one is logged, and is empty.
QString Get(qint32 key);

template <class Key>
    requires std::is_enum_v<Key> && std::is_same_v<std::underlying_type_t<Key>, std::int32_t>
QString Get(Key key)
{
    return Get(static_cast<qint32>(key));
}

} // namespace Quillby::LocalisationDefines
