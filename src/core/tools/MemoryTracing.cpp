/*
 * Reads the allocator's totals each frame and writes both to labels beside the previous frame's
 * values.
 */
#include "core/tools/MemoryTracing.h"

#include "engine/base/Format.h"

#include <malloc.h>

namespace Quillby {

void MemoryTracing::Update()
{
    const auto show = [](Label& label, const char* pattern, qint64& last, size_t bytes) {
        const auto now = static_cast<qint64>(bytes);
        // Signed numbers let a shrinking heap show a negative difference: 1500 after 2000 gives
        // -500.
        label.SetText(Format(pattern, last, now, now - last));
        last = now;
    };
    const auto heap = mallinfo2();
    show(*gcMemoryText, "GC - LastFrame: {0} ThisFrame: {1} Difference: {2}", lastFrameGC, heap.uordblks + heap.hblkhd);
    show(*heapText, "Heap - LastFrame: {0} ThisFrame: {1} Difference: {2}", lastFrameHeap, heap.arena + heap.hblkhd);
}

} // namespace Quillby
