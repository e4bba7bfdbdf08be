/*
 * Walks a course's YAML tree from units to lessons to played items and appends the matching
 * definitions as it goes. One Lesson object travels through the whole walk: Advance pushes the
 * last lesson's words and letter back into the earlier lists before it loads the new ones, so
 * lessons must be read in file order. CurrentUnit and CurrentLesson look at the back of their
 * vectors, which is why a definition is appended before its contents are read. Units, lessons,
 * items and rewards each run in their own problems.Collect call.
 */
#include "catalogue/CourseReader.h"

#include "engine/assets/AssetJson.h"
#include "words/Tip.h"

namespace Quillby {

namespace {

constexpr size_t MOST_ITEMS = 6;

// Keeps the order within `latest`: c, d put before a, b gives c, d, a, b. The earlier lists
// therefore run from newest to oldest, and a draw from the front prefers recent material.
template <class List>
void Prepend(List& list, const List& latest)
{
    list.insert(list.begin(), latest.begin(), latest.end());
}

} // namespace

CourseReader::CourseReader(Catalogue& catalogue, const Source& source)
    : catalogue(catalogue), problems(catalogue.studio.problems),
      file(YamlNode::Load(catalogue.studio.assets + "/courses/" + source.file + ".yaml")),
      course(CourseDefinition::Create(source.definitionName)), lesson{.course = source.prefix}
{
}

std::shared_ptr<CourseDefinition> CourseReader::Read()
{
    file.AllowKeys({"known", "sight", "reviewThumbnail", "units", "rewards"});
    if (file["known"]) {
        // Must come before Teach, which adds patterns only if the knowledge exists. In a course
        // without "known" it stays unset, and Teach and Advance skip it.
        lesson.knowledge.emplace();
        Teach(file["known"]);
        for (const QString& word : file["sight"].Words())
            lesson.knowledge->sightWords << word;
    }
    for (const YamlNode& unit : file["units"].Items())
        problems.Collect([&] { ReadUnit(unit); });
    for (const YamlNode& reward : file["rewards"].Items())
        problems.Collect([&] { ReadReward(reward); });
    if (course->rewards.size() == 1)
        file["rewards"].Reject("a course has no rewards or at least two");
    // A unit or lesson that failed halfway is still in its vector, so the dictionaries are built
    // only from a course without problems. The list of problems is the studio's, not this reader's
    // own.
    if (!problems.Any())
        course->BuildDictionaries();
    return course;
}

void CourseReader::ReadUnit(const YamlNode& node)
{
    node.AllowKeys({"place", "host", "music", "scene", "lessons"});
    UnitDefinition& unit = *course->units.emplace_back(std::make_shared<UnitDefinition>());
    // Levels count from 0 and identifiers from 1: with the prefix "Abc", the first unit has level
    // 0 and the identifier "Abc_Unit_1".
    unit.level = int(course->units.size()) - 1;
    unit.identifier = QString("%1_Unit_%2").arg(lesson.course).arg(unit.level + 1);
    // The lists belong to one unit. Without this, games of the unit before would still be there
    // for this unit's review.
    unitGames.clear();

    const std::optional<ActivitySubType> scene = ParseEnum<ActivitySubType>(node["scene"].Text("None"));
    if (!scene)
        node["scene"].Reject("a unit's scene is Garden or Alley");
    unitScene = *scene;
    for (const YamlNode& entry : node["lessons"].Items()) {
        // Assigned afresh for each lesson, so that a tip, label or script of the lesson before
        // cannot linger. The three values come from the unit's node and are the same for its
        // lessons.
        lesson.variables = {{"place", node["place"].Text("meadow")},
                            {"host", "cast/" + node["host"].Text("giraffe")},
                            {"music", node["music"].Text("calm")}};
        problems.Collect([&] { ReadLesson(entry); });
    }
    if (unit.lessons.empty())
        node.Reject("a unit needs lessons");
}

void CourseReader::ReadLesson(const YamlNode& node)
{
    node.AllowKeys({"label", "letter", "say", "picture", "teaches", "sight", "tip", "words", "play"});
    LessonDefinition& definition = *CurrentUnit().lessons.emplace_back(std::make_shared<LessonDefinition>());
    definition.level = int(CurrentUnit().lessons.size()) - 1;
    definition.identifier = QString("%1_Lesson_%2").arg(CurrentUnit().identifier).arg(definition.level + 1);
    definition.SetParentIdentifier(CurrentUnit());
    // Opened even if the lesson turns out to have no games, so that the lists keep step with the
    // unit's lessons.
    unitGames.emplace_back();

    // Has to run before the lines below, which read the "label" and "say" variables that it sets.
    Advance(node);
    definition.label = lesson.variables["label"];
    definition.labelAudio =
        catalogue.shelf.Say("lessons/" + definition.identifier, Script(lesson.variables["say"], node.Where()));
    if (const YamlNode picture = node["picture"])
        definition.thumbnail = catalogue.shelf.Picture("lessons/" + picture.Text(), picture.Text(), picture.Where());

    const std::vector<YamlNode> items = node["play"].Items();
    if (items.empty() || items.size() > MOST_ITEMS)
        node.Reject(QString("a lesson plays 1 to %1 items").arg(MOST_ITEMS));
    // The number is used up when an item's reading starts, so the items after a failed one still
    // get the level of their place in the list.
    for (int level = 0; const YamlNode& item : items)
        problems.Collect([&] { ReadItem(item, level++); });
}

void CourseReader::Teach(const YamlNode& patterns)
{
    for (const QString& pattern : patterns.Words()) {
        catalogue.language.phonics.Read(pattern, patterns.Where());
        if (lesson.knowledge)
            lesson.knowledge->patterns << pattern;
    }
}

void CourseReader::Advance(const YamlNode& node)
{
    const Language& language = catalogue.language;
    // The exchange also empties `words`. If lesson 1 has cat and hat and lesson 2 has pig, lesson
    // 3 starts with the earlier words pig, cat, hat.
    Prepend(lesson.earlierWords, std::exchange(lesson.words, {}));
    // The test keeps null out of the earlier letters, and the exchange makes sure that a lesson
    // without a letter does not inherit the last one.
    if (lesson.letter)
        Prepend(lesson.earlierLetters, {std::exchange(lesson.letter, nullptr)});

    // New patterns and sight words go in before the lesson's words are checked, so the check runs
    // on a lesson that already holds them.
    Teach(node["teaches"]);
    const WordRefs sightWords = language.lexicon.Listed(node["sight"]);
    Prepend(lesson.sightWords, sightWords);
    for (const Word* word : sightWords) {
        if (lesson.knowledge)
            lesson.knowledge->sightWords << word->text;
    }
    lesson.words = language.lexicon.Listed(node["words"]);
    for (const Word* word : lesson.words)
        problems.Collect([&] { lesson.RequireReadable(*word, node["words"].Where()); });

    Variables& variables = lesson.variables;
    const QString label = variables["label"] = node[node["letter"] ? "letter" : "label"].Text();
    // "sh/ch" becomes "sh|ch". The copy leaves `label` with its slashes, by which it is split
    // further down.
    variables["patterns"] = QString(label).replace('/', '|');
    if (const YamlNode tip = node["tip"]) {
        variables["tip"] = Script(tip.Text(), tip.Where()).Source();
        const Tip claim(tip.Text());
        for (const Word* word : lesson.words)
            problems.Collect([&] { claim.Require(*word, tip.Where()); });
    }
    if (node["letter"]) {
        const Spelling* letter = lesson.letter = language.phonics.Find(label);
        if (!letter || !letter->IsLetter())
            node["letter"].Reject(QString("\"%1\" is not a letter of phonics.yaml").arg(label));
        variables.insert({{"capital", label.toUpper()},
                          {"name", letter->SpokenName()},
                          {"sound", letter->Part().Spoken()},
                          {"start", letter->EndsWords() ? "end" : "start"},
                          {"shape", letter->entry["shape"].Text()},
                          {"strokes", letter->entry["strokes"].Text()},
                          {"say", letter->SpokenName() + ". " + letter->Part().Spoken()}});
    } else if (node["say"]) {
        variables["say"] = node["say"].Text();
    } else {
        // Without a letter or a script of its own, a lesson says the sounds of its label: "sh/ch"
        // gives two, joined by the pause mark.
        QStringList sounds;
        for (const QString& pattern : label.split('/'))
            sounds << language.phonics.Read(pattern, node.Where()).Spoken();
        variables["say"] = sounds.join(" <0.5> ");
    }
}

void CourseReader::ReadItem(const YamlNode& node, int level)
{
    if (node.IsMap() && node.Entries().size() != 1)
        node.Reject("an item is a name, or one \"name: details\" pair");
    // A plain name is the item itself, while a pair such as "book: details" has the name as its
    // only key. Names other than video, book and review are taken for games.
    const QString name = node.IsMap() ? node.Entries().front().key : node.Text();
    const YamlNode details = node[name];
    const std::shared_ptr<ContentDefinition> item = name == "video"    ? AddVideo(details)
                                                    : name == "book"   ? AddBook(details)
                                                    : name == "review" ? AddReview(node)
                                                                       : AddGame(name, details, level);
    item->level = level;
    item->SetParentIdentifiers(CurrentUnit(), CurrentLesson());
}

} // namespace Quillby
