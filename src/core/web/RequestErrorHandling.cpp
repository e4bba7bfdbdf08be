#include "core/web/RequestErrorHandling.h"

#include "core/connectivity/NetworkManager.h"
#include "core/startup/Singleton.h"
#include "engine/base/Log.h"

namespace Quillby::RequestErrorHandling {

void StandardError(const HttpResponse& response)
{
    Log::Error(response.url);
    Log::Error(QString::number(response.statusCode));
    Log::Error(response.text.value_or(QString{}));

    NetworkManager& network = Singleton::Get().Network();
    network.isLoggedIn = false;
    Guarded([&] {
        if (response.statusCode < 1)
            network.DisplayLostConnectionModal();
        else
            network.DisplayNetworkErrorModal(response);
    });
}

} // namespace Quillby::RequestErrorHandling
