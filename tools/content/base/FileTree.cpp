/*
 * Names artifacts within a tree and brings a folder on disk into line with it.
 */
#include "base/FileTree.h"

#include "base/Files.h"

#include <filesystem>

namespace Quillby {

namespace fs = std::filesystem;

QString Put(FileTree& tree, const QString& path, const Artifact& artifact)
{
    // For example, "a/b" with an artifact of suffix "png" is stored, and answered, as "a/b.png".
    // An entry already at that path is replaced.
    return tree.insert(path + '.' + artifact.Suffix(), artifact).key();
}

void WriteFolder(const QString& folder, const FileTree& tree)
{
    const fs::path root = folder.toStdString();
    // Stale files go first, so an old file "a" is out of the way before "a/b" needs a folder
    // there. Drafts left by an interrupted run go as well.
    for (const QString& name : Files::Under(folder)) {
        if (!tree.contains(name))
            fs::remove(root / name.toStdString());
    }
    for (const auto& [name, artifact] : tree.asKeyValueRange()) {
        const fs::path source = artifact.path.toStdString();
        const fs::path target = root / name.toStdString();
        // A copy takes its artifact's time of writing, which then tells whether it is still that artifact.
        const auto stamp = fs::last_write_time(source);
        if (fs::exists(target) && fs::last_write_time(target) == stamp &&
            fs::file_size(target) == fs::file_size(source))
            continue;
        const fs::path draft = target.string() + ".draft";
        fs::create_directories(target.parent_path());
        fs::copy_file(source, draft, fs::copy_options::overwrite_existing);
        // Stamped before the rename, so the target never appears with a time that would make the
        // next run misjudge it.
        fs::last_write_time(draft, stamp);
        fs::rename(draft, target);
    }
}

} // namespace Quillby
