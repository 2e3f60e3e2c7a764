#pragma once

// The placement table the engine puts answers on buttons A to D by: with the right answer at
// position p (1 to 4), the places show answers 1 2 3 4 (p = 1), 2 1 4 3, 3 4 1 2 or 4 3 2 1.
// Generators that lay out coloured rows or arrows by the same table use it from here, so the
// engine's comment lookup meets the figure the pressed button names.
namespace plaatsing {

// The answer number at place `plek` (1 to 4) for right position p (1 to 4); 0 outside.
constexpr int antwoordOp(int p, int plek) {
    constexpr int tabel[5][5] = {{}, {0, 1, 2, 3, 4}, {0, 2, 1, 4, 3}, {0, 3, 4, 1, 2}, {0, 4, 3, 2, 1}};
    if (p < 1 || p > 4 || plek < 1 || plek > 4) return 0;
    return tabel[p][plek];
}

} // namespace plaatsing
