/*
 * Filters, cuts, joins and searches word lists for the games. The functions that return a list
 * take their own copy, so the caller's list stays as it was. A shortage is only logged by
 * HasEnough, while RequirePlayable and Cyclic throw when there is nothing to play with.
 */
#include "activities/framework/WordDealing.h"

#include "engine/assets/EnumNames.h"
#include "engine/base/Errors.h"
#include "engine/base/Log.h"

namespace Quillby::WordDealing {

QString TextOf(const WordPtr& word)
{
    return word->word.letters;
}

AudioClip AudioOf(const WordPtr& word)
{
    return word->word.audioClip;
}

bool HasEnough(const WordList& words, int needed)
{
    if (std::ssize(words) >= needed)
        return true;
    Log::Error("Not enough words in list provided for this game type.");
    return false;
}

WordList SplitAs(SchemaType type, WordList words, int fewestParts)
{
    std::erase_if(words, [&](const WordPtr& word) {
        const PhonicsWordSchema* schema = word->FindSchema(type);
        // A missing schema and one with too few parts are treated alike, so callers may use the
        // schema of a word that is left without checking it for null.
        if (schema && std::ssize(schema->combination) >= fewestParts)
            return false;
        Log::Warning("The word {0} is left out: it has no usable {1} schema.", word->identifier, EnumName(type));
        return true;
    });
    return words;
}

void RequirePlayable(const WordList& words, int rounds)
{
    if (words.empty() || rounds < 1)
        throw ArgumentException("The activity has no words to ask for.");
}

const WordPtr& Cyclic(const WordList& words, int index)
{
    if (words.empty())
        throw InvalidOperationException("The activity has no words to deal.");
    // A negative index counts as 0. With three words, index 4 gives 4 % 3 = 1, the second word.
    // The result refers into the list and must not outlive it.
    return words[static_cast<size_t>(std::max(index, 0)) % words.size()];
}

WordList First(WordList words, int count)
{
    // The count is raised to 0 before the cast; otherwise -1 would turn into a huge size and keep
    // the whole list.
    words.resize(std::min(words.size(), static_cast<size_t>(std::max(count, 0))));
    return words;
}

WordList Joined(WordList words, const WordList& more)
{
    words.insert(words.end(), more.begin(), more.end());
    return words;
}

WordList Without(WordList words, const WordPtr& word)
{
    if (const auto found = std::ranges::find(words, word); found != words.end())
        words.erase(found);
    return words;
}

bool Contains(const WordList& words, const WordPtr& word)
{
    return std::ranges::find(words, word) != words.end();
}

} // namespace Quillby::WordDealing
