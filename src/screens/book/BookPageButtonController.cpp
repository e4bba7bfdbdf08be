/*
 * Works out from paper numbers whether a click really began a turn, comparing the paper seen in
 * the last Update with the book's paper now.
 */
#include "screens/book/BookPageButtonController.h"

#include "screens/book/BookView.h"

namespace Quillby {

void BookPageButtonController::SetUp(BookView* view)
{
    bookView = view;
    view->RightButton()->OnClick.Subscribe(this, &BookPageButtonController::HandleRightArrow);
    view->LeftButton()->OnClick.Subscribe(this, &BookPageButtonController::HandleLeftArrow);
    // The book opens at paper 0, and 0 > 1 is false, so the arrow starts hidden.
    UpdateLeftArrow(false);
}

void BookPageButtonController::Update()
{
    if (bookView)
        currentPage = bookView->Book()->CurrentPaper();
}

void BookPageButtonController::HandleRightArrow()
{
    // A forward turn raises the paper at once. With 2 seen last frame and 3 now, a turn has begun
    // and leads to 3; equal numbers mean that no turn started.
    if (currentPage != bookView->Book()->CurrentPaper()) {
        previousTurnPage = currentPage + 1;
        PlayTurnSound();
    }
    UpdateLeftArrow(true);
}

void BookPageButtonController::HandleLeftArrow()
{
    // A backward turn has not yet changed the paper. At paper 3, reached by a turn to 3, the click
    // sounds and the target becomes 2; another click during that turn finds 3 and 2 and stays
    // silent.
    if (currentPage == bookView->Book()->CurrentPaper() && currentPage == previousTurnPage) {
        previousTurnPage = currentPage - 1;
        PlayTurnSound();
    }
    UpdateLeftArrow(false);
}

void BookPageButtonController::PlayTurnSound() const
{
    if (bookView->Book()->CurrentPaper() == 0)
        return;
    bookView->AudioSource()->SetClip(pageSFX);
    bookView->AudioSource()->Play();
}

// Going forward from 0 gives 1 > 0 and shows the arrow. Going back from 1 gives 1 > 1 and hides it
// while the paper is still turning.
void BookPageButtonController::UpdateLeftArrow(bool next) const
{
    // A backward turn lowers the paper only when it ends.
    bookView->LeftButton()->SetActive(bookView->Book()->CurrentPaper() > (next ? 0 : 1));
}

} // namespace Quillby
