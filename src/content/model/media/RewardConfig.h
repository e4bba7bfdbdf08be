#pragma once

#include "content/model/catalogue/ContentInterfaces.h"

#include <QObject>

namespace Quillby {

namespace RewardEnum {
Q_NAMESPACE

/// The reward games. A member's name is the address of its template in the bundle store.
enum class RewardType {
    None = 0,
    StretchyGiraffe = 1,
    RhinoFeeder = 2,
    Whackacroc = 3,
    MeerkatHat = 4,
    MBMCertificate = 5,
    SnailPet = 6,
    StretchySpider = 7,
    ABCCertificate = 8,
};
Q_ENUM_NS(RewardType)

} // namespace RewardEnum

using RewardEnum::RewardType;

/// The payload of a reward.
class RewardConfig : public NamedPayload<ContentType::Reward> {
public:
    RewardType rewardType = RewardType::None;

    void Describe(AssetFields& fields);
};

} // namespace Quillby
