// How the cover, No.1 and No.11 take values typed into their fields and engineers chosen from the
// register: the conversions of the read-back, the register entries and the names that become file
// names.
#pragma once

#include "core/report/reportmessage.h"
#include "core/report/specificationdata.h"

#include <optional>
#include <string>
#include <string_view>

namespace varnholt {

/// A date part typed into a field, read as an unsigned decimal number: the leading digits after
/// any blanks; a text that does not start with a digit gives 0.
int readUnsignedField(std::u16string_view text);

/// A number typed into a No.1 number field: at most 31 characters read with "%lf"; a text that
/// does not start with a number gives 0.
double readNumberField(std::u16string_view text);

/// "令和 %d年 %d月 %d日" of a date (zeros when not set).
std::u16string reiwaDateText(const ReiwaDate& date);

/// The inspection date of No.1 as printed: the from date counts as set when its month is at least
/// 1, the to date when its year is at least 1. Both set: the range joined by "～"; only the to date:
/// that date; otherwise the from date.
std::u16string inspectionDateText(const SpecificationData& specificationPage);

/// A register entry split into the engineer's name and certificate number.
struct EngineerEntry {
    std::u16string name;
    /// Empty when the entry has "(" but no ")".
    std::u16string number;
    bool hasNumber = false;
};

/// Removes every blank (U+0020; ideographic spaces stay) and splits at the first "(" and the
/// following ")". Nothing when the text has no "(".
std::optional<EngineerEntry> splitEngineerEntry(std::u16string_view text);

/// The list entry of a register file (its name without extension, such as "山田太郎(A-123)"): ten
/// blanks inserted before the "(". Nothing for a name without "(".
std::optional<std::u16string> engineerListEntry(std::u16string_view fileStem);

/// The register file name of an engineer: "name(number).bmp".
std::u16string engineerFileName(std::u16string_view name, std::u16string_view number);

/// Why a typed text cannot be (part of) a file name in the Sys folder, or nothing when it can: a
/// path separator, "..", a character that file names do not allow, or a trailing blank or dot.
/// `subject` names the field in the message ("テンプレート名", "氏名", "認証番号").
std::optional<ReportMessage> fileNameRefusal(std::u16string_view text, std::u16string_view subject);

} // namespace varnholt
