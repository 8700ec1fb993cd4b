#pragma once
// The line hit rule of connecting lines and arrows: a vertical or horizontal segment is
// hit strictly between its ends and strictly within 0.1 cm of it; a slanted one (when
// schraeg) strictly inside its bounding box where the cross product
// |(y1 - y2)(x1 - X) - (x1 - x2)(y1 - Y)| is below 1.0. A segment of zero length is
// never hit.

#include <algorithm>
#include <cmath>

namespace orv {

bool SegmentGetroffen(float x1, float y1, float x2, float y2, float X, float Y, bool schraeg);

} // namespace orv
