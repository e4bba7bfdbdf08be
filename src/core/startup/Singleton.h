#pragma once

#include <memory>

namespace Quillby {

class AccountManager;
class AnalyticsClient;
class AssignmentManager;
class ContentManager;
class NetworkManager;
class PlaylistManager;
class Router;
class SettingsManager;

/// The holder of the process-wide services, through which they reach each other and the screens reach them.
/// Constructing a service does no work: Main initialises them. Include the header of each service that you use.
class Singleton {
public:
    static Singleton& Get();

    Quillby::Router& Router() const;
    AccountManager& Account() const;
    AnalyticsClient& Analytics() const;
    NetworkManager& Network() const;
    ContentManager& Content() const;
    SettingsManager& Settings() const;
    PlaylistManager& Playlist() const;
    Quillby::AssignmentManager& AssignmentManager() const;

private:
    struct Services;

    Singleton();

    std::unique_ptr<Services> services;
};

} // namespace Quillby
