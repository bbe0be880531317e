// The recomputation of the catalogue's results from the texts of its fields. The window hands over
// the current field texts; the functions update the SectionItem and rewrite the result texts the
// way the window shows them. The area and perimeter are read back from their fields, so they carry
// the shown precision and an overtyped value is used as typed.
#pragma once

#include "core/sections/sectionformulas.h"
#include "core/sections/sectionitem.h"

#include <string>

namespace varnholt {

/// Field texts of a linear section (every kind but the plates).
struct SectionFields {
    std::u16string density;
    std::u16string area;
    std::u16string perimeter;
    std::u16string unitMass;
    std::u16string lengthChoice; ///< current entry of the length list
    std::u16string freeLength; ///< mm, used when lengthChoice is "自由設定"
    std::u16string singleWeight;
    std::u16string quantity;
    std::u16string totalWeight;
    std::u16string paintArea;
    /// Set by the recomputation when a field holds a value no section can have: the field's name
    /// and "　!!" ("比重　!!"); the results it would give are cleared meanwhile.
    std::u16string refusal;
};

/// Field texts of a plate kind.
struct PlateFields {
    std::u16string density;
    std::u16string thicknessChoice; ///< current entry of the thickness list, mm
    std::u16string unitMass;
    std::u16string freeV; ///< mm, used for the free size
    std::u16string freeH; ///< mm, used for the free size
    bool includeSides = false; ///< the check box "側面も含める"
    std::u16string singleWeight;
    std::u16string quantity;
    std::u16string totalWeight;
    std::u16string paintArea;
    std::u16string refusal; ///< as for SectionFields
};

/// Writes area and perimeter to the fields ("%.3lf", "%.1lf") and stores the shown values in the item.
void showSectionProperties(SectionItem& item, SectionFields& fields, const SectionProperties& p);

/// Unit mass, single and total weight and paint area of a linear section. A density, area or
/// length must be a finite number above 0 (a perimeter may be 0: no paint area) and a quantity a
/// whole number from 1 to 999,999; a field that holds anything else clears the results it feeds
/// and names itself in `refusal` (an empty free length or quantity clears them without a word).
void recomputeSection(SectionItem& item, SectionFields& fields);

/// Unit mass, weights and paint area of a plate of kind `kind` (鋼板 or 縞鋼板) with the size-list
/// entry `sizeIndex` (an index past the standard rows is the free size), with the same limits.
void recomputePlate(SectionItem& item, int kind, int sizeIndex, PlateFields& fields);

/// The quantity field read as an integer; text that is not a whole number from 1 to 999,999
/// counts as 0.
int readQuantity(std::u16string_view text);

} // namespace varnholt
