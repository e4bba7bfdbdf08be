#pragma once

#include <QDir>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

namespace Quillby {

/// The real backend, as a child process on a free port with a data folder of its own. The app talks to
/// it for as long as it lives. What goes wrong here is thrown, which fails the test.
class LocalBackend {
public:
    struct Assignment {
        QStringList identifiers;
        QString startMessage = "Time to read!";
        QString endMessage = "All done!";
    };

    /// Given another backend's `dataFolder`, it serves the same accounts.
    explicit LocalBackend(QString bundleFolder = {}, const QString& dataFolder = {});
    Q_DISABLE_COPY_MOVE(LocalBackend)
    ~LocalBackend();

    QString Url() const;
    /// Holds the database, the reset mails under "mail/" and the request log.
    QString DataFolder() const { return folder.path(); }

    /// Connections are refused until GoOnline(), which brings the backend back with its port and data.
    void GoOffline();
    void GoOnline();

    /// Adds a school user with one learner, and yields the user's id.
    int AddSchoolUser(const QString& username, const QString& password, const QString& learner);
    int SetAssignment(const QString& username, const Assignment& assignment);
    /// Fills in the sign-on page as a browser would, and yields the link to the app in which it ends.
    QString SignOnLink(const QString& username, const QString& password) const;

    /// The requests answered so far that contain `text`, as in "POST /api/v1/users/guests.json 201".
    QStringList Requests(const QString& text = {}) const;

private:
    void ReservePort();
    int RunCommand(const QStringList& arguments, const QString& input = {}) const;

    QTemporaryDir ownFolder;
    QDir folder;
    QString bundleFolder;
    QProcess server;
    quint16 port = 0;
    int reservation = -1;
};

} // namespace Quillby
