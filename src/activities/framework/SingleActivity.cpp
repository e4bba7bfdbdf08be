/*
 * Takes a game from its configuration to a running state machine. Initialize stores the
 * configuration, starts the music if it is wanted and hands over to the derived game, Begin then
 * sends the machine its first event, and OnDestroy ends the music.
 */
#include "activities/framework/SingleActivity.h"

#include "activities/framework/BackgroundMusic.h"
#include "engine/assets/EnumNames.h"
#include "engine/base/Log.h"

namespace Quillby {

void SingleActivity::Initialize(std::shared_ptr<ActivityConfig> config)
{
    if (!config)
        throw ArgumentNullException("activityConfig");
    AbstractActivity::Initialize(std::move(config));
    if (BackgroundMusic::IsWanted())
        BackgroundMusic::Play(*this);
    // Copied before InitializeTyped, because a game may already call SupportsSchema while it sets
    // itself up.
    schemaType = activityConfig->schemaType;
    InitializeTyped();
}

void SingleActivity::SetHelpButton(SceneObject* helpButton)
{
    // Without a binder from the game a plain one is made; a later BindGame replaces it.
    if (!gameVariables)
        BindGame<GameVariables>();
    gameVariables->Helpbutton.Set(helpButton);
}

void SingleActivity::Begin()
{
    Game().SendEvent(StateMachineDefines::Event::INITIALIZE);
}

void SingleActivity::OnDestroy()
{
    BackgroundMusic::End(*this);
}

bool SingleActivity::SupportsSchema(std::initializer_list<SchemaType> supported) const
{
    if (std::ranges::find(supported, schemaType) != supported.end())
        return true;
    Log::Error("Activity schema type is set to {0} - this activity does not support that type", EnumName(schemaType));
    return false;
}

} // namespace Quillby
