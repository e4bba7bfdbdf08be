/*
 * Creates assignments for school learners, lists the open ones and ticks off their items. An
 * assignment is one row in assignments plus a row in assignmentActivities for each item. Assign
 * writes both, List reads them back, and Complete marks an item and works out from the others
 * whether the assignment is finished, which takes it out of List. Assign and Complete run several
 * statements each and open no transaction themselves.
 */
#include "Classroom.h"

namespace Quillby::Backend {

int Classroom::Assign(const QString& username, const NewAssignment& assignment)
{
    // Find keeps the first row, so the order by id picks the learner added earliest.
    const auto learner = database.Find("SELECT profiles.id FROM profiles JOIN users ON users.id = userId "
                                       "WHERE username = ? ORDER BY profiles.id",
                                       {username});
    if (!learner)
        throw ApiError{404, "not_found", "There is no school user of that name with a learner."};

    const QString now = Timestamp();
    const Row created =
        database.One("INSERT INTO assignments (profileId, name, startMessage, endMessage, createdAt, updatedAt) "
                     "VALUES (?1, ?2, ?3, ?4, ?5, ?5) RETURNING id",
                     {learner->value("id"), assignment.name, assignment.startMessage, assignment.endMessage, now});
    // Ids rise with each insert, which is how List gets the items back in this order.
    for (const QString& identifier : assignment.identifiers) {
        database.Query("INSERT INTO assignmentActivities (assignmentId, identifier, createdAt, updatedAt) "
                       "VALUES (?1, ?2, ?3, ?3)",
                       {created["id"], identifier, now});
    }
    return created["id"].toInt();
}

QJsonObject Classroom::List(int profileId)
{
    ListDocument document;
    for (const Row& row :
         database.Query("SELECT * FROM assignments WHERE profileId = ? AND NOT completed ORDER BY id", {profileId})) {
        QJsonObject assignment = Resource("assignment", row);
        document.Relate(
            assignment, "assignmentActivities", "assignmentactivity",
            database.Query("SELECT * FROM assignmentActivities WHERE assignmentId = ? ORDER BY id", {row["id"]}));
        document.Add(assignment);
    }
    return document.ToJson();
}

void Classroom::Complete(int profileId, int itemId)
{
    const QString now = Timestamp();
    // An item of another learner matches no row, so it is refused just like one that does not
    // exist.
    const auto item = database.Find("UPDATE assignmentActivities SET completed = 1, updatedAt = ? WHERE id = ? AND "
                                    "assignmentId IN (SELECT id FROM assignments WHERE profileId = ?) "
                                    "RETURNING assignmentId",
                                    {now, itemId, profileId});
    if (!item)
        throw ApiError::NotFound();
    // Has to follow the update above. With items 7 and 8, completing 7 leaves 8 open and yields 0;
    // completing 8 then yields 1.
    database.Query("UPDATE assignments SET updatedAt = ?1, completed = NOT EXISTS "
                   "(SELECT 1 FROM assignmentActivities WHERE assignmentId = ?2 AND NOT completed) WHERE id = ?2",
                   {now, item->value("assignmentId")});
}

} // namespace Quillby::Backend
