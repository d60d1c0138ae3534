#include "bbsfiles/ng_system.h"

namespace tarnvex {

namespace {

// Address parts as FidoNet numbers them; a privilege level as NG stores it.
constexpr std::int64_t kMaxAddressPart = 65535;
constexpr std::int64_t kMaxLevel = 65535;

// The tables of the top-level array `name`, as they lie in the file.
template <typename Visit>
void ForEachElement(const TomlDocument& document, std::string_view name, Visit visit) {
    for (const TomlTable& table : document.tables) {
        if (table.arrayElement && !table.nested && table.name == name) visit(table);
    }
}

}  // namespace

NgSystem ReadNgSystem(std::string_view text) {
    NgSystem system;
    TomlRead read = ReadToml(text);
    system.failure = std::move(read.failure);
    if (read.document.tables.empty()) return system;
    const TomlTable& root = read.document.tables.front();
    system.systemName = TakeString(root, "system_name", system.warnings);
    system.sysPath = TakeString(root, "sys_path", system.warnings);
    system.configPath = TakeString(root, "config_path", system.warnings);
    return system;
}

NgMatrix ReadNgMatrix(std::string_view text) {
    NgMatrix matrix;
    TomlRead read = ReadToml(text);
    matrix.failure = std::move(read.failure);
    ForEachElement(read.document, "address", [&](const TomlTable& table) {
        const std::optional<std::int64_t> zone =
            NeedNumber(table, "zone", 0, kMaxAddressPart, matrix.warnings);
        const std::optional<std::int64_t> net =
            NeedNumber(table, "net", 0, kMaxAddressPart, matrix.warnings);
        const std::optional<std::int64_t> node =
            NeedNumber(table, "node", 0, kMaxAddressPart, matrix.warnings);
        // A missing point is 0, as in an address line without one.
        const bool pointGiven = FindField(table, "point") != nullptr;
        const std::optional<std::int64_t> point =
            TakeNumber(table, "point", 0, kMaxAddressPart, matrix.warnings);
        if (!zone || !net || !node || (pointGiven && !point)) return;
        // Written as a MAX.CTL address line would be, without ".0", so that a tosser's "-p" mark
        // naming the address as sysops write it matches.
        std::string address =
            std::to_string(*zone) + ':' + std::to_string(*net) + '/' + std::to_string(*node);
        if (point.value_or(0) != 0) address += '.' + std::to_string(*point);
        matrix.addresses.push_back(std::move(address));
    });
    return matrix;
}

NgAccessLevels ReadNgAccessLevels(std::string_view text) {
    NgAccessLevels access;
    TomlRead read = ReadToml(text);
    access.failure = std::move(read.failure);
    ForEachElement(read.document, "access_level", [&](const TomlTable& table) {
        std::optional<std::string> name = NeedString(table, "name", access.warnings);
        const std::optional<std::int64_t> level =
            NeedNumber(table, "level", 0, kMaxLevel, access.warnings);
        std::optional<std::string> alias = TakeString(table, "alias", access.warnings);
        if (!name || !level) return;
        access.levels.push_back(NgAccessLevel{std::move(*name), alias.value_or(""), *level});
    });
    return access;
}

}  // namespace tarnvex
