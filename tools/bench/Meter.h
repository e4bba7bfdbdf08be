#pragma once

// What the benchmarks read from the system, and how they hand it on.

#include <QList>
#include <QString>

namespace Quillby::Meter {

/// On a clock that all processes share.
double WallMilliseconds();
/// The processor time of all this process's threads, which other load on the machine hardly changes.
double WorkMilliseconds();
double ResidentMebibytes();

/// One reading for a row of the table. `what` names the game or screen, so that the worst can be found.
void Record(const char* row, double value, const QString& what = {});

} // namespace Quillby::Meter
