// PARTITION: an etched separator line. The edge settings are edge type × 65536 + edge flags as the
// tables give them; the tables use type 6 (etched) with flags 2 (top edge only).
#pragma once

#include <QWidget>

namespace varnholt {

class Partition : public QWidget {
    Q_OBJECT
public:
    explicit Partition(QWidget* parent);

    /// Stores edge type = settings / 65536 and edge flags = settings % 65536, and repaints.
    void setPartitionEdge(int settings);
    int edgeType() const { return m_edgeType; }
    int edgeFlags() const { return m_edgeFlags; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int m_edgeType = 0;
    int m_edgeFlags = 0;
};

} // namespace varnholt
