// The date picker: a small calendar window that opens at a given point of the screen and returns
// the chosen date. Open it with pickDate (through the seam).
#pragma once

#include <QDate>
#include <QDialog>
#include <QPoint>

class QCalendarWidget;

namespace varnholt {

/// In: the screen position of the picker's top-left corner. Out: the chosen date.
struct DatePickRecord {
    QPoint position;
    QDate date;
};

/// 1 when the user confirmed with OK (the record holds the date), 0 when closed otherwise.
int pickDate(QWidget* owner, DatePickRecord& record);

class DatePicker : public QDialog {
    Q_OBJECT
public:
    enum Id { CalendarId = 3000, OkId = 3001 };

    /// The picker starts on today; the record follows every selection.
    DatePicker(QWidget* owner, DatePickRecord& record);
    ~DatePicker() override;

    QCalendarWidget* calendar() const { return m_calendar; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void selectionChanged();

    DatePickRecord& m_record;
    QCalendarWidget* m_calendar = nullptr;
};

} // namespace varnholt
