// The viewer's help window: four lines of a key and what it does, a note and OK.
#include "ui/ncview/nchelpwindow.h"

#include "ui/toolkit/placement.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

namespace varnholt {

namespace {
// Each line is "key\tdescription" (the tabs align the descriptions in a column).
const char* const kLines[] = {
    "マウススクロール\tカーソル位置が中央にくるズームアップ、ズームダウン。",
    "左クリック\t\t選択したアニメイト中の部材配置。",
    "右クリック\t\tアニメイト中の配置キャンセル。",
    "[Ctrl] + 左クリック\tクリック点が中央にくる表示。",
};
} // namespace

NcHelpWindow::NcHelpWindow(QWidget* owner)
    : QDialog(owner)
{
    setWindowTitle(QStringLiteral("マウススの動作"));
    setFixedSize(500, 210);
    auto* grid = new QGridLayout(this);
    int row = 0;
    for (const char* line : kLines) {
        const QString text = QString::fromUtf8(line);
        const int tab = text.indexOf(u'\t');
        auto* key = new QLabel(text.left(tab), this);
        auto* meaning = new QLabel(text.mid(tab).remove(u'\t'), this);
        key->setObjectName(QStringLiteral("helpKey%1").arg(row));
        meaning->setObjectName(QStringLiteral("helpText%1").arg(row));
        grid->addWidget(key, row, 0);
        grid->addWidget(meaning, row, 1);
        ++row;
    }
    auto* note = new QLabel(QStringLiteral("初期表示に戻るには［全体図］のボタンをクリック。"), this);
    note->setObjectName(QStringLiteral("helpNote"));
    grid->addWidget(note, row++, 0, 1, 2);
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setDefault(true);
    grid->addWidget(ok, row, 0, 1, 2, Qt::AlignHCenter);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    placeWindow(this, 0);
}

} // namespace varnholt
