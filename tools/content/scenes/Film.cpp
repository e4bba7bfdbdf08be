#include "scenes/Film.h"

#include "base/Tool.h"
#include "media/Samples.h"
#include "scenes/Easel.h"

#include <QEasingCurve>
#include <QPainter>
#include <cmath>
#include <numbers>

namespace Quillby {

namespace {

constexpr int FRAME_RATE = 20;
constexpr double POP_SECONDS = 0.35;
constexpr double BOUNCE_SECONDS = 0.5;
constexpr double TAIL_SECONDS = 0.7;
/// A figure starts to move this long before its word, so that it is there when the word is heard.
constexpr double ANTICIPATION = 0.15;

double Progress(double time, double start, double seconds)
{
    return std::clamp((time - start) / seconds, 0.0, 1.0);
}

/// A film with its times worked out, which paints any moment of it.
class Screening {
public:
    explicit Screening(const Film& film) : film(film), easel(film.size), backdrop(easel.Paint(film.backdrop))
    {
        double start = film.lead;
        for (const Film::Shot& shot : film.shots) {
            const Samples clip = Samples::Load(shot.clip.path);
            timings.push_back({start, clip.Length(), clip.marks});
            speech.Mix(clip, start);
            start += clip.Length() + shot.hold;
        }
        speech.Resize(start + TAIL_SECONDS);
    }

    double Length() const { return speech.Length(); }

    Samples Soundtrack() const
    {
        Samples track;
        const Samples loop = Samples::Load(film.music.path);
        while (track.Length() < Length())
            track.Mix(loop, track.Length(), film.musicGain);
        track.Resize(Length());
        track.Fade(0.05, TAIL_SECONDS);
        track.Mix(speech, 0, 0.9F);
        return track;
    }

    QImage Frame(double time)
    {
        size_t index = 0;
        while (index + 1 < timings.size() && timings[index + 1].start - ANTICIPATION <= time)
            ++index;
        const Film::Shot& shot = film.shots[index];
        QImage frame = backdrop;
        QPainter painter(&frame);
        for (const Figure& figure : shot.figures)
            easel.Paint(painter, figure, PoseOf(figure, index, time));
        if (!shot.caption.isEmpty()) {
            const Timing& timing = timings[index];
            easel.PaintCaption(painter, shot.caption, std::ranges::count_if(timing.marks, [&](float mark) {
                                   return timing.start + mark <= time;
                               }));
        }
        return frame;
    }

private:
    struct Timing {
        double start;
        double length;
        std::vector<float> marks;

        double Cue(int cue) const
        {
            const int count = int(marks.size());
            return start + marks[size_t(std::clamp(cue < 0 ? count + cue : cue, 0, count - 1))] - ANTICIPATION;
        }
    };

    bool IsIn(size_t shot, const Figure& figure) const
    {
        return shot < film.shots.size() &&
               std::ranges::count(film.shots[shot].figures, figure.source, &Figure::source) > 0;
    }

    Easel::Pose PoseOf(const Figure& figure, size_t shot, double time) const
    {
        static const QEasingCurve POP(QEasingCurve::OutBack);
        size_t firstShot = shot;
        while (firstShot > 0 && IsIn(firstShot - 1, figure))
            --firstShot;
        const Timing& timing = timings[firstShot];
        const bool isLeaving = shot + 1 < timings.size() && !IsIn(shot + 1, figure);
        const double presence =
            isLeaving ? 1 - Progress(time, timings[shot + 1].start - 2 * ANTICIPATION, ANTICIPATION) : 1;

        Easel::Pose pose;
        for (int tile = 0; tile < std::max<qsizetype>(figure.texts.size(), 1); ++tile) {
            const double opening = firstShot == 0 ? -POP_SECONDS : timing.start - ANTICIPATION;
            const double entrance = figure.entranceCue ? timing.Cue(*figure.entranceCue + tile) : opening;
            pose.growth.push_back(POP.valueForProgress(Progress(time, entrance, POP_SECONDS)) * presence);
        }
        pose.drawn = Progress(time, timing.start, std::max(timing.length, 2.0));
        if (figure.joinCue)
            pose.joined = Progress(time, timing.Cue(*figure.joinCue) - ANTICIPATION, 2 * ANTICIPATION);
        if (figure.bounceCue)
            pose.lift = 0.16 * std::sin(std::numbers::pi *
                                        Progress(time, timings[shot].Cue(*figure.bounceCue), BOUNCE_SECONDS));
        if (figure.talks)
            pose.stretch = 0.012 * std::sin(time * 2.4) + 0.3 * LoudnessAt(time);
        if (figure.sways)
            pose.tilt = 4 * std::sin(time * 3.2 + figure.x);
        return pose;
    }

    double LoudnessAt(double time) const
    {
        const Samples moment = speech.Slice(time - 0.06, time + 0.06);
        double sum = 0;
        for (const float value : moment.values)
            sum += std::abs(value);
        return moment.values.empty() ? 0 : sum / double(moment.values.size());
    }

    const Film& film;
    Easel easel;
    QImage backdrop;
    std::vector<Timing> timings;
    Samples speech;
};

void Render(const Film& film, const QString& path)
{
    Screening screening(film);
    screening.Soundtrack().Save(path + ".wav");
    const QString frames = QString("-f rawvideo -pix_fmt bgr0 -s %1x%2 -r %3 -i -")
                               .arg(film.size.width())
                               .arg(film.size.height())
                               .arg(FRAME_RATE);
    // One thread and the bitexact flags make the bytes repeatable; a key frame every two seconds keeps seeking quick.
    const QString encoding = QString("-c:v libx264 -preset veryfast -crf 25 -g %1 -pix_fmt yuv420p -threads 1 -c:a aac "
                                     "-b:a 64k -fflags +bitexact -flags +bitexact -movflags +faststart")
                                 .arg(2 * FRAME_RATE);
    Tool encoder("ffmpeg", QStringList{"-v", "error", "-filter_threads", "1"} + frames.split(' ') +
                               QStringList{"-i", path + ".wav"} + encoding.split(' ') + QStringList{path});
    for (int index = 0; index < screening.Length() * FRAME_RATE; ++index) {
        const QImage frame = screening.Frame(double(index) / FRAME_RATE);
        encoder.Feed({frame.constBits(), frame.sizeInBytes()});
    }
    encoder.Finish();
}

} // namespace

Artifact Film::Plan(Workshop& workshop) const
{
    Recipe recipe{.label = "the video " + name,
                  .suffix = "mp4",
                  .settings = {"film 1", Easel::REVISION,
                               QString("%1x%2 %3 %4").arg(size.width()).arg(size.height()).arg(lead).arg(musicGain)},
                  .inputs = {music},
                  .make = [film = *this](const QString& path) { Render(film, path); }};
    backdrop.AddTo(recipe);
    for (const Shot& shot : shots) {
        recipe.settings << shot.caption << QString::number(shot.hold);
        recipe.inputs.push_back(shot.clip);
        Scene{.figures = shot.figures}.AddTo(recipe);
    }
    recipe.likeness = recipe.settings + QStringList{music.path};
    for (const Shot& shot : shots)
        recipe.likeness << shot.clip.path;
    return workshop.Plan(recipe);
}

} // namespace Quillby
