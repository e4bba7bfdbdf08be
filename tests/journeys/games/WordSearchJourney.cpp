/*
 * Plays one word search whose letters let the same word be read in several places, and checks that
 * the traced word is accepted. The config is built by hand, the pupil plays until the state is
 * "Finale", and the result is read from the loop's "spelled" variable.
 */
#include "activities/host/ActivityState.h"
#include "content/model/activities/WordSearchActivityConfig.h"
#include "support/GameBench.h"
#include "support/Journey.h"
#include "support/TestMedia.h"
#include "support/pupil/SpellingWay.h"

namespace Quillby {

using WordSearchJourney = Journey;

TEST_F(WordSearchJourney, AWordCountsWhereverItsLettersLieInALine)
{
    GivenSignedInFamily({{.name = "Mia"}});
    Launch();
    const auto config = std::make_shared<WordSearchActivityConfig>();
    config->activityType = ActivityType::WordSearchActivity;
    config->wordCount = 1;
    config->words = SketchWords("zzz");
    config->words.front()->word.audioClip = TestMedia::Tone("word_zzz", 0.3F);
    // The other word is "z" as well, so the config supplies no letter but z.
    config->incorrectWords = SketchWords("z");

    Pupil pupil{Pupil::Manner::Perfect};
    SceneObjectExtensions::CreateChild<ActivityState>(Scene::Stage(), std::shared_ptr<ActivityConfig>{config});
    const AbstractActivity* game = WaitFor<AbstractActivity>();
    pupil.Play(SpellingWay::Search(), [&] { return game->Game().ActiveState() == "Finale"; });

    EXPECT_EQ(game->Loop().Variable("spelled").Get<QString>(), "zzz") << "it was traced just where it was hidden";
}

} // namespace Quillby
