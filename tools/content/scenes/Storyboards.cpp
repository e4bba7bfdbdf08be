/*
 * Makes videos from storyboards whose texts have gaps for a lesson's letter and words. The
 * constructor keeps the boards unread, since their gaps can be filled only once a lesson is known.
 * Plan chooses the words and turns the first into variables, then Shoot builds the film shot by
 * shot and the film plans its own file. A board with a tempo is a song, which supplies the clips,
 * the music and the lead; otherwise the narrator speaks over a looped tune. Built-in films take
 * the same path through Shoot, without words or variables.
 */
#include "scenes/Storyboards.h"

#include "base/Files.h"
#include "media/Band.h"
#include "media/Song.h"

#include <QFileInfo>

namespace Quillby {

namespace {

constexpr double USUAL_HOLD = 0.6;
constexpr float SONG_MUSIC_GAIN = 0.6F;
constexpr QSize BUILT_IN_SIZE(640, 360);

QString SpokenParts(const WordParts& parts)
{
    QStringList sounds;
    for (const WordPart& part : parts)
        sounds << part.Spoken();
    return sounds.join(" <0.35> ");
}

} // namespace

Storyboards::Storyboards(Studio& studio, const Stage& stage, const Language& language)
    : studio(studio), stage(stage), language(language)
{
    studio.ReadEntries("courses/films.yaml", [&](const QString& name, const YamlNode& board) {
        board.AllowKeys({"kind", "title", "thumbnail", "backdrop", "always", "music", "tempo", "instrument", "captions",
                         "words", "shots"});
        boards[name] = board;
    });
}

// Takes the variables by value, so the lesson's own stay as they were while the word's values
// replace those of the same name. The lists are joined with "|" because that is where Stage cuts
// tiles: "cat" gives "c|a|t", three tiles.
Variables Storyboards::With(Variables variables, const Word& word) const
{
    QStringList letters;
    QStringList letterNames;
    for (const QChar letter : word.text) {
        letters << letter;
        // A character without a spelling in the phonics adds no name, so there can be fewer names
        // than letters.
        if (const Spelling* spelling = language.phonics.Find(letter.toLower()))
            letterNames << spelling->SpokenName() + '.';
    }
    variables["word"] = word.text;
    variables["spoken"] = word.Spoken();
    variables["letters"] = letters.join('|');
    variables["letterNames"] = letterNames.join(' ');
    if (!word.picture.isEmpty())
        variables["picture"] = word.picture;
    // Parts and halves are set only for a word that has them; otherwise whatever the variables
    // held before remains.
    if (!word.spellings.empty()) {
        variables["parts"] = LettersOf(word.spellings).join('|');
        variables["partSounds"] = SpokenParts(word.spellings);
    }
    if (const WordParts halves = word.OnsetAndRime(); !halves.empty()) {
        variables["halves"] = LettersOf(halves).join('|');
        variables["halfSounds"] = SpokenParts(halves);
    }
    return variables;
}

Film Storyboards::Shoot(const QString& name, const YamlNode& board, const Variables& variables,
                        const WordRefs& words) const
{
    Film film{.name = name, .backdrop = stage.ReadScene(variables.Fill(board["backdrop"]), board["backdrop"].Where())};
    std::optional<Song> song;
    if (board["tempo"])
        song.emplace(studio.workshop, board["tempo"].Count(), board["instrument"].Count());

    // The values are the film's own or, in a shot repeated for each word, that word's.
    const auto addShot = [&](const YamlNode& node, const Variables& values) {
        const Script script(values.Fill(node["say"]), node.Where());
        QString figures = node["show"] ? values.Fill(node["show"]) : QString();
        // The constant figures go first and so lie behind the shot's own. If the shot shows
        // nothing more, the semicolon left at the end is ignored by ReadFigures.
        if (board["always"])
            figures = values.Fill(board["always"]) + ';' + figures;
        // The name depends on the script alone, so the same line has the same clip name in
        // whichever film it is spoken.
        const QString clipName = "films/" + Files::Sha256(script.Source().toUtf8()).left(8);
        // A song takes its lines in the order of these calls. It is never told of a hold, so its
        // shots have none: a pause would shift the later lines against the accompaniment.
        film.shots.push_back({.clip = song ? song->AddLine(script, node["notes"].Text(), node.Where())
                                           : studio.narrator.Say(clipName, script, {.stretch = 1.1}),
                              .figures = stage.ReadFigures(figures, node.Where()),
                              .caption = song || board["captions"].Flag() ? script.Text().split(' ') : QStringList(),
                              .hold = song ? 0 : node["hold"].Number(USUAL_HOLD)});
    };
    for (const YamlNode& node : board["shots"].Items()) {
        node.AllowKeys({"say", "show", "hold", "notes", "eachWord"});
        if (!node["eachWord"].Flag()) {
            addShot(node, variables);
            continue;
        }
        // Three words make three shots from this one node, and no words make none, which is why
        // the check for shots comes after the loop.
        for (const Word* word : words)
            addShot(node, With(variables, *word));
    }
    if (film.shots.empty())
        board.Reject("a film needs shots");

    if (song) {
        // Asked for only now, when the song has been given all its lines.
        film.music = song->Accompaniment();
        film.musicGain = SONG_MUSIC_GAIN;
        film.lead = song->IntroductionSeconds();
    } else {
        // A spoken film keeps the struct's lead of 0.7 seconds and its quiet gain of 0.16.
        const QString tune = studio.assets + "/sounds/music/" + variables.Fill(board["music"]) + ".abc";
        if (!QFile::exists(tune))
            board["music"].Reject("there is no tune " + tune);
        film.music = Band::Loop(studio.workshop, tune);
    }
    return film;
}

Storyboards::Video Storyboards::Plan(const YamlNode& item, const Lesson& lesson) const
{
    // The first word of the item names the film and the rest are looked up in the lexicon. An
    // empty item gives an empty name, which is rejected like an unknown one.
    const QStringList written = item.Words();
    const QString name = written.value(0);
    if (!boards.contains(name))
        item.Reject(QString("unknown film \"%1\"").arg(name));
    const YamlNode board = boards[name];
    const QString kind = board["kind"].Text("Video");

    WordRefs words = language.lexicon.Find(written.mid(1), item.Where());
    for (const Word* word : words)
        lesson.RequireReadable(*word, item.Where());
    if (words.empty()) {
        // With no words named, the lesson's words that have pictures serve, in lesson order. If
        // the board asks for two and cat, dog and sun have pictures, cat and dog are used.
        std::ranges::copy_if(lesson.words, std::back_inserter(words),
                             [](const Word* word) { return !word->picture.isEmpty(); });
        if (std::ssize(words) < board["words"].Count())
            item.Reject(QString("too few words with pictures for the film %1").arg(name));
        // The check above ensures that this only ever shortens the list; lengthening it would add
        // null pointers.
        words.resize(size_t(board["words"].Count()));
    }

    // The first word also fills the title, the thumbnail, the backdrop and any shot that is not
    // repeated for each word.
    const Variables variables = words.empty() ? lesson.variables : With(lesson.variables, *words.front());
    try {
        return {.kind = kind,
                .title = variables.Fill(board["title"]),
                .file = Shoot(name, board, variables, words).Plan(studio.workshop),
                .thumbnail = stage.Thumbnail(stage.ReadScene(variables.Fill(board["thumbnail"]), board.Where()))};
    } catch (const Problem& problem) {
        // The storyboard serves other lessons well, so the fault is most likely in this one.
        item.Reject(QString("the film %1 cannot be made: %2").arg(name, problem.what()));
    }
}

QMap<QString, Artifact> Storyboards::PlanBuiltIn() const
{
    QMap<QString, Artifact> films;
    for (const auto& [name, board] : boards.asKeyValueRange()) {
        if (board["kind"].Text({}) != "built-in")
            continue;
        studio.problems.Collect([&] {
            // Without words a shot marked eachWord yields nothing, so a built-in film needs at
            // least one ordinary shot.
            Film film = Shoot(name, board, {}, {});
            // Shoot leaves the size at 960 by 540, so it must be changed before the film is
            // planned.
            film.size = BUILT_IN_SIZE;
            // The right side is evaluated first, so a film that throws leaves no empty entry in
            // the map.
            films[name] = film.Plan(studio.workshop);
        });
    }
    return films;
}

} // namespace Quillby
