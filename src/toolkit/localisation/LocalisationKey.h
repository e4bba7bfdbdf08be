#pragma once

#include <cstdint>
#include <string_view>

/// How the 32-bit keys of the tables are made, shared by the tool that writes them and the templates that name them.
namespace Quillby::LocalisationKey {

/// Recorded in each table.
inline constexpr int ENCODING_VERSION = 1;

/// The CRC-32 of a name such as "LoginView.SubmitButton".
constexpr std::int32_t FromName(std::string_view name)
{
    std::uint32_t crc = ~0U;
    for (const char character : name) {
        crc ^= static_cast<unsigned char>(character);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1U) ^ ((crc & 1U) != 0 ? 0xEDB88320U : 0U);
    }
    return static_cast<std::int32_t>(~crc);
}

} // namespace Quillby::LocalisationKey
