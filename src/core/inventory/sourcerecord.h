// SourceRecord: the "その他" column of a stock row, one text "%d %d %d %lf [%s] <%s>" holding the
// used-up flag, the section's kind code, whether the management number was generated, the density
// and the catalogue's kind name and size label.
#pragma once

#include <string>
#include <string_view>

namespace varnholt {

struct SourceRecord {
    int usedFlag = 0; ///< 1 = used up (the row's check mark)
    int kindCode = 0;
    int autoNumbered = 0; ///< 1 when the management number was generated
    double density = 0; ///< g/cm3
    std::u16string kindName;
    std::u16string sizeLabel;
    /// How many of the four leading numbers could be read (fields not read stay 0).
    int numbersRead = 0;
};

/// Reads a record: the four numbers with "%d %d %d %lf" (text that is no number reads as 0), the
/// kind name between the first "[" and the following "]", the size label between the first "<"
/// and the following ">" (empty when a bracket is missing).
SourceRecord parseSourceRecord(std::u16string_view text);

/// The record's text, "%d %d %d %lf [%s] <%s>".
std::u16string formatSourceRecord(const SourceRecord& record);

/// The text with only the used-up flag replaced (the other fields as they were).
std::u16string withUsedFlag(std::u16string_view text, int usedFlag);

} // namespace varnholt
