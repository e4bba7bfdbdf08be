#pragma once

#include <QString>

namespace Quillby::ModalNavigationController {

/// Opens the alphabet or the reading course's map on the item with this identifier, for the active learner.
void NavigateToContent(const QString& activityIdentifier);

} // namespace Quillby::ModalNavigationController
