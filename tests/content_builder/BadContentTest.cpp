/*
 * Runs the content builder's check over a small set of assets and compares its report with the
 * expected file, line and reason. Each case adds a word, a lesson or a book page to files that are
 * otherwise sound, and the test writes just the pieces that the case supplies. Cases without a
 * message prove that the surrounding text is itself accepted, so that a reported problem comes
 * from the added piece.
 */
#include "ContentBuilder.h"
#include "base/Files.h"

#include <QDir>
#include <QTemporaryDir>
#include <gmock/gmock.h>

namespace Quillby {
namespace {

/// The real tables and pictures, with empty courses and a few words, for a case to add to.
class SmallAssets {
public:
    // Links the shared tables and pictures instead of copying them, so the cases follow the
    // current assets, while the files that vary are written into the temporary folder.
    SmallAssets()
    {
        // Creates both levels at once. The links under courses and the files written later need
        // these folders to exist.
        QDir(folder.path()).mkpath("courses/books");
        for (const char* shared :
             {"characters", "games", "kit", "pictures", "sounds", "courses/backdrops.yaml", "courses/cautions.yaml",
              "courses/films.yaml", "courses/games.yaml", "courses/phonics.yaml"})
            QFile::link(QString(AUTHORED_ASSETS "/") + shared, folder.filePath(shared));
        // Each course file must be present even when a case does not use it; an empty list of
        // units gives the check nothing to report.
        for (const char* course : {"alphabet", "bonus", "reading", "spelling"})
            Write(course, "units: []\n");
        Write("words", WORDS);
    }

    static constexpr auto WORDS =
        "{cat: cat, hat: top-hat, mat: mat, rat: rat, bat: bat, pat: , sat: , sit: , tap: , tin: ,\n"
        " ship: ship, stop: , mouse: mouse, moon: full-moon, the: , hit: , him: , van: minibus";

    // Replaces the whole file. The name may include a folder, as in "books/tale", and the brace is
    // added for the table of words alone.
    void Write(const QString& name, const QByteArray& text) const
    {
        Files::Write(folder.filePath("courses/" + name + ".yaml"), text + (name == "words" ? "}" : ""));
    }

