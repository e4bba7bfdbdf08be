#pragma once

#include "core/modal/ModalArgs.h"
#include "engine/async/Event.h"
#include "engine/async/Task.h"
#include "toolkit/utils/Timer.h"

#include <QPointer>

namespace Quillby {

class ModalController;
class SceneObject;
struct Error;
struct HttpResponse;

/// Tells whether the backend can be reached, by a periodic ping, and shows the dialogs of failed requests.
///
/// The dialogs stand under the root and may outlast the screen that asked for them, so their callbacks name an owner.
/// Each dialog's buttons close that dialog.
class NetworkManager {
public:
    static constexpr float OFFLINE_PING_INTERVAL_DURATION = 5;
    static constexpr float ONLINE_PING_INTERVAL_DURATION = 10;

    /// A backend session has been confirmed or created in this run, and no request has failed since.
    bool isLoggedIn = false;
    /// The last sign-in came from the school's form. Chooses the school's texts and addresses.
    bool isSchoolLogin = false;

    /// Starts the periodic checks. `rootObject` becomes the parent of the dialogs.
    void InitializeAsync(SceneObject* rootObject);

    /// A fresh check, behind the input blocker.
    Task<bool> IsOffline();
    /// A fresh check that the user does not see.
    Task<bool> IsOnlineNow();

    /// Retry runs `onTryAgain`, then `onSuccess` if the last check found the backend; otherwise the dialog comes again.
    /// A failure reported while the dialog is open joins it: its buttons then answer every caller.
    void DisplayLostConnectionModal(Callback<> onConfirm = {}, Callback<> onTryAgain = {}, Callback<> onSuccess = {});
    void DisplayServerErrorModal(const HttpResponse& response, Callback<> onConfirm = {});
    /// The server-error dialog, in place of the dialog last opened here.
    void DisplayNetworkErrorModal(const HttpResponse& response, Callback<> onConfirm = {});
    void DisplaySessionErrorModal(Callback<> onConfirm = {});
    /// A dialog with one button, whose body may hold the contact-us link.
    void DisplayModal(const QString& title, const QString& body, const QString& button, Callback<> onConfirm);
    void DisplayModal(ModalArgs args);
    /// Closes the dialog last opened here.
    void DestroyModal();

    /// Opens a support mail, behind the grown-up gate. Ignored until the router is ready.
    void HandleContactUsParentGate() const;
    /// Opens the support desk's page, in the same way.
    void HandleSupportRequestParentGate() const;

    /// The text for one error of a failed reply; empty when there is none for its attribute and code.
    QString GetErrorMessageBody(const Error& error) const;
    static QString GetErrorMessageAttribute(const QString& pointer);

private:
    struct LostConnectionCaller {
        Callback<> onConfirm;
        Callback<> onTryAgain;
        Callback<> onSuccess;
    };

    Task<> Start();
    QString ServerErrorBody(const HttpResponse& response) const;
    Task<> Ping();
    void EndCheck(bool foundBackend);
    void ShowLostConnectionModal();
    void HandleLostConnectionConfirmed();
    void HandleLostConnectionRetried();

    bool isOnline = false;
    bool isInitialized = false;
    QPointer<SceneObject> root;
    QPointer<ModalController> modalController;
    QPointer<ModalController> lostConnectionModal;
    std::vector<LostConnectionCaller> lostConnectionCallers;
    Timer pingTimer;
};

} // namespace Quillby
