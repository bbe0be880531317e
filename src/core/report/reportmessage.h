// A message of the report tool as a value: text, caption, icon and buttons. The core only builds
// it; the report window shows it.
#pragma once

#include <string>

namespace varnholt {

enum class ReportIcon { None, Information, Warning, Error, Question };
enum class ReportButtons { Ok, OkCancel, YesNo, YesNoCancel };

struct ReportMessage {
    std::u16string text;
    std::u16string caption;
    ReportIcon icon = ReportIcon::None;
    ReportButtons buttons = ReportButtons::Ok;

    friend bool operator==(const ReportMessage&, const ReportMessage&) = default;
};

} // namespace varnholt
