/*
 * Keeps the learners in fixed slots and mirrors each slot to a file. Replacing the whole set goes
 * through one extra file that is written first and deleted last; while it exists and can be read,
 * Load() takes it over the slot files. Removing one learner and deleting all of them use the same
 * path. The active index is held in memory and is not written.
 */
#include "learners/account/ProfileStore.h"

#include "core/persistence/Persistence.h"
#include "engine/base/Log.h"

namespace Quillby {

using namespace AccountDefines;
using Persist::GetProfilePath;

namespace {

/// Holds all the learners while their files are being replaced one by one, and outranks those files.
constexpr auto REPLACEMENT_PATH = "Profiles/replacement.json";

bool IsOccupied(const std::shared_ptr<Profile>& slot)
{
    return slot != nullptr;
}

} // namespace

Task<> ProfileStore::Load()
{
    // An empty replacement counts as much as a full one: it is what a sign-out or a sign-in to an account
    // without learners leaves, and the files beside it belong to the account that went before.
    if (Persistence::Exists(REPLACEMENT_PATH)) {
        try {
            Fill(co_await Persistence::LoadAsync<RecordList<Profile>>(REPLACEMENT_PATH));
            // Finishes the interrupted replacement: writes the slot files, then deletes the
            // replacement.
            Save();
            co_return;
        } catch (const std::runtime_error& error) {
            Persistence::SetAside(REPLACEMENT_PATH, error);
        }
    }
    for (int index = 0; index < MAX_PROFILE_COUNT; ++index) {
        if (const auto profile =
                co_await Persistence::LoadOrSetAside<std::shared_ptr<Profile>>(GetProfilePath(index))) {
            // Not saved here: Save() deletes the files of empty slots, and the later slots are
            // still empty at this point.
            SetProfile(index, profile, false);
            // By slot: a learner's name stays out of the log, which can be mailed from the device.
            Log::Info("Loaded profile {0}", index);
        }
    }
}

void ProfileStore::Save()
{
    Guarded([this] {
        Persistence::CreateDirectories({Persist::PROFILES_FOLDER});
        for (int index = 0; index < MAX_PROFILE_COUNT; ++index) {
            if (const auto& profile = profiles.at(index)) {
                profile->updatedAt = DateTime::UtcNow();
                Persistence::Save(profile, GetProfilePath(index));
                Log::Info("Saved profile {0}", index);
            } else {
                // A file left behind would bring the removed learner back at the next load.
                Persistence::Delete(GetProfilePath(index));
            }
        }
        // Must stay last: if a write above throws, the replacement survives and Load() can still
        // restore the full set.
        Persistence::Delete(REPLACEMENT_PATH);
    });
}

void ProfileStore::Delete()
{
    Log::Info("Deleting profiles");
    ReplaceProfiles({});
}

bool ProfileStore::IsValidProfileIndex(int index)
{
    const bool isValid = index >= 0 && index < MAX_PROFILE_COUNT;
    if (!isValid)
        Log::Warning("ProfileStore: Invalid profile index '{0}'.", index);
    return isValid;
}

void ProfileStore::ActivateProfile(int index)
{
    if (!IsValidProfileIndex(index))
        return;
    if (!profiles.at(index))
        throw NullReferenceException{"The selected profile to activate is null."};
    activeProfileIndex = index;
}

void ProfileStore::SetProfile(int index, std::shared_ptr<Profile> profile, bool save)
{
    if (!IsValidProfileIndex(index))
        return;
    if (profiles.at(index)) {
        Log::Warning("Profile already exists in this slot. To Overwrite an existing model, use OverrideProfile");
        return;
    }
    profiles.at(index) = std::move(profile);
    if (save)
        Save();
}

void ProfileStore::OverrideProfile(int index, std::shared_ptr<Profile> profile)
{
    if (!IsValidProfileIndex(index))
        return;
    profiles.at(index) = std::move(profile);
    Save();
}

void ProfileStore::RemoveProfile(int index)
{
    if (!IsValidProfileIndex(index))
        return;
    if (GetProfilesCount() <= MIN_PROFILE_COUNT) {
        throw ArgumentException{
            Format("You cannot delete the last profile. There should always be a minimum of {0}.", MIN_PROFILE_COUNT)};
    }

    // Taken before the slots move, as the index may then no longer point at the same learner.
    const auto active = ActiveProfile();
    profiles.at(index) = nullptr;
    RecordList<Profile> remaining;
    std::ranges::copy_if(profiles, std::back_inserter(remaining), IsOccupied);

    const auto place = std::ranges::find(remaining, active);
    // Slots A, B, C with C active at 2: removing A leaves B, C and the index becomes 1. If the
    // active learner was the one removed, it falls back to 0.
    activeProfileIndex = place != remaining.end() ? static_cast<int>(place - remaining.begin()) : 0;
    ReplaceProfiles(remaining);
}

void ProfileStore::ReplaceProfiles(const RecordList<Profile>& newProfiles)
{
    // Memory changes first, so play goes on with the new learners even when writing fails.
    Fill(newProfiles);
    Guarded([&] {
        Persistence::CreateDirectories({Persist::PROFILES_FOLDER});
        // If this write throws, Save() is not reached and the slot files keep the old set.
        Persistence::Save(newProfiles, REPLACEMENT_PATH);
        Save();
    });
}

int ProfileStore::GetEmptySlotIndex() const
{
    const auto* const slot = std::ranges::find_if_not(profiles, IsOccupied);
    return slot != profiles.end() ? static_cast<int>(slot - profiles.begin()) : -1;
}

int ProfileStore::GetProfilesCount() const
{
    return static_cast<int>(std::ranges::count_if(profiles, IsOccupied));
}

void ProfileStore::Fill(const RecordList<Profile>& learners)
{
    // Cleared first, or a list of one would leave the old learners in the other two slots.
    profiles = {};
    std::copy_n(learners.begin(), std::min(learners.size(), profiles.size()), profiles.begin());
}

} // namespace Quillby
