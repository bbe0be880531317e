// The catalogue window "形鋼データ": pick a section kind and size, a density, a length and a
// quantity, and read off area, perimeter, unit mass, single and total weight and paint area.
//
// Opened modally from the main menu (runSectionCatalogue), or modeless as the input form of the
// steel inventory (openFromOwner), which then talks to it through sectionData, requestSection and
// enableQuantity and hears of its closing through SectionCatalogueOwner::childDone.
#pragma once

#include "core/sections/sectionitem.h"

#include <QDialog>
#include <memory>
#include <string>

class QComboBox;

namespace varnholt {

class PicturePanel;
class SectionCatalogueOwner;

class SectionWindow : public QDialog {
    Q_OBJECT
public:
    /// The stand-alone catalogue, centred on the screen; run it with exec().
    explicit SectionWindow(QWidget* parent = nullptr);
    ~SectionWindow() override;

    /// Opens the catalogue modeless, owned by `owner`'s window, at the top of the screen and
    /// centred horizontally; it tells the owner at once (catalogueOpened) and deletes itself when
    /// closed.
    static SectionWindow* openFromOwner(SectionCatalogueOwner& owner);

    /// The working record (the item handed to the owner).
    const SectionItem& item() const { return *m_item; }
    /// The index of the chosen kind in kinds(), or -1 while none is chosen.
    int currentKind() const { return m_kind; }

    /// Fill the window from the owner's current stock row (ignored unless `sender` is the
    /// owner's window).
    void sectionData(QWidget* sender);
    /// The owner's "在庫登録": hand it the item when it is complete (ignored unless `sender` is
    /// the owner's window).
    void requestSection(QWidget* sender);
    /// Enables or disables the quantity field (disabled while the owner has a row selected).
    void enableQuantity(bool enable);

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    SectionWindow(QWidget* parent, SectionCatalogueOwner* owner);

    void onCommand(int id, int code, QWidget* control);
    void kindChosen();
    void sizeChosen();
    void lengthChosen();
    void densityChosen();
    void runConversion();

    void applyLayout();
    void buildLengthList(int sizeIndex);
    void computeProperties(int sizeIndex);
    void applyFreeLengthState(bool free);
    void showFreePlateSize(bool free);
    void recompute();
    void showRefusal(const std::u16string& refusal);
    QString hintText() const;
    void fillFromRow(const QStringList& row);

    QComboBox* combo(int id) const;
    std::u16string fieldText(int id) const;
    void setFieldText(int id, const std::u16string& text);
    void setFieldText(int id, const QString& text);
    bool isPlate() const;
    void moveFocusTo(int id);

    std::unique_ptr<SectionItem> m_item;
    SectionCatalogueOwner* m_owner = nullptr;
    PicturePanel* m_drawing = nullptr;
    int m_kind = -1;
    int m_quiet = 0; ///< > 0 while the window itself changes its fields
    std::u16string m_refusal; ///< the field the last recomputation refused ("比重　!!"), if any
};

/// Menu command 181: runs the catalogue modally and returns when it has closed.
void runSectionCatalogue(QWidget* owner);

} // namespace varnholt
