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
    // key line are kept but never matched. A line ends at LF, CRLF or a lone CR.
    // A file in UTF-16 behind a byte-order mark is read as its UTF-8 text; bytes behind a
    // mark that are not UTF-16 text are kept as they are.
    static ProfileDocument parse(std::string_view bytes);
    // The bytes parsed, edits included; always UTF-8.
    std::string serialize() const;

    // The value of the first matching key in the first matching section, as the
    // Windows services read it: trimmed, and without one matching pair of double
    // or single quotes around it. Names are matched without regard to ASCII case.
    std::optional<std::string_view> find(std::string_view section, std::string_view key) const;

    struct Entry {
        std::string_view section;
        std::string_view key;
        std::string_view value;
    };
    // Every key that Find answers for, as the file spells its section and name, with the
    // value Find gives; valid until the next edit.
    std::vector<Entry> entries() const;

    // Replaces the key's value, or adds the key at the end of its section, or
    // adds the section at the end of the document. Throws std::invalid_argument
    // for a name or value that a profile line cannot hold.
    void set(std::string_view section, std::string_view key, std::string_view value);

private:
    struct SectionIndex {
        std::size_t header = 0;
        std::size_t lastContent = 0;  // last non-blank line of the section
        std::unordered_map<std::string, std::size_t> keys;
    };

    struct Line {
        std::string text;
        std::string_view ending;  // "\n", "\r\n", "\r", or "" for a last line without one
    };

    void buildIndex();
    void addKeyLine(SectionIndex& index, std::string_view key, std::string_view value);
    // Inserts a line and moves every index at or after it down by one.
    void insertLine(std::size_t at, std::string text);
    void shiftIndexFrom(std::size_t at);

    std::vector<Line> lines_;
    std::string_view newline_ = "\n";  // what added lines end with: the first line's ending
    std::vector<SectionIndex> sections_;
    std::unordered_map<std::string, std::size_t> sectionByName_;
};

}  // namespace dd
