/*
 * Lists the stored fields of a book and of a single page, each under its own key; the book passes
 * its pages as a nested list.
 */
#include "content/model/media/BookConfig.h"

#include "engine/assets/AssetJson.h"

namespace Quillby {

void PageConfig::Describe(AssetFields& fields)
{
    fields("pageImage", pageImage);
    fields("pageAudio", pageAudio);
    fields("pageText", pageText);
    fields("wordHighlightDelays", wordHighlightDelays);
}

void BookConfig::Describe(AssetFields& fields)
{
    fields("identifier", identifier);
    fields("title", title);
    fields("color", color);
    fields("pages", pages);
}

} // namespace Quillby
