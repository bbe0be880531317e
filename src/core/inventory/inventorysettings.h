// The inventory's shared settings: the steel grades offered in 鋼種, the orderers offered in 発注者
// and the used-up length, in the settings file "Varnholt.INI" of the "Sys" folder beside the
// program (records "TypeStart" grades "TypeEnd" "UserStart" orderers "UserEnd" "MiniLenStart"
// length "MiniLenEnd").
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace varnholt {

inline constexpr double kDefaultUsedUpLength = 200.0;

struct InventorySettings {
    std::vector<std::u16string> grades;
    std::vector<std::u16string> orderers;
    double usedUpLength = kDefaultUsedUpLength; ///< mm
};

/// The 54 grades used when there is no settings file, in their order.
const std::vector<std::u16string>& defaultGrades();

/// "<program folder>/Sys/Varnholt.INI".
std::filesystem::path settingsFilePath(const std::filesystem::path& programFolder);

/// The bytes of a settings file.
std::string settingsFileContent(const InventorySettings& settings);

/// Reads settings bytes: each section's records between its markers; a missing section leaves its
/// list empty and the used-up length at 200.0, and so does a length that is not a finite number of
/// at least 0.
InventorySettings parseSettings(std::string_view bytes);

/// The settings of the file, or nothing when there is no readable file.
std::optional<InventorySettings> readSettingsFile(const std::filesystem::path& path);

/// Writes the file atomically; false when it could not be written (the old file stays whole).
bool writeSettingsFile(const std::filesystem::path& path, const InventorySettings& settings);

/// A used-up length typed by the user: a finite number of at least 0, or nothing.
std::optional<double> readUsedUpLength(std::u16string_view text);

} // namespace varnholt
