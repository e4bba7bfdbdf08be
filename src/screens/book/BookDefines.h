#pragma once

namespace Quillby::BookDefines {

/// Seconds for which a page stays lit after its last word.
inline constexpr float HIGHLIGHT_TIMEOUT = 2;
/// Of the words read so far: a red deep enough to read 4.5:1 on a page.
inline constexpr auto READ_WORDS_COLOUR = "#c62828";

namespace Resources {
inline constexpr auto BOOK_VIEW = "Book/BookView";
inline constexpr auto COVER = "Book/Cover";
inline constexpr auto PAGE = "Book/Page";
inline constexpr auto EMPTY_PAGE = "Book/EmptyPage";
} // namespace Resources

} // namespace Quillby::BookDefines
