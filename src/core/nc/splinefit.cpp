// Global B-spline interpolation: solve N(ū_k)·P = Q_k for the control points P.
#include "core/nc/splinefit.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace varnholt {

namespace {

// Keeps the dense solve small; longer fit lists are drawn through their points.
constexpr std::size_t kMaxFitPoints = 400;

// The B-spline basis functions of degree p that are non-zero at u, N[span-p .. span].
void basis(const std::vector<double>& knots, int span, double u, int p, double* n)
{
    // Raises the degree step by step from the single function of degree 0, which is 1 on the span.
    // left and right hold the distances from u to the knots on either side. n must have room for p
    // + 1 values, and they add up to 1: for p = 1 on a span from 0 to 1, u = 0.25 gives 0.75 and
    // 0.25.
    std::vector<double> left(static_cast<std::size_t>(p) + 1), right(static_cast<std::size_t>(p) + 1);
    n[0] = 1;
    for (int j = 1; j <= p; ++j) {
        left[j] = u - knots[span + 1 - j];
        right[j] = knots[span + j] - u;
        double saved = 0;
        for (int r = 0; r < j; ++r) {
            const double denominator = right[r + 1] + left[j - r];
            // Repeated knots can make the denominator zero; such a term counts as 0 by convention.
            const double temp = denominator == 0 ? 0 : n[r] / denominator;
            n[r] = saved + right[r + 1] * temp;
            saved = left[j - r] * temp;
        }
        n[j] = saved;
    }
}

int findSpan(const std::vector<double>& knots, int count, int p, double u)
{
    // Spans are half open, so the end parameter would fall past the last one. It is given to the
    // last span, where the last basis function is 1.
    if (u >= knots[count])
        return count - 1;
    int span = p;
    while (span < count - 1 && u >= knots[span + 1])
        ++span;
    return span;
}

// The way out for every case without a solution. Knots and weights are cleared because old ones
// need not match the new number of control points.
void asPolyline(NcSplineDef& spline)
{
    spline.control = spline.fit;
    spline.knots.clear();
    spline.weights.clear();
    spline.degree = 1;
}

} // namespace

void interpolateFitPoints(NcSplineDef& spline, int degree)
{
    const std::vector<NcPoint>& q = spline.fit;
    const int n = static_cast<int>(q.size());
    // A curve of degree p needs at least p + 1 points, so three fit points with degree 3 give p =
    // 2. Two points, or degree 1, are a polyline already and need no solve.
    const int p = std::min(std::max(degree, 1), n - 1);
    if (n < 2 || p < 2 || q.size() > kMaxFitPoints) {
        asPolyline(spline);
        return;
    }
    std::vector<double> u(static_cast<std::size_t>(n), 0.0);
    double total = 0;
    for (int k = 1; k < n; ++k)
        total += std::hypot(q[k].x - q[k - 1].x, q[k].y - q[k - 1].y);
    // Written as a negation so that a NaN length is caught as well as a zero one. It also guards
    // the division by total below.
    if (!(total > 0)) {
        asPolyline(spline);
        return;
    }
    // Each parameter is the share of the chord length covered so far: (0,0), (3,4), (3,9) have
    // chords of 5 and 5 and give 0, 0.5 and 1.
    for (int k = 1; k < n; ++k)
        u[k] = u[k - 1] + std::hypot(q[k].x - q[k - 1].x, q[k].y - q[k - 1].y) / total;
    // Rounding could leave the sum just beside 1; the exact value makes findSpan take its end
    // case.
    u[n - 1] = 1;
    std::vector<double> knots(static_cast<std::size_t>(n + p + 1), 0.0);
    for (int j = n; j <= n + p; ++j)
        knots[j] = 1;
    // The first and last p + 1 knots are 0 and 1, so the curve starts and ends on the outer fit
    // points. Each inner knot is the mean of p neighbouring parameters, which ties the knots to
    // the spacing of the points. With n = 5, p = 3 and even parameters there is one, knots[4] =
    // (0.25 + 0.5 + 0.75) / 3 = 0.5.
    for (int j = 1; j < n - p; ++j) {
        double sum = 0;
        for (int i = j; i < j + p; ++i)
            sum += u[i];
        knots[j + p] = sum / p;
    }
    // The dense system, solved by elimination with partial pivoting.
    std::vector<double> a(static_cast<std::size_t>(n * n), 0.0);
    std::vector<double> bx(static_cast<std::size_t>(n)), by(static_cast<std::size_t>(n));
    std::vector<double> values(static_cast<std::size_t>(p) + 1);
    // Row k states that the curve at u[k] passes through q[k]. Only the p + 1 columns from span -
    // p on are filled.
    for (int k = 0; k < n; ++k) {
        const int span = findSpan(knots, n, p, u[k]);
        basis(knots, span, u[k], p, values.data());
        for (int j = 0; j <= p; ++j)
            a[k * n + span - p + j] = values[j];
        bx[k] = q[k].x;
        by[k] = q[k].y;
    }
    for (int c = 0; c < n; ++c) {
        int pivot = c;
        for (int r = c + 1; r < n; ++r) {
            if (std::abs(a[r * n + c]) > std::abs(a[pivot * n + c]))
                pivot = r;
        }
        // Repeated points can give equal rows and so no usable pivot. The results are written to
        // spline only after the solve, so falling back here is still possible.
        if (std::abs(a[pivot * n + c]) < 1e-12) {
            asPolyline(spline);
            return;
        }
        if (pivot != c) {
            for (int j = 0; j < n; ++j)
                std::swap(a[c * n + j], a[pivot * n + j]);
            std::swap(bx[c], bx[pivot]);
            std::swap(by[c], by[pivot]);
        }
        for (int r = c + 1; r < n; ++r) {
            const double f = a[r * n + c] / a[c * n + c];
            // Most entries far from the diagonal are zero, so this saves much of the work.
            if (f == 0)
                continue;
            for (int j = c; j < n; ++j)
                a[r * n + j] -= f * a[c * n + j];
            bx[r] -= f * bx[c];
            by[r] -= f * by[c];
        }
    }
    std::vector<NcPoint> control(static_cast<std::size_t>(n));
    // Back substitution: row r needs the control points after it, hence the order from last to
    // first.
    for (int r = n - 1; r >= 0; --r) {
        double x = bx[r];
        double y = by[r];
        for (int j = r + 1; j < n; ++j) {
            x -= a[r * n + j] * control[j].x;
            y -= a[r * n + j] * control[j].y;
        }
        control[r] = { x / a[r * n + r], y / a[r * n + r] };
    }
    spline.control = std::move(control);
    spline.knots = std::move(knots);
    spline.weights.clear();
    spline.degree = p;
}

} // namespace varnholt
