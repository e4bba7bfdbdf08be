#pragma once

#include <QString>

namespace Quillby {

class AssetFields;

/// The id by which the backend knows this client, from the resource "Core/ZebClient". An empty one is not sent.
struct ZebClient {
    static ZebClient Load();
    void Describe(AssetFields& fields);

    QString id;
};

} // namespace Quillby
