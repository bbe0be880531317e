// Template names typed by the user: an accepted name always gives a file inside the template folder.
#include "core/report/reporttemplates.h"
#include "fuzzinput.h"

using namespace varnholt;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::u16string typed = fuzz::unitsOf(fuzz::bytesOf(data, size));
    const TemplateNameCheck check = checkTemplateName(typed);
    if (check.status != TemplateNameCheck::Accepted)
        return 0;
    const std::filesystem::path folder = "/templates/Sys";
    for (const TemplateKind kind : { TemplateKind::Cover, TemplateKind::SpecificationPage }) {
        const std::filesystem::path path = templatePath(folder, check.name, kind);
        fuzz::require(path.parent_path() == folder, "a template stays in its folder");
        fuzz::require(path.filename() != "." && path.filename() != "..", "a template is a file");
    }
    return 0;
}
