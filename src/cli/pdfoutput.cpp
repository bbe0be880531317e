// PDF output of varnholt-cli.
#include "cli/pdfoutput.h"

#include "cli/pdfapplication.h"
#include "core/allocation/allocationjob.h"
#include "core/allocation/printout/planbars.h"
#include "ui/allocation/allocationprinting.h"

#include <algorithm>
#include <filesystem>

namespace varnholt::cli {

// Takes --pdf out of a command's arguments and prints the current plan of a job to that file. The
// path that takePdfOption returns is what writePlanPdf expects, and an empty one is refused there
// before any drawing starts. The Qt application is created before the sheet is drawn and lives
// until the function returns.
const char* const kPdfUsage
    = "  --pdf FILE     also write the cutting instructions of the planned candidate to FILE\n"
      "                 (PDF, A4 landscape)\n";

std::optional<std::string> takePdfOption(Arguments& args)
{
    const auto at = std::find(args.begin(), args.end(), "--pdf");
    if (at == args.end())
        return std::nullopt;
    std::string path;
    auto last = at + 1;
    // With --pdf as the last argument there is no file to take: only the option is erased and the
    // path stays empty.
    if (last != args.end()) {
        path = *last;
        ++last;
    }
    args.erase(at, last);
    return path;
}

int writePlanPdf(
    const AllocationJob& job, const std::string& path, std::ostream& err, std::vector<PlanBar> remnants)
{
    if (path.empty()) {
        err << "varnholt-cli: --pdf needs a file name\n";
        return 1;
    }
    PdfApplication application;
    const CuttingSheetHeading heading { job.projectName, job.shapeKind, job.material, currentPrintTime() };
    // The name's bytes are the file's name, whatever their encoding.
    PlanBars plan = planBars(job);
    plan.remnants = std::move(remnants);
    const PdfFileResult result = writeCuttingSheetPdf(std::filesystem::path(path), plan, heading);
    if (!result.ok()) {
        err << "varnholt-cli: cannot write " << path << ": " << result.reason.toStdString() << '\n';
        return 1;
    }
    return 0;
}

} // namespace varnholt::cli
