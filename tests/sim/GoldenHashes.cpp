/*
 * Hashes the PNGs directly inside a folder and reports how they differ from a stored list, as text
 * that is empty when they match. compareWithGolden hashes the folder first, then either rewrites
 * the list or reads it back and compares by file name. Both sides are maps sorted by name, which
 * keeps the written list and the report in a stable order.
 */
#include "GoldenHashes.hpp"

#include "platform/foundation/SHA256.hpp"

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>

namespace orvo::test {
namespace {

namespace fs = std::filesystem;

std::string hexText(const platform::Data& data) {
    static const char digits[] = "0123456789abcdef";
    std::string text;
    for (std::uint8_t byte : data) {
        // High nibble first: 0x3A becomes "3a". Lowercase matters, since hashes are compared as
        // plain strings.
        text += digits[byte >> 4];
        text += digits[byte & 0xF];
    }
    return text;
}

std::string sha256Of(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return hexText(platform::sha256(bytes.str()));
}

// name -> hash, from lines "HASH  NAME".
std::map<std::string, std::string> readHashes(const fs::path& path) {
    std::map<std::string, std::string> hashes;
    std::ifstream in(path);
    std::string hash, name;
    // Splits on whitespace, so names must not contain spaces. An unreadable file yields an empty
    // map, and each screenshot then counts as new.
    while (in >> hash >> name)
        hashes[name] = hash;
    return hashes;
}

} // namespace

std::map<std::string, std::string> hashScreenshots(const fs::path& folder) {
    std::map<std::string, std::string> hashes;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().extension() == ".png")
            hashes[entry.path().filename().string()] = sha256Of(entry.path());
    return hashes;
}

std::string compareWithGolden(const fs::path& folder, const fs::path& goldenFile) {
    const std::map<std::string, std::string> actual = hashScreenshots(folder);
    // Comes before the update branch so that a run without screenshots can't empty the golden
    // file.
    if (actual.empty())
        return "no screenshots in " + folder.string();
    // Only the variable's presence counts; even "0" triggers the rewrite.
    if (std::getenv("ORVO_UPDATE_GOLDEN")) {
        std::ofstream out(goldenFile);
        for (const auto& [name, hash] : actual)
            out << hash << "  " << name << '\n';
        std::cout << "golden hashes written to " << goldenFile << "; screenshots kept in " << folder << '\n';
        return {};
    }
    const std::map<std::string, std::string> expected = readHashes(goldenFile);
    std::string differences;
    for (const auto& [name, hash] : actual) {
        auto it = expected.find(name);
        if (it == expected.end())
            differences += "  new: " + name + "\n";
        else if (it->second != hash)
            differences += "  changed: " + name + "\n";
    }
    // The loop above can't notice golden entries that have no screenshot.
    for (const auto& [name, hash] : expected)
        if (!actual.count(name))
            differences += "  missing: " + name + "\n";
    return differences.empty() ? std::string()
                               : "screenshots differ from " + goldenFile.string() + ":\n" + differences;
}

} // namespace orvo::test
