#pragma once

#include "engine/async/Task.h"
#include "learners/account/User.h"

namespace Quillby {

/// Holds the signed-in user, whom the whole app shares: screens change its fields and call Save().
///
/// The user file never holds a password or the token, which lives in the device's credential storage with the id of
/// its user: that storage can outlast the data folder, and a token is taken only by its own user's file.
class UserStore {
public:
    /// None when nobody is signed in.
    const std::shared_ptr<Quillby::User>& User() const { return user; }

    /// Also installs the headers that every later request carries.
    void SetUser(std::shared_ptr<Quillby::User> newUser);

    /// Reads the stored user, if there is one. An unreadable file is set aside.
    Task<> Load();
    void Save();
    /// Forgets the user, with its file, token and session header.
    void Delete();

private:
    std::shared_ptr<Quillby::User> user;
};

} // namespace Quillby
