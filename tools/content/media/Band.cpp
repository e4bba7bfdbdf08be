/*
 * Turns ABC tunes and sox settings into two kinds of artifact, music loops and sound effects. Loop
 * and Effect read and check their input while planning, then give Workshop::Plan a make function
 * that holds copies of all it needs. Inside make, Play and RenderLayer run the outside tools on
 * scratch files named after the output path and load the result as Samples, which are mixed,
 * levelled and saved.
 */
#include "media/Band.h"

#include "base/Files.h"
#include "base/Packages.h"
#include "base/Tool.h"

#include <QRegularExpression>

namespace Quillby::Band {

namespace {

constexpr float MUSIC_PEAK = 0.5F;
constexpr double EFFECT_PEAK = 0.7;

struct Layer {
    QString abc;
    QStringList sox;
    double at = 0;
    double volume = 1;
    double seconds = 0;
};

// Works out the length from the notation, since the played sound also holds the ringing of the
// last notes. Eight bars of M:3/4 at Q:1/4=90 have 3 quarters each and last 8 * 3 * 60 / 90 = 16
// seconds.
double TuneSeconds(const QString& abc, const Place& place)
{
    static const QRegularExpression METER(R"(\nM: *(\d+)/(\d+))");
    static const QRegularExpression TEMPO(R"(\nQ: *1/4=(\d+))");
    static const QRegularExpression BAR_LINE(R"(\|+)");
    const auto meter = METER.match(abc);
    const auto tempo = TEMPO.match(abc);
    if (!meter.hasMatch() || !tempo.hasMatch())
        throw Problem(place, "a tune needs a meter (M:4/4) and a tempo (Q:1/4=100)");
    // Only the first voice is counted, as further voices play over the same bars. A run such as
    // "||" is one bar line, and each bar needs a line at its end to be counted.
    const auto bars = double(abc.section("\nV:2", 0, 0).split(BAR_LINE).size() - 1);
    const double quartersInBar = 4 * meter.captured(1).toDouble() / meter.captured(2).toDouble();
    return bars * quartersInBar * 60 / tempo.captured(1).toDouble();
}

Layer ReadLayer(const YamlNode& node)
{
    node.AllowKeys({"notes", "instrument", "drums", "tempo", "sox", "at", "volume", "seconds"});
    Layer layer{.abc = {},
                .sox = node["sox"].Words(),
                .at = node["at"].Number(0),
                .volume = node["volume"].Number(1),
                .seconds = node["seconds"].Number(0)};
    // With sox settings the notes are ignored and abc stays empty; RenderLayer makes the same
    // choice by the same test.
    if (layer.sox.isEmpty()) {
        const QString player = node["drums"] ? "channel 10" : "program " + node["instrument"].Text();
        layer.abc = QString("X:1\nM:none\nL:1/16\nQ:1/4=%1\nK:C\n%%MIDI %2\n%%MIDI beat 105 105 105 1\n%3 z8|\n")
                        .arg(node["tempo"].Text("140"), player, node[node["drums"] ? "drums" : "notes"].Text());
    }
    return layer;
}

Samples RenderLayer(const Layer& layer, const QString& scratchPath)
{
    Samples sound;
    if (layer.sox.isEmpty()) {
        sound = Play(layer.abc, scratchPath);
    } else {
        const QString wave = scratchPath + ".wav";
        const QString rate = QString::number(Samples::MUSIC_RATE);
        // The layer's own words come after the output file, where sox expects effects. With -R its
        // random numbers repeat, so noise is the same in each run.
        Tool::Run("sox", QStringList{"-R", "-r", rate, "-c", "1", "-n", "-b", "16", wave} + layer.sox);
        sound = Samples::Load(wave);
    }
    // Every layer starts from full level, so its volume alone sets its share of the mix.
    sound.Normalise(1);
    if (layer.seconds > 0) {
        sound.Resize(layer.seconds);
        sound.Fade(0, layer.seconds / 3);
    }
    return sound;
}

} // namespace

// The scratch names are fixed for a given path, so two calls with the same path must not overlap.
// Effect renders its layers one by one, and each is loaded before the next overwrites its files.
Samples Play(const QString& abc, const QString& scratchPath)
{
    const QString midi = scratchPath + ".mid";
    const QString wave = scratchPath + ".played.wav";
    Files::Write(scratchPath + ".abc", abc.toUtf8());
    Tool::Run("abc2midi", {scratchPath + ".abc", "-o", midi});
    Tool::Run("fluidsynth", {"-niq", "-o", "synth.dynamic-sample-loading=1", "-O", "float", "-r",
                             QString::number(Samples::MUSIC_RATE), "-F", wave, Packages::SoundFont(), midi});
    return Samples::Load(wave);
}

Artifact Loop(Workshop& workshop, const QString& abcFile)
{
    const QString abc = QString::fromUtf8(Files::Read(abcFile));
    const double seconds = TuneSeconds(abc, {abcFile});
    const auto make = [=](const QString& path) {
        Samples loop = Play(abc, path);
        // The last notes ring on over the first ones, as they would if the band played the tune again.
        loop.Mix(loop.Slice(seconds, loop.Length()), 0);
        // The cut must follow the mix, which takes its tail from beyond this point. The level
        // comes last because the added tail can raise the peak.
        loop.Resize(seconds);
        loop.Normalise(MUSIC_PEAK);
        loop.Save(path);
    };
    return workshop.Plan({.label = abcFile, .suffix = "ogg", .settings = {"loop 2", abc}, .inputs = {}, .make = make});
}

Artifact Effect(Workshop& workshop, const QString& name, const YamlNode& layerNodes)
{
    std::vector<Layer> layers;
    QStringList settings{"effect 1"};
    for (const YamlNode& node : layerNodes.IsList() ? layerNodes.Items() : std::vector{layerNodes}) {
        const Layer& layer = layers.emplace_back(ReadLayer(node));
        settings << layer.abc << layer.sox << QString("%1 %2 %3").arg(layer.at).arg(layer.volume).arg(layer.seconds);
    }
    const auto make = [=](const QString& path) {
        Samples effect;
        double loudest = 0;
        for (const Layer& layer : layers) {
            effect.Mix(RenderLayer(layer, path), layer.at, float(layer.volume));
            loudest = std::max(loudest, layer.volume);
        }
        // The loudest volume also sets the level of the whole: layers at 0.5 and 0.2 give a peak
        // of 0.7 * 0.5 = 0.35.
        effect.Normalise(float(EFFECT_PEAK * loudest));
        effect.TrimSilentEnd();
        // Faded after the trim, so that the end of the fade falls on sound and not on silence that
        // is cut away.
        effect.Fade(0.001, 0.01);
        effect.Save(path);
    };
    return workshop.Plan(
        {.label = "the effect " + name, .suffix = "wav", .settings = settings, .inputs = {}, .make = make});
}

} // namespace Quillby::Band
