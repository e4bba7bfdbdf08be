#pragma once

#include <QString>

#include <optional>

/// Where the links are configured, and the body of a support mail.
namespace Quillby::ApplicationURLDefines {

inline const QString BASE = "Core/";
inline const QString CONFIG = BASE + "AppUrlConfig";

/// Escapes spaces, line breaks and whatever could end a field of a mail link or add another.
QString SanitiseURLString(const QString& text);

/// The escaped body of a support mail: room for a message, then facts about the device. It holds no credential.
QString DeviceReport(const std::optional<QString>& userCode = {});

} // namespace Quillby::ApplicationURLDefines
