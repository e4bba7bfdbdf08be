/*
 * Builds the tree of files that ship with the app, from the licence texts and fonts to the
 * authored lists and tunes. Each path in the tree is paired with an Artifact that the studio's
 * workshop, gallery or narrator supplies. The four kinds of listed media share PlanList, which
 * reads a YAML list and passes each entry to a function that plans it. The tunes have no list:
 * each .abc file in the music folder becomes one entry.
 */
#include "media/BuiltInMedia.h"

#include "base/Files.h"
#include "base/Packages.h"
#include "base/YamlNode.h"
#include "media/Band.h"

namespace Quillby {

namespace {

constexpr int ICON_SIZE = 96;

/// Adds what `plan` makes of each entry of an authored list, under folder/<the entry's name>.
void PlanList(Studio& studio, FileTree& tree, const QString& listFile, const QString& folder,
              const std::function<Artifact(const QString&, const YamlNode&)>& plan)
{
    // The entry's name decides the path in the tree, whatever its value says, so the source behind
    // a name can change while its path stays.
    studio.ReadEntries(listFile, [&](const QString& name, const YamlNode& value) {
        Put(tree, folder + '/' + name, plan(name, value));
    });
}

QByteArray Notices()
{
    struct Source {
        const char* use;
        QString licenceFile;
    };
    // The texts are read from the installed packages, so a machine that builds the content needs
    // each of these files in place. A new font, voice or picture set needs a row here to appear in
    // NOTICES.
    const Source sources[] = {
        {"Reading font: Andika", "/usr/share/doc/fonts-sil-andika/copyright"},
        {"Heading font: Fredoka", Packages::Npm("@expo-google-fonts/fredoka/LICENSE_FONT")},
        {"Pictures: Noto Emoji", Packages::Npm("@iconify-json/noto/info.json")},
        {"Icons: MingCute", Packages::Npm("@iconify-json/mingcute/info.json")},
        {"Voice: CMU Flite", "/usr/share/doc/libflite1/copyright"},
        {"Pronunciations: CMU Pronouncing Dictionary", Packages::Npm("cmu-pronouncing-dictionary/license")},
        {"Instruments: MuseScore General", "/usr/share/doc/musescore-general-soundfont-small/copyright"},
        {"The Apache License 2.0, under which the pictures and icons are used",
         "/usr/share/common-licenses/Apache-2.0"},
    };
    QByteArray text = "Quillby's fonts, pictures, speech and music are made with the works below.\n";
    for (const Source& source : sources)
        text += "\n\n===== " + QByteArray(source.use) + " =====\n\n" + Files::Read(source.licenceFile);
    return text;
}

} // namespace

FileTree PlanBuiltInMedia(Studio& studio)
{
    Workshop& workshop = studio.workshop;
    FileTree tree{{"NOTICES", workshop.Store(Notices(), "txt")}};
    Put(tree, "Fonts/Andika", workshop.Import(Packages::ReadingFont("Regular")));
    Put(tree, "Fonts/AndikaBold", workshop.Import(Packages::ReadingFont("Bold")));
    Put(tree, "Fonts/Fredoka", workshop.Import(Packages::HeadingFont("600SemiBold")));
    Put(tree, "Fonts/FredokaRegular", workshop.Import(Packages::HeadingFont("400Regular")));

    const IconSet icons("mingcute", 24);
    PlanList(studio, tree, "pictures/icons.yaml", "Icons", [&](const QString& name, const YamlNode& value) {
        // An entry without a value uses its own name: "home" alone looks up "home-fill", while
        // "home: house" looks up "house-fill" and still lands in Icons/home.
        const QString icon = value.Text(name) + "-fill";
        if (!icons.Contains(icon))
            value.Reject(QString("unknown icon \"%1\"").arg(icon));
        return workshop.Store(icons.Svg(icon, ICON_SIZE), "svg");
    });
    PlanList(studio, tree, "pictures/pictures.yaml", "Pictures", [&](const QString& name, const YamlNode& value) {
        return studio.gallery.Picture(value.Text(name), value.Where());
    });
    // Sounds and Audio differ only in their list and folder, so both use this function.
    const auto effect = [&](const QString& name, const YamlNode& value) { return Band::Effect(workshop, name, value); };
    PlanList(studio, tree, "sounds/effects.yaml", "Sounds", effect);
    PlanList(studio, tree, "sounds/notices.yaml", "Audio", effect);
    // Unlike icons and pictures, a voice entry has no fallback to its name, as its value is the
    // text to be spoken.
    PlanList(studio, tree, "sounds/voice.yaml", "Voice", [&](const QString& name, const YamlNode& value) {
        return studio.narrator.Say("Voice/" + name, Script(value.Text(), value.Where()));
    });

    const QString tunes = studio.assets + "/sounds/music/";
    for (const QString& file : Files::Under(tunes, "*.abc"))
        studio.problems.Collect([&] { Put(tree, "Music/" + file.chopped(4), Band::Loop(workshop, tunes + file)); });
    return tree;
}

} // namespace Quillby
