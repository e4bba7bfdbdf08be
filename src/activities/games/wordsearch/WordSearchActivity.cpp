/*
 * Builds a letter grid from the configured words, then publishes it to the game's variables and
 * the words with their audio and locations to the loop's. The order matters: the grid must be
 * known to hold a word before anything is bound, and its debug text is taken before the fillers go
 * in.
 */
#include "activities/games/wordsearch/WordSearchActivity.h"

#include "activities/games/wordsearch/WordSearchGrid.h"
#include "activities/games/wordsearch/WordSearchVariables.h"

namespace Quillby {

namespace {

const QStringList DEFAULT_LETTERS = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ").split("", Qt::SkipEmptyParts);

} // namespace

void WordSearchActivity::Initialize(const WordSearchActivityConfig& config)
{
    WordSearchGrid grid{config.words, config.wordCount};
    if (grid.Words().isEmpty())
        throw InvalidOperationException("None of the activity's words fits the grid.");

    // Once the spaces are filled, the hidden words can no longer be told from the fillers in this
    // text.
    const QString debugText = grid.ToString();
    if (config.incorrectWords.empty())
        grid.FillSpaces(DEFAULT_LETTERS);
    else
        grid.FillSpaces(config.incorrectWords);

    const auto& variables = BindGame<WordSearchGameVariables>();
    // The published count is that of the words placed, which may be fewer than config.wordCount.
    variables.Publish(config, static_cast<int>(grid.Words().size()));
    variables.DebugGrid.Set(debugText);
    variables.LetterGrid.Set(grid.Cells());
    variables.Words.Set(grid.Words());

    const WordSearchLoopVariables loopVariables{Loop()};
    loopVariables.PublishResponses(config);
    loopVariables.Words.Set(grid.Words());
    loopVariables.WordAudio.Set(grid.WordAudio());
    loopVariables.WordLocations.Set(grid.WordLocations());
}

} // namespace Quillby
