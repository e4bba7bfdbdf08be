/*
 * Turns the one-line notation of scenes into figures and plans pictures of them. The constructor
 * reads the backdrops first, putting their own figures through the same parser as everything else.
 * A scene is then a copy of one backdrop with the text's figures added behind its own in the list,
 * which brings them to the front of the picture. The public picture methods choose only a size and
 * a format. They share one path, which describes the scene in a recipe and leaves the painting to
 * the recipe's make function.
 */
#include "scenes/Stage.h"

#include "scenes/Easel.h"

#include <QRegularExpression>

namespace Quillby {

namespace {

constexpr int FIGURE_PIXELS = 560;
constexpr int PLACE_PIXELS = 1792;
/// A figure whose lower edge is this far down stands on the ground.
constexpr double GROUND_LINE = 78;

// Splits a manner into a name and a number, so "bounce@-1" becomes "bounce@" and -1. A plain word
// such as "flip" does not match the pattern and is the name as it stands. A manner given twice
// keeps the later value.
void ApplyManner(Figure& figure, const QString& manner, const Place& place)
{
    static const QRegularExpression NUMBERED(R"(^(@|bounce@|join@|tilt=)(-?\d+)$)");
    const QRegularExpressionMatch match = NUMBERED.match(manner);
    const QString name = match.hasMatch() ? match.captured(1) : manner;
    const int number = match.captured(2).toInt();
    if (name == "flip")
        figure.isFlipped = true;
    else if (name == "air")
        figure.castsShadow = false;
    else if (name == "talk")
        figure.talks = true;
    else if (name == "sway")
        figure.sways = true;
    else if (name == "tilt=")
        figure.tilt = number;
    else if (name == "@")
        figure.entranceCue = number;
    else if (name == "bounce@")
        figure.bounceCue = number;
    else if (name == "join@")
        figure.joinCue = number;
    else
        throw Problem(place, QString("unknown manner \"%1\" in \"%2\"").arg(manner, figure.source));
}

} // namespace

void Scene::AddTo(Recipe& recipe) const
{
    // The shade is written with its alpha, because name() alone gives only #rrggbb and would make
    // a faint shade and a solid one look the same.
    recipe.settings << skyTop.name() << skyBottom.name() << shade.name(QColor::HexArgb);
    if (place)
        recipe.inputs.push_back(place);
    for (const Figure& figure : figures) {
        // The text as written holds place, size and manners, so they need no settings of their
        // own.
        recipe.settings << figure.source;
        if (figure.picture)
            recipe.inputs.push_back(figure.picture);
    }
}

Stage::Stage(Studio& studio) : studio(studio)
{
    studio.ReadEntries("courses/backdrops.yaml", [&](const QString& name, const YamlNode& entry) {
        entry.AllowKeys({"sky", "place", "shade", "with"});
        // A sky of one colour is both first and last in the list, which gives a plain sky without
        // a gradient.
        const QStringList sky = entry["sky"].Text("#7cc8f2 #dff3fb").split(' ');
        backdrops[name] = {.skyTop = QColor(sky.first()),
                           .skyBottom = QColor(sky.last()),
                           .place = entry["place"]
                                        ? studio.gallery.Picture(entry["place"].Text(), entry.Where(), PLACE_PIXELS)
                                        : Artifact(),
                           .shade = QColor(entry["shade"].Text("transparent")),
                           .figures = ReadFigures(entry["with"].Text({}), entry.Where())};
    });
}

Figure Stage::ReadFigure(const QString& text, const Place& place) const
{
    // The order of the choices matters: "[c|a|t]" has no spaces and would also pass as a picture's
    // name, so tiles, titles and strokes are tried before it. x and y may be negative, which puts
    // a figure partly or wholly outside the frame, but a size may not.
    static const QRegularExpression FIGURE(
        R"(^(?:\[(?<tiles>.+)\]|<(?<title>.+)>|strokes\((?<strokes>.+)\)|(?<picture>\S+)))"
        R"( (?<x>-?\d+) (?<y>-?\d+) (?<size>\d+)(?<manners>( \S+)*)$)");
    const QRegularExpressionMatch match = FIGURE.match(text);
    if (!match.hasMatch())
        throw Problem(place, QString("\"%1\" is not a figure: write its name, x, y and size").arg(text));

    Figure figure{.source = text,
                  .x = match.captured("x").toDouble(),
                  .y = match.captured("y").toDouble(),
                  .size = match.captured("size").toDouble()};
    // With the ground at 78, "duck 40 88 30" gets a shadow. "cast/bee 70 40 20" gets none, being
    // too high up and having a slash in its name.
    if (const QString name = match.captured("picture"); !name.isEmpty()) {
        figure.picture = studio.gallery.Picture(name, place, FIGURE_PIXELS);
        // The cast and the scenery are drawn with their own shadows.
        figure.castsShadow = figure.y >= GROUND_LINE && !name.contains('/');
    } else if (match.hasCaptured("tiles")) {
        figure.kind = Figure::Kind::Tiles;
        figure.texts = match.captured("tiles").split('|');
    } else {
        figure.kind = match.hasCaptured("title") ? Figure::Kind::Title : Figure::Kind::Strokes;
        // Only one of the two groups can have matched and the other is empty, so adding them gives
        // whichever was written.
        figure.texts = QStringList{match.captured("title") + match.captured("strokes")};
    }
    // This comes after the shadow has been decided, so that "air" can take it away again.
    for (const QString& manner : match.captured("manners").split(' ', Qt::SkipEmptyParts))
        ApplyManner(figure, manner, place);
    return figure;
}

std::vector<Figure> Stage::ReadFigures(const QString& text, const Place& place) const
{
    std::vector<Figure> figures;
    for (const QString& figure : text.split(';')) {
        // Empty pieces are skipped, so a stray semicolon does no harm and callers may join lists
        // without checking. The pattern allows exactly one space between parts, hence
        // simplified().
        if (!figure.trimmed().isEmpty())
            figures.push_back(ReadFigure(figure.simplified(), place));
    }
    return figures;
}

Scene Stage::ReadScene(const QString& text, const Place& place) const
{
    const QString backdrop = text.section(';', 0, 0).trimmed();
    // Looking up a missing name in the const hash below would quietly give an empty scene, so it
    // has to be caught here.
    if (!backdrops.contains(backdrop))
        throw Problem(place, QString("unknown backdrop \"%1\"").arg(backdrop));
    Scene scene = backdrops[backdrop];
    std::ranges::copy(ReadFigures(text.section(';', 1), place), std::back_inserter(scene.figures));
    return scene;
}

Artifact Stage::Still(const Scene& scene, QSize size, const QString& suffix) const
{
    // Captures copies of the scene, size and suffix, so it can still run when the caller's own are
    // gone.
    const auto make = [=](const QString& path) {
        Easel easel(size);
        const QImage picture = easel.Paint(scene);
        // JPEG has no transparency, so only a PNG gets rounded corners. As no format is named, Qt
        // takes it from the ending of the path.
        const bool isSaved = suffix == "png" ? Easel::Rounded(picture).save(path) : picture.save(path, nullptr, 88);
        if (!isSaved)
            Fail("cannot write " + path);
    };
    // The size and the easel's revision affect the picture but are not part of the scene, so they
    // are added here beside what AddTo contributes.
    Recipe recipe{.label = "a scene",
                  .suffix = suffix,
                  .settings = {Easel::REVISION, QString("%1x%2").arg(size.width()).arg(size.height())},
                  .inputs = {},
                  .make = make};
    scene.AddTo(recipe);
    return studio.workshop.Plan(recipe);
}

Artifact Stage::Illustration(const Scene& scene) const
{
    return Still(scene, {1024, 768}, "jpg");
}

Artifact Stage::Thumbnail(const Scene& scene) const
{
    return Still(scene, {288, 288}, "png");
}

Artifact Stage::Poster(const Scene& scene) const
{
    return Still(scene, {560, 560}, "png");
}

} // namespace Quillby
