#pragma once

#include <QStringList>

namespace Quillby {

class AssetFields;

/// The identifiers of all items of one kind, across the catalogue.
struct IdentifierList {
    QStringList identifiers;

    void Describe(AssetFields& fields);
};

} // namespace Quillby
