// The NC-file page "NCファイル名で登録" of the plate registration: the full path of the part's
// cutting file and its format.
#pragma once

#include "core/inventory/platecollect.h"

#include <QWidget>

namespace varnholt {

class NcFilePage : public QWidget {
    Q_OBJECT
public:
    explicit NcFilePage(QWidget* parent);
    ~NcFilePage() override;

    NcFileFields fields() const;
    /// Shows a registered part's path and format.
    void showPart(const std::u16string& path, bool dxf);

private:
    void browse();
};

} // namespace varnholt
