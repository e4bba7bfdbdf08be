/*
 * Gives access to the template's two machines, throwing when one is not set, and builds the record
 * of a missed word. The word is checked first, then the unit in the configuration's name, and only
 * then is the record filled in.
 */
#include "activities/framework/AbstractActivity.h"

#include "engine/base/Errors.h"
#include "learners/account/IncorrectWord.h"

namespace Quillby {

namespace {

StateMachine& Required(StateMachine* machine, const QString& name)
{
    if (!machine)
        throw InvalidOperationException("The game template has no " + name + " machine.");
    return *machine;
}

} // namespace

StateMachine& AbstractActivity::Game() const
{
    return Required(game, "game");
}

StateMachine& AbstractActivity::Loop() const
{
    return Required(loop, "loop");
}

std::shared_ptr<IncorrectWord> AbstractActivity::GetIncorrectWord(QString word) const
{
    // Without a configuration the list is empty, so the return below also guards the later reads
    // of activityConfig.
    const QStringList learningWords = activityConfig ? activityConfig->GetLearningWords() : QStringList{};
    if (learningWords.isEmpty())
        return nullptr;
    // The first learning word is already in its taught form, so only a given word goes through
    // TaughtWord().
    if (word.isEmpty())
        word = learningWords.first();
    else if (word = TaughtWord(word); !learningWords.contains(word))
        return nullptr;

    // The unit is the third part of the name: "abc_words_12" gives unit 12 in the alphabet world,
    // while "abc_words" and "abc_words_x" fail the conversion and give no record.
    const QStringList nameParts = activityConfig->name.split('_');
    bool hasUnit = false;
    const int unit = nameParts.value(2).toInt(&hasUnit);
    if (!hasUnit)
        return nullptr;

    auto record = std::make_shared<IncorrectWord>();
    record->identifier = activityConfig->name;
    record->gameType = static_cast<int>(activityConfig->activityType);
    record->unit = unit;
    record->world = nameParts.first().toLower() == "abc" ? IncorrectWord::ALPHABET_WORLD : IncorrectWord::OTHER_WORLD;
    record->count = 1;
    record->word = word;
    record->loggedAt = DateTime::Now();
    return record;
}

} // namespace Quillby
