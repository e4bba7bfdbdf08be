/*
 * Checks how words are placed in the letter grid and how a drag across cells is matched to a word.
 * Both parts number the cells row by row from 0 and describe a word by its first and last cell.
 * The grid tests call the class directly, while the drag test loads a small scene and reads the
 * outcome from its state machine.
 */
#include "activities/games/wordsearch/WordSearchGrid.h"
#include "engine/base/RandomSource.h"
#include "engine/machine/StateMachine.h"
#include "support/Driver.h"
#include "support/GameBench.h"
#include "support/Printers.h"

#include <gmock/gmock.h>

namespace Quillby {
namespace {

using namespace testing;

// Expects the first cell in x and a last cell no smaller in y, so it reads only to the right or
// down. With 6 columns, (2, 14) spans two rows and steps by 6 through cells 2, 8 and 14.
QString Read(const WordSearchGrid& grid, Vector2 location)
{
    const auto first = static_cast<size_t>(location.x());
    const auto last = static_cast<size_t>(location.y());
    const size_t stride = first / WordSearchGrid::COLS == last / WordSearchGrid::COLS ? 1 : WordSearchGrid::COLS;
    QString letters;
    for (size_t cell = first; cell <= last; cell += stride)
        letters += grid.Cells().at(cell);
    return letters;
}

TEST(WordSearchGrid, EveryWordCanBeReadWhereItIsSaidToBe)
{
    for (unsigned seed = 0; seed < 100; ++seed) {
        RandomSource::Seed(seed);
        WordSearchGrid grid{SketchWords("Cat cup shrimp train at rainbow stop"), 5};
        grid.FillSpaces(QStringList{"X", "Z"});

        ASSERT_EQ(grid.Words().size(), 5);
        EXPECT_GT(grid.NumAttempts(), 0);
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(Read(grid, grid.WordLocations()[i]), grid.Words()[i]);
            EXPECT_EQ(grid.WordAudio()[i].Name().toLower(), "word_" + grid.Words()[i]);
        }
        EXPECT_THAT(grid.Cells(), Each(Truly([](const QString& cell) { return cell.size() == 1 && cell.isLower(); })));
    }
}

TEST(WordSearchGrid, KeepsWhatFitsAndDescribesIt)
{
    // With 7 letters, "rainbow" is longer than either side of the grid. "shrimp" needs all 6
    // columns, so it must lie across from column 0, and dividing its first cell by the column
    // count gives its row.
    WordSearchGrid grid{SketchWords("rainbow shrimp"), 2};
    ASSERT_THAT(grid.Words(), ElementsAre("shrimp"));

    const int row = static_cast<int>(grid.WordLocations().first().x()) / WordSearchGrid::COLS;
    const std::string text = grid.ToString().toStdString();
    EXPECT_THAT(text,
                StartsWith("Attempts: 0\nGrid: 6x5\nNumber of words: 1\n\n<mspace=1>     0  1  2  3  4  5 \n0   "));
    EXPECT_THAT(text, HasSubstr(QString("\n%1    s  h  r  i  m  p ").arg(row).toStdString()));
    EXPECT_THAT(text, EndsWith(QString("</mspace>\n\nshrimp    \t(0,%1)(5,%1)\n").arg(row).toStdString()));

    // The catalogue keeps unfit words out of a grid by counting on this.
    grid.FillSpaces(SketchWords("0 1 2 3 4 5 6 7 8 9 a b c d e f g j k l n o q t"));
    // The 24 fillers share no letter with "shrimp", so 30 different cells prove that each filler
    // was used exactly once.
    EXPECT_EQ(QSet<QString>(grid.Cells().begin(), grid.Cells().end()).size(), WordSearchGrid::GRID_SIZE);
}

TEST(GridActions, ReadADragFromEitherEnd)
{
    // Cells are listed in ascending order whichever end the drag began at. Cells 5 and 6 are
    // neighbours by number but lie in different rows and columns, so that drag keeps just its
    // start cell.
    const struct {
        int start, end;
        QString cells;
        int found;
    } cases[] = {{14, 2, "2 8 14", 0}, {6, 9, "6 7 8 9", 1}, {10, 8, "8 9 10", -1},
                 {5, 6, "5", -1},      {11, 4, "11", -1},    {7, 7, "7", -1}};
    for (const auto& [start, end, cells, found] : cases) {
        const QString drag = QString("startIndex: %1; endIndex: %2").arg(start).arg(end);
        const SceneObject* object = Driver::Load(QString(R"(SceneObject { StateMachine {
            property var cells
            property int found: -1
            MachineState {
                name: "Judge"
                GetGridSelectionArray { %1; columnCount: 6; selectedIndexesTarget: "cells" }
                GridWordLocationCheck {
                    %1; arraySource: [Qt.vector2d(2, 14), Qt.vector2d(6, 9)]
                    indexTarget: "found"; foundEvent: "Found"; continueEvent: "Continue"
                }
            }
            MachineState { name: "Found" }
            MachineState { name: "Continue" } } })")
                                                     .arg(drag));
        Driver::Step();
        const auto& machine = *object->GetComponent<StateMachine>();
        EXPECT_EQ(machine.Variable("cells").Value().toStringList().join(' '), cells);
        EXPECT_EQ(machine.Variable("found").Get<int>(), found);
        EXPECT_EQ(machine.ActiveState(), found < 0 ? "Continue" : "Found");
    }
}

} // namespace
} // namespace Quillby
