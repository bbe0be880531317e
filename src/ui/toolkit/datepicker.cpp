// The date picker.
#include "ui/toolkit/datepicker.h"

#include "ui/toolkit/controlevents.h"
#include "ui/toolkit/controls.h"
#include "ui/toolkit/seams.h"

#include <QCalendarWidget>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <algorithm>

namespace varnholt {

namespace {

const ControlSpec kControls[] = {
    { 0, cls::MonthCalendar, {}, 0, 10, 5, 200, 160, DatePicker::CalendarId, 2 },
    { 0, cls::Button, QStringLiteral("OK"), ctl::DefaultButton, 80, 170, 60, 20, DatePicker::OkId, 2 },
};

QString dateTitle(const char16_t* format, QDate date)
{
    std::u16string out;
    formatText(out, format, date.year(), date.month(), date.day());
    return QString::fromStdU16String(out);
}

/// A window's position moved so that a window of the given size stays on the screen of the point: a
/// label near the bottom of the screen must not put the OK button out of reach.
QPoint keptOnScreen(QPoint at, QSize size)
{
    const QScreen* screen = QGuiApplication::screenAt(at);
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return at;
    const QRect area = screen->availableGeometry();
    return { std::clamp(at.x(), area.left(), std::max(area.left(), area.right() + 1 - size.width())),
        std::clamp(at.y(), area.top(), std::max(area.top(), area.bottom() + 1 - size.height())) };
}

} // namespace

int pickDate(QWidget* owner, DatePickRecord& record)
{
    return uiSeam().pickDate(owner, record);
}

DatePicker::DatePicker(QWidget* owner, DatePickRecord& record)
    : QDialog(owner, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , m_record(record)
{
    createControls(this, kControls, OkId);
    m_calendar = control<QCalendarWidget>(this, CalendarId);
    m_calendar->setLocale(QLocale(QLocale::Japanese, QLocale::Japan));
    m_calendar->setFirstDayOfWeek(Qt::Sunday);
    m_calendar->setSelectedDate(QDate::currentDate());
    // The title area of the calendar in grey.
    m_calendar->setStyleSheet(
        QStringLiteral("#qt_calendar_navigationbar { background-color: rgb(170, 170, 170); }"));
    m_record.date = m_calendar->selectedDate();
    setWindowTitle(dateTitle(u"今日＝%d/%02d/%02d", m_record.date));

    const QSize calendarSize = m_calendar->minimumSizeHint();
    m_calendar->setGeometry(10, 5, calendarSize.width(), calendarSize.height());
    control<QPushButton>(this, OkId)->setGeometry(80, calendarSize.height() + 7, 60, 20);
    // The window is the calendar plus 35 by 70 pixels with its frame: its client area is 20 by 35.
    setFixedSize(calendarSize.width() + 20, calendarSize.height() + 35);
    // The frame is not known before the window is shown: room for a title bar and borders.
    move(keptOnScreen(record.position, size() + QSize(10, 40)));

    connect(m_calendar, &QCalendarWidget::selectionChanged, this, &DatePicker::selectionChanged);
    connect(controlEvents(this), &ControlEvents::command, this, [this](int id, int code, QWidget*) {
        if (id == OkId && code == Notify::Clicked) {
            m_record.date = m_calendar->selectedDate();
            accept();
        }
    });
}

DatePicker::~DatePicker()
{
    releaseControlFonts(this);
}

void DatePicker::selectionChanged()
{
    m_record.date = m_calendar->selectedDate();
    setWindowTitle(dateTitle(u"選択＝%d/%02d/%02d", m_record.date));
}

void DatePicker::paintEvent(QPaintEvent*)
{
    paintTopRule(this);
}

} // namespace varnholt
