// SPDX-License-Identifier: MIT
// The lines of a profile file, indexed by section and key, edited in place so
// that every line the program does not write stays exactly as it was.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace dd {

class ProfileDocument {
public:
    ProfileDocument() = default;
    // Any bytes are accepted; lines that are neither a section header nor a
    // key line are kept but never matched.
    static ProfileDocument Parse(std::string_view bytes);
    std::string Serialize() const;

    // The trimmed value of the first matching key in the first matching
    // section; names are matched without regard to ASCII case.
    std::optional<std::string_view> Find(std::string_view section, std::string_view key) const;

    // Replaces the key's value, or adds the key at the end of its section, or
    // adds the section at the end of the document. Throws std::invalid_argument
    // for a name or value that a profile line cannot hold.
    void Set(std::string_view section, std::string_view key, std::string_view value);

private:
    struct SectionIndex {
        std::size_t header = 0;
        std::size_t lastContent = 0;  // last non-blank line of the section
        std::unordered_map<std::string, std::size_t> keys;
    };

    void BuildIndex();
    void AddKeyLine(SectionIndex& index, std::string_view key, std::string_view value);
    // Inserts a line and moves every index at or after it down by one.
    void InsertLine(std::size_t at, std::string text);
    void ShiftIndexFrom(std::size_t at);

    std::vector<std::string> lines_;  // without '\n'; a CRLF line keeps its '\r'
    bool finalNewline_ = false;
    bool crlf_ = false;
    std::vector<SectionIndex> sections_;
    std::unordered_map<std::string, std::size_t> sectionByName_;
};

}  // namespace dd
