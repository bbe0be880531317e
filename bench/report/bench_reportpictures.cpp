// Repaint of the key plan (20 × 20 grid of shapes, four 650 × 450 pictures) and of the engineers
// page (eight 1200 × 1700 certificates) on a 567 × 802 image, and one step of dragging a
// certificate over the page (outline off and on, with the repaint it causes).
#include "core/report/inspectionreport.h"
#include "ui/report/engineerspage.h"
#include "ui/report/engineerspainter.h"
#include "ui/report/keyplanpainter.h"
#include "ui/report/testing/testpagehost.h"
#include "ui/toolkit/paintercanvas.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace varnholt;

namespace {

// Created on the first call and shared by all benchmarks. The static object deletes the folder
// with its pictures when the program ends.
QTemporaryDir& pictureFolder()
{
    static QTemporaryDir dir;
    return dir;
}

// Writes the picture on first use and afterwards returns the existing file. The size counts only
// for that first call, so one name must always go with one size.
QString picture(const QString& name, QSize size)
{
    const QString path = QDir(pictureFolder().path()).filePath(name);
    if (!QFile::exists(path)) {
        QImage image(size, QImage::Format_RGB32);
        image.fill(QColor(200, 210, 220));
        QPainter p(&image);
        p.drawLine(0, 0, size.width(), size.height());
        // The painter has to let go of the image before it is saved.
        p.end();
        image.save(path, "BMP");
    }
    return path;
}

void fillPlan(KeyPlan& plan)
{
    plan.sheetLayout = 1;
    plan.originX = 100;
    plan.xCount = 20;
    plan.yCount = 20;
    plan.xPitch = 20;
    plan.yPitch = 30;
    for (auto& row : plan.columnShape)
        row.fill(ShapeSquare);
    for (int i = 0; i < 4; ++i) {
        plan.picturePaths[i].set(picture(QString("plan%1.bmp").arg(i), { 650, 450 }).toStdU16String());
        // Each box is as large as its picture, 650 × 450, and shifted from the one before: the
        // second is 60, 200, 710, 650.
        plan.pictureBoxes[i] = { 40 + 20 * i, 50 + 150 * i, 690 + 20 * i, 500 + 150 * i };
    }
}

void fillCertificates(EngineerCertificates& certificates)
{
    for (int i = 0; i < 8; ++i) {
        certificates.paths[i].set(picture(QString("cert%1.bmp").arg(i), { 1200, 1700 }).toStdU16String());
        // Boxes of 1200 × 1700 in steps of 60 and 70, so the certificates overlap heavily.
        certificates.boxes[i] = { 40 + 60 * i, 90 + 70 * i, 1240 + 60 * i, 1790 + 70 * i };
    }
}

// Times one full repaint on a white ground, with a new painter and canvas in each iteration.
template <class Paint> void repaint(benchmark::State& state, Paint paint)
{
    QImage image(567, 802, QImage::Format_RGB32);
    for (auto _ : state) {
        QPainter painter(&image);
        painter.fillRect(image.rect(), Qt::white);
        ScreenCanvas canvas(painter);
        paint(canvas);
        painter.end();
        benchmark::DoNotOptimize(image.bits());
    }
}

void BM_KeyPlanRepaint(benchmark::State& state)
{
    KeyPlan plan;
    fillPlan(plan);
    repaint(state, [&](PageCanvas& canvas) { paintKeyPlanPage(plan, canvas); });
}
BENCHMARK(BM_KeyPlanRepaint)->Unit(benchmark::kMillisecond);

void BM_EngineersRepaint(benchmark::State& state)
{
    EngineerCertificates certificates;
    fillCertificates(certificates);
    repaint(state, [&](PageCanvas& canvas) { paintEngineersPage(certificates, canvas); });
}
BENCHMARK(BM_EngineersRepaint)->Unit(benchmark::kMillisecond);

// Sends the event directly, so the page has handled it on return. No button is held, as the
// certificate is picked up by a click.
void move(QWidget* page, QPoint at)
{
    QMouseEvent event(
        QEvent::MouseMove, at, page->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(page, &event);
}

void BM_CertificateDragStep(benchmark::State& state)
{
    InspectionReport report;
    fillCertificates(report.certificates);
    testing::TestPageHost host;
    EngineersPage page(report, host);
    page.show();
    // Handles the events of showing the page now, so they do not fall into the first timed step.
    QCoreApplication::processEvents();
    // The point lies in the first box, which starts at 40, 90, but not in the second, which starts
    // at 100, 160.
    page.pageClicked(QPoint(45, 95)); // picks up the first certificate
    int step = 0;
    for (auto _ : state) {
        // Successive points always differ, so each step is a real move; the path repeats after
        // 1200 steps.
        move(&page, QPoint(100 + step % 300, 200 + step % 400));
        // Runs the repaint the move has queued, so that it is part of the measured step.
        QCoreApplication::processEvents();
        ++step;
    }
    page.pageClicked(QPoint(5, 5));
}
BENCHMARK(BM_CertificateDragStep)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    // Must be set before the application object is built, which chooses the platform then;
    // offscreen needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
