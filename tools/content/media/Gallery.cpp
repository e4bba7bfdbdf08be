/*
 * Finds a picture by name and plans it as a PNG of the wanted width. The constructor indexes the
 * project's own SVG drawings, which take precedence over the packaged set when both have the name.
 * Picture remembers each artifact by name and width, so a repeated request returns the one already
 * planned.
 */
#include "media/Gallery.h"

#include "base/Files.h"
#include "base/Tool.h"

namespace Quillby {

namespace {

const IconSet& Packaged()
{
    static const IconSet pictures("noto", 128);
    return pictures;
}

} // namespace

Gallery::Gallery(Workshop& workshop, const QString& assets) : workshop(workshop)
{
    // Two folders share the empty prefix, and a later one overwrites an earlier: a drawing in
    // /pictures/drawings/ replaces scenery of the same name.
    const std::pair<QString, QString> shelves[] = {{"cast/", "/characters/art/"},
                                                   {"", "/kit/scenery/"},
                                                   {"", "/pictures/drawings/"},
                                                   {"rewards/", "/resources/Rewards/"}};
    for (const auto& [prefix, folder] : shelves) {
        for (const QString& file : Files::Under(assets + folder, "*.svg"))
            drawingFiles[prefix + file.chopped(4)] = assets + folder + file;
    }
}

bool Gallery::Contains(const QString& name) const
{
    return drawingFiles.contains(name) || Packaged().Contains(name);
}

Artifact Gallery::Picture(const QString& name, const Place& place, int width)
{
    if (!Contains(name))
        throw Problem(place, QString("unknown picture \"%1\"").arg(name));
    // This adds an empty entry that is filled at the end. If reading or planning throws, the entry
    // stays empty and the next request tries again.
    Artifact& picture = known[QString("%1 %2").arg(name).arg(width)];
    if (picture)
        return picture;
    const QByteArray svg = drawingFiles.contains(name) ? Files::Read(drawingFiles[name]) : Packaged().Svg(name, width);
    // The SVG is captured as bytes, so what is drawn matches the hash in the settings even if the
    // file changes in between.
    const auto make = [=](const QString& path) {
        Files::Write(path + ".svg", svg);
        Tool::Run("rsvg-convert", {"-w", QString::number(width), "-o", path, path + ".svg"});
    };
    return picture = workshop.Plan({.label = "the picture " + name,
                                    .suffix = "png",
                                    .settings = {"picture 1", Files::Sha256(svg), QString::number(width)},
                                    .inputs = {},
                                    .make = make});
}

} // namespace Quillby
