#pragma once

// The sessions that this device has signed out of while the backend may still lack some of their learners' progress.
//
// Signing out cannot wait for the connection: on a shared device the next child must not play as the last one. So the
// ended session's learners are set aside with its token, the account leaves the device at once, and what only the
// device held reaches the backend when it can. Only then is the session ended on the backend, and the copy dropped.

#include "engine/async/Task.h"
#include "learners/account/Profile.h"
#include "learners/account/User.h"

namespace Quillby::EndedSessionTasks {

inline constexpr float RETRY_SECONDS = 10;

/// Sets the session and its learners aside, in files of their own. The learners take in what an earlier session
/// of the same user set aside, and that session is ended on the backend with this one. False, with an error in the
/// log, when they could not be kept: the caller keeps its own.
bool Keep(const User& session, RecordList<Profile> learners);

/// One attempt for every session set aside, those set aside meanwhile included. Yields whether none is left; false
/// too while another call is sending. Shows nothing: a failure is logged.
Task<bool> Send();

/// Sends, and tries again every `retrySeconds` while any session is left, whatever becomes of the screen. While one
/// such round of tries runs, another call adds none.
Task<> SendWhenOnline(float retrySeconds = RETRY_SECONDS);

} // namespace Quillby::EndedSessionTasks
