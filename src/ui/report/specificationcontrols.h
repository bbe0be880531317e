// The control table of page No.1 "溶接部超音波斜角探傷検査仕様": labels, fields, date and engineer
// controls placed in the cells of the printed form, their tool tips and the Enter order.
#pragma once

#include "ui/toolkit/controlspec.h"
#include "ui/toolkit/tooltips.h"

#include <span>
#include <vector>

namespace varnholt::no1sheet {

enum Id {
    kIdEraFrom = 3051, ///< "令和" before the inspection-from date
    kIdEraTo = 3055,
    kIdEraDetector1 = 3014,
    kIdEraDetector2 = 3214,
    kIdFirstMark = 3059, ///< "▾" 3059 .. 3061
    kIdFirstHead = 3062, ///< headTexts 3062 .. 3064
    kIdFirstField = 3065, ///< fields 3065 .. 3098
    kIdRemarks = 3099,
    kIdFirstDate = 3100, ///< dates 3100 .. 3111 (year, month, day of each)
    kIdFirstNumber = 3112, ///< numbers 3112 .. 3122
    kIdFirstList = 3123, ///< engineer lists 3123 .. 3125
};

/// Shift of the second detector and probe column: x + 216, id + 200.
inline constexpr int kSecondColumnDx = 216;
inline constexpr int kSecondColumnDid = 200;

/// Every control of the page, in creation order.
const std::vector<ControlSpec>& specificationControls();
std::span<const ToolTipEntry> specificationToolTips();

/// The control that Enter in field `id` moves to.
int nextFieldAfterEnter(int id);

/// A "令和" text and the date it sets: its first field and where the picker opens (page point).
struct EraTarget {
    int eraId;
    int firstFieldId;
    int pickerX;
    int pickerY;
};
std::span<const EraTarget> eraTargets();

} // namespace varnholt::no1sheet
