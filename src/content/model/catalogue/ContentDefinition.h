#pragma once

#include "content/model/catalogue/ContentInterfaces.h"
#include "engine/assets/BundleHandle.h"

#include <QUrl>

#include <memory>
#include <vector>

namespace Quillby {

/// A playable item as the catalogue lists it. Its payload is not here but in the bundle store, under its identifier.
class ContentDefinition : public IDefinition, public IPlayableContent {
public:
    /// Unique in the catalogue. Also the key of a learner's progress.
    QString identifier;
    /// Its place in its lesson's play order, from 0.
    int level = 0;
    QString parentUnitIdentifier;
    QString parentLessonIdentifier;
    QUrl thumbnailIcon;
    QString displayText;

    QString Identifier() const override { return identifier; }
    void SetParentIdentifiers(const IDefinition& unit, const IDefinition& lesson);

    /// Brings the payload into the cache and leaves nothing loaded.
    Task<> DownloadAsync() const;
    /// The bytes still to fetch; 0 too for an address that the store does not know.
    Task<float> DownloadSize() const;
    Task<bool> IsDownloaded() const;
    /// A new load of the payload's bundle, which belongs to the caller.
    BundleHandle GetDownloadOperation() const;
    void DeleteCachedData() const;
    /// Ends the hold that `LoadAsync` took.
    void Release() { operation.Release(); }

    virtual void Describe(AssetFields& fields);

protected:
    BundleHandle operation;
};

using ContentList = std::vector<std::shared_ptr<ContentDefinition>>;

/// Several lists of items as one, in the order given.
template <class... Lists>
ContentList JoinContent(const Lists&... lists)
{
    ContentList joined;
    (joined.insert(joined.end(), lists.begin(), lists.end()), ...);
    return joined;
}

/// An item whose payload is a `Payload`.
template <class Payload, Quillby::ContentType Type>
class TypedContentDefinition : public ContentDefinition {
public:
    Quillby::ContentType ContentType() const override { return Type; }

    /// Yields the payload, or null when it cannot be had. Its pictures and sounds stay mounted until `Release` has
    /// been called and the payload itself dropped.
    Task<std::shared_ptr<Payload>> LoadAsync();
};

} // namespace Quillby
