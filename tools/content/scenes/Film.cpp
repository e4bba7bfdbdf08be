#include "scenes/Film.h"

#include "base/Files.h"
#include "base/Tool.h"
#include "media/Samples.h"
#include "scenes/Easel.h"

#include <QEasingCurve>
#include <QPainter>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <numbers>
#include <optional>

namespace Quillby {

namespace {

constexpr int FRAME_RATE = 20;
/// A film is cut into a part for every so many shots, and the parts are of equal length.
constexpr int SHOTS_A_PART = 3;
constexpr double POP_SECONDS = 0.35;
constexpr double BOUNCE_SECONDS = 0.5;
constexpr double TAIL_SECONDS = 0.7;
/// A figure starts to move this long before its word, so that it is there when the word is heard.
constexpr double ANTICIPATION = 0.15;

uint8_t Luma(QRgb pixel)
{
    return uint8_t(((66 * qRed(pixel) + 129 * qGreen(pixel) + 25 * qBlue(pixel) + 128) >> 8) + 16);
}

/// The frame in the encoder's own format, so that it has no conversion to make: BT.601 in studio range, each colour
/// sample the mean of a square of four pixels. Both sides must be even.
void ToYuv420(const QImage& frame, std::vector<uint8_t>& planes)
{
    const auto width = size_t(frame.width());
    const auto height = size_t(frame.height());
    planes.resize(width * height * 3 / 2);
    uint8_t* luma = planes.data();
    uint8_t* blue = luma + width * height;
    uint8_t* red = blue + width * height / 4;
    for (size_t y = 0; y < height; y += 2) {
        const auto* top = reinterpret_cast<const QRgb*>(frame.constScanLine(int(y)));
        const auto* bottom = reinterpret_cast<const QRgb*>(frame.constScanLine(int(y + 1)));
        for (size_t x = 0; x < width; ++x) {
            luma[y * width + x] = Luma(top[x]);
            luma[(y + 1) * width + x] = Luma(bottom[x]);
        }
        for (size_t x = 0; x < width; x += 2) {
            const auto sum = [&](int (*part)(QRgb)) {
                return part(top[x]) + part(top[x + 1]) + part(bottom[x]) + part(bottom[x + 1]);
            };
            const int r = sum(qRed);
            const int g = sum(qGreen);
            const int b = sum(qBlue);
            const size_t at = y / 2 * width / 2 + x / 2;
            blue[at] = uint8_t(((-38 * r - 74 * g + 112 * b + 512) >> 10) + 128);
            red[at] = uint8_t(((112 * r - 94 * g - 18 * b + 512) >> 10) + 128);
        }
    }
}

double Progress(double time, double start, double seconds)
{
    return std::clamp((time - start) / seconds, 0.0, 1.0);
}

/// A film with its times worked out, which paints any moment of it.
class Screening {
public:
    explicit Screening(const Film& film) : film(film)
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
    int FrameCount() const { return int(std::ceil(Length() * FRAME_RATE)); }
    /// The frames of one part of the film, when it is cut into equal parts.
    std::pair<int, int> FramesOf(int part, int parts) const
    {
        return {FrameCount() * part / parts, FrameCount() * (part + 1) / parts};
    }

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

