// The base of the report pages.
#include "ui/report/reportpagewidget.h"

#include "ui/toolkit/controls.h"
#include "ui/toolkit/paintercanvas.h"

#include <QMouseEvent>
#include <QPainter>

namespace varnholt {

ReportPageWidget::ReportPageWidget(InspectionReport& report, ReportPageHost& host)
    : m_report(report)
    , m_host(host)
{
    setFixedSize(kWidth, kHeight);
    // Child statics draw no background of their own, so they show the page's white.
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::white);
    setPalette(palette);
    setAutoFillBackground(false);
}

ReportPageWidget::~ReportPageWidget()
{
    releaseControlFonts(this);
}

void ReportPageWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.setPen(Qt::black);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(0, 0, width() - 1, height() - 1);
    ScreenCanvas canvas(painter);
    paintPage(canvas);
}

void ReportPageWidget::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        pageClicked(event->position().toPoint());
        // Taken here: the window passes the presses that reach it to the page as well, and a
        // second call would drop a picture and pick it up again in one click.
        event->accept();
        return;
    }
    QWidget::mousePressEvent(event);
}

} // namespace varnholt
