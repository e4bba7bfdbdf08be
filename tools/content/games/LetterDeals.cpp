/*
 * Deals the games of a lesson that teaches a letter. Each deal starts from Letter, which rejects
 * the options if the lesson has none, and sets against it either other letters or words chosen by
 * a test. The tests are uneven on purpose: a right answer must show the letter in its proper
 * place, while a wrong one must not have it anywhere, in spelling or in sound. The deals write
 * into the configuration that Deal has created, so they can run only from there.
 */
#include "content/model/activities/ActivityConfigs.h"
#include "content/model/words/AbcUtils.h"
#include "games/Dealer.h"

namespace Quillby {

namespace {

// Uses the first sound listed for each letter, so both must have at least one sound with at least
// one phone.
bool SoundAlike(const Spelling& one, const Spelling& other)
{
    // Comparing first phones also keeps c, k, q and x apart.
    return Cautions::SoundAlike(one.sounds.front().first(1), other.sounds.front().first(1));
}

bool HasAnywhere(const Word& word, const Spelling& letter)
{
    // Spelling alone is not enough: for the letter "c", "kite" has no "c" but starts with its
    // sound, and would be a second right answer.
    return word.text.contains(letter.name) || std::ranges::any_of(word.phones, [&](const QString& phone) {
               return Cautions::SoundAlike({phone}, letter.sounds.front().first(1));
           });
}

} // namespace

const Spelling& Dealer::Letter() const
{
    if (!table.lesson.letter)
        options.Reject(rules.name + " needs a lesson that teaches a letter");
    return *table.lesson.letter;
}

std::vector<const Spelling*> Dealer::OtherLetters() const
{
    std::vector<const Spelling*> letters = table.lesson.earlierLetters;
    for (const Spelling& spelling : table.language.phonics.Spellings()) {
        // Skips letters that are already in the list. The pointers can be compared because both
        // lists point at the spellings in phonics.
        if (spelling.IsLetter() && std::ranges::count(letters, &spelling) == 0)
            letters.push_back(&spelling);
    }
    // This also removes the lesson's own letter, which sounds like itself. What remains starts
    // with the letters taught most recently, so callers that take from the front get familiar
    // ones.
    std::erase_if(letters, [&](const Spelling* other) { return SoundAlike(*other, Letter()); });
    return letters;
}

bool Dealer::Shows(const Word& word, const Spelling& letter) const
{
    // Letters that end words are shown at the end, others at the start, where the word must also
    // let its first letter be split off.
    if (letter.EndsWords())
        return word.text.endsWith(letter.name);
    return word.text.startsWith(letter.name) && !table.language.phonics.FirstLetterAndRest(word).empty();
}

void Dealer::DealLetters(bool inBothCases)
{
    const auto add = [&](WordList& list, const Spelling& letter) {
        list.push_back(assets.Of(letter));
        if (inBothCases)
            list.push_back(assets.Of(letter, true));
    };
    add(config->words, Letter());
    std::vector<const Spelling*> others = OtherLetters();
    // The games pass over the restricted letters as wrong answers, so these would not count towards the number needed.
    std::erase_if(others, [](const Spelling* other) { return AbcUtils::IsRestrictedLetter(other->name); });
    // Counts letters, not entries: 3 others in both cases make 6 wrong answers. The minimum
    // matters because resize would otherwise fill up a short list with null pointers.
    others.resize(std::min(others.size(), size_t(rules.others)));
    for (const Spelling* other : others)
        add(As<DistractorActivityConfig>().incorrectWords, *other);
}

void Dealer::DealFirstSound()
{
    const Spelling& letter = Letter();
    auto& choice = As<MultiSelectActivityConfig>();
    choice.answerPhoneme = assets.SoundOf(letter);
    choice.words = assets.Of(Pick(
        namedWords, AnyWords(), rules.words, [&](const Word& word) { return Shows(word, letter); },
        "it does not show the sound"));
    // These words join the same hand as the right answers, so they must also suit those.
    choice.incorrectWords = assets.Of(Pick(
        options["others"], AnyWords(), rules.others, [&](const Word& word) { return !HasAnywhere(word, letter); },
        "it has the sound, or one too like it"));
}

void Dealer::DealTwoSounds()
{
    const Spelling& letter = Letter();
    std::vector<const Spelling*> rivals = OtherLetters();
    std::erase_if(rivals, [&](const Spelling* rival) {
        // Two vowels are too fine a contrast for a first lesson.
        return rival->EndsWords() || rival->Part().IsVowel() || rival->name != options["against"].Text(rival->name);
    });
    // The list is also empty if "against" names a vowel or a letter that sounds like the lesson's
    // own.
    if (rivals.empty() || letter.EndsWords())
        options.Reject(rules.name + " needs two first sounds that are easy to tell apart");
    const Spelling& rival = *rivals.front();

    const auto startingWith = [&](const Spelling& first, const YamlNode& node, int count) {
        return assets.Of(Pick(
            node, AnyWords(), count, [&](const Word& word) { return Shows(word, first); },
            QString("it does not start with the sound of \"%1\"").arg(first.name)));
    };
    auto& sorting = As<SoundSortingActivityConfig>();
    sorting.words = startingWith(letter, namedWords, rules.words);
    sorting.optionTwoWords = startingWith(rival, options["others"], rules.others);
    sorting.optionOneSound = assets.SoundOf(letter);
    sorting.optionTwoSound = assets.SoundOf(rival);
    // Read later by AddSpeech, when the scripts are filled in.
    variables["otherSound"] = rival.Part().Spoken();
}

void Dealer::DealMissingLetter()
{
    const Spelling& letter = Letter();
    // Words that start with the letter are the easiest, so they are offered first.
    const WordRefs any = AnyWords();
    WordRefs pool;
    std::ranges::copy_if(any, std::back_inserter(pool),
                         [&](const Word* word) { return word->text.startsWith(letter.name); });
    // The words at the front come round again here, which does no harm since the hand refuses
    // repeats. For "a", "ant" is tried before "cat", and both must still pass the test on
    // spelling.
    pool.insert(pool.end(), any.begin(), any.end());
    config->words = assets.Of(Pick(
        namedWords, pool, rules.words, [&](const Word& word) { return word.HasSpelling(letter.name); },
        QString("it has no \"%1\" with its usual sound").arg(letter.name)));
    As<DragAndDropSpecifiedActivityConfig>().letterToRemove = letter.name.front();
}

} // namespace Quillby
