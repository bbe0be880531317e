// The JIS standards of the steel grades: picks the 規格 from the 鋼種 and lists them in the "JIS規格"
// window.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace varnholt {

struct JisStandard {
    std::u16string_view name; ///< "JIS G3136"
    std::u16string_view title; ///< "建築構造用圧延鋼材"
    std::vector<std::u16string_view> grades;
};

/// The 14 standards in the order of the 規格 list.
const std::vector<JisStandard>& jisStandards();

/// The standard a grade belongs to (exact match), or an empty text.
std::u16string_view standardOfGrade(std::u16string_view grade);

} // namespace varnholt
