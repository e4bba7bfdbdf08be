#pragma once

#include <QHash>
#include <QString>

#include <memory>
#include <stdexcept>
#include <vector>

namespace Quillby {

/// Catalogue entries of one kind by identifier, kept in the order they were added.
template <class Definition>
class DefinitionMap {
public:
    using Pointer = std::shared_ptr<Definition>;
    using List = std::vector<Pointer>;

    /// Throws `std::invalid_argument` for an empty or repeated identifier.
    void AddAll(const List& definitions)
    {
        for (const Pointer& definition : definitions) {
            const QString& identifier = definition->identifier;
            if (identifier.isEmpty() || Contains(identifier))
                throw std::invalid_argument("Missing or repeated identifier \"" + identifier.toStdString() + "\".");
            byIdentifier.insert(identifier, definition);
            values.push_back(definition);
        }
    }

    bool Contains(const QString& identifier) const { return byIdentifier.contains(identifier); }
    /// Null for an unknown identifier.
    Pointer Find(const QString& identifier) const { return byIdentifier.value(identifier); }

    /// Throws `std::out_of_range`, with the identifier as its message, for an unknown one.
    Pointer At(const QString& identifier) const
    {
        if (Pointer definition = Find(identifier))
            return definition;
        throw std::out_of_range(identifier.toStdString());
    }

    const List& Values() const { return values; }

private:
    QHash<QString, Pointer> byIdentifier;
    List values;
};

} // namespace Quillby
