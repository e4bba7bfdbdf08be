/*
 * Plays the two review steps as entries in the service log. A request fails only when its entry
 * cannot be appended, and that error then keeps LaunchFlow from logging.
 */
#include "engine/device/InAppReview.h"

#include "engine/device/ServiceLog.h"

namespace Quillby::InAppReview {

static constexpr auto SERVICE = "review";

ReviewFlow RequestFlow()
{
    return {ServiceLog::Append(SERVICE, "request") ? ReviewErrorCode::NoError : ReviewErrorCode::ErrorRequestingFlow};
}

void LaunchFlow(const ReviewFlow& flow)
{
    if (flow.error == ReviewErrorCode::NoError)
        ServiceLog::Append(SERVICE, "launch");
}

QString NameOf(ReviewErrorCode error)
{
    // Every code but NoError gets the second name, so a new code needs a branch here.
    return error == ReviewErrorCode::NoError ? "NoError" : "ErrorRequestingFlow";
}

} // namespace Quillby::InAppReview
