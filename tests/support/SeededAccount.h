#pragma once

#include "learners/account/Profile.h"
#include "learners/account/User.h"

namespace Quillby {

/// An account made through the backend's own API, without starting or touching the app's services. A refusal is thrown.
class SeededAccount {
public:
    static SeededAccount Family(const QString& email, const QString& password);
    static SeededAccount Guest();

    void AddLearner(const std::shared_ptr<Profile>& learner, const QStringList& completed) const;
    /// Writes the files that a sign-in would have left.
    void StoreOnDevice() const;

private:
    explicit SeededAccount(std::shared_ptr<User> session) : session(std::move(session)) {}

    std::shared_ptr<User> session;
};

} // namespace Quillby
