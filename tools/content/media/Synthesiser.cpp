#include "media/Synthesiser.h"

#include "base/Problem.h"
#include "media/Phones.h"

#include <algorithm>
#include <cstdlib>
#include <flite/flite.h>
#include <map>
#include <memory>
#include <optional>
#include <string_view>
#include <tuple>
#include <vector>

extern "C" {
#include <flite/cst_cg.h>
cst_voice* register_cmu_us_rms(const char* folder);
}

namespace Quillby::Synthesiser {

namespace {

constexpr float LOUDNESS = 0.8F;
/// A sound by itself is levelled by its power, so that a short stop is as loud to the ear as a vowel.
constexpr float SOUND_LEVEL = 0.2F;
constexpr float SOUND_LIMIT = 0.95F;
constexpr double EDGE = 0.04;

using Utterance = std::unique_ptr<cst_utterance, decltype(&delete_utterance)>;

bool IsStateOf(const char* state, const char* phones)
{
    const std::string_view name{state};
    const size_t end = name.find('_');
    return end != std::string_view::npos && Phones::IsOneOf(QString::fromLatin1(name.substr(0, end)), phones);
}

/// The voice's settings for one way of speaking. The voice heeds a pitch only when its own model of intonation is
/// switched off, and it times each state of a phone by a mean and a spread, which a timing scales.
const cst_cg_db* SettingsFor(const cst_voice* voice, bool isOnOneNote, Timing timing)
{
    struct Settings {
        cst_cg_db db;
        std::vector<dur_stat> stats;
        std::vector<const dur_stat*> list;
        std::vector<const dur_stat**> models;
    };
    // Each clip is made in a process of its own, so the few ways of speaking that it asks for are kept to its end.
    static std::map<std::tuple<bool, double, double>, std::unique_ptr<Settings>> made;
    std::unique_ptr<Settings>& settings = made[{isOnOneNote, timing.shortVowels, timing.stops}];
    if (settings)
        return &settings->db;
    settings = std::make_unique<Settings>();
    const cst_cg_db& own = *val_cg_db(feat_val(voice->features, "cg_db"));
    settings->db = own;
    if (isOnOneNote)
        settings->db.spamf0 = 0;
    for (const dur_stat* const* stat = own.dur_stats[0]; *stat; ++stat) {
        dur_stat scaled = **stat;
        const double by = IsStateOf(scaled.phone, "ae eh ih aa ah uh") ? timing.shortVowels
                          : IsStateOf(scaled.phone, "p t k b d g")     ? timing.stops
                                                                       : 1;
        scaled.mean = float(scaled.mean * by);
        scaled.stddev = float(scaled.stddev * by);
        settings->stats.push_back(scaled);
    }
    for (const dur_stat& stat : settings->stats)
        settings->list.push_back(&stat);
    settings->list.push_back(nullptr);
    settings->models.assign(size_t(own.num_dur_models), settings->list.data());
    settings->db.dur_stats = settings->models.data();
    return &settings->db;
}

cst_voice* Voice()
{
    static cst_voice* const voice = (flite_init(), register_cmu_us_rms(nullptr));
    return voice;
}

Utterance NewUtterance(const QString& text, double stretch, std::optional<double> hertz = {}, Timing timing = {})
{
    cst_voice* const voice = Voice();
    // The voice's breath noise comes from rand(); a fixed seed makes every build the same.
    std::srand(1);
    Utterance utterance(new_utterance(), delete_utterance);
    utt_set_input_text(utterance.get(), qUtf8Printable(text));
    utt_init(utterance.get(), voice);
    feat_set_float(utterance->features, "duration_stretch", float(stretch));
    if (hertz || timing != Timing{})
        feat_set(utterance->features, "cg_db", cg_db_val(SettingsFor(voice, hertz.has_value(), timing)));
    if (hertz) {
        feat_set_float(utterance->features, "int_f0_target_mean", float(*hertz));
        feat_set_float(utterance->features, "int_f0_target_stddev", 1);
    }
    return utterance;
}

/// The voice knows only stressed and unstressed vowels, and has a phone of its own for the unstressed "uh".
QString ForVoice(QStringList phones)
{
    for (QString& phone : phones) {
        if (phone == "ah0")
            phone = "ax0";
        else if (Phones::IsVowel(phone) && !phone.endsWith('0'))
            phone = Phones::Unstressed(phone) + '1';
    }
    return phones.join(' ');
}

Samples WaveOf(const Utterance& utterance)
{
    const cst_wave* wave = utt_wave(utterance.get());
    Samples sound{.rate = wave->sample_rate, .values = {wave->samples, wave->samples + wave->num_samples}, .marks = {}};
    sound.Normalise(LOUDNESS);
    return sound;
}

/// When each segment ends, the opening and closing pauses included.
std::vector<double> SegmentEnds(const Utterance& utterance)
{
    std::vector<double> ends;
    for (auto* item = relation_head(utt_relation(utterance.get(), "Segment")); item; item = item_next(item))
        ends.push_back(item_feat_float(item, "end"));
    return ends;
}

Samples SayAt(const std::vector<Token>& tokens, double stretch, std::optional<double> hertz = {}, Timing timing = {})
{
    QStringList texts;
    for (const Token& token : tokens)
        texts << token.text;
    const Utterance utterance = NewUtterance(texts.join(' '), stretch, hertz, timing);
    default_tokenization(utterance.get());
    std::vector<cst_item*> items;
    for (auto* item = relation_head(utt_relation(utterance.get(), "Token")); item; item = item_next(item))
        items.push_back(item);
    if (items.size() != tokens.size())
        Fail(QString("the voice cannot tell the words of \"%1\" apart").arg(texts.join(' ')));
    for (size_t i = 0; i < items.size(); ++i) {
        if (!tokens[i].phones.isEmpty())
            item_set(items[i], "phones", val_readlist_string(qPrintable(ForVoice(tokens[i].phones))));
    }
    utt_synth_tokens(utterance.get());

    Samples sound = WaveOf(utterance);
    for (const cst_item* item : items)
        sound.marks.push_back(ffeature_float(item, "daughter1.R:SylStructure.daughter1.daughter1.R:Segment.p.end"));
    const std::vector<double> ends = SegmentEnds(utterance);
    sound = sound.Slice(ends.front() - EDGE, ends[ends.size() - 2] + 2 * EDGE);
    sound.Fade(EDGE / 4, EDGE);
    return sound;
}

/// The voice cannot say most phones alone, so each is said between others and cut out again.
struct Carrier {
    QString before;
    QString after;
    double stretch = 1;
    /// How much of the following vowel is kept: a stop or a glide cannot be heard without a little.
    double release = 0;
    /// The share dropped at both ends, where the neighbours colour the sound.
    double margin = 0;
};

Carrier CarrierFor(const QStringList& phones)
{
    using Phones::IsOneOf;
    const QString& last = phones.last();
    if (phones.size() > 1) {
        if (IsOneOf(last, "p t k ch s f th") || IsOneOf(phones.first(), "n ng m l"))
            return {.before = "ih1", .after = {}, .stretch = 1.5};
        return {.before = {}, .after = "ah1", .stretch = 1.6, .release = 0.11};
    }
    if (IsOneOf(last, "p t k ch"))
        return {};
    // A sound that can be held is cut from between two vowels, so that no "uh" follows it. Between "uh"s, /l/
    // keeps their colour.
    if (last == "l")
        return {.before = "ih1", .after = "ih1", .stretch = 3.5, .margin = 0.12};
    // An /r/ between vowels glides into the next one, which leaves an "uh" behind; held at the end of a syllable, as
    // in "ear", it has nothing after it.
    if (last == "r")
        return {.before = "ih1", .after = {}, .stretch = 5, .margin = 0.15};
    if (IsOneOf(last, "s sh f th m n ng z zh v dh"))
        return {.before = "ah1", .after = "ah1", .stretch = 3.5, .margin = 0.12};
    if (IsOneOf(last, "b d g jh w y"))
        return {.before = {}, .after = "ah1", .stretch = 1.3, .release = 0.13};
    if (last == "hh")
        return {.before = {}, .after = "ah1", .stretch = 2.2, .release = 0.11};
    if (IsOneOf(last, "ae eh aa ao"))
        return {.before = "hh", .after = "t", .stretch = 2.4};
    if (IsOneOf(last, "ih ah uh"))
        return {.before = "hh", .after = "t", .stretch = 3.5};
    return {.before = "hh", .after = {}, .stretch = 1.6};
}

Samples CutOut(const QStringList& phones)
{
    const Carrier carrier = CarrierFor(phones);
    const QString text = QStringList{"pau", carrier.before, ForVoice(phones), carrier.after, "pau"}.join(' ');
    const Utterance utterance = NewUtterance(text.simplified(), carrier.stretch);
    utt_synth_phones(utterance.get());

    const std::vector<double> ends = SegmentEnds(utterance);
    const size_t first = carrier.before.isEmpty() ? 0 : 1;
    const double from = ends[first];
    const double to = ends[first + size_t(phones.size())];
    const double margin = (to - from) * carrier.margin;
    Samples sound = WaveOf(utterance).Slice(from + margin, to - margin + carrier.release);
    sound.Fade(0.008, carrier.release > 0 ? 0.06 : 0.025);
    return sound;
}

/// The voice's own z loses its buzz when held, so it is an s over a muffled n.
Samples Buzz()
{
    Samples hiss = CutOut({"s"});
    Samples hum = CutOut({"n"});
    float smoothed = 0;
    for (float& value : hum.values)
        value = smoothed += 0.15F * (value - smoothed);
    hiss.Normalise(0.6F);
    hum.Normalise(0.45F);
    hiss.Mix(hum, 0);
    hiss.Resize(std::min(hiss.Length(), hum.Length()));
    hiss.Fade(0.02, 0.04);
    return hiss;
}

} // namespace

Samples Say(const std::vector<Token>& tokens, double stretch, std::optional<double> hertz, Timing timing)
{
    return SayAt(tokens, stretch, hertz, timing);
}

Samples Isolate(const QStringList& phones)
{
    if (phones.size() > 1 && std::ranges::any_of(phones, Phones::IsVowel))
        return Say({{"sound", phones}}, 1.15);
    Samples sound = phones == QStringList{"z"} ? Buzz() : CutOut(phones);
    sound.Level(SOUND_LEVEL, SOUND_LIMIT);
    sound.marks = {0};
    return sound;
}

Samples Sing(const Token& token, double hertz, double seconds)
{
    const double natural = SayAt({token}, 1, hertz).Length() - 3 * EDGE;
    return SayAt({token}, std::clamp(seconds / natural, 0.55, 2.6), hertz);
}

QStringList Pronounce(const QString& word)
{
    const cst_lexicon* lexicon = val_lexicon(feat_val(Voice()->features, "lexicon"));
    cst_val* const found = lex_lookup(lexicon, qUtf8Printable(word.toLower()), nullptr, nullptr);
    QStringList phones;
    for (const cst_val* phone = found; phone; phone = val_cdr(phone))
        phones << QString::fromLatin1(val_string(val_car(phone)));
    delete_val(found);
    return phones;
}

} // namespace Quillby::Synthesiser
