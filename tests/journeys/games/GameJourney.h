#pragma once

#include "support/Journey.h"
#include "support/pupil/Pupil.h"

namespace Quillby {

/// A row of the table of games. Each family lists its own, in a file of its own:
///
///     QUILLBY_GAMES(WordSelect, {"WordSelectRhinoFruitActivity", PickWay::Spoken}, ...);
struct GameRow {
    /// The first activity of the catalogue that has this template is played.
    QString templateKey;
    std::function<Way()> way;

    friend void PrintTo(const GameRow& row, std::ostream* stream) { *stream << row.templateKey.toStdString(); }
};

/// Every family's rows.
std::vector<GameRow>& AllGames();
/// Adds a family's rows to those, and gives them back.
std::vector<GameRow> ListGames(const std::vector<GameRow>& rows);

/// The pupil plays a game to its end, in the real app.
class GameJourney : public Journey, public testing::WithParamInterface<GameRow> {
protected:
    void Play(Pupil::Manner manner);
};

#define QUILLBY_GAMES(family, ...)                                                                                     \
    INSTANTIATE_TEST_SUITE_P(family, GameJourney, testing::ValuesIn(ListGames({__VA_ARGS__})),                         \
                             [](const auto& row) { return row.param.templateKey.toStdString(); })

} // namespace Quillby
