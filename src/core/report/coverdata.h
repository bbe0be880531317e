// The cover page's data: project name, report date and the inspecting company's lines.
#pragma once

#include "core/report/fixedtext.h"
#include "core/report/pagerect.h"

#include <array>
#include <cstdint>

namespace varnholt {

/// Indices of CoverData::companyLines.
enum CompanyLine : int {
    CompanyName = 0,
    CompanyAddress = 1,
    CompanyTelephone = 2,
    CompanyFax = 3,
    CompanyUrl = 4,
    CompanyMail = 5,
};

struct CoverData {
    static constexpr int kCompanyLineCount = 6;

    /// 工事名; several lines separated by CR LF (at most 255 units).
    FixedText<256> projectName;
    /// Report date in the Reiwa era; 0 = not set.
    std::int32_t reiwaYear = 0;
    std::int32_t month = 0;
    std::int32_t day = 0;
    /// Company name, postcode and address, telephone, fax, URL, e-mail (at most 63 units each).
    std::array<FixedText<64>, kCompanyLineCount> companyLines;

    friend bool operator==(const CoverData&, const CoverData&) = default;
};

} // namespace varnholt
