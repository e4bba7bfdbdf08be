/*
 * Finds a word game in the reading course, loads its bundle and config, builds it and shows the
 * time taken. The harness is enabled only at the end, so after a failure it stays off and the
 * label names the game.
 */
#include "screens/prototype/ActivityLoadTest.h"

#include "content/ContentManager.h"
#include "content/model/catalogue/ItemDefinitions.h"
#include "core/startup/Singleton.h"
#include "core/tools/DebugActivityInfoView.h"
#include "engine/assets/BundleStore.h"
#include "engine/base/Errors.h"
#include "engine/base/Format.h"

#include <QElapsedTimer>

namespace Quillby {
namespace {

std::shared_ptr<ActivityDefinition> FirstWordGame()
{
    const auto course = Singleton::Get().Content().GetDefinitionByType<MoonbeamDefinition>();
    // Without a course the loop runs over an empty list, so both cases end in the same exception.
    for (const auto& item : course ? course->GetContentDefinitions() : ContentList{}) {
        auto game = std::dynamic_pointer_cast<ActivityDefinition>(item);
        if (game && game->activityType == ActivityType::WordSelectRhinoFruitActivity)
            return game;
    }
    throw InvalidOperationException("The reading course has no word game to load");
}

} // namespace

Task<> ActivityLoadTest::Load()
{
    Label* info =
        CreateChild<DebugActivityInfoView>(DebugHelpersDefines::Resources::DEBUG_ACTIVITY_INFO_VIEW)->TextField();
    const std::shared_ptr<ActivityDefinition> definition = FirstWordGame();
    QElapsedTimer clock;
    clock.start();

    // Requested before the config is awaited, so that the two loads can overlap.
    gameBundle = BundleStore::Instance().Load(TemplateKey(definition->activityType, definition->activitySubType));
    const std::shared_ptr<ActivityConfig> config = co_await definition->LoadAsync();
    definition->Release();
    // The bundle is awaited first, even when the config is already known to be null.
    if (!co_await gameBundle.WhenDone() || !config) {
        info->SetText(Format("<b>{}</b> failed to load", definition->identifier));
        co_return;
    }
    gameTemplate = Resources::CompileTemplate(gameBundle.EntryUrl());
    CreateChild<SceneObject>(gameTemplate.get());
    // The config must be in place before the harness is enabled.
    harness->SetConfig(config);
    harness->SetEnabled(true);
    info->SetText(Format("<b>{}</b> loaded in {} ms", definition->identifier, clock.elapsed()));
}

} // namespace Quillby
