/*
 * Starts the backend program as a server on a reserved loopback port and publishes its address in
 * the environment. The data folder ties the parts together: the server works on it, RunCommand
 * points short-lived runs of the same program at it, and the server's error output is appended
 * there for Requests() to read. The reservation outlasts each stop and restart, so the address
 * stays the same. Failures go through Require, which throws.
 */
#include "support/LocalBackend.h"

#include <QFile>
#include <QRegularExpression>
#include <QTcpSocket>
#include <QUrl>

#include <csignal>
#include <netinet/in.h>
#include <stdexcept>
#include <sys/prctl.h>
#include <unistd.h>

namespace Quillby {
namespace {

constexpr auto HOST_VARIABLE = "QUILLBY_API_HOST";
constexpr auto LOG_FILE = "requests.log";

void Require(bool condition, const QString& failure)
{
    if (!condition)
        throw std::runtime_error{"LocalBackend: " + failure.toStdString()};
}

} // namespace

// `ownFolder` is declared before `folder`, so its path exists when `folder` is initialised from
// it.
LocalBackend::LocalBackend(QString bundleFolder, const QString& dataFolder)
    : folder{dataFolder.isEmpty() ? ownFolder.path() : dataFolder}, bundleFolder{std::move(bundleFolder)}
{
    // Appending keeps the earlier requests when GoOnline() starts the server again.
    server.setStandardErrorFile(folder.filePath(LOG_FILE), QIODevice::Append);
    // A test that crashes must not leave its backend behind.
    server.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGKILL); });
    ReservePort();
    GoOnline();
    qputenv(HOST_VARIABLE, Url().toUtf8());
}

LocalBackend::~LocalBackend()
{
    // The server must be gone before the port is given up and before the members' destructors
    // remove the temporary folder.
    GoOffline();
    close(reservation);
}

/// A socket that is bound and does not listen refuses connections, and keeps tests that run alongside
/// from being given the port while this backend is offline.
void LocalBackend::ReservePort()
{
    reservation = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* genericAddress = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    const int yes = 1;
    // Binding to port 0 lets the system choose, and getsockname tells which port it chose. On
    // Linux the server can bind the same port only if both sockets have SO_REUSEADDR and neither
    // is listening.
    Require(bind(reservation, genericAddress, size) == 0 && getsockname(reservation, genericAddress, &size) == 0 &&
                setsockopt(reservation, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes) == 0,
            "no free port");
    port = ntohs(address.sin_port);
}

QString LocalBackend::Url() const
{
    return QString{"http://127.0.0.1:%1"}.arg(port);
}

void LocalBackend::GoOffline()
{
    server.kill();
    // Waiting lets the state leave Running; otherwise a GoOnline() straight afterwards could
    // return without starting anything.
    server.waitForFinished();
}

void LocalBackend::GoOnline()
{
    if (server.state() == QProcess::Running)
        return;
    server.start(QUILLBY_BACKEND_PROGRAM, {"serve", "--port", QString::number(port), "--data", DataFolder(),
                                           "--bundles", bundleFolder, "--log-requests"});
    // The wait fails if the process ends or stays silent too long. Its own complaint is then in
    // the log, because its error output goes there.
    while (!server.canReadLine())
        Require(server.waitForReadyRead(), "it did not start: " + server.errorString() + '\n' + Requests().join('\n'));
    Require(server.readLine() == "Listening on " + Url() + '\n', "it gave another address");
}

int LocalBackend::AddSchoolUser(const QString& username, const QString& password, const QString& learner)
{
    // The password goes in through standard input, not the argument list; the id is the number
    // that the command prints.
    return RunCommand({"add-school-user", "--username", username, "--learner", learner}, password);
}

int LocalBackend::SetAssignment(const QString& username, const Assignment& assignment)
{
    return RunCommand(QStringList{"set-assignment", "--username", username, "--start-message", assignment.startMessage,
                                  "--end-message", assignment.endMessage} +
                      assignment.identifiers);
}

QString LocalBackend::SignOnLink(const QString& username, const QString& password) const
{
    // Encoding keeps a password such as "a&b" in one field, as "a%26b".
    const QByteArray form =
        "username=" + QUrl::toPercentEncoding(username) + "&password=" + QUrl::toPercentEncoding(password);
    QTcpSocket browser;
    browser.connectToHost(QHostAddress::LocalHost, port);
    browser.write("POST /auth/clever?origin=zeb HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n"
                  "Content-Type: application/x-www-form-urlencoded\r\nContent-Length: " +
                  QByteArray::number(form.size()) + "\r\n\r\n" + form);
    // "Connection: close" asks the server to hang up after its reply, so the disconnect marks the
    // end of the answer.
    Require(browser.waitForConnected() && browser.waitForDisconnected(), "the sign-on page did not answer");
    return QRegularExpression{R"(Location: (\S+))"}.match(QString{browser.readAll()}).captured(1);
}

QStringList LocalBackend::Requests(const QString& text) const
{
    QFile log{folder.filePath(LOG_FILE)};
    Require(log.open(QIODevice::ReadOnly), "there is no request log");
    // An empty `text` is contained in every line and so filters nothing out.
    return QString{log.readAll()}.split('\n', Qt::SkipEmptyParts).filter(text);
}

int LocalBackend::RunCommand(const QStringList& arguments, const QString& input) const
{
    QProcess command;
    command.start(QUILLBY_BACKEND_PROGRAM, arguments + QStringList{"--data", DataFolder()});
    command.write(input.toUtf8());
    command.closeWriteChannel();
    const bool succeeded = command.waitForFinished() && command.exitCode() == 0;
    Require(succeeded, arguments.first() + " failed: " + command.readAllStandardError());
    // Output that is not a number yields 0.
    return command.readAllStandardOutput().trimmed().toInt();
}

} // namespace Quillby
