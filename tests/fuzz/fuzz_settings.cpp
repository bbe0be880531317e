// The settings file of the inventory.
#include "core/inventory/inventorysettings.h"
#include "fuzzinput.h"

using namespace varnholt;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const InventorySettings settings = parseSettings(fuzz::bytesOf(data, size));
    parseSettings(settingsFileContent(settings));
    return 0;
}
