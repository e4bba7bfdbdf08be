#include "engine/assets/Resources.h"
#include "support/Driver.h"
#include "support/LogRecorder.h"

#include <QDir>
#include <gtest/gtest.h>

namespace Quillby {
namespace {

TEST(Kit, EveryControlAndPlaceLoadsWithoutComplaint)
{
    for (const QString name : {"Gallery", "Places"}) {
        const LogRecorder log;
        const auto source =
            Resources::CompileTemplate(QUrl::fromLocalFile(QDir(KIT_TEST_FOLDER).filePath(name + ".qml")));
        SceneObject* sheet = Scene::Instantiate(source.get());
        Driver::Advance(1);
        Driver::Screenshot("Kit" + name);
        EXPECT_EQ(log.Problems(), QStringList{});
        Destroy(sheet);
    }
}

} // namespace
} // namespace Quillby
