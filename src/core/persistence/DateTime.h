#pragma once

#include <QString>

#include <compare>
#include <optional>

namespace Quillby {

/// A moment as the backend states it, to a tenth of a microsecond.
///
/// A learner is identified by its creation time, so a date must come back from a file exactly as it
/// arrived; QDateTime would round it to milliseconds. The zone is kept for writing, and plays no
/// part in comparisons.
class DateTime {
public:
    /// The minimum, 0001-01-01T00:00:00, which stands for "never".
    DateTime() = default;

    static DateTime Now();
    static DateTime UtcNow();

    /// Reads ISO 8601 text such as "2024-05-01T09:30:00.1234567+02:00". Fraction and zone are optional.
    static std::optional<DateTime> Parse(const QString& text);
    QString ToString() const;

    bool operator==(const DateTime& other) const { return ticks == other.ticks; }
    std::strong_ordering operator<=>(const DateTime& other) const { return ticks <=> other.ticks; }

private:
    enum class Kind : quint8 { Unspecified, Utc, Local };

    qint64 ticks = 0; ///< Since the minimum, in UTC.
    int offsetSeconds = 0;
    Kind kind = Kind::Unspecified;
};

} // namespace Quillby
