#pragma once

#include <QString>

namespace Quillby {

enum class ReviewErrorCode { NoError, ErrorRequestingFlow };

/// The store's leave to ask for a review once.
struct ReviewFlow {
    ReviewErrorCode error = ReviewErrorCode::NoError;
};

/// Stands in for an app store's review service: it answers at once and notes each step in the service log.
namespace InAppReview {

ReviewFlow RequestFlow();
/// Does nothing with a flow whose request failed.
void LaunchFlow(const ReviewFlow& flow);
QString NameOf(ReviewErrorCode error);

} // namespace InAppReview

} // namespace Quillby
