#pragma once

#include "content/model/catalogue/ContentInterfaces.h"
#include "engine/audio/AudioClip.h"

#include <QColor>
#include <QUrl>

#include <vector>

namespace Quillby {

/// One paper of a book.
struct PageConfig {
    QUrl pageImage;
    AudioClip pageAudio;
    /// Words separated by single spaces.
    QString pageText;
    /// For each word, the seconds into `pageAudio` at which it is spoken.
    std::vector<float> wordHighlightDelays;

    void Describe(AssetFields& fields);
};

/// The payload of a read-aloud book.
class BookConfig : public IContent, public IPlayableContent {
public:
    QString identifier;
    QString title;
    /// Tints the cover and the backs of the pages.
    QColor color;
    /// The cover, then the pages in reading order.
    std::vector<PageConfig> pages;

    QString Identifier() const override { return identifier; }
    Quillby::ContentType ContentType() const override { return ContentType::Book; }

    void Describe(AssetFields& fields);
};

} // namespace Quillby
