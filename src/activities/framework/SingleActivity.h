#pragma once

#include "activities/framework/AbstractActivity.h"
#include "activities/framework/GameVariables.h"
#include "engine/base/Errors.h"

namespace Quillby {

/// A game that is played by its own two machines, as opposed to a chain of games. Derive from ACTIVITY_OF(Config).
class SingleActivity : public AbstractActivity {
public:
    using AbstractActivity::AbstractActivity;
    using AbstractActivity::Initialize;

    void Initialize(std::shared_ptr<ActivityConfig> config) final;
    void SetHelpButton(SceneObject* helpButton) override;
    void Begin() override;

protected:
    void OnDestroy() override;

    /// Logs the mismatch when the configuration's schema is none of these.
    bool SupportsSchema(std::initializer_list<SchemaType> supported) const;

    /// Makes the game machine's binder and keeps it as `gameVariables`.
    template <class Variables>
    Variables& BindGame()
    {
        const auto variables = std::make_shared<Variables>(Game());
        gameVariables = variables;
        return *variables;
    }

    std::shared_ptr<GameVariables> gameVariables;
    SchemaType schemaType{};

private:
    virtual void InitializeTyped() = 0;
};

/// A game whose configuration is a `T`.
template <class T>
class AbstractActivityOf : public SingleActivity {
public:
    using SingleActivity::Initialize;
    using SingleActivity::SingleActivity;

protected:
    /// Deals the words and fills the machines. Throw when the configuration cannot be played.
    virtual void Initialize(const T& config) { BindGame<GameVariables>().WordsSize.Set(config.wordCount); }

    T& Config() const { return static_cast<T&>(*activityConfig); }

private:
    void InitializeTyped() final
    {
        if (!dynamic_cast<const T*>(activityConfig.get()))
            throw ArgumentException("The configuration " + activityConfig->name + " is for another kind of game.");
        Initialize(Config());
    }
};

} // namespace Quillby

// Templates cannot see a class template, so to them a game derives from AbstractActivity.
#ifdef Q_MOC_RUN
#define ACTIVITY_BASE(...) Quillby::AbstractActivity
#else
#define ACTIVITY_BASE(...) __VA_ARGS__
#endif
#define ACTIVITY_OF(Config) ACTIVITY_BASE(Quillby::AbstractActivityOf<Config>)
