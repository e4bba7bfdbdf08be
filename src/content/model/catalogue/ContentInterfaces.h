#pragma once

#include <QString>

// What catalogue entries and their payloads have in common.

namespace Quillby {

class AssetFields;

enum class ContentType { Video = 0, Activity = 1, Book = 2, Review = 3, Reward = 4 };

/// An entry of the catalogue: a course, unit, lesson or item.
class IDefinition {
public:
    virtual ~IDefinition() = default;
    virtual QString Identifier() const = 0;
};

/// An authored asset that arrives in a bundle.
class IContent {
public:
    virtual ~IContent() = default;
    virtual QString Identifier() const = 0;
};

/// Something a learner plays, either as its catalogue entry or as its payload.
class IPlayableContent {
public:
    virtual ~IPlayableContent() = default;
    virtual QString Identifier() const = 0;
    virtual Quillby::ContentType ContentType() const = 0;
};

/// A payload that answers to its asset name, which the content keeps equal to its item's identifier.
template <Quillby::ContentType Type>
class NamedPayload : public IContent, public IPlayableContent {
public:
    QString name;

    QString Identifier() const override { return name; }
    Quillby::ContentType ContentType() const override { return Type; }
};

} // namespace Quillby
