/*
 * Turns the authored assets into the generated files and bundles of a build. Plan reads everything
 * and gathers the problems; Check() stops there, while Build() goes on only if there are none.
 * Build() runs the workshop twice, first for the media and then for what was planned since,
 * because each run takes only the jobs planned before it.
 */
#include "ContentBuilder.h"

#include "catalogue/Bundles.h"
#include "catalogue/Catalogue.h"
#include "media/BuiltInMedia.h"

#include <QFileInfo>

namespace Quillby::ContentBuilder {

namespace {

/// Everything read and checked, and nothing made yet.
struct Plan {
    Plan(const QString& assets, const QString& cache)
        : studio(assets, cache), builtIn(PlanBuiltInMedia(studio)), catalogue(studio)
    {
        // Each template is checked in a Collect() of its own, so one that is missing does not hide
        // the next.
        for (const auto& [key, place] : catalogue.TemplatesUsed().asKeyValueRange()) {
            studio.problems.Collect([&] {
                const QString entry = "games/" + key + '/' + Bundles::TEMPLATE_ENTRY;
                if (!QFile::exists(assets + '/' + entry))
                    throw Problem(place, "there is no template " + entry);
            });
        }
    }

    // Must stay the first member: the other two are constructed from it.
    Studio studio;
    FileTree builtIn;
    Catalogue catalogue;
};

} // namespace

QStringList Check(const QString& assets)
{
    return Plan(assets, {}).studio.problems.Messages();
}

QStringList Build(const QString& assets, const QString& build, const QString& cache)
{
    Plan plan(assets, QFileInfo(cache).absoluteFilePath());
    if (plan.studio.problems.Any())
        return plan.studio.problems.Messages();
    Workshop& workshop = plan.studio.workshop;
    workshop.Run("Pictures, sounds and videos");

    Bundles bundles(workshop);
    const QMap<QString, FileTree> items = plan.catalogue.ItemBundles();
    for (const auto& [identifier, files] : items.asKeyValueRange())
        bundles.AddItem(identifier, files);
    bundles.AddTemplates(assets + "/games");
    plan.builtIn.insert(plan.catalogue.BuiltInFiles());
    Put(plan.builtIn, BundleManifest::RESOURCE_PATH, bundles.Manifest());
    workshop.Run("Bundles");

    // Copying reads the artifacts' files, so it has to wait until both runs have made them.
    WriteFolder(build + "/bundles", bundles.Files());
    WriteFolder(build + "/share/quillby/generated", plan.builtIn);
    workshop.Sweep();
    return {};
}

} // namespace Quillby::ContentBuilder