    // Puts one problem on each line and cuts out the temporary folder, whose name changes from run
    // to run, so that a message starts with "words.yaml:3:" or the like.
    std::string Problems() const
    {
        return ContentBuilder::Check(folder.path()).join('\n').remove(folder.filePath("courses/")).toStdString();
    }

private:
    // Deleted together with this object; the links go and the assets they point to stay.
    QTemporaryDir folder;
};

// One addition to the small assets and the report it should cause. A piece left null is not
// written. Designated initializers have to follow the order of these members.
struct Case {
    // Becomes part of the test's name, so it must be unique and made of letters and digits.
    const char* name;
    /// Goes on line 3 of words.yaml.
    const char* word = nullptr;
    /// Goes on line 4 of reading.yaml, in a course that knows the consonants, a and i.
    const char* lesson = nullptr;
    /// Goes on line 5 of books/tale.yaml.
    const char* page = nullptr;
    // The report has to begin with this text, so a message may stop early, as it does for broken
    // YAML. If it is empty, the check must find nothing at all.
    const char* message = "";
};

// A lesson is placed between braces that the test supplies, so TipsThatHold closes the first brace
// itself and opens a second lesson. Since the start of the report is compared, the rest of a case
// has to be sound or another problem could come first. That is why "the" is listed as a sight word
// in the first case and left out in SightWordTooEarlyInABook, where it is the expected problem.
const Case CASES[] = {
    {.name = "Sound",
     .lesson = "label: at, sight: the, words: cat hat mat rat, play: [croc-fruit, book: tale]",
     .page = "{text: The cat sat., scene: garden; cat 50 90 40}"},

    {.name = "UnknownWord", .word = "blorpt: ", .message = R"(words.yaml:3: unknown word "blorpt")"},
    {.name = "UnknownPicture", .word = "dog: doggo", .message = R"(words.yaml:3: unknown picture "doggo")"},
    {.name = "UnknownPhone", .word = "dog: {phones: d oh g}", .message = R"(words.yaml:3: unknown phone "oh")"},
    {.name = "WordTwice", .word = "cat: cat", .message = R"(words.yaml:3: duplicate identifier "cat")"},
    {.name = "SplitMisspells",
     .word = "dog: {split: d-u-g}",
     .message = R"(words.yaml:3: the split "d-u-g" does not spell "dog")"},
    {.name = "SplitCutsADigraph",
     .word = "fish: {split: f-i-s-h}",
     .message = R"(words.yaml:3: the split "f-i-s-h" does not fit the pronunciation "f ih1 sh")"},

    {.name = "BrokenYaml", .lesson = "label: at, play: [croc-fruit", .message = "reading.yaml:4: "},
    {.name = "MistypedKey", .lesson = "label: at, wrods: cat", .message = R"(reading.yaml:4: unknown key "wrods")"},
    {.name = "UnknownGame", .lesson = "label: at, play: [chess]", .message = R"(reading.yaml:4: unknown game "chess")"},
    {.name = "UnlistedWord",
     .lesson = "label: at, words: fat, play: [croc-fruit]",
     .message = R"(reading.yaml:4: unknown word "fat": add it to words.yaml)"},
    {.name = "TooFewWords",
     .lesson = "label: at, words: cat hat mat, play: [croc-fruit]",
     .message = "reading.yaml:4: too few words for croc-fruit: it needs 4 and has 3"},
    {.name = "WrongSchema",
     .lesson = "label: at, teaches: sh, play: [bird-fruit: ship cat hat mat]",
     .message = R"(reading.yaml:4: bird-fruit cannot use "ship": it does not fit the FirstLetter schema)"},
    {.name = "MixedRimes",
     .lesson = "label: at, play: [driving: cat hat mat tap]",
     .message = R"(reading.yaml:4: driving cannot use "tap": it does not end like "cat")"},
    {.name = "ItemTwice",
     .lesson = "label: at, words: cat hat mat rat, play: [croc-fruit, croc-fruit]",
     .message = R"(reading.yaml:4: duplicate identifier "MBM_Unit_1_At_CrocFruit")"},
    {.name = "LookAlikePictures",
     .lesson = "letter: m, sight: mouse moon, play: [sound-hunt: {words: mouse moon mat, others: rat}]",
     .message = R"(reading.yaml:4: sound-hunt cannot use "rat": its picture looks like that of "mouse")"},
    {.name = "WordsTheVoiceBlurs",
     .lesson = "label: at, play: [rhino-fruit: bat pat cat hat mat rat]",
     .message = R"(reading.yaml:4: rhino-fruit cannot use "pat": it sounds too much like "bat")"},
    {.name = "ReelsSpellAnUnfitWord",
     .lesson = "label: it, play: [tumbler: sit tap cat him]",
     .message =
         R"(reading.yaml:4: tumbler cannot use "tap": with the other words, its pieces can spell an unfit word)"},
    {.name = "GridSpellsAnUnfitWord",
     .lesson = "label: it, play: [word-search: hit sat van him]",
     .message =
         R"(reading.yaml:4: word-search cannot use "sat": with the other words, its pieces can spell an unfit word)"},

    {.name = "TipsThatHold",
     .word = "dog: , log: , fog: , jog: ",
     .lesson = "label: og, teaches: o d f g j l, tip: 'These words all end with /aa g/', words: dog log fog jog, play: "
               "[croc-fruit]}\n"
               "      - {label: at, tip: 'Listen to the end. /ae t/ <0.4> /ih t/', words: cat hat sit hit, play: "
               "[croc-fruit]"},
    {.name = "TipEndingBroken",
     .lesson = "label: at, tip: 'These words all end with /ae t/', words: cat hat mat rat tap, play: [croc-fruit]",
     .message = R"(reading.yaml:4: the tip says that every word ends with /ae t/, but "tap" is /t ae p/)"},
    {.name = "TipStartBroken",
     .lesson =
         "label: at, tip: 'These words all start with /s/', words: sat sit tin, play: [croc-fruit: cat hat mat rat]",
     .message = R"(reading.yaml:4: the tip says that every word starts with /s/, but "tin" is /t ih n/)"},
    {.name = "TipEndingsBroken",
     .lesson = "label: at, tip: 'Listen to the end. /ae t/ <0.4> /ih t/', words: cat sit tin, play: [croc-fruit: cat "
               "hat mat rat]",
     .message = R"(reading.yaml:4: the tip says that every word ends with /ae t/ or /ih t/, but "tin" is /t ih n/)"},

    {.name = "UntaughtSpelling",
     .lesson = "label: at, words: cat hat mat rat ship, play: [croc-fruit]",
     .message = R"(reading.yaml:4: "ship" is neither a sight word yet nor decodable: "sh" has not been taught)"},
    {.name = "UntaughtBlend",
     .lesson = "label: op, teaches: o, play: [giraffe-ring-blends: stop cat hat mat]",
     .message = R"(reading.yaml:4: "stop" is neither a sight word yet nor decodable: "st" has not been taught)"},
    {.name = "SightWordTooEarlyInABook",
     .lesson = "label: at, play: [book: tale]",
     .page = "{text: The cat sat., scene: garden}",
     .message = R"(books/tale.yaml:5: "the" is neither a sight word yet nor decodable)"},
    {.name = "SilentETooEarlyInABook",
     .lesson = "label: at, play: [book: tale]",
     .page = "{text: Sam ate., scene: garden}",
     .message = R"(books/tale.yaml:5: "ate" is neither a sight word yet nor decodable: "a_e" has not been taught)"},
    {.name = "BadFigure",
     .lesson = "label: at, play: [book: tale]",
     .page = "{text: Sam sat., scene: garden; cat 50}",
     .message = R"(books/tale.yaml:5: "cat 50" is not a figure)"},
};

class BadContent : public testing::TestWithParam<Case> {};

TEST_P(BadContent, IsReportedWithFileLineAndReason)
{
    const Case& bad = GetParam();
    const SmallAssets assets;
    // Rewrites the table with its two original lines, a comma and the new entry on the third.
    if (bad.word)
        assets.Write("words", QByteArray(SmallAssets::WORDS) + ",\n " + bad.word);
    if (bad.lesson)
        assets.Write("reading", QByteArray("known: a i b c h m n p r s t v\nunits:\n  - lessons:\n      - {") +
                                    bad.lesson + "}\n");
    if (bad.page)
        assets.Write("books/tale",
                     QByteArray("title: Sam\ncolour: '#aa5500'\ncover: garden\npages:\n  - ") + bad.page + "\n");

    // An empty message has its terminator as first character. It needs the exact comparison,
    // because any report at all starts with an empty string.
    if (*bad.message)
        EXPECT_THAT(assets.Problems(), testing::StartsWith(bad.message));
    else
        EXPECT_EQ(assets.Problems(), "");
}

// The empty first argument leaves the test names without a prefix, and the function at the end
// names each test after its case instead of its index.
INSTANTIATE_TEST_SUITE_P(, BadContent, testing::ValuesIn(CASES), [](const auto& info) { return info.param.name; });

} // namespace
} // namespace Quillby
