// Page No.11: the placed pictures of the engineers' certificates.
#pragma once

#include "core/report/fixedtext.h"
#include "core/report/pagerect.h"
#include "core/report/reportmessage.h"

#include <array>
#include <string_view>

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

/// The slot a newly placed certificate goes to (the first empty path), or -1 when all eight are
/// used.
int nextCertificateSlot(const EngineerCertificates& certificates);

/// The certificate whose box contains the page point (the last one with overlapping boxes), or -1.
int certificateAt(const EngineerCertificates& certificates, int x, int y);

/// Ends dragging certificate `slot` at the page point: inside the frame the slot takes the path and
/// the box from the point; outside it the slot is removed. Returns true when it was placed. A slot
/// outside 0..7 changes nothing.
bool dropCertificate(EngineerCertificates& certificates, int slot, std::u16string_view path, int x, int y,
    int width, int height);

/// Shown instead of placing a ninth certificate.
ReportMessage tooManyCertificatesMessage();

} // namespace varnholt
