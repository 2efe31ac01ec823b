// Where entry (i, j) of the symmetric impedance matrix of order n sits in the packed
// upper triangle: row by row, from slot 1.
#pragma once

namespace tvx {

// 1 <= i <= j <= n.
constexpr int packedIndex(int i, int j, int n) {
    return (i - 1) * n - (i * i - i) / 2 + j;
}

}  // namespace tvx
