#include "builtin/BuiltInMedia.h"

#include <cstdio>

using namespace Quillby;

int main(int argc, char** argv)
{
    const QStringList arguments(argv + 1, argv + argc);
    if (arguments.value(0) != "build" || arguments.size() != 3) {
        std::fputs("usage: quillby-content build ASSETS BUILD\n", stderr);
        return 2;
    }
    try {
        const QString build = arguments[2];
        Studio studio(arguments[1], qEnvironmentVariable("QUILLBY_CONTENT_CACHE", build + "/content-cache"));
        const FileTree builtIn = PlanBuiltInMedia(studio);
        for (const QString& message : studio.problems.Messages())
            std::fprintf(stderr, "%s\n", qUtf8Printable(message));
        if (studio.problems.Any())
            return 1;
        studio.workshop.Run("Media");
        WriteFolder(build + "/share/quillby/generated", builtIn);
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "quillby-content: %s\n", error.what());
        return 1;
    }
}
