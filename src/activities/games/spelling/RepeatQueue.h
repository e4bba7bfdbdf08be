#pragma once

#include "engine/base/Errors.h"
#include "engine/base/Log.h"

#include <deque>

namespace Quillby {

/// The order in which a game asks its words: `wordCount` main words, then those that were missed, first in, first out.
template <class Entry>
class RepeatQueue {
public:
    /// Sets the main words. Misses that are still queued stay so. Throws when there is nothing to ask.
    void Deal(std::vector<Entry> entries, int count)
    {
        if (entries.empty() || count <= 0)
            throw InvalidOperationException("The activity has no words to deal.");
        if (std::ssize(entries) < count)
            Log::Error("Not enough words in list provided for this game type.");
        mainWords = std::move(entries);
        wordCount = count;
    }

    /// Moves on to the word at `index`. Too short a list, or an empty queue, is made up for with main words.
    const Entry& Ask(int index)
    {
        if (mainWords.empty())
            throw InvalidOperationException("No round has been started.");
        currentIndex = std::max(index, 0);
        if (currentIndex >= wordCount && !repeatWords.empty()) {
            currentWord = repeatWords.front();
            repeatWords.pop_front();
            return currentWord;
        }
        if (currentIndex >= wordCount)
            Log::Error("There is no missed word left to repeat.");
        return currentWord = mainWords[static_cast<size_t>(currentIndex) % mainWords.size()];
    }

    /// Queues a word once, unless it would then be asked twice running.
    void Miss(const Entry& entry)
    {
        const bool isAnotherToCome = currentIndex < wordCount - 1 || !repeatWords.empty();
        if (isAnotherToCome && std::ranges::find(repeatWords, entry) == repeatWords.end())
            repeatWords.push_back(entry);
    }

    const std::vector<Entry>& MainWords() const { return mainWords; }
    /// Empty before the first word is asked.
    const Entry& Current() const { return currentWord; }
    int Remaining() const { return static_cast<int>(repeatWords.size()); }

private:
    std::vector<Entry> mainWords;
    std::deque<Entry> repeatWords;
    Entry currentWord{};
    int wordCount = 0;
    int currentIndex = 0;
};

} // namespace Quillby
