/*
 * Describes a setting as a record: its type name, how one is created, and which attribute name
 * stands for which field.
 */
#include "core/settings/SettingData.h"

#include "core/persistence/RecordSchema.h"

namespace Quillby {

const RecordSchema& SettingData::TypeSchema()
{
    // Built on the first call and kept, so the returned reference stays valid.
    static const RecordSchema schema{
        .type = "settingdata",
        .create = RecordSchema::Make<SettingData>,
        .attributes = {{"name", &SettingData::name},
                       {"identifier", &SettingData::identifier},
                       {"value", &SettingData::value}},
    };
    return schema;
}

} // namespace Quillby
