/*
 * Keeps one learner's record: which item was played last, which words were missed, and lookups in
 * its lists. The lookups go through one helper that returns the shared record itself, so a change
 * to the result is a change to the learner. None of these methods saves; that is left to the
 * caller.
 */
#include "learners/account/Profile.h"

#include "core/persistence/RecordSchema.h"

#include <algorithm>

namespace Quillby {
namespace {

// Gives the first match or null. Entries are dereferenced directly, so the lists must hold no
// null.
template <typename T, typename Predicate>
std::shared_ptr<T> FirstOf(const RecordList<T>& records, Predicate matches)
{
    const auto found = std::ranges::find_if(records, [&](const auto& record) { return matches(*record); });
    return found != records.end() ? *found : nullptr;
}

} // namespace

const RecordSchema& Profile::TypeSchema()
{
    static const RecordSchema schema{
        .type = "profile",
        .create = RecordSchema::Make<Profile>,
        .attributes = {{"name", &Profile::name},
                       {"avatar", &Profile::avatar},
                       {"coursePreference", &Profile::coursePreference},
                       {"lessonsUnlocked", &Profile::lessonsUnlocked},
                       {"gameRoomVisible", &Profile::gameRoomVisible},
                       {"lastCompletedActivity", &Profile::lastCompletedActivity},
                       {"lastPlayedActivity", &Profile::lastPlayedActivity},
                       {"lastPlayedActivityBeforeModal", &Profile::lastPlayedActivityBeforeModal},
                       {"createdAt", &Profile::createdAt},
                       {"updatedAt", &Profile::updatedAt},
                       {"resetAt", &Profile::resetAt}},
        .relationships = {{"activities", &Profile::activities},
                          {"incorrectWords", &Profile::incorrectWords},
                          {"assignmentReports", &Profile::assignmentReports}},
    };
    return schema;
}

bool Profile::Equals(const Profile* other) const
{
    return other && name == other->name && createdAt == other->createdAt;
}

void Profile::SetLastPlayedActivity(const QString& identifier)
{
    lastPlayedActivity = identifier;
}

void Profile::SetModalLastPlayedActivity(const QString& identifier)
{
    // From item A, opening B leaves B as last played and A remembered. One step is kept: opening C
    // next remembers B, not A.
    lastPlayedActivityBeforeModal = std::exchange(lastPlayedActivity, QString{identifier});
}

void Profile::ResetLastPlayedActivity()
{
    // The remembered item stays, so a second call in a row changes nothing.
    lastPlayedActivity = lastPlayedActivityBeforeModal;
}

void Profile::AddIncorrectWord(const std::shared_ptr<IncorrectWord>& word)
{
    // All five fields must agree, so the same word missed in another unit gets a record of its
    // own.
    const auto known = FirstOf(incorrectWords, [&](const IncorrectWord& held) {
        return held.gameType == word->gameType && held.unit == word->unit && held.world == word->world &&
               held.identifier == word->identifier && held.word == word->word;
    });
    // A repeat adds one to the held record, so a count of 1 becomes 2; the new record and its own
    // count are dropped.
    if (known)
        ++known->count;
    else
        incorrectWords.push_back(word);
}

std::shared_ptr<Activity> Profile::FindActivity(const QString& identifier) const
{
    return FirstOf(activities, [&](const Activity& held) { return held.identifier == identifier; });
}

std::shared_ptr<IncorrectWord> Profile::FindIncorrectWord(const QString& identifier, const QString& word) const
{
    // Looser than AddIncorrectWord(): game type, unit and world are ignored.
    return FirstOf(incorrectWords,
                   [&](const IncorrectWord& held) { return held.identifier == identifier && held.word == word; });
}

} // namespace Quillby
