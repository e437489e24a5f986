// SPDX-License-Identifier: MIT
// The lines of a profile file, indexed by section and key, edited in place.
#include "profile_document.h"

#include "text_encoding.h"

#include <algorithm>
#include <stdexcept>

namespace dd {

namespace {

// Splits the text into lines that keep their own ends and indexes them: sectionByName_ leads from
// a folded section name to an entry of sections_, whose keys lead from a folded key name to a line
// number. parse fills lines_ and then builds the index once; find and entries read through it. set
// changes lines and index together, since each stored number must keep naming its line after an
// insertion. serialize joins the lines again.
constexpr std::string_view kBlanks = " \t\r\v\f";
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
// The pair comes first: were "\r" tried before "\r\n", one CRLF would count as two line ends and
// leave an empty line between them.
constexpr std::string_view kLineEnds[] = {"\r\n", "\n", "\r"};

// The line end that text begins with, or "".
std::string_view lineEndAtStart(std::string_view text) {
    for (const std::string_view end : kLineEnds) {
        if (text.starts_with(end)) {
            // A view of the constant, not of text, so Line::ending stays valid after the parsed
            // bytes are gone.
            return end;
        }
    }
    return {};
}

std::string_view unquoted(std::string_view value) {
    const bool quoted = value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
                        value.back() == value.front();
    return quoted ? value.substr(1, value.size() - 2) : value;
}

std::string_view trim(std::string_view text) {
    const auto first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::string folded(std::string_view name) {
    std::string folded(name);
    std::transform(folded.begin(), folded.end(), folded.begin(), [](char c) {
        return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    });
    return folded;
}

// The name of a "[name]" line, if the line is one.
std::optional<std::string_view> sectionName(std::string_view line) {
    const auto text = trim(line);
    // The last bracket closes the name: "[a]b] x" gives "a]b", and what follows is ignored.
    const auto close = text.rfind(']');
    if (text.empty() || text.front() != '[' || close == std::string_view::npos) {
        return std::nullopt;
    }
    return trim(text.substr(1, close - 1));
}

bool isComment(std::string_view line) {
    const auto text = trim(line);
    return !text.empty() && text.front() == ';';
}

// The key of a "key=value" line, if the line is one.
std::optional<std::string_view> keyName(std::string_view line) {
    const auto equals = line.find('=');
    if (equals == std::string_view::npos || isComment(line)) {
        return std::nullopt;
    }
    const auto key = trim(line.substr(0, equals));
    if (key.empty()) {
        return std::nullopt;
    }
    return key;
}

bool isBlank(std::string_view line) {
    return trim(line).empty();
}

bool hasLineBreak(std::string_view text) {
    return text.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos;
}

// Refuses names that would not read back as given: blanks around a name are trimmed away on
// reading, and a key beginning with ';' or '[' could turn its line into a comment or a header.
void checkName(std::string_view name, std::string_view forbidden, const char* what) {
    if (name.empty() || trim(name) != name || hasLineBreak(name) ||
        name.find_first_of(forbidden) != std::string_view::npos || name.front() == ';' ||
        name.front() == '[') {
        throw std::invalid_argument(std::string("A profile ") + what + " cannot be named \"" +
                                    std::string(name) + "\"");
    }
}

}  // namespace

ProfileDocument ProfileDocument::parse(std::string_view bytes) {
    const std::optional<std::string> decoded = utf8FromUtf16(bytes);
    if (decoded) {
        // The lines copy their text, but decoded must live until the loop ends because bytes now
        // points into it.
        bytes = *decoded;
    }
    ProfileDocument document;
    while (!bytes.empty()) {
        // Without a further line end this is the whole rest: "a=1\r\nb=2" gives a=1 ending in
        // CRLF, then b=2 with an empty ending.
        const auto end = std::min(bytes.find_first_of("\r\n"), bytes.size());
        const std::string_view ending = lineEndAtStart(bytes.substr(end));
        document.lines_.push_back({std::string(bytes.substr(0, end)), ending});
        bytes.remove_prefix(end + ending.size());
    }
    if (!document.lines_.empty() && !document.lines_.front().ending.empty()) {
        document.newline_ = document.lines_.front().ending;
    }
    document.buildIndex();
    return document;
}

std::string ProfileDocument::serialize() const {
    std::string bytes;
    for (const Line& line : lines_) {
        bytes += line.text;
        bytes += line.ending;
    }
    return bytes;
}

std::optional<std::string_view> ProfileDocument::find(std::string_view section,
                                                      std::string_view key) const {
    const auto found = sectionByName_.find(folded(section));
    if (found == sectionByName_.end()) {
        return std::nullopt;
    }
    const auto& keys = sections_[found->second].keys;
    const auto line = keys.find(folded(key));
    if (line == keys.end()) {
        return std::nullopt;
    }
    const std::string_view text = lines_[line->second].text;
    return unquoted(trim(text.substr(text.find('=') + 1)));
}

std::vector<ProfileDocument::Entry> ProfileDocument::entries() const {
    std::vector<Entry> entries;
    // Going by name skips later sections of the same name, which find does not reach. The map's
    // order is not the file's.
    for (const auto& [folded, index] : sectionByName_) {
        std::string_view header = lines_[sections_[index].header].text;
        // sectionName would not see the '[' behind the mark, and its empty result must not be
        // dereferenced.
        if (sections_[index].header == 0 && header.starts_with(kByteOrderMark)) {
            header.remove_prefix(kByteOrderMark.size());
        }
        const std::string_view section = *sectionName(header);
        for (const auto& [key, line] : sections_[index].keys) {
            const std::string_view text = lines_[line].text;
            entries.push_back({section, *keyName(text), *find(section, *keyName(text))});
        }
    }
    return entries;
}

void ProfileDocument::set(std::string_view section, std::string_view key, std::string_view value) {
    // The checks come before the edits, so a refused name or value leaves the document unchanged.
    checkName(section, "]", "section");
    checkName(key, "=", "key");
    if (value.find_first_of("\r\n") != std::string_view::npos) {
        throw std::invalid_argument("A profile value cannot hold a line break");
    }
    const auto found = sectionByName_.find(folded(section));
    if (found == sectionByName_.end()) {
        if (!lines_.empty() && !isBlank(lines_.back().text)) {
            insertLine(lines_.size(), "");
        }
        insertLine(lines_.size(), '[' + std::string(section) + ']');
        // sections_.size() is the index of the entry pushed next. Its lastContent starts at the
        // header, so the first key goes right below it.
        sectionByName_.emplace(folded(section), sections_.size());
        sections_.push_back({lines_.size() - 1, lines_.size() - 1, {}});
        addKeyLine(sections_.back(), key, value);
        return;
    }
    auto& index = sections_[found->second];
    const auto line = index.keys.find(folded(key));
    if (line == index.keys.end()) {
        addKeyLine(index, key, value);
        return;
    }
    // Keep the key as the file spells it.
    std::string& text = lines_[line->second].text;
    // Only what follows the '=' changes: "Width = 640" set to 800 becomes "Width =800". No line
    // moves, so the index stays right.
    text = text.substr(0, text.find('=') + 1) + std::string(value);
}

void ProfileDocument::addKeyLine(SectionIndex& index, std::string_view key,
                                 std::string_view value) {
    const std::size_t at = index.lastContent + 1;
    // The insertion shifts stored numbers from at onward, so lastContent and the new key are
    // recorded after it; set earlier, they would move one too far.
    insertLine(at, std::string(key) + '=' + std::string(value));
    index.lastContent = at;
    index.keys.emplace(folded(key), at);
}

void ProfileDocument::buildIndex() {
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        // Editors may put a UTF-8 byte order mark before the first section.
        std::string_view text = lines_[i].text;
        if (i == 0 && text.starts_with(kByteOrderMark)) {
            text.remove_prefix(kByteOrderMark.size());
        }
        if (const auto name = sectionName(text)) {
            // emplace keeps the first section of a name. A repeated one still gets its own entry,
            // so its keys do not join the first one's.
            sectionByName_.emplace(folded(*name), sections_.size());
            sections_.push_back({i, i, {}});
            continue;
        }
        if (sections_.empty() || isBlank(text)) {
            continue;
        }
        // Comments and unrecognised lines count too, so new keys go below them.
        sections_.back().lastContent = i;
        if (const auto key = keyName(text)) {
            sections_.back().keys.emplace(folded(*key), i);
        }
    }
}

void ProfileDocument::insertLine(std::size_t at, std::string text) {
    // The old last line may have had no line end of its own.
    if (at == lines_.size() && !lines_.empty() && lines_.back().ending.empty()) {
        lines_.back().ending = newline_;
    }
    lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(at), {std::move(text), newline_});
    shiftIndexFrom(at);
}

void ProfileDocument::shiftIndexFrom(std::size_t at) {
    const auto shift = [at](std::size_t& line) { line += line >= at ? 1 : 0; };
    for (auto& index : sections_) {
        shift(index.header);
        shift(index.lastContent);
        for (auto& entry : index.keys) {
            shift(entry.second);
        }
    }
}

}  // namespace dd
