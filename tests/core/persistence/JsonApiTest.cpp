/*
 * Checks how records are written as JSON:API documents and read back, and how dates are parsed and
 * compared. Most tests build a record, serialise it and read the result again, while others feed
 * hand-written documents to the reader. Subtypes, shared ids and malformed input are covered, and
 * refusals must arrive as JsonApiError.
 */
#include "core/persistence/JsonApi.h"

#include "core/persistence/RecordSchema.h"
#include "learners/account/Assignment.h"
#include "learners/account/User.h"

#include <gtest/gtest.h>

namespace Quillby {
namespace {

std::shared_ptr<Profile> ReadProfile(const QByteArray& json)
{
    return JsonApi::Deserialize<std::shared_ptr<Profile>>(json);
}

// A subtype that exists to test records held through a pointer to their base. It extends the
// schema of Activity with one attribute, and the Schema override lets code that holds only an
// Activity find the extended schema.
struct StarredActivity : Activity {
    static const RecordSchema& TypeSchema()
    {
        static const RecordSchema& schema = Activity::TypeSchema().Extend({
            .type = "starredactivity",
            .create = RecordSchema::Make<StarredActivity>,
            .attributes = {{"stars", &StarredActivity::stars}},
        });
        return schema;
    }
    const RecordSchema& Schema() const override { return TypeSchema(); }

    int stars = 0;
};

TEST(JsonApiTest, WritesZerosAndEmptyTextsAndLeavesOutAbsentValues)
{
    const auto user = std::make_shared<User>();
    user->id = 7;
    user->email = "zoë@example.org";
    user->username = "";

    const QByteArray json = JsonApi::Serialize(user);

    // The id is written as a string although the field is a number, and attributes come in
    // alphabetical order. The false flag is written, while fields of the user that have no value
    // do not appear at all.
    EXPECT_EQ(json.toStdString(), R"({"data":{"attributes":{"email":"zoë@example.org","muteBackgroundAudio":false,)"
                                  R"("username":""},"id":"7","type":"user"}})");
    EXPECT_EQ(JsonApi::Serialize(JsonApi::Deserialize<std::shared_ptr<User>>(json)), json);
}

TEST(JsonApiTest, RecordsThatShareAnIdSurviveAndStayDistinctOnTheWire)
{
    const auto profile = std::make_shared<Profile>();
    const QStringList words{"cat", "dog", "hen"};
    for (const QString& word : words)
        profile->incorrectWords.emplace_back(std::make_shared<IncorrectWord>())->word = word;

    // The three words all have id 0. In JSON:API a type and id together name one resource, so
    // without distinct ids on the wire they would collapse into one. Reading must turn those ids
    // back into 0.
    const QByteArray json = JsonApi::Serialize(profile);

    QSet<QString> wireIds;
    for (const auto included = JsonApi::Parse(json).value("included").toArray(); const QJsonValue resource : included)
        wireIds.insert(resource["id"].toString());
    EXPECT_EQ(wireIds.size(), 3);

    QStringList wordsRead;
    for (const auto read = ReadProfile(json); const auto& word : read->incorrectWords) {
        EXPECT_EQ(word->id, 0);
        wordsRead << word->word;
    }
    EXPECT_EQ(wordsRead, words);
}

TEST(JsonApiTest, ReadsTheBackendsSpellingsWithoutTouchingTexts)
{
    // Ids appear as numbers and as strings, and type names differ in case between a reference and
    // its resource, yet 9 must match "9" and incorrectword must match incorrectWord. A name that
    // equals a type and an avatar that looks like a date stay as they are. The null and the
    // unknown attribute are accepted, and fields not mentioned keep their defaults.
    const auto profile = ReadProfile(R"({
        "data": {"type": "profile", "id": 5,
                 "attributes": {"name": "incorrectword", "avatar": "2024-05-01T09:30:00Z", "resetAt": null, "new": 1},
                 "relationships": {"incorrectwords": {"data": [{"type": "incorrectword", "id": 9}]},
                                   "activities": {"data": [{"type": "activity", "id": "-12"}]}}},
        "included": [
            {"type": "activity", "id": -12, "attributes": {"identifier": "abc_1", "createdAt": "2024-05-01T09:30:00Z"}},
            {"type": "incorrectWord", "id": "9", "attributes": {"word": "incorrectword"}}]})");

