#pragma once

#include "base/YamlNode.h"
#include "media/Gallery.h"
#include "media/Narrator.h"

namespace Quillby {

/// What every part of a build works with: the authored files, the makers of media and the problems found so far.
struct Studio {
    Studio(const QString& assets, const QString& cache)
        : assets(assets), workshop(cache), narrator(workshop, assets + "/sounds/recordings"), gallery(workshop, assets)
    {
    }

    /// Calls `read` with each entry of an authored "name: value" file, and collects the problems of each.
    void ReadEntries(const QString& file, const std::function<void(const QString&, const YamlNode&)>& read)
    {
        problems.Collect([&] {
            for (const YamlNode::Entry& entry : YamlNode::Load(assets + '/' + file).Entries())
                problems.Collect([&] { read(entry.key, entry.value); });
        });
    }

    QString assets;
    Workshop workshop;
    Narrator narrator;
    Gallery gallery;
    Problems problems;
};

} // namespace Quillby
