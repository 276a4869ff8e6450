#pragma once

// The report model measures in millimetres; other units appear only at its
// edges: inches where a layout is changed at run time, points for fonts and
// line weights, device pixels while painting.
namespace zepra::report {

inline constexpr double kMmPerInch = 25.4;
inline constexpr double kPointsPerInch = 72.0;

constexpr double mmFromInches(double inches) { return inches * kMmPerInch; }
constexpr double inchesFromMm(double mm) { return mm / kMmPerInch; }
constexpr double mmFromPoints(double points) { return points * kMmPerInch / kPointsPerInch; }
constexpr double pixelsFromMm(double mm, double dotsPerInch) { return mm * dotsPerInch / kMmPerInch; }

} // namespace zepra::report
