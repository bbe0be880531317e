// Certificate slots of page No.11.
#include "core/report/engineercertificates.h"

namespace varnholt {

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
    for (int i = slot; i + 1 < n; ++i) {
        certificates.paths[i] = certificates.paths[i + 1];
        certificates.boxes[i] = certificates.boxes[i + 1];
    }
    certificates.paths[n - 1].clear();
    certificates.boxes[n - 1] = PageRect {};
}

} // namespace varnholt
