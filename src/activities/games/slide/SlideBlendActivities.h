#pragma once

// The five games in which a word's start is slid up to its rest. They differ in how the rest is laid out.

#include "activities/games/slide/AbstractSlideBirdActivity.h"

namespace Quillby {

/// The rest is one piece.
class SlideBirdFruitActivity : public ACTIVITY_BASE(AbstractSlideBirdActivity) {
    Q_OBJECT
    QML_ELEMENT

    LoopBinder BindLoop() const override { return std::make_unique<SlideBirdLoopVariables>(Loop()); }
};

/// The rest is an array of single letters.
class SlideBirdNestActivity : public ACTIVITY_BASE(AbstractSlideBirdActivity) {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr int MAXIMUM_WORD_SIZE = 4;

private:
    LoopBinder BindLoop() const override { return std::make_unique<SlideBirdNestLoopVariables>(Loop()); }
    std::optional<int> MaximumWordSize() const override { return MAXIMUM_WORD_SIZE; }
};

/// The rest is two single letters.
class SlideCrocFruitActivity : public ACTIVITY_BASE(AbstractSlideBirdActivity) {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr int MAXIMUM_WORD_SIZE = 3;

private:
    LoopBinder BindLoop() const override { return std::make_unique<SlideCrocLoopVariables>(Loop()); }
    std::optional<int> MaximumWordSize() const override { return MAXIMUM_WORD_SIZE; }
};

/// The rest is up to three single letters.
class SlideRhinoBulldozerActivity : public ACTIVITY_BASE(AbstractSlideBirdActivity) {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr int MAXIMUM_WORD_SIZE = 4;

private:
    LoopBinder BindLoop() const override { return std::make_unique<SlideRhinoBulldozerVariables>(Loop()); }
    std::optional<int> MaximumWordSize() const override { return MAXIMUM_WORD_SIZE; }
};

/// The rest is one piece, and the start may be a blend. Its rounds cycle through however many words it has.
class SlideGiraffeRingActivity : public ACTIVITY_BASE(AbstractSlideBirdActivity) {
    Q_OBJECT
    QML_ELEMENT

    bool CountsWords() const override { return false; }
    LoopBinder BindLoop() const override { return std::make_unique<SlideGiraffeLoopVariables>(Loop()); }
    SchemaType PlayedSchema() const override
    {
        return schemaType == SchemaType::Split ? SchemaType::Split : SchemaType::FirstLetter;
    }
};

} // namespace Quillby
