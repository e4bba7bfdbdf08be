#pragma once

// Plays one book: the child turns its pages and has them read aloud, each word turning red as it is spoken. It records
// nothing itself. Its owner destroys it on either event; a book that cannot be opened raises OnBack.

#include "content/model/catalogue/ItemDefinitions.h"
#include "toolkit/hierarchy/HierarchyBehaviour.h"
#include "toolkit/utils/Timer.h"

namespace Quillby {

class BookPage;
class BookView;
struct PageConfig;

class BookState : public HierarchyBehaviour {
    Q_OBJECT

public:
    Task<> Initialize(std::shared_ptr<BookDefinition> definition);

    void TurnPageBack();
    void TurnPageForward();
    void PlayPageAudio();
    /// Null once the last paper has been turned.
    const PageConfig* CurrentPage() const;

    Event<> OnBack;
    /// When the last paper has finished turning.
    Event<> OnComplete;

protected:
    void OnDestroy() override;

private:
    static constexpr QChar WHITESPACE_CHAR = u' ';

    void Open();
    void BuildBook();
    void BeginTurn();
    void EndTurn();
    void AwaitWord();
    void HighlightWord();
    void ResetHighlights();

    BookView* bookView = nullptr;
    std::shared_ptr<BookDefinition> bookDefinition;
    std::shared_ptr<BookConfig> bookConfig;
    /// The front of each paper.
    QList<BookPage*> bookPages;

    Timer wordHighlightTimer;
    QStringList words;
    qsizetype currentWord = 0;
    double readingStart = 0;
};

} // namespace Quillby
