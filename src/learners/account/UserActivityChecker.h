#pragma once

#include "engine/scene/Behaviour.h"

namespace Quillby {

/// Ends a school session that was left open on a shared device.
///
/// After a spell without input it signs the user out. Whenever the app leaves the foreground or ends, it
/// sets a flag in the device preferences, on which the next start does the same.
class UserActivityChecker : public Behaviour {
    Q_OBJECT

public:
    static constexpr float DEFAULT_LOGOUT_TIME = 1200;
    static constexpr auto IS_LOGOUT_NEEDED_KEY = "Logout needed";

    /// Creates the one checker unless it exists, and starts its count of seconds afresh.
    static void Initialize(float logoutTime = DEFAULT_LOGOUT_TIME);
    /// Leaves the flag set.
    static void DestroyUserActivityChecker();
    /// The session is over: removes the checker and the flag, so that neither ends the next user's session.
    static void HandleLogout();

    /// Reading the flag clears it.
    static bool HasLogoutFlag() { return CheckLogoutFlag(); }
    /// Reads the flag and leaves it.
    static bool IsLogoutFlagSet();
    static bool CheckLogoutFlag();

protected:
    void Awake() override;
    void Update() override;
    void OnApplicationPause(bool paused) override { NoteForeground(!paused); }
    void OnApplicationFocus(bool focused) override { NoteForeground(focused); }
    void OnApplicationQuit() override { NoteForeground(false); }
    void OnDestroy() override { NoteForeground(false); }

private:
    void NoteForeground(bool isInForeground) const;
    void NoteInput();

    float logoutTime = DEFAULT_LOGOUT_TIME;
    double lastActionTime = 0;
    bool isLoggingOut = false;
    bool isSessionOver = false;
};

} // namespace Quillby
