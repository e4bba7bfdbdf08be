/*
 * Builds the services together on the first call of Get and hands out references to them. Since
 * the instance stays for the life of the process, those references can be kept.
 */
#include "core/startup/Singleton.h"

#include "content/ContentManager.h"
#include "content/PlaylistManager.h"
#include "core/analytics/AnalyticsClient.h"
#include "core/connectivity/NetworkManager.h"
#include "core/router/Router.h"
#include "core/settings/SettingsManager.h"
#include "learners/account/AccountManager.h"
#include "learners/assignments/AssignmentManager.h"

namespace Quillby {

// Defined here so that the header gets by with forward declarations. Members are constructed in
// this order, and no constructor may call Singleton::Get, which is still building the instance at
// that point.
struct Singleton::Services {
    // Qualified, because the accessor of the same name hides the class within Singleton.
    Quillby::Router router;
    AccountManager account;
    AnalyticsClient analytics;
    NetworkManager network;
    ContentManager content;
    SettingsManager settings;
    PlaylistManager playlist;
    Quillby::AssignmentManager assignments;
};

// Has to stay in this file, where Services is a complete type.
Singleton::Singleton() : services(std::make_unique<Services>()) {}

Singleton& Singleton::Get()
{
    // Never destroyed: the services' timers and requests may still be under way when the process ends.
    static auto* const instance = new Singleton;
    return *instance;
}

// Const applies to the holder alone: the service behind the pointer can still be changed through
// the reference.
Router& Singleton::Router() const
{
    return services->router;
}

AccountManager& Singleton::Account() const
{
    return services->account;
}

AnalyticsClient& Singleton::Analytics() const
{
    return services->analytics;
}

NetworkManager& Singleton::Network() const
{
    return services->network;
}

ContentManager& Singleton::Content() const
{
    return services->content;
}

SettingsManager& Singleton::Settings() const
{
    return services->settings;
}

PlaylistManager& Singleton::Playlist() const
{
    return services->playlist;
}

AssignmentManager& Singleton::AssignmentManager() const
{
    return services->assignments;
}

} // namespace Quillby
