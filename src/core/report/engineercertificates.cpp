// Certificate slots of page No.11.
#include "core/report/engineercertificates.h"

namespace varnholt {

// Counting stops at the first gap, so a path behind an empty slot is not counted.
int certificateCount(const EngineerCertificates& certificates)
{
    int count = 0;
    while (count < EngineerCertificates::kMaxCertificates && !certificates.paths[count].empty())
        ++count;
    return count;
}

void removeCertificate(EngineerCertificates& certificates, int slot)
{
    constexpr int n = EngineerCertificates::kMaxCertificates;
    if (slot < 0 || slot >= n)
        return;
    // Path and box move together, because a shared index ties them. Removing slot 5 moves 6 to 5
    // and 7 to 6, then empties 7.
    for (int i = slot; i + 1 < n; ++i) {
        certificates.paths[i] = certificates.paths[i + 1];
        certificates.boxes[i] = certificates.boxes[i + 1];
    }
    certificates.paths[n - 1].clear();
    certificates.boxes[n - 1] = PageRect {};
}

int nextCertificateSlot(const EngineerCertificates& certificates)
{
    const int count = certificateCount(certificates);
    return count < EngineerCertificates::kMaxCertificates ? count : -1;
}

int certificateAt(const EngineerCertificates& certificates, int x, int y)
{
    int found = -1;
    // The loop runs on after a hit, so where boxes 1 and 3 overlap, 3 is returned.
    for (int i = 0; i < certificateCount(certificates); ++i) {
        if (certificates.boxes[i].contains(x, y))
            found = i;
    }
    return found;
}

// A new picture should get its slot from nextCertificateSlot: a higher one would leave a gap that
// hides it from the count, and the -1 of a full page is refused here.
bool dropCertificate(EngineerCertificates& certificates, int slot, std::u16string_view path, int x, int y,
    int width, int height)
{
    if (slot < 0 || slot >= EngineerCertificates::kMaxCertificates)
        return false;
    // Only the point is tested, so the box may reach beyond the frame. A removal shifts the later
    // slots, so slot numbers held by the caller change meaning.
    if (!certificates.frame.contains(x, y)) {
        removeCertificate(certificates, slot);
        return false;
    }
    certificates.paths[slot].set(path);
    certificates.boxes[slot] = { x, y, x + width, y + height };
    return true;
}

ReportMessage tooManyCertificatesMessage()
{
    return { u"技術者の画像の掲載は最大で8枚です。", u"Warning", ReportIcon::Information, ReportButtons::Ok };
}

} // namespace varnholt
