#pragma once
// Spreading an amount over parts so that the parts, each rounded, add up to the rounded whole.

#include "platform/moneda.h"

#include <vector>

namespace ModGlobal {

// The shares of `exactos` (each part's exact amount, in ten-thousandths) rounded to whole `unidad`s
// so that they add up to `total` (a whole number of units): each share is first its exact amount cut
// down to the unit, then the units still missing go one each to the parts with the largest
// remainders, the earlier part first on a tie (units in excess are taken back from the smallest).
// An empty list gives an empty list.
std::vector<Moneda> RepartoRestoMayor(const std::vector<long double> &exactos, Moneda total, Moneda unidad);

} // namespace ModGlobal
