/*
 * Stores an account's learners, with the items they finished and the words they missed, in SQLite
 * tables and hands them back as JSON documents. Create inserts a bare row and lets Update fill it
 * in; Update and Reset write first and then read the row back through Get, so the reply shows what
 * is stored. Authorize alone compares the owner, so a caller holding just a profile id has to pass
 * through it before the methods that take one. Several methods run more than one statement without
 * opening a transaction, so they are all-or-nothing only when called within Database::Transaction.
 */
#include "Learners.h"

namespace Quillby::Backend {
namespace {

// Create's error message spells this number out, so the two change together.
constexpr int MAX_LEARNERS = 3;
/// The buddies that the app offers.
const QStringList AVATARS{"avatar_tortoise",  "avatar_giraffe", "avatar_meerkat", "avatar_rhino",
                          "avatar_crocodile", "avatar_bird",    "avatar_bee",     "avatar_ladybird",
                          "avatar_snail",     "avatar_ant",     "avatar_spider"};
// The app's courses and game types, by number.
constexpr int LAST_COURSE = 4;
constexpr int LAST_GAME_TYPE = 38;
constexpr int LAST_WORLD = 2;
constexpr int LAST_UNIT = 999;
// Bounds the count a client sends, not the stored one, which AddIncorrectWord raises by one at
// each repeat.
constexpr int MAX_MISSES = 1'000'000;
/// Many times what the catalogue holds, so that a learner, whom every sign-in reads whole, stays small whatever a
/// client sends.
constexpr int MAX_ACTIVITIES = 5'000;
constexpr int MAX_MISSED_WORDS = 5'000;

// The 5000 in the text serves both MAX_ACTIVITIES and MAX_MISSED_WORDS, so changing either means
// changing it too.
ApiError TooMany(const char* what)
{
    return {422, "too_many", QString("A learner keeps at most 5000 %1.").arg(what), "/data"};
}

} // namespace

// An unknown profile ends in NotFound, thrown by Get, and another account's in Forbidden.
void Learners::Authorize(int userId, int profileId)
{
    if (Get(profileId).value("userId").toInt() != userId)
        throw ApiError::Forbidden();
}

// Runs one query for the profiles and two more for each, so seven for an account with three
// learners.
QJsonObject Learners::List(int userId)
{
    ListDocument document;
    for (const Row& row : database.Query("SELECT * FROM profiles WHERE userId = ? ORDER BY id", {userId})) {
        QJsonObject profile = Resource("profile", row);
        document.Relate(profile, "activities", "activity",
                        database.Query("SELECT * FROM activities WHERE profileId = ? ORDER BY id", {row["id"]}));
        document.Relate(profile, "incorrectWords", "incorrectword",
                        database.Query("SELECT * FROM incorrectWords WHERE profileId = ? ORDER BY id", {row["id"]}));
        document.Add(profile);
    }
    return document.ToJson();
}

QJsonObject Learners::Create(int userId, const Attributes& profile)
{
    if (database.One("SELECT count(*) AS count FROM profiles WHERE userId = ?", {userId})["count"].toInt() >=
        MAX_LEARNERS)
        throw ApiError{422, "too_many", "An account has at most three learners.", "/data"};
    // The blank name and avatar are what Update then finds as the old values.
    const Row created = database.One(
        "INSERT INTO profiles (userId, name, avatar, coursePreference, lessonsUnlocked, gameRoomVisible, createdAt, "
        "updatedAt) VALUES (?1, '', '', 0, 0, 1, ?2, ?2) RETURNING id",
        {userId, Timestamp()});
    return Update(created["id"].toInt(), profile);
}

QJsonObject Learners::Update(int profileId, const Attributes& profile)
{
    const Row old = Get(profileId);
    // The values are all worked out before the statement runs, so one that throws leaves the row
    // as it was. A null bound to a coalesce keeps the stored text, so Update can replace the three
    // activity columns but not clear them; Reset does that.
    database.Query("UPDATE profiles SET name = ?, avatar = ?, coursePreference = ?, lessonsUnlocked = ?, "
                   "gameRoomVisible = ?, lastCompletedActivity = coalesce(?, lastCompletedActivity), "
                   "lastPlayedActivity = coalesce(?, lastPlayedActivity), "
                   "lastPlayedActivityBeforeModal = coalesce(?, lastPlayedActivityBeforeModal), updatedAt = ? "
                   "WHERE id = ?",
                   {profile.RequiredText("name", Lengths::NAME, old["name"].toString()),
                    profile.Choice("avatar", AVATARS, old["avatar"].toString()),
                    profile.Number("coursePreference", 0, LAST_COURSE, old["coursePreference"].toInt()),
                    profile.Flag("lessonsUnlocked", old["lessonsUnlocked"].toBool()),
                    profile.Flag("gameRoomVisible", old["gameRoomVisible"].toBool()),
                    profile.OptionalText("lastCompletedActivity", Lengths::WORD),
                    profile.OptionalText("lastPlayedActivity", Lengths::WORD),
                    profile.OptionalText("lastPlayedActivityBeforeModal", Lengths::WORD), Timestamp(), profileId});
    return Document(Resource("profile", Get(profileId)));
}

void Learners::Delete(int profileId)
{
    // An id without a row is no error here, as the statement then deletes nothing.
    database.Query("DELETE FROM profiles WHERE id = ?", {profileId});
}

// Missed words, name, avatar and settings survive a reset.
QJsonObject Learners::Reset(int profileId)
{
    database.Query("DELETE FROM activities WHERE profileId = ?", {profileId});
    database.Query("UPDATE profiles SET lastCompletedActivity = NULL, lastPlayedActivity = NULL, "
                   "lastPlayedActivityBeforeModal = NULL, resetAt = ?1, updatedAt = ?1 WHERE id = ?2",
                   {Timestamp(), profileId});
    // The three cleared columns are NULL now and therefore absent from this row. For an unknown id
    // the statements above match nothing, and Get throws.
    return Document(Resource("profile", Get(profileId)));
}

QJsonObject Learners::AddActivity(int profileId, const Attributes& activity)
{
    const QString identifier = activity.RequiredText("identifier", Lengths::WORD);
    // This comes before the insert, so a learner at the limit gets this error even for an item
    // already recorded.
    if (database.One("SELECT count(*) AS count FROM activities WHERE profileId = ?", {profileId})["count"].toInt() >=
        MAX_ACTIVITIES)
        throw TooMany("finished items");
    const QString now = Timestamp();
    // On a conflict DO NOTHING returns no row, so an empty result means a duplicate.
    const auto added = database.Find("INSERT INTO activities (profileId, identifier, createdAt, updatedAt) "
                                     "VALUES (?1, ?2, ?3, ?3) ON CONFLICT DO NOTHING RETURNING *",
                                     {profileId, identifier, now});
    if (!added)
        throw ApiError::Invalid("identifier", "taken");
    // Runs only after a real insert, so a repeated item leaves the profile untouched.
    database.Query("UPDATE profiles SET lastCompletedActivity = ?1, lastPlayedActivity = ?1, "
                   "lastPlayedActivityBeforeModal = NULL, updatedAt = ?2 WHERE id = ?3",
                   {identifier, now, profileId});
    return Document(Resource("activity", *added));
}

QJsonObject Learners::AddIncorrectWord(int profileId, const Attributes& word)
{
    const QJsonValue identifier = word.RequiredText("identifier", Lengths::WORD);
    const QJsonValue text = word.Text("word", Lengths::WORD);
    const QJsonValue gameType = word.Number("gameType", 0, LAST_GAME_TYPE, 0);
    const QJsonValue unit = word.Number("unit", 0, LAST_UNIT, 0);
    const QJsonValue world = word.Number("world", 0, LAST_WORLD, 0);
    // A full learner can still miss a recorded word again, since that updates a row instead of
    // adding one. The lookup runs only once the limit is reached.
    if (database.One("SELECT count(*) AS count FROM incorrectWords WHERE profileId = ?", {profileId})["count"]
                .toInt() >= MAX_MISSED_WORDS &&
        !database.Find("SELECT id FROM incorrectWords WHERE profileId = ?1 AND identifier = ?2 AND word = ?3 AND "
                       "gameType = ?4 AND unit = ?5 AND world = ?6",
                       {profileId, identifier, text, gameType, unit, world}))
        throw TooMany("missed words");
    // A new word takes the count sent, or 1 by default. For a repeat the larger count wins and
    // grows by one: stored 3 and sent 1 gives 4, stored 3 and sent 9 gives 10. createdAt keeps its
    // first value.
    const Row recorded = database.One(
        "INSERT INTO incorrectWords (profileId, identifier, word, gameType, unit, world, count, loggedAt, createdAt, "
        "updatedAt) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?9) "
        "ON CONFLICT DO UPDATE SET count = max(count, ?7) + 1, loggedAt = ?8, updatedAt = ?9 RETURNING *",
        {profileId, identifier, text, gameType, unit, world, word.Number("count", 0, MAX_MISSES, 1),
         word.OptionalDate("loggedAt"), Timestamp()});
    return Document(Resource("incorrectword", recorded));
}

// Turns a missing row into NotFound, so callers use the result without checking it.
Row Learners::Get(int profileId)
{
    const auto profile = database.Find("SELECT * FROM profiles WHERE id = ?", {profileId});
    if (!profile)
        throw ApiError::NotFound();
    return *profile;
}

} // namespace Quillby::Backend
