// Page No.1: the specificationPage sheet of the inspection.
#pragma once

#include "core/report/fixedtext.h"
#include "core/report/pagerect.h"

#include <array>

namespace varnholt {

/// Indices of SpecificationData::headTexts.
enum SpecHeadText : int {
    SpecProject = 0,
    SpecContractor = 1,
    SpecStandard = 2,
};

/// Indices of SpecificationData::dates.
enum SpecDate : int {
    SpecInspectionFrom = 0,
    SpecInspectionTo = 1,
    SpecDetector1Check = 2,
    SpecDetector2Check = 3,
};

/// Index of the plate thickness (被検査物の板厚) among SpecificationData::fields.
inline constexpr int kSpecPlateThicknessField = 2;

struct SpecificationData {
    static constexpr int kHeadTextCount = 3;
    static constexpr int kFieldCount = 34;
    static constexpr int kDateCount = 4;
    static constexpr int kNumberCount = 11;

    /// 0 project (may hold CR LF), 1 contractor, 2 applied standard; at most 63 units each.
    std::array<FixedText<64>, kHeadTextCount> headTexts;
    /// 記事: several lines separated by CR LF, at most 1023 units.
    FixedText<1024> remarks;
    /// The 34 short fields of the form, at most 29 units each.
    std::array<FixedText<30>, kFieldCount> fields;
    /// 0 inspection from, 1 inspection to, 2 and 3 the check dates of the two flaw detectors.
    std::array<ReiwaDate, kDateCount> dates {};
    /// 0..4 probe 1 (refraction angle in degrees, index point, dead zone and resolution in mm,
    /// sensitivity margin in dB), 5..9 probe 2 likewise, 10 sensitivity correction in dB.
    std::array<double, kNumberCount> numbers {};

    friend bool operator==(const SpecificationData&, const SpecificationData&) = default;
};

} // namespace varnholt
