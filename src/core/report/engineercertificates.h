// Page No.11: the placed pictures of the engineers' certificates.
#pragma once

#include "core/report/fixedtext.h"
#include "core/report/pagerect.h"

#include <array>

namespace varnholt {

struct EngineerCertificates {
    static constexpr int kMaxCertificates = 8;

    /// The frame of the page, page units.
    PageRect frame { 40, 50, 530, 720 };
    /// Paths of the placed pictures, filled from the front; an empty path ends the list.
    std::array<FixedText<260>, kMaxCertificates> paths;
    /// Where each picture lies on the page.
    std::array<PageRect, kMaxCertificates> boxes {};

    friend bool operator==(const EngineerCertificates&, const EngineerCertificates&) = default;
};

/// Certificates in use: the paths before the first empty one.
int certificateCount(const EngineerCertificates& certificates);

/// Removes certificate `slot`: every later slot moves one place forward and the last is emptied.
/// A slot outside 0..7 changes nothing.
void removeCertificate(EngineerCertificates& certificates, int slot);

} // namespace varnholt
