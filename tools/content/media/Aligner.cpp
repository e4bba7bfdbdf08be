#include "media/Aligner.h"

#include "media/Phones.h"

#include <QRegularExpression>
#include <algorithm>
#include <memory>
#include <pocketsphinx.h>

namespace Quillby::Aligner {

namespace {

constexpr int RATE = 16000;
/// The recogniser's frames a second.
constexpr float FRAMES = 100;

using Decoder = std::unique_ptr<ps_decoder_t, decltype(&ps_free)>;

Decoder NewDecoder()
{
    // Frames of silence are kept, or the times after a pause would come early by its length. A little noise of a fixed
    // seed lets the recogniser hear an edited recording's digital silence, and keeps every build the same. The beams
    // are wide, as the one way through the words must not be pruned on a long pause or an odd vowel.
    cmd_ln_t* const config =
        cmd_ln_init(nullptr, ps_args(), TRUE, "-hmm", QUILLBY_SPEECH_MODEL "/en-us", "-dict",
                    QUILLBY_SPEECH_MODEL "/cmudict-en-us.dict", "-remove_silence", "no", "-dither", "yes", "-seed", "1",
                    "-beam", "1e-80", "-wbeam", "1e-60", "-pbeam", "1e-80", "-logfn", "/dev/null", nullptr);
    if (!config)
        return {nullptr, ps_free};
    Decoder decoder(ps_init(config), ps_free);
    cmd_ln_free_r(config);
    return decoder;
}

/// A word as the recogniser's dictionary spells it: lower case, without the punctuation around it.
QString Spelled(const QString& text)
{
    static const QRegularExpression DRESSING(R"(^[^\w']+|[^\w']+$)");
    return text.toLower().remove(DRESSING);
}

/// The recogniser's phones have no stress, and its unstressed "uh" is the stressed one's.
QString ForRecogniser(const QStringList& phones)
{
    QStringList written;
    for (const QString& phone : phones) {
        const QString bare = Phones::Unstressed(phone);
        written << (bare == "ax" ? QString("AH") : bare.toUpper());
    }
    return written.join(' ');
}

/// The word that the grammar names for a token, added to the dictionary when the recogniser lacks it or the token
/// says how it is pronounced. Empty when there is no way to say it.
QString Entry(ps_decoder_t* decoder, const Synthesiser::Token& token, size_t index)
{
    const QString spelled = Spelled(token.text);
    if (spelled.isEmpty())
        return {};
    if (token.phones.isEmpty()) {
        if (char* known = ps_lookup_word(decoder, qUtf8Printable(spelled))) {
            ckd_free(known);
            return spelled;
        }
    }
    const QStringList phones = token.phones.isEmpty() ? Synthesiser::Pronounce(spelled) : token.phones;
    if (phones.isEmpty())
        return {};
    const QString entry = QString("%1_%2").arg(spelled).arg(index);
    if (ps_add_word(decoder, qUtf8Printable(entry), qUtf8Printable(ForRecogniser(phones)), FALSE) < 0)
        return {};
    return entry;
}

} // namespace

std::optional<std::vector<float>> WordStarts(const Samples& recording, const std::vector<Synthesiser::Token>& words)
{
    const Decoder decoder = NewDecoder();
    if (!decoder || words.empty())
        return {};
    QStringList grammar;
    for (size_t i = 0; i < words.size(); ++i) {
        grammar << Entry(decoder.get(), words[i], i);
        if (grammar.last().isEmpty())
            return {};
    }
    const QString jsgf = "#JSGF V1.0;\ngrammar page;\npublic <page> = " + grammar.join(' ') + ";\n";
    if (ps_set_jsgf_string(decoder.get(), "page", qUtf8Printable(jsgf)) < 0 || ps_set_search(decoder.get(), "page") < 0)
        return {};

    const Samples sound = recording.rate == RATE ? recording : recording.Resampled(RATE);
    std::vector<int16> pcm(sound.values.size());
    std::ranges::transform(sound.values, pcm.begin(),
                           [](float value) { return int16(std::clamp(value, -1.0F, 1.0F) * 32767); });
    if (ps_start_utt(decoder.get()) < 0 || ps_process_raw(decoder.get(), pcm.data(), pcm.size(), FALSE, TRUE) < 0 ||
        ps_end_utt(decoder.get()) < 0)
        return {};
    int32 score = 0;
    if (!ps_get_hyp(decoder.get(), &score))
        return {};

    std::vector<float> starts;
    for (ps_seg_t* segment = ps_seg_iter(decoder.get()); segment; segment = ps_seg_next(segment)) {
        // Silences, breaths and the grammar's empty steps are not words.
        if (const QByteArray word = ps_seg_word(segment); word.isEmpty() || QByteArray("<[(").contains(word.front()))
            continue;
        int first = 0;
        int last = 0;
        ps_seg_frames(segment, &first, &last);
        starts.push_back(float(first) / FRAMES);
    }
    if (starts.size() != words.size())
        return {};
    return starts;
}

} // namespace Quillby::Aligner
