#pragma once

#include <QString>

#include <array>

/// The backend's address and the constants of its protocol.
namespace Quillby::WebDefines {

/// The API host, without a trailing slash: QUILLBY_API_HOST from the environment, or else the build
/// setting of that name. Tokens and passwords go there, so an override that is neither https nor on
/// this device is logged and ignored.
QString Domain();
/// The liveness probe.
QString Ping();

inline constexpr auto API_VERSION = "/api/v1/";
inline constexpr auto JSON_CONTENT_TYPE = "application/vnd.api+json";

namespace Header {
inline constexpr auto AUTHORIZATION_HEADER = "Authorization";
inline constexpr auto AUTHORIZATION_TOKEN = "Bearer ";
inline constexpr auto APP_VERSION = "ZEB-App-Version";
inline constexpr auto BUNDLE_ID = "ZEB-Bundle-Id";
inline constexpr auto ZEB_CLIENT = "ZEB-Client";
} // namespace Header

namespace DataType {
inline constexpr auto USER = "user";
}

namespace ErroMessages {
/// The attributes that select a message for a server error.
inline constexpr std::array ErroMessageAttributes{"email", "password", "old_password", "id",
                                                  "name",  "avatar",   "identifier"};
} // namespace ErroMessages

namespace Hyperlinks {
inline constexpr auto CONTACT_US_EMAIL = "support@quillby.example";
inline constexpr auto SCHOOL_CONTACT_US_EMAIL = "schools@quillby.example";
inline constexpr auto SUPPORT_REQUEST_URL = "https://help.quillby.example/requests/new";
} // namespace Hyperlinks

/// The ids of the links inside dialog texts.
namespace TextLinkIDs {
inline constexpr auto CONTACT_US_ID = "CONTACTUS";
inline constexpr auto SCHOOL_CONTACT_US_ID = "CONTACTUS";
inline constexpr auto SUPPORT_REQUEST_ID = "SUPPORTREQUEST";
} // namespace TextLinkIDs

} // namespace Quillby::WebDefines
