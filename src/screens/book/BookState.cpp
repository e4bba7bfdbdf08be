/*
 * Loads one book, builds its papers, and runs both the page turns and the reading aloud. BuildBook
 * makes one paper from each configured page, so a paper number is also the index into bookPages
 * and the configuration. Each turn begins with BeginTurn, which silences the page and locks the
 * arrows, and ends with EndTurn, which unlocks them. Reading alternates between AwaitWord and
 * HighlightWord on a single timer until the delays run out or a turn stops it.
 */
#include "screens/book/BookState.h"

#include "content/model/media/BookConfig.h"
#include "core/loading/OverlayGuard.h"
#include "engine/async/FrameLoop.h"
#include "engine/base/Log.h"
#include "screens/book/BookDefines.h"
#include "screens/book/BookPage.h"
#include "screens/book/BookView.h"

namespace Quillby {

Task<> BookState::Initialize(std::shared_ptr<BookDefinition> definition)
{
    bookDefinition = definition;
    {
        // The inner block ends the guard as soon as the load returns, before Open builds the
        // screen.
        const OverlayGuard overlay{*definition};
        bookConfig = co_await definition->LoadAsync();
    }
    try {
        Open();
    } catch (const std::exception& error) {
        Log::Error("The book {} cannot be opened: {}", definition->identifier, error.what());
        OnBack.Raise();
    }
}

void BookState::Open()
{
    // Checked before the view is created. The exception reaches Initialize, which logs it and
    // raises OnBack.
    if (!bookConfig || bookConfig->pages.empty())
        throw std::runtime_error("its pages did not load");
    bookView = CreateChild<BookView>(BookDefines::Resources::BOOK_VIEW);
    bookView->LeftButton()->OnClick.Subscribe(this, &BookState::TurnPageBack);
    bookView->RightButton()->OnClick.Subscribe(this, &BookState::TurnPageForward);
    bookView->BackButton()->OnClick.Subscribe(this, [this] { OnBack.Raise(); });
    bookView->AudioButton()->OnClick.Subscribe(this, &BookState::PlayPageAudio);
    BuildBook();
    // Comes last for two reasons: SetUp reads the current paper, so the papers must be set, and
    // its arrow handlers must be subscribed after the ones above.
    bookView->BookPageButtonController()->SetUp(bookView);
}

void BookState::BuildBook()
{
    using namespace BookDefines::Resources;
    std::vector<PageCurlBook::Paper> papers;
    for (const PageConfig& page : bookConfig->pages) {
        // True on the first pass only. The cover gets a colour but no text, which is why the
        // highlighting code leaves paper 0 alone.
        const bool isCover = papers.empty();
        auto* front = SceneObjectExtensions::CreateChild<BookPage>(bookView->Book(), isCover ? COVER : PAGE);
        front->image->SetSprite(page.pageImage);
        front->audioClip = page.pageAudio;
        if (isCover)
            front->background->SetColor(bookConfig->color);
        else
            front->text->SetText(Label::Escape(page.pageText));
        bookPages.append(front);

        auto* back = SceneObjectExtensions::CreateChild<BookPage>(bookView->Book(), EMPTY_PAGE);
        back->background->SetColor(bookConfig->color);
        papers.push_back({front->Object(), back->Object()});
    }
    bookView->Book()->SetPapers(std::move(papers));
}

void BookState::OnDestroy()
{
    // Gives back what Initialize loaded. The pointer is null if Initialize never ran.
    if (bookDefinition)
        bookDefinition->Release();
}

const PageConfig* BookState::CurrentPage() const
{
    // Three pages make papers 0 to 2. Turning the last one moves the book to 3, which has no page.
    const int paper = bookView->Book()->CurrentPaper();
    return paper < bookPages.size() ? &bookConfig->pages[paper] : nullptr;
}

void BookState::TurnPageForward()
{
    // Must precede the flip: a forward flip changes the current paper at once, and ResetHighlights
    // would then restore the wrong page.
    BeginTurn();
    PageTurner* pageTurner = bookView->PageTurner();
    // If no flip starts, the arrows locked by BeginTurn have to be released here.
    if (!pageTurner->FlipForward({this, [this] { EndTurn(); }}))
        return EndTurn();
    if (!CurrentPage()) {
        // EndTurn enables the buttons one by one when the flip ends, so the whole group is
        // switched off to keep the finished book from taking further clicks.
        bookView->CanvasGroup()->SetInteractable(false);
        Timer::SetTimeout(pageTurner->FlipTime(), {this, [this] { OnComplete.Raise(); }});
    }
}

void BookState::TurnPageBack()
{
    BeginTurn();
    // Until this turn ends the current page is still the one being left, whose words must not light up the other.
    bookView->AudioButton()->SetInteractable(false);
    if (!bookView->PageTurner()->FlipBack({this, [this] { EndTurn(); }}))
        EndTurn();
}

void BookState::BeginTurn()
{
    bookView->LeftButton()->SetInteractable(false);
    bookView->RightButton()->SetInteractable(false);
    bookView->AudioSource()->Stop();
    // Without this, a pending word would be marked after the turn, on whichever page is then
    // current.
    wordHighlightTimer.Stop();
    ResetHighlights();
}

void BookState::EndTurn()
{
    for (Button* button : {bookView->LeftButton(), bookView->RightButton(), bookView->AudioButton()})
        button->SetInteractable(true);
}

void BookState::PlayPageAudio()
{
    const PageConfig* page = CurrentPage();
    if (!page)
        return;
    bookView->AudioSource()->SetClip(page->pageAudio);
    bookView->AudioSource()->Play();
    // The recording still plays on the cover and on pages without delays; only the highlighting is
    // left out.
    if (bookView->Book()->CurrentPaper() == 0 || page->wordHighlightDelays.empty())
        return;
    ResetHighlights();
    // Word n belongs to delay n. The text is escaped before the split because HighlightWord puts
    // the pieces back into a label together with a colour tag.
    words = Label::Escape(page->pageText).split(WHITESPACE_CHAR);
    currentWord = 0;
    readingStart = Time::UnscaledNow();
    AwaitWord();
}

void BookState::AwaitWord()
{
    const std::vector<float>& delays = CurrentPage()->wordHighlightDelays;
    // With three delays, indices 0 to 2 each mark a word, and index 3 starts the pause after which
    // the page returns to plain text.
    if (currentWord >= std::ssize(delays))
        return wordHighlightTimer.Start(BookDefines::HIGHLIGHT_TIMEOUT, {this, [this] { ResetHighlights(); }});
    // Timed from the start of the recording, or each word would add part of a frame to the lag.
    const auto elapsed = static_cast<float>(Time::UnscaledNow() - readingStart);
    // A delay of 1.5 with 1.2 seconds gone waits 0.3. With 1.6 gone the difference is negative and
    // becomes 0, so a late word is marked without further waiting.
    wordHighlightTimer.Start(std::max(delays[currentWord] - elapsed, 0.F), {this, [this] { HighlightWord(); }});
}

void BookState::HighlightWord()
{
    // Starts from a fresh copy each time, so closing tags do not pile up. For three words and
    // index 1, the colour opens before the first and closes after the second. If there are more
    // delays than words, no closing tag is added.
    QStringList marked = words;
    if (currentWord < marked.size())
        marked[currentWord] += "</color>";
    bookPages[bookView->Book()->CurrentPaper()]->text->SetText(Format("<color={0}>", BookDefines::READ_WORDS_COLOUR) +
                                                               marked.join(WHITESPACE_CHAR));
    ++currentWord;
    AwaitWord();
}

void BookState::ResetHighlights()
{
    // Skips the cover, which has no text set, and the position after the last paper, which has no
    // page.
    if (const int paper = bookView->Book()->CurrentPaper(); paper >= 1 && CurrentPage())
        bookPages[paper]->text->SetText(Label::Escape(CurrentPage()->pageText));
}

} // namespace Quillby
