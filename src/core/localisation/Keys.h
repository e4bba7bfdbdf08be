#pragma once

// The keys of every text that the app shows: one enumeration for each file of assets/texts/en-US, with a member for
// each of its lines. "SubmitButton = Sign in" in LoginView.txt is Keys::LoginView::SubmitButton.

#include "KeyEnumerations.h"

#include <span>
#include <string_view>

namespace Quillby::Keys {

struct Entry {
    std::string_view group;
    std::string_view member;
    std::int32_t key;
};

/// Every member of every enumeration, each group in the order of its file.
std::span<const Entry> All();

} // namespace Quillby::Keys