    EXPECT_EQ(profile->id, 5);
    EXPECT_EQ(profile->name, "incorrectword");
    EXPECT_EQ(profile->avatar, "2024-05-01T09:30:00Z");
    EXPECT_TRUE(profile->gameRoomVisible);
    EXPECT_EQ(profile->incorrectWords.at(0)->word, "incorrectword");
    EXPECT_EQ(profile->incorrectWords.at(0)->count, 1);
    EXPECT_EQ(profile->activities.at(0)->id, -12);
    EXPECT_EQ(profile->activities.at(0)->createdAt, DateTime{}) << "it is never read back";
}

TEST(JsonApiTest, HonoursATypeNameOnlyForSubtypesOfTheDeclaredType)
{
    const auto profile = std::make_shared<Profile>();
    const auto starred = std::make_shared<StarredActivity>();
    starred->identifier = "abc_1";
    starred->stars = 3;
    profile->activities = {starred, std::make_shared<Activity>("abc_2")};
    QByteArray json = JsonApi::Serialize(profile);
    // Only the starred record needs its type name written, because the other one is exactly the
    // declared type.
    EXPECT_EQ(json.count("$type"), 1);

    const auto read = std::dynamic_pointer_cast<StarredActivity>(ReadProfile(json)->activities.at(0));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->identifier, "abc_1");
    EXPECT_EQ(read->stars, 3);

    // The name user belongs to a real record type, but not to a kind of Activity. The reader
    // ignores it and creates the declared type instead of failing.
    const auto forged = ReadProfile(json.replace("starredactivity", "user"));
    EXPECT_EQ(forged->activities.at(0)->Schema().type, "activity");
}

TEST(JsonApiTest, RefusesWhatIsNotADocumentOfTheType)
{
    // The rows go from broken JSON through a wrong shape or type to single bad values. The id
    // 4294967296 is 2 to the power 32, one more than 32 bits can hold, and 30 February is not a
    // real day.
    for (const char* json : {
             "",
             "null",
             "<html>",
             R"({"data":{"type":"profile","id":"1")",
             R"({"data":null})",
             R"({"data":[]})",
             R"({"errors":[]})",
             R"({"data":{"type":"user","id":"1"}})",
             R"({"data":{"type":"profile","id":"one"}})",
             R"({"data":{"type":"profile","attributes":[7]}})",
             R"({"data":{"type":"profile"},"included":"many"})",
             R"({"data":{"type":"profile","id":"4294967296"}})",
             R"({"data":{"type":"profile","attributes":{"lessonsUnlocked":"yes"}}})",
             R"({"data":{"type":"profile","attributes":{"createdAt":"2024-02-30T00:00:00Z"}}})",
         })
        EXPECT_THROW(ReadProfile(json), JsonApiError) << json;
    // A list needs an array under data, so a single object is refused even though its type is
    // right.
    EXPECT_THROW(JsonApi::Deserialize<RecordList<Profile>>(R"({"data":{"type":"profile"}})"), JsonApiError);
}

TEST(DateTimeTest, KeepsPrecisionAndZoneAndComparesMoments)
{
    // Each text must come back exactly, with its number of fraction digits and its offset. A text
    // that fails to parse is replaced by the current time, so it shows up as a mismatch.
    for (const QString text : {"0001-01-01T00:00:00", "1969-12-31T23:59:59.5Z", "2024-05-01T09:30:00.1234567Z",
                               "2024-05-01T00:30:00.000001+05:45", "2024-12-31T23:30:00-03:30"})
        EXPECT_EQ(DateTime::Parse(text).value_or(DateTime::Now()).ToString().toStdString(), text.toStdString());

    EXPECT_EQ(DateTime::Parse("0001-01-01T00:00:00"), DateTime{});
    // 11:30 at two hours ahead of UTC is 09:30 in UTC, so the two are equal although their texts
    // differ.
    EXPECT_EQ(DateTime::Parse("2024-05-01T11:30:00+02:00"), DateTime::Parse("2024-05-01T09:30:00.000Z"));
    // The moments differ only in the seventh fraction digit, by 100 nanoseconds, which rounding to
    // microseconds or milliseconds would lose.
    EXPECT_LT(DateTime::Parse("2024-05-01T09:30:00.1234567Z"), DateTime::Parse("2024-05-01T09:30:00.1234568Z"));
}

} // namespace
} // namespace Quillby
