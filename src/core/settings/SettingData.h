#pragma once

#include "core/persistence/IWebData.h"

#include <QString>

namespace Quillby {

/// One feature switch that the backend publishes.
struct SettingData : IWebData {
    static const RecordSchema& TypeSchema();
    const RecordSchema& Schema() const override { return TypeSchema(); }

    QString name;
    QString identifier;
    bool value = false;
};

namespace SettingsDefines::Identifiers {
inline constexpr auto ZEL_AVAILABLE = "zel-available";
}

} // namespace Quillby
