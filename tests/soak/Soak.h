#pragma once

#include "learners/account/AccountManager.h"
#include "support/Journey.h"

namespace Quillby {

/// A driver's own draws. They follow QUILLBY_SEED, and stay the same whatever the app draws in between.
class Dice {
public:
    /// In [0, count).
    int Below(qsizetype count) { return std::uniform_int_distribution(0, static_cast<int>(count) - 1)(generator); }
    float Between(float low, float high) { return std::uniform_real_distribution(low, high)(generator); }
    bool OneIn(int count) { return Below(count) == 0; }
    auto Pick(const auto& choices) { return std::data(choices)[Below(std::ssize(choices))]; }

private:
    std::mt19937 generator{static_cast<unsigned>(qEnvironmentVariableIntValue("QUILLBY_SEED"))};
};

/// A journey of random length and course. It is short unless QUILLBY_SOAK_ROUNDS asks for more.
class Soak : public Journey {
protected:
    /// The items that each learner has completed, as "learner/item".
    using Completions = QSet<QString>;

    static int Rounds(int inShortForm);
    static bool IsLongForm();
    /// Prints the line from which the long form adds up what was run.
    static void Tally(int count, const char* what);

    static AccountManager& Account();
    /// As the family, without the form.
    static bool SignIn();

    static Completions CompletionsOf(std::span<const std::shared_ptr<Profile>> learners);
    /// What a start would find in the data folder now. The folder is left as it is.
    static Completions OnDisk();
    /// Asks as the user who is stored on the device.
    static Completions OnServer();
    static QStringList Missing(const Completions& wanted, const Completions& found);
    /// Saves `count` new completions for each learner, as playing without a connection does.
    Completions PlayOffline(ProfileStore& learners, int count);

    Dice dice;

private:
    int itemsPlayed = 0;
};

} // namespace Quillby
