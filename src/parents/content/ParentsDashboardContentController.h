#pragma once

#include "toolkit/hierarchy/HierarchyBehaviour.h"

namespace Quillby {

class ContentUnitElement;
class UnitDefinition;

/// The Content tab: which lessons are on the device, course by course, with a download and a deletion for each unit.
///
/// A deletion is confirmed in a dialog under the root. That may outlive the tab, and then still deletes.
class ParentsDashboardContentController : public HierarchyBehaviour {
    Q_OBJECT

public:
    void Initialize();
    void UpdateAllDownloadedIcons();

private:
    using Unit = std::shared_ptr<UnitDefinition>;

    Task<> HandleDownloadUnit(Unit unit, ContentUnitElement* row);
    Task<> DownloadUnit(Unit unit, QPointer<ContentUnitElement> row);
    static void HandleDeleteUnitModal(const Unit& unit, ContentUnitElement* row);
    void HandleDeleteAllContentModal();
    static void HandleModal(const QString& body, Action onConfirm);

    QList<ContentUnitElement*> unitElements;
};

} // namespace Quillby
