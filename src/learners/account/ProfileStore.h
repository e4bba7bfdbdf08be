#pragma once

#include "engine/async/Task.h"
#include "learners/account/AccountDefines.h"
#include "learners/account/Profile.h"

#include <array>

namespace Quillby {

/// The three learner slots, each empty or with a file of its own, and which of them is playing.
///
/// An operation given an index outside the slots logs a warning and changes nothing.
class ProfileStore {
public:
    using Slots = std::array<std::shared_ptr<Profile>, AccountDefines::MAX_PROFILE_COUNT>;

    const Slots& Profiles() const { return profiles; }
    /// 0 at every start.
    int ActiveProfileIndex() const { return activeProfileIndex; }
    /// None when the active slot is empty.
    std::shared_ptr<Profile> ActiveProfile() const { return profiles.at(activeProfileIndex); }

    /// An unreadable file is set aside, and leaves its slot as it was.
    Task<> Load();
    /// A failure is logged. The learners play on, and the next save tries again.
    void Save();
    /// Empties every slot and deletes its file.
    void Delete();

    static bool IsValidProfileIndex(int index);
    /// Throws for an empty slot.
    void ActivateProfile(int index);
    /// Fills an empty slot; an occupied one is left alone.
    void SetProfile(int index, std::shared_ptr<Profile> profile, bool save = true);
    void OverrideProfile(int index, std::shared_ptr<Profile> profile);
    /// Closes the gap, and keeps the active learner active if it stays. Throws for the last learner.
    void RemoveProfile(int index);
    /// Replaces and saves all slots as one step: after an interruption, Load() finds all the old
    /// learners or all the new ones, even when they changed places.
    void ReplaceProfiles(const RecordList<Profile>& newProfiles);

    /// -1 when every slot is taken.
    int GetEmptySlotIndex() const;
    int GetProfilesCount() const;

private:
    void Fill(const RecordList<Profile>& learners);

    Slots profiles;
    int activeProfileIndex = 0;
};

} // namespace Quillby
