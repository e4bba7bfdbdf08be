/*
 * Fills a game's activity config with the words, fillers, bins or tiles that its rules ask for.
 * The Deal methods choose words first, through PickWords, PickOthers or Pick, turn them into
 * records with assets, and write those into the shared config through the type that the game uses.
 * Picking can change state that outlasts the call, as PickWords stores its successful trial in
 * hand. Grid fillers and extra tiles are checked against the language's cautions before they are
 * added.
 */
#include "content/model/activities/ActivityConfigs.h"
#include "games/Dealer.h"

namespace Quillby {

namespace {

constexpr int GRID_CELLS = 30;
constexpr int WORDS_IN_A_BIN = 2;

WordRefs Joined(WordRefs first, const WordRefs& second)
{
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// A bin matches a spelling in the word, its whole onset or rime, or its ending. The last test is
// left out for a bin of one letter, so a final letter does not match by that test.
bool BelongsInBin(const Word& word, const QString& bin)
{
    const WordParts halves = word.OnsetAndRime();
    return word.HasSpelling(bin) || LettersOf(halves).contains(bin) || (bin.size() > 1 && word.text.endsWith(bin));
}

} // namespace

WordRefs Dealer::PickWords()
{
    if (namedWords)
        return Pick(namedWords, {}, rules.words);

    // The first word can rule out the rest (by its rime, say), so each is tried in that place.
    WordRefs fresh = FreshWords();
    const WordRefs& earlier = table.lesson.earlierWords;
    // One place is held back for an earlier word: with rules.words at 4, three fresh words are
    // drawn, then one from the earlier pool. If that pool yields nothing, the fresh pool fills the
    // gap.
    const bool bringsOneBack = !rules.needs.oneRime && !usesSightWords;
    WordRefs best;
    for (size_t attempt = 0; attempt < fresh.size(); ++attempt) {
        // Each try draws on a copy, so a failed try leaves no trace in the next. Only a full hand
        // is written back.
        Hand trial = hand;
        WordRefs words = trial.Draw(fresh, rules.words - (bringsOneBack ? 1 : 0));
        // Measured before the top-up, as afterwards earlier words would count as the lesson's own.
        const bool isAboutTheLesson = words.size() >= 2;
        for (const WordRefs& pool : {earlier, fresh})
            words = Joined(words, trial.Draw(pool, rules.words - int(words.size())));
        if (isAboutTheLesson && std::ssize(words) == rules.words) {
            hand = trial;
            return words;
        }
        if (isAboutTheLesson && words.size() > best.size())
            best = words;
        // The next word moves to the front, so after fresh.size() tries each has led once.
        std::ranges::rotate(fresh, fresh.begin() + 1);
    }
    if (best.empty())
        options.Reject(QString("too few words for %1: at least two of the lesson's own must suit it").arg(rules.name));
    RequireCount(best, rules.words);
    return best;
}

WordRefs Dealer::PickOthers()
{
    return Pick(options["others"], Joined(FreshWords(), table.lesson.earlierWords), rules.others);
}

void Dealer::DealWords()
{
    config->words = assets.Of(PickWords());
    if (auto* joining = dynamic_cast<IUnfitWords*>(config.get()))
        joining->unfitWords = table.language.cautions.UnfitWords();
    const WordList others = assets.Of(PickOthers());
    // The cast to DistractorActivityConfig is tried only when there are others, so a game that
    // deals none may have another type of config.
    if (auto* conveyor = dynamic_cast<RhinoCatchActivityConfig*>(config.get()))
        conveyor->optionTwoWords = others;
    else if (auto* tumbler = dynamic_cast<WordTumblerActivityConfig*>(config.get()))
        tumbler->incorrectWords = others;
    else if (!others.empty())
        As<DistractorActivityConfig>().incorrectWords = others;
}

void Dealer::DealGrid()
{
    config->words = assets.Of(PickWords());
    // The grid is shuffled anew for each play, so it holds only letters that spell nothing unfit however they fall.
    QString letters = LettersOf(config->words).join("");
    WordList& fillers = As<DistractorActivityConfig>().incorrectWords;
    // If no letter is refused, the 30 cells take this row of 21 once and its first nine letters
    // again. The repeats leave plenty to try when some are refused.
    const QString candidates = QString("mlbhvwyzjrdpgnkftscxq").repeated(GRID_CELLS);
    for (const QChar letter : candidates) {
        if (fillers.size() == GRID_CELLS)
            break;
        if (table.language.cautions.CanSpellUnfit(letters + letter))
            continue;
        // An accepted letter joins the check, so the next one is tested with the words and all the
        // fillers before it.
        letters += letter;
        fillers.push_back(std::make_shared<PhonicsWordConfig>());
        fillers.back()->identifier = fillers.back()->word.letters = letter;
    }
    // With fewer, the game would use fillers twice, or the whole alphabet.
    if (fillers.size() < GRID_CELLS)
        options.Reject(rules.name + " cannot fill its grid without the risk of an unfit word");
}

void Dealer::DealBins()
{
    const QStringList bins = options["bins"].Words();
    if (bins.size() < 2)
        options.Reject(rules.name + " needs two or more \"bins\": the spellings or endings to sort by");
    auto& sorting = As<GroupSortingActivityConfig>();
    // Three bins make 6 words a round, so over two rounds sorting.words collects 12 records.
    sorting.wordCount = int(bins.size()) * WORDS_IN_A_BIN;
    sorting.roundWordGroups.resize(size_t(rules.rounds));
    sorting.roundSortGroups.resize(size_t(rules.rounds));
    for (size_t round = 0; round < size_t(rules.rounds); ++round) {
        for (const QString& bin : bins) {
            // A word must fit this bin and no other: with bins "at" and "an", "cat" passes for
            // "at", while a word that fitted both would pass for neither.
            const auto belongsOnlyHere = [&](const Word& word) {
                return std::ranges::all_of(bins,
                                           [&](const QString& any) { return BelongsInBin(word, any) == (any == bin); });
            };
            const WordList words =
                assets.Of(Pick({}, Joined(FreshWords(), table.lesson.earlierWords), WORDS_IN_A_BIN, belongsOnlyHere));
            sorting.roundWordGroups[round].groupedWordConfigs.push_back({bin, words});
            sorting.roundSortGroups[round].sortGroups.push_back({.group = bin, .title = bin, .value = {}});
            sorting.words.insert(sorting.words.end(), words.begin(), words.end());
        }
    }
}

// Collects wrong tiles of the same kind as `like`, a vowel for a vowel, from the fresh words
// first. It returns fewer than count when the words run out.
QStringList Dealer::ExtraTiles(const Word& word, const WordPart& like, int count) const
{
    QStringList tiles;
    for (const Word* source : Joined(FreshWords(), AnyWords())) {
        for (const WordPart& part : source->spellings) {
            const bool isKnown = !table.lesson.knowledge || table.lesson.knowledge->patterns.contains(part.spelling);
            if (isKnown && part.IsVowel() == like.IsVowel() && !Cautions::SoundAlike(part.phones, like.phones) &&
                !word.text.contains(part.letters) && !tiles.contains(part.letters) &&
                !table.language.cautions.CanSpellUnfit(word.text + tiles.join("") + part.letters))
                tiles << part.letters;
            if (tiles.size() == count)
                return tiles;
        }
    }
    return tiles;
}

void Dealer::DealTiles()
{
    auto& unscramble = As<DragAndDropLetterActivityConfig>();
    for (const Word* word : PickWords()) {
        // First only the vowel is missing; in the second round the whole word is built.
        const WordPtr record = assets.Of(*word);
        const QStringList parts = LettersOf(word->spellings);
        const WordPart& vowel = *std::ranges::find_if(word->spellings, &WordPart::IsVowel);
        unscramble.words.push_back(record);
        // For "cat" in the parts c, a and t, the first round offers a with up to two other vowels.
        // The second offers all three parts with at most one more consonant, as the word's first
        // spelling sets the kind.
        unscramble.wordDistractorsPairsFirstRound.push_back(
            {record, parts, QStringList{vowel.letters} + ExtraTiles(*word, vowel, 2)});
        unscramble.wordDistractorsPairsSecondRound.push_back(
            {record, parts, parts + ExtraTiles(*word, word->spellings.front(), 1)});
    }
    // Copied after the loop, when the list is complete.
    unscramble.wordsSecondRound = unscramble.words;
    unscramble.wordCount = unscramble.WordsLength();
}

void Dealer::DealTargets()
{
    auto& timing = As<WordTimingActivityConfig>();
    timing.words = assets.Of(PickWords());
    const QStringList texts = LettersOf(timing.words);
    size_t next = 0;
    for (int round = 0; round < rules.rounds; ++round) {
        RoundWordConfigs& targets = timing.roundWordConfigs.emplace_back();
        // The index runs on across rounds: with three words and two targets a round, the rounds
        // take words 0 and 1, then 2 and 0, then 1 and 2.
        for (int i = 0; i < rules.wordCount; ++i, ++next) {
            TimingWordConfig& target = targets.timingWordConfigs.emplace_back();
            target.wordConfig = timing.words[next % timing.words.size()];
            // Distractors are the words that follow the target in the ring, so rules.others must
            // stay below the number of words, or the ring comes round to the target itself.
            for (int other = 1; other <= rules.others; ++other)
                target.distractors << texts[(qsizetype(next) + other) % texts.size()];
        }
    }
}

} // namespace Quillby
