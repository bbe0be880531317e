// The checks made before a run of the allocation.
#include "core/allocation/runcheck.h"

#include "core/allocation/candidates.h"
#include "core/text/numbers.h"
#include "core/text/textops.h"

#include <cmath>

namespace varnholt {

namespace {

AllocationMessage refusal(std::u16string text, MessageIcon icon)
{
    return AllocationMessage { std::move(text), u"ERROR", icon, MessageButtons::Ok };
}

AllocationMessage question(std::u16string_view text)
{
    return AllocationMessage { std::u16string(text), u"WARNING", MessageIcon::Information,
        MessageButtons::OkCancel };
}

RunCheck stop(RunCheck check, AllocationMessage message)
{
    check.go = false;
    check.messages.push_back(std::move(message));
    return check;
}

/// The row check that names a row whose length or quantity holds no number, or one no piece can
/// have (not above 0, out of range, not finite).
std::optional<AllocationMessage> checkRowNumbers(const MemberRowStore& rows)
{
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const auto rowNumber = static_cast<long long>(i + 1);
        if (!rows.length(i))
            return refusal(
                formatString(u"%lld 行目の長さが数値ではありません。", rowNumber), MessageIcon::Error);
        if (!rows.quantity(i))
            return refusal(
                formatString(u"%lld 行目の数量が数値ではありません。", rowNumber), MessageIcon::Error);
    }
    return std::nullopt;
}

/// Most pieces one run plans: beyond it the plan would not fit in memory or in a day.
constexpr long long kMaxPieces = 1000000;

bool tooManyPieces(const MemberRowStore& rows)
{
    long long total = 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // Each row is at most kMaxQuantity (checked before): the sum cannot overflow.
        total += rows.quantity(i).value_or(0);
        if (total > kMaxPieces)
            return true;
    }
    return false;
}

/// A free stock-length text that gave no usable length: nothing above 0, or a length no bar has.
bool unusableStockLengths(const AllocationJob& job)
{
    for (double length : job.candidates) {
        if (!std::isfinite(length) || length > kMaxStockLengthMm)
            return true;
    }
    return !(job.candidates[0] > 0);
}

} // namespace

AllocationMessage longLengthQuestion()
{
    return AllocationMessage { u"そんな長い物運べるの ？", u"WARNING", MessageIcon::Warning,
        MessageButtons::YesNo };
}

RunCheck validateRun(AllocationJob& job, const MemberRowStore& rows, std::u16string_view kerfText,
    std::u16string_view headText, std::u16string_view tailText, const StockChoice& choice,
    const AskFunction& ask)
{
    RunCheck check;
    job.shapeKind = std::u16string(choice.kindName());

    if (rows.empty())
        return stop(check, refusal(u"部材マーク、長さ、数量を入力してください。", MessageIcon::Error));
    if (auto message = checkRowNumbers(rows))
        return stop(check, *message);
    if (tooManyPieces(rows))
        return stop(check, refusal(u"部材の数が多すぎます。（最大 1000000 本）", MessageIcon::Error));

    const std::u16string_view texts[3] = { kerfText, headText, tailText };
    double* fields[3] = { &job.kerf, &job.headTrim, &job.tailTrim };
    for (int i = 0; i < 3; ++i) {
        if (scanText(texts[i], u"%lf", fields[i]) == -1)
            return stop(check, refusal(u"切り代、切捨てを入力してください。", MessageIcon::Error));
    }
    for (double* field : fields) {
        if (!std::isfinite(*field) || *field < 0)
            return stop(
                check, refusal(u"切り代、切捨てには 0 以上の数値を入力してください。", MessageIcon::Error));
    }

    if (job.headTrim > 0 || job.tailTrim > 0) {
        if (!ask(question(u"前後の不整形切り捨てを設定した場合\r\n例えば 6m の鋼材に 6m "
                          u"の部材は配置できません。\r\n\r\n実行しますか。")))
            return check;
    }
    if (job.kerf == 0) {
        if (!ask(question(u"エラーではありませんが\r\n切断による損失を 0.0 "
                          u"にした場合は数学的なシミュレーションになります。\r\n\r\n実行しますか。")))
            return check;
    }

    CandidateCollection collected = collectCandidates(job, choice);
    if (collected.message)
        check.messages.push_back(*collected.message);
    if (collected.count < 1)
        return stop(check, refusal(u"定尺サイズを設定してください。", MessageIcon::Information));
    if (unusableStockLengths(job))
        return stop(check, refusal(u"定尺サイズ　!!", MessageIcon::Error));
    // Metres typed as millimetres ("6000") would plan bars of kilometres: asked as for a member.
    if (job.candidates[0] >= kLongStockLength && !ask(longLengthQuestion()))
        return check;

    const double longest = job.candidates[0];
    for (std::size_t i = 0; i < rows.size(); ++i) {
        double needed = rows.length(i).value_or(0);
        if (job.headTrim > 0)
            needed += job.headTrim + job.kerf;
        if (job.tailTrim > 0)
            needed += job.tailTrim + job.kerf;
        if (needed > longest) {
            check.refusedRow = static_cast<int>(i);
            return stop(check,
                refusal(formatString(u"定尺サイズ %.1lfm より長い部材があります。", longest / 1000),
                    MessageIcon::Information));
        }
    }
    check.go = true;
    return check;
}

RunCheck validateRun(AllocationJob& job, const std::vector<MemberRow>& rows, std::u16string_view kerfText,
    std::u16string_view headText, std::u16string_view tailText, const StockChoice& choice,
    const AskFunction& ask)
{
    return validateRun(job, MemberRowStore(rows), kerfText, headText, tailText, choice, ask);
}

} // namespace varnholt
