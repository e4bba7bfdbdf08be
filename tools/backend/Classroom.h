#pragma once

#include "WireFormat.h"

#include <QStringList>

namespace Quillby::Backend {

struct NewAssignment {
    QString name;
    QString startMessage;
    QString endMessage;
    QStringList identifiers; ///< Its content items, in order.
};

/// The assignments of school learners. Refusals are thrown as ApiError.
class Classroom {
public:
    explicit Classroom(Database& database) : database{database} {}

    /// Sets an assignment for the first learner of that school user, and yields its id.
    int Assign(const QString& username, const NewAssignment& assignment);

    /// The unfinished assignments, oldest first. The app takes one that leaves this list as finished.
    QJsonObject List(int profileId);
    /// Completing the last open item finishes its assignment.
    void Complete(int profileId, int itemId);

private:
    Database& database;
};

} // namespace Quillby::Backend
