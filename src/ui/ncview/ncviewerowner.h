// What the NC viewer works on: the plate it shows and the plate page's part list. The plate page of
// the usage registration is the owner; InventoryNcOwner adapts the inventory's state to it.
#pragma once

#include "core/records/texttable.h"

#include <string>

namespace varnholt {

class InventoryState;

class NcViewerOwner {
public:
    virtual ~NcViewerOwner() = default;
    /// The stock row's サイズ mm text ("V x H" for plates).
    virtual std::u16string plateSizeText() const = 0;
    /// The plate page's part list (the 7 usage columns).
    virtual TextTable& plateParts() = 0;
    /// Row `row` of plateParts() was placed (its shape text now holds the origin): mirror the list
    /// into the usage list and mark the inventory changed.
    virtual void partPlaced(int row) = 0;
};

/// The plate page's owner over the inventory: the current stock row and InventoryState::plateList.
class InventoryNcOwner : public NcViewerOwner {
public:
    explicit InventoryNcOwner(InventoryState& state)
        : m_state(state)
    {
    }
    std::u16string plateSizeText() const override;
    TextTable& plateParts() override;
    void partPlaced(int row) override;
    /// Parts placed through this owner.
    int placedCount() const { return m_placed; }

private:
    InventoryState& m_state;
    int m_placed = 0;
};

} // namespace varnholt
