/*
 * Runs the check or build command on an assets folder and prints the problems that ContentBuilder
 * returns, one after another, on stderr. The exit code is 0 without problems, 1 for problems, an
 * exception or an ASSETS that is not a folder, and 2 for a wrong command line.
 */
#include "ContentBuilder.h"

#include <QFileInfo>
#include <QStandardPaths>

#include <cstdio>

using namespace Quillby;

namespace {

constexpr auto USAGE =
    "usage: quillby-content check ASSETS\n"
    "       quillby-content build ASSETS BUILD\n"
    "What has been made is kept in the user's cache folder (XDG_CACHE_HOME/quillby-content), which every build and\n"
    "clone shares, or in QUILLBY_CONTENT_CACHE if that is set. Files that no build has used for 30 days are removed.\n";

} // namespace

int main(int argc, char** argv)
{
    const QStringList arguments(argv + 1, argv + argc);
    const bool isCommand = arguments.value(0) == "check" || arguments.value(0) == "build";
    // Tested before the number of arguments, so "build" with a bad ASSETS and no BUILD gets this
    // message and not the usage.
    if (isCommand && arguments.size() >= 2 && !QFileInfo(arguments[1]).isDir()) {
        // Otherwise every file that it would read is reported on its own, which hides the cause.
        std::fprintf(stderr, "quillby-content: %s is not a folder\n", qUtf8Printable(arguments[1]));
        return 1;
    }
    try {
        QStringList problems;
        if (arguments.size() == 2 && arguments[0] == "check") {
            problems = ContentBuilder::Check(arguments[1]);
        } else if (arguments.size() == 3 && arguments[0] == "build") {
            // The default applies only when the variable is unset; one that is set but empty still
            // replaces it. The generic cache location does not depend on an application name, so
            // the folder is added here.
            const QString cache = qEnvironmentVariable(
                "QUILLBY_CONTENT_CACHE",
                QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) + "/quillby-content");
            problems = ContentBuilder::Build(arguments[1], arguments[2], cache);
        } else {
            std::fputs(USAGE, stderr);
            return 2;
        }
        for (const QString& problem : problems)
            std::fprintf(stderr, "%s\n", qUtf8Printable(problem));
        return problems.isEmpty() ? 0 : 1;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "quillby-content: %s\n", error.what());
        return 1;
    }
}
