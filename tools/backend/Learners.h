#pragma once

#include "WireFormat.h"

namespace Quillby::Backend {

/// Learner profiles, with their completed items and missed words. Refusals are thrown as ApiError;
/// results are reply documents.
class Learners {
public:
    explicit Learners(Database& database) : database{database} {}

    /// Throws 404 for an unknown profile, and 403 for one of another user.
    void Authorize(int userId, int profileId);

    QJsonObject List(int userId);
    QJsonObject Create(int userId, const Attributes& profile);
    /// Changes the profile's own attributes. Its records arrive one by one, through the two uploads.
    QJsonObject Update(int profileId, const Attributes& profile);
    void Delete(int profileId);
    /// Clears the completed items. The missed words stay, as they do on the device.
    QJsonObject Reset(int profileId);

    QJsonObject AddActivity(int profileId, const Attributes& activity);
    /// A word that is known already comes with the device's count before this miss.
    QJsonObject AddIncorrectWord(int profileId, const Attributes& word);

private:
    Row Get(int profileId);

    Database& database;
};

} // namespace Quillby::Backend
