#pragma once

#include "screens/freeplay/FreePlayShelf.h"

namespace Quillby {

/// Up to three shelves side by side, with up to four items between them.
class FreePlayRow : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlComponent* shelfLayout MEMBER shelfLayout REQUIRED)

public:
    static constexpr int MAX_ROW_SPACES = 4;
    static constexpr int MAX_SHELVES = 3;

    /// In items; -1 once it can take no further shelf.
    int RemainingSpace() const;
    bool HasSpace(int spaceNeeded) const { return spaceNeeded <= RemainingSpace(); }
    FreePlayShelf* CreateNewShelf();
    const QList<FreePlayShelf*>& RowShelves() const { return rowShelves; }

private:
    QQmlComponent* shelfLayout = nullptr;
    QList<FreePlayShelf*> rowShelves;
};

} // namespace Quillby
