#pragma once

#include "content/model/catalogue/CourseDefinition.h"

namespace Quillby {

/// A built course from a sketch: one text a unit, with a word a lesson and a letter an item (video, activity, book,
/// review). In `SketchCourse("ABCDefinition", {"va b"})` the items are "ABC_1_1_1", "ABC_1_1_2" and "ABC_1_2_1"; the
/// lessons "ABC_1_1" and "ABC_1_2"; the unit "ABC_1".
inline std::shared_ptr<CourseDefinition> SketchCourse(const QString& name, const QStringList& units)
{
    const auto append = []<class Definition>(std::vector<std::shared_ptr<Definition>>& list, const QString& parent,
                                             qsizetype level) -> Definition& {
        Definition& entry = *list.emplace_back(std::make_shared<Definition>());
        entry.identifier = parent + '_' + QString::number(level + 1);
        entry.level = static_cast<int>(level);
        return entry;
    };

    auto course = CourseDefinition::Create(name);
    for (const QString& lessons : units) {
        UnitDefinition& unit = append(course->units, name.left(3), std::ssize(course->units));
        for (const QString& items : lessons.split(' ')) {
            LessonDefinition& lesson = append(unit.lessons, unit.identifier, std::ssize(unit.lessons));
            lesson.SetParentIdentifier(unit);
            for (qsizetype level = 0; level < items.size(); ++level) {
                const auto addTo = [&](auto& list) {
                    append(list, lesson.identifier, level).SetParentIdentifiers(unit, lesson);
                };
                switch (items[level].toLatin1()) {
                case 'v': addTo(lesson.videos); break;
                case 'a': addTo(lesson.activities); break;
                case 'b': addTo(lesson.books); break;
                case 'r': addTo(lesson.reviews); break;
                default: break;
                }
            }
        }
    }
    course->BuildDictionaries();
    return course;
}

} // namespace Quillby
