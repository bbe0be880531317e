// The painter of page No.11, the engineers' certificates, for screen and paper.
#pragma once

namespace varnholt {

class PageCanvas;
struct EngineerCertificates;

/// On screen the frame, the line under the heading and the placed pictures (the heading is a
/// control there). On paper the heading "超音波検査技術者認定登録証", the pictures, the frame, the
/// line and "No.11".
void paintEngineersPage(const EngineerCertificates& certificates, PageCanvas& canvas);

} // namespace varnholt
