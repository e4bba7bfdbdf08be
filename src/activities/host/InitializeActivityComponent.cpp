/*
 * Finds a game in the scene, gives it a configuration read from JSON or set in code, and begins
 * it. A review file takes precedence and first needs the content and account services, so that
 * path suspends.
 */
#include "activities/host/InitializeActivityComponent.h"

#include "content/ContentManager.h"
#include "content/model/activities/ReviewConfig.h"
#include "core/startup/Singleton.h"
#include "engine/assets/AssetJson.h"
#include "engine/scene/Scene.h"
#include "learners/account/AccountManager.h"

#include <QQmlContext>

namespace Quillby {

Task<> InitializeActivityComponent::Run()
{
    const QPointer activity =
        abstractActivity ? abstractActivity.data() : Scene::Stage()->GetComponentInChildren<AbstractActivity>();
    if (!activity)
        throw InvalidOperationException("InitializeActivityComponent: the scene has no activity");

    if (reviewConfigFile.isEmpty()) {
        // A configuration given through SetConfig wins over the file, whose path is resolved
        // against the QML document that declares this component.
        activity->Initialize(config ? config
                                    : AssetJson::Load<ActivityConfig>(qmlContext(this)->resolvedUrl(configFile)));
    } else {
        co_await Singleton::Get().Content().InitializeAsync();
        co_await Singleton::Get().Account().InitializeAsync();
        if (const auto learner = Singleton::Get().Account().ProfileStore().Profiles().front())
            learner->AddIncorrectWord(std::make_shared<IncorrectWord>());
        // The game may have been destroyed during the awaits, in which case the QPointer is null.
        if (!activity)
            co_return;
        activity->Initialize(AssetJson::Load<ReviewConfig>(qmlContext(this)->resolvedUrl(reviewConfigFile)));
    }
    activity->SetHelpButton(fakeHelpButton);
    activity->Begin();
}

} // namespace Quillby
