#pragma once

#include "content/model/catalogue/ContentInterfaces.h"

#include <QUrl>

namespace Quillby {

/// The payload of a video.
class VideoConfig : public NamedPayload<ContentType::Video> {
public:
    QUrl videoClip;

    void Describe(AssetFields& fields);
};

} // namespace Quillby
