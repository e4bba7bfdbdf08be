/*
 * Turns a command line into one of three actions: running the API server, adding a school user
 * with a learner, or setting an assignment. main hands the arguments to Run, which parses them,
 * initialises libsodium and picks a handler by the first positional argument. The two handlers
 * that write check their options first, then open the database and print the new id once the
 * transaction is through. Failures travel as exceptions to main, which turns them into the exit
 * status.
 */
#include "Accounts.h"
#include "ApiServer.h"
#include "Classroom.h"
#include "Learners.h"

#include <QCommandLineParser>
#include <sodium.h>

#include <iostream>

namespace Quillby::Backend {
namespace {

constexpr auto USAGE = R"(The local backend of Quillby.

  quillby-backend serve --data DIR [--port N] [--bundles DIR] [--log-requests]
      Serves the API on 127.0.0.1. Port 0, the default, picks a free one.

  quillby-backend add-school-user --data DIR --username NAME --learner NAME
      Adds a school user with one learner, and prints the user's id. The password is read from
      standard input.

  quillby-backend set-assignment --data DIR --username NAME [--name TEXT]
                                 [--start-message TEXT] [--end-message TEXT] ITEM...
      Sets an assignment of those content items for the school user's learner, and prints its id.
)";

// main catches this ahead of std::exception, its base. With the two handlers swapped, a mistake in
// usage would lose its usage text and end with status 1.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

QString Required(const QCommandLineParser& parser, const QString& option)
{
    // An option left out and one given as an empty string look the same here, so both are refused.
    if (parser.value(option).isEmpty())
        throw UsageError{"--" + option.toStdString() + " is required."};
    return parser.value(option);
}

void RunServer(const QCommandLineParser& parser)
{
    bool isPort = false;
    // The conversion doubles as the range check: 65535 passes, while 65536, -1 and "abc" all clear
    // isPort.
    const int port = parser.value("port").toUShort(&isPort);
    if (!isPort)
        throw UsageError{"--port takes a number from 0 to 65535."};
    Serve({.port = port,
           .dataFolder = Required(parser, "data"),
           .bundleFolder = parser.value("bundles"),
           .logRequests = parser.isSet("log-requests")});
}

void AddSchoolUser(const QCommandLineParser& parser)
{
    const QString username = Required(parser, "username");
    const Attributes learner{{{"name", Required(parser, "learner")}, {"avatar", "avatar_snail"}}};
    Database database{Required(parser, "data")};
    // An argument would show in the process list and the shell's history.
    std::string password;
    std::getline(std::cin, password);

    int userId = 0;
    // If Create throws, what AddSchoolUser wrote through this connection is rolled back too. A
    // user without a learner would be of no use to Assign, which refuses one.
    database.Transaction([&] {
        userId = Accounts{database, {}}.AddSchoolUser(username, QString::fromStdString(password));
        Learners{database}.Create(userId, learner);
    });
    std::cout << userId << '\n';
}

void SetAssignment(const QCommandLineParser& parser)
{
    // mid(1) drops the command's own name: "set-assignment a b" leaves a and b.
    const NewAssignment assignment{.name = parser.value("name"),
                                   .startMessage = parser.value("start-message"),
                                   .endMessage = parser.value("end-message"),
                                   .identifiers = parser.positionalArguments().mid(1)};
    // An assignment is finished through its items, so one without any would stay open for good.
    if (assignment.identifiers.isEmpty())
        throw UsageError{"An assignment needs at least one item."};
    const QString username = Required(parser, "username");
    Database database{Required(parser, "data")};

    int assignmentId = 0;
    database.Transaction([&] { assignmentId = Classroom{database}.Assign(username, assignment); });
    std::cout << assignmentId << '\n';
}

void Run(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.addOptions({{"data", {}, "DIR"},
                       {"port", {}, "N", "0"},
                       {"bundles", {}, "DIR"},
                       {"username", {}, "NAME"},
                       {"learner", {}, "NAME"},
                       {"name", {}, "TEXT", "Assignment"},
                       {"start-message", {}, "TEXT", "Your teacher has something new for you!"},
                       {"end-message", {}, "TEXT", "Well done! You finished your assignment."},
                       QCommandLineOption{"log-requests"},
                       QCommandLineOption{"help"}});
    // parse() only reports a mistake, where process() would print it and exit by itself, past the
    // handlers in main.
    if (!parser.parse(arguments))
        throw UsageError{parser.errorText().toStdString()};
    // A second initialisation yields 1, so only a negative result is a failure.
    if (sodium_init() < 0)
        throw std::runtime_error{"Cannot initialise libsodium."};

    // Without a positional argument this is an empty string, which matches no command and ends in
    // the UsageError.
    const QString command = parser.positionalArguments().value(0);
    if (parser.isSet("help"))
        std::cout << USAGE;
    else if (command == "serve")
        RunServer(parser);
    else if (command == "add-school-user")
        AddSchoolUser(parser);
    else if (command == "set-assignment")
        SetAssignment(parser);
    else
        throw UsageError{"Name one of the commands."};
}

} // namespace
} // namespace Quillby::Backend

int main(int argc, char** argv)
{
    using namespace Quillby::Backend;
    // Has to exist before arguments() is asked for the command line.
    const QCoreApplication application{argc, argv};
    try {
        Run(QCoreApplication::arguments());
        return 0;
    } catch (const UsageError& error) {
        std::cerr << error.what() << "\n\n" << USAGE;
        return 2;
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
