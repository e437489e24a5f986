// SPDX-License-Identifier: MIT
// Profile files saved by Windows editors as "Unicode": UTF-16 behind a byte-order mark.
#include "text_encoding.h"

#include <cstdint>

namespace dd {

namespace {

// The range of code picks the length: the first byte carries the length mark and the top bits,
// each later byte six more bits. U+20AC falls in the three-byte case and becomes E2 82 AC. A
// surrogate is not caught here and would be encoded like any other value, so the caller has to
// refuse it first.
void appendUtf8(std::string& text, char32_t code) {
    const auto byte = [&text](char32_t value) { text += static_cast<char>(value); };
    if (code < 0x80) {
        byte(code);
    } else if (code < 0x800) {
        byte(0xC0 | (code >> 6));
        byte(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        byte(0xE0 | (code >> 12));
        byte(0x80 | ((code >> 6) & 0x3F));
        byte(0x80 | (code & 0x3F));
    } else {
        byte(0xF0 | (code >> 18));
        byte(0x80 | ((code >> 12) & 0x3F));
        byte(0x80 | ((code >> 6) & 0x3F));
        byte(0x80 | (code & 0x3F));
    }
}

bool isHighSurrogate(char32_t unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}

bool isLowSurrogate(char32_t unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

}  // namespace

bool hasUtf16ByteOrderMark(std::string_view bytes) {
    return bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF");
}

std::optional<std::string> utf8FromUtf16(std::string_view bytes) {
    // The even length is what lets unitAt read two bytes at every even offset below the size.
    if (!hasUtf16ByteOrderMark(bytes) || bytes.size() % 2 != 0) {
        return std::nullopt;
    }
    const bool littleEndian = bytes.starts_with("\xFF\xFE");
    const auto unitAt = [&](std::size_t at) {
        const auto low = static_cast<unsigned char>(bytes[littleEndian ? at : at + 1]);
        const auto high = static_cast<unsigned char>(bytes[littleEndian ? at + 1 : at]);
        return static_cast<char32_t>(high << 8 | low);
    };
    std::string text;
    text.reserve(bytes.size());
    // Offset 2 skips the mark itself.
    for (std::size_t at = 2; at < bytes.size(); at += 2) {
        const char32_t unit = unitAt(at);
        if (isHighSurrogate(unit) && at + 2 < bytes.size() && isLowSurrogate(unitAt(at + 2))) {
            // Each half gives ten bits: D83D DE00 is 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
            appendUtf8(text, 0x10000 + ((unit - 0xD800) << 10) + (unitAt(at + 2) - 0xDC00));
            // The low half is used up too; met again, it would count as unpaired and refuse the
            // text.
            at += 2;
        } else if (unit == 0 || isHighSurrogate(unit) || isLowSurrogate(unit)) {
            return std::nullopt;
        } else {
            appendUtf8(text, unit);
        }
    }
    return text;
}

}  // namespace dd