    /// Paints the moment into the frame, which keeps its size from one call to the next, and answers whether it
    /// changed. Most of a film is still: a frame like the one before is left as it is, and the figures at the back that
    /// have kept their poses are painted once onto a copy of the backdrop rather than at every frame.
    bool Paint(double time, QImage& frame)
    {
        size_t index = 0;
        while (index + 1 < timings.size() && timings[index + 1].start - ANTICIPATION <= time)
            ++index;
        const Film::Shot& shot = film.shots[index];
        Moment moment{.shot = index};
        for (const Figure& figure : shot.figures)
            moment.poses.push_back(PoseOf(figure, index, time));
        if (!shot.caption.isEmpty()) {
            const Timing& timing = timings[index];
            moment.spoken =
                std::ranges::count_if(timing.marks, [&](float mark) { return timing.start + mark <= time; });
        }
        if (moment == painted)
            return false;
        if (!easel) {
            easel.emplace(film.size);
            backdrop = easel->Paint(film.backdrop);
        }

        const size_t steady = painted.shot == index ? CommonLength(moment.poses, painted.poses) : 0;
        if (layer.shot != index || layer.poses.size() > steady ||
            !std::equal(layer.poses.begin(), layer.poses.end(), moment.poses.begin()))
            layer = {};
        if (steady > layer.poses.size()) {
            layer = {.shot = index, .poses = {moment.poses.begin(), moment.poses.begin() + qsizetype(steady)}};
            layer.picture = backdrop;
            QPainter painter(&layer.picture);
            for (size_t i = 0; i < steady; ++i)
                easel->Paint(painter, shot.figures[i], moment.poses[i]);
        }
        const QImage& base = layer.poses.empty() ? backdrop : layer.picture;
        std::memcpy(frame.bits(), base.constBits(), size_t(base.sizeInBytes()));
        QPainter painter(&frame);
        for (size_t i = layer.poses.size(); i < shot.figures.size(); ++i)
            easel->Paint(painter, shot.figures[i], moment.poses[i]);
        if (!shot.caption.isEmpty())
            easel->PaintCaption(painter, shot.caption, moment.spoken);
        painted = std::move(moment);
        return true;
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

    /// All that decides how a frame looks.
    struct Moment {
        size_t shot = 0;
        std::vector<Easel::Pose> poses;
        qsizetype spoken = 0;

        bool operator==(const Moment&) const = default;
    };

    /// The backdrop with the first figures of a shot painted on in their poses.
    struct Layer {
        size_t shot = 0;
        std::vector<Easel::Pose> poses;
        QImage picture;
    };

    static size_t CommonLength(const std::vector<Easel::Pose>& one, const std::vector<Easel::Pose>& other)
    {
        return size_t(std::ranges::mismatch(one, other).in1 - one.begin());
    }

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
    /// Made at the first frame: the soundtrack needs neither.
    std::optional<Easel> easel;
    QImage backdrop;
    std::vector<Timing> timings;
    Samples speech;
    /// No frame has a shot past the last, so the first is always painted.
    Moment painted{.shot = SIZE_MAX};
    Layer layer;
};

/// One thread and the bitexact flags make the bytes repeatable.
const QStringList REPEATABLE = {"-threads", "1", "-fflags", "+bitexact", "-flags", "+bitexact"};

/// Encodes one part of the film's pictures, or writes an empty file if the part has no frames.
void RenderPart(const Film& film, int part, int parts, const QString& path)
{
    Screening screening(film);
    const auto [first, end] = screening.FramesOf(part, parts);
    if (first == end) {
        Files::Write(path, {});
        return;
    }
    const QString frames = QString("-f rawvideo -pix_fmt yuv420p -s %1x%2 -r %3 -i -")
                               .arg(film.size.width())
                               .arg(film.size.height())
                               .arg(FRAME_RATE);
    // A key frame every two seconds keeps seeking quick.
    const QString encoding =
        QString("-c:v libx264 -preset veryfast -crf 25 -g %1 -pix_fmt yuv420p -an").arg(2 * FRAME_RATE);
    Tool encoder("ffmpeg", QStringList{"-v", "error", "-filter_threads", "1"} + frames.split(' ') +
                               encoding.split(' ') + REPEATABLE + QStringList{path});
    QImage frame(film.size, QImage::Format_RGB32);
    std::vector<uint8_t> planes;
    for (int index = first; index < end; ++index) {
        if (screening.Paint(double(index) / FRAME_RATE, frame))
            ToYuv420(frame, planes);
        encoder.Feed({planes.data(), qsizetype(planes.size())});
    }
    encoder.Finish();
}

/// Joins the parts, which all have the same encoding, and adds the sound.
void Assemble(const Film& film, const std::vector<Artifact>& parts, const QString& path)
{
    Screening screening(film);
    screening.Soundtrack().Save(path + ".wav");
    QString list;
    for (int part = 0; part < std::ssize(parts); ++part) {
        const auto [first, end] = screening.FramesOf(part, int(parts.size()));
        if (first < end)
            list += "file '" + QString(parts[size_t(part)].path).replace("'", R"('\'')") + "'\n";
    }
    Files::Write(path + ".txt", list.toUtf8());
    Tool::Run("ffmpeg",
              QStringList{"-v", "error", "-f", "concat", "-safe", "0", "-i", path + ".txt", "-i", path + ".wav", "-c:v",
                          "copy", "-c:a", "aac", "-b:a", "64k", "-movflags", "+faststart"} +
                  REPEATABLE + QStringList{path});
}

} // namespace

Artifact Film::Plan(Workshop& workshop) const
{
    Recipe recipe{.label = "the video " + name,
                  .suffix = "mp4",
                  .settings = {"film 3", Easel::REVISION,
                               QString("%1x%2 %3 %4").arg(size.width()).arg(size.height()).arg(lead).arg(musicGain)},
                  .inputs = {music}};
    backdrop.AddTo(recipe);
    for (const Shot& shot : shots) {
        recipe.settings << shot.caption << QString::number(shot.hold);
        recipe.inputs.push_back(shot.clip);
        Scene{.figures = shot.figures}.AddTo(recipe);
    }
    recipe.likeness = recipe.settings + QStringList{music.path};
    for (const Shot& shot : shots)
        recipe.likeness << shot.clip.path;

    // The parts are made side by side, so that a changed film is soon made again.
    const int parts = int(std::ssize(shots) + SHOTS_A_PART - 1) / SHOTS_A_PART;
    std::vector<Artifact> made;
    for (int part = 0; part < parts; ++part) {
        const QString which = QString("part %1 of %2").arg(part + 1).arg(parts);
        Recipe piece = recipe;
        piece.label = which + " of " + recipe.label;
        piece.settings << which;
        piece.likeness << which;
        piece.make = [film = *this, part, parts](const QString& path) { RenderPart(film, part, parts, path); };
        made.push_back(workshop.Plan(piece));
    }
    recipe.inputs.insert(recipe.inputs.end(), made.begin(), made.end());
    recipe.make = [film = *this, made](const QString& path) { Assemble(film, made, path); };
    return workshop.Plan(recipe);
}

} // namespace Quillby
