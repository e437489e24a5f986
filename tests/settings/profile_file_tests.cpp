// SPDX-License-Identifier: MIT
// The profile file: lookups, edits that keep every other line, number reading,
// atomic writes and their failures.
#include "file_size_limit.h"
#include "profile_file.h"
#include "profile_values.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <cctype>
#include <chrono>
#include <random>
#include <set>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

namespace dd {
namespace {

using test::readBytes;
using test::writeBytes;

// Checks reading and writing of a profile file against exact bytes on disk: a test writes a file,
// makes calls through the fixture's profile and compares the results or the whole file. Comparing
// every byte shows that a write leaves the other lines, their order and their line ends alone.
// Later tests make the save fail, through bad text, a folder in the way or a size limit, and check
// that the old contents survive and no temporary file is left. The folder member comes first
// because file is built from it and profile from file.
class ProfileFileTest : public ::testing::Test {
protected:
    test::TempFolder folder;
    std::filesystem::path file = folder.path() / "dustdeal.ini";
    test::ProfileValues profile{file};
};

// A write finds the existing line whatever the case of the names and replaces just its value, so
// the header and the key keep their letters.
TEST_F(ProfileFileTest, MatchesSectionsAndKeysWithoutRegardToCaseAndKeepsTheFilesSpelling) {
    writeBytes(file, "[NeVaDa]\nFoWl=teal\n");
    EXPECT_EQ(profile.readString("nevada", "FOWL", "chicken"), "teal");

    profile.writeString("NEVADA", "fowl", "duck");
    EXPECT_EQ(readBytes(file), "[NeVaDa]\nFoWl=duck\n");
}

TEST_F(ProfileFileTest, AddsANewKeyAtTheEndOfItsSectionBeforeTheBlankLines) {
    // The new line goes after the last line of [A] that is not blank, here the comment, so the
    // blank line still separates the sections.
    writeBytes(file, "; top\n[A]\none=1\n; note\n\n[B]\ntwo=2\n");
    profile.writeInteger("a", "three", 3);
    EXPECT_EQ(readBytes(file), "; top\n[A]\none=1\n; note\nthree=3\n\n[B]\ntwo=2\n");
}

TEST_F(ProfileFileTest, AddsANewSectionAtTheEndOfTheFile) {
    // The last line has no line end. The write must add one before the blank line and the new
    // header, or the header would run on from one=1.
    writeBytes(file, "[A]\none=1");
    profile.writeString("New", "key", "value");
    EXPECT_EQ(readBytes(file), "[A]\none=1\n\n[New]\nkey=value\n");
}

TEST_F(ProfileFileTest, CreatesAMissingFile) {
    // Reading a missing file gives the default and is no error. The first write then creates the
    // file, with no blank line before its first section.
    EXPECT_EQ(profile.readString("S", "k", "none"), "none");
    profile.writeBool("S", "k", true);
    profile.writeBool("S", "other", false);
    EXPECT_EQ(readBytes(file), "[S]\nk=1\nother=0\n");
}

TEST_F(ProfileFileTest, KeepsCommentsUnknownLinesAndTheirOrder) {
    // The line "  k =  old  " becomes "  k =new": everything up to the equals sign stays, and the
    // blanks around the old value go with it. "[broken" has no closing bracket and starts no
    // section, so the added key lands after it, still in [S].
    const std::string before =
        "junk before any section\n; comment\n[Other]\nx = 1 \n\n[S]\n  k =  old  \nnot a key\n"
        "=no name\n[broken\n;k=commented\n";
    writeBytes(file, before);
    profile.writeString("S", "k", "new");
    profile.writeString("S", "added", "yes");
    EXPECT_EQ(readBytes(file),
              "junk before any section\n; comment\n[Other]\nx = 1 \n\n[S]\n  k =new\nnot a key\n"
              "=no name\n[broken\n;k=commented\nadded=yes\n");
}

TEST_F(ProfileFileTest, TrimsBlanksAroundNamesAndValues) {
    writeBytes(file, "  [ S ]  \n \t key \t= a value with blanks \t\nempty=\n");
    EXPECT_EQ(profile.readString("S", "key", ""), "a value with blanks");
    // A key with nothing after the equals sign is present, so its empty value wins over the
    // fallback.
    EXPECT_EQ(profile.readString("S", "empty", "fallback"), "");
}

TEST_F(ProfileFileTest, ReadsAFileThatBeginsWithAByteOrderMark) {
    // The mark must not count as part of the first line, or [Nevada] would not be seen as a
    // header. A write keeps it at the front.
    writeBytes(file, "\xEF\xBB\xBF[Nevada]\nfowl=teal\n");
    EXPECT_EQ(profile.readString("Nevada", "fowl", "chicken"), "teal");
    profile.writeString("Nevada", "friend", "2");
    EXPECT_EQ(readBytes(file), "\xEF\xBB\xBF[Nevada]\nfowl=teal\nfriend=2\n");
}

TEST_F(ProfileFileTest, DropsOneMatchingPairOfQuotesAroundAValue) {
    struct Case {
        const char* value;
        const char* expected;
    };
    // One pair goes when the first and last characters are the same kind of quote. Blanks inside
    // the pair stay, a lone quote or a mixed pair is left as it is, and ''x'' still keeps its
    // inner pair.
    const Case cases[] = {
        {"\"500\"", "500"},           {"'500'", "500"}, {"  \"a b\"  ", "a b"},
        {"\" padded \"", " padded "}, {"\"\"", ""},     {"\"", "\""},
        {"\"500'", "\"500'"},         {"''x''", "'x'"}, {"\"a\" \"b\"", "a\" \"b"},
        {"500\"", "500\""},
    };
    std::string text = "[S]\n";
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        text += "k" + std::to_string(i) + "=" + cases[i].value + "\n";
    }
    writeBytes(file, text);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(profile.readString("S", "k" + std::to_string(i), "none"), cases[i].expected)
            << cases[i].value;
    }
    // Quotes are dropped before a number is read too: a quoted 500 gives 500, not the default 100,
    // and '0' gives false.
    writeBytes(file, "[Anvil]\ncheque=\"500\"\ndrunk='0'\n");
    EXPECT_EQ(profile.readInteger("Anvil", "cheque", 100), 500);
    EXPECT_FALSE(profile.readBool("Anvil", "drunk", true));
}

TEST_F(ProfileFileTest, ALoneCarriageReturnEndsALineAndAddedLinesEndLikeTheFirst) {
    // The file mixes all three line ends. Its first line ends in a carriage return, so the added
    // z=3 does too, and so does y=2, which had no end and needs one before a line can follow it.
    writeBytes(file, "[S]\rk=old\r\r[T]\nx=1\r\ny=2");
    EXPECT_EQ(profile.readString("S", "k", ""), "old");
    EXPECT_EQ(profile.readString("T", "x", ""), "1");
    EXPECT_EQ(profile.readString("T", "y", ""), "2");
    profile.writeString("S", "k", "new");
    profile.writeString("T", "z", "3");
    EXPECT_EQ(readBytes(file), "[S]\rk=new\r\r[T]\nx=1\r\ny=2\rz=3\r");
}

// The UTF-16 of an ASCII or Latin-1 text behind a byte-order mark.
std::string utf16(std::string_view latin1, bool littleEndian) {
    std::string bytes = littleEndian ? "\xFF\xFE" : "\xFE\xFF";
    for (const char c : latin1) {
        // A Latin-1 byte equals its code point, so it is the low half of the unit and the high
        // half is zero: F1 becomes F1 00 in little-endian order and 00 F1 in big-endian order.
        const char units[2] = {c, '\0'};
        bytes += littleEndian ? std::string(units, 2) : std::string({units[1], units[0]});
    }
    return bytes;
}

TEST_F(ProfileFileTest, ReadsAUtf16FileAndSavesItAsUtf8KeepingEveryOtherLine) {
    for (const bool littleEndian : {true, false}) {
        SCOPED_TRACE(littleEndian ? "little-endian" : "big-endian");
        std::string text =
            utf16("; Se\xF1or's table\r\n[Nevada]\r\nfowl=teal\r\nfriend=7\r\n", littleEndian);
        // The surrogate pair D83D DE00, which stands for the one character U+1F600. The length is
        // given because the bytes include a zero, where a plain literal would be cut off.
        text +=
            littleEndian ? std::string("\x3D\xD8\x00\xDE", 4) : std::string("\xD8\x3D\xDE\x00", 4);
        // Drops the two bytes of the mark that utf16 puts in front, since this piece belongs in
        // the middle of the text.
        text += utf16("\r\n", littleEndian).substr(2);
        writeBytes(file, text);
        EXPECT_EQ(profile.readString("Nevada", "fowl", ""), "teal");
        EXPECT_EQ(profile.readInteger("Nevada", "friend", 0), 7);

        profile.writeInteger("Nevada", "friend", 9);
        // The saved file has no mark. F1 has become the two bytes C3 B1, and the surrogate pair
        // the four bytes F0 9F 98 80.
        EXPECT_EQ(readBytes(file),
                  "; Se\xC3\xB1or's table\r\n[Nevada]\r\nfowl=teal\r\nfriend=9\r\n"
                  "\xF0\x9F\x98\x80\r\n");
    }
}

TEST_F(ProfileFileTest, ReadsTheFirstOfRepeatedSectionsAndKeys) {
    // The second [S] is not merged into the first, so a key found just there counts as missing.
    writeBytes(file, "[S]\nk=first\nk=second\n[S]\nk=third\nonly=later\n");
    EXPECT_EQ(profile.readString("S", "k", ""), "first");
    EXPECT_EQ(profile.readString("S", "only", "missing"), "missing");
}

// A value the file already reads as written, however spelt, is no change.
TEST_F(ProfileFileTest, WritesChangeADocumentOnlyWhereTheyGiveAKeyAnotherValue) {
    const ProfileDocument document =
        ProfileDocument::parse("[Nevada]\n friend = 9 \nfowl=\"teal\"\n[Anvil]\ndrunk=1\n");
    // Each case comes after a write of friend=9, which the document already holds. Writing
    // friend=10 after it must count as a change, so the later write of a key decides. A key or
    // section the document lacks is a change whatever the value, as with firkin=0.
    const struct {
        const char* section;
        const char* key;
        const char* value;
        bool changes;
    } cases[] = {
        {"Nevada", "friend", "9", false}, {"NEVADA", "FOWL", "teal", false},
        {"Anvil", "drunk", "1", false},   {"Nevada", "friend", "10", true},
        {"Nevada", "firkin", "0", true},  {"Harness", "drunk", "1", true},
    };
    for (const auto& write : cases) {
        ProfileWrites writes;
        writes.writeString("Nevada", "friend", "9");
        writes.writeString(write.section, write.key, write.value);
        EXPECT_EQ(writes.wouldChange(document), write.changes) << write.section << "." << write.key;
    }
    EXPECT_FALSE(ProfileWrites().wouldChange(document));
}

TEST_F(ProfileFileTest, ReadsIntegersInDecimalOrHexadecimal) {
    struct Case {
        const char* value;
        long long expected;
    };
    // The default passed below is -17, which none of these texts spells, so a result of -17 means
    // the text was refused. Leading zeros stay decimal, 0xFFFFFFFF is positive because the result
    // is wider than 32 bits, and a number too large for it gives the default instead of being
    // clipped.
    const std::vector<Case> cases = {
        {"12", 12},
        {"-7", -7},
        {"+5", 5},
        {"007", 7},
        {"0x64", 100},
        {"0X1f", 31},
        {"0xFFFFFFFF", 4294967295LL},
        {" 42 ", 42},
        {"", -17},
        {"abc", -17},
        {"12abc", -17},
        {"1 2", -17},
        {"0x", -17},
        {"0xZZ", -17},
        {"0x-1", -17},
        {"-", -17},
        {"--1", -17},
        {"1.5", -17},
        {"$64", -17},
        {"99999999999999999999", -17},
        {"-9223372036854775807", -9223372036854775807LL},
    };
    std::string text = "[N]\n";
    for (std::size_t i = 0; i < cases.size(); ++i) {
        text += "k" + std::to_string(i) + "=" + cases[i].value + "\n";
    }
    writeBytes(file, text);
    for (std::size_t i = 0; i < cases.size(); ++i) {
        EXPECT_EQ(profile.readInteger("N", "k" + std::to_string(i), -17), cases[i].expected)
            << "value \"" << cases[i].value << "\"";
    }
    EXPECT_EQ(profile.readInteger("N", "missing", -17), -17);
}

TEST_F(ProfileFileTest, ReadsBooleansAsIntegersThatAreNotZero) {
    // A word is no number, so it gives whichever default is passed; it is read with both defaults
    // below to show that.
    writeBytes(file, "[N]\none=1\nzero=0\nfive=5\nhex=0x0\nword=yes\n");
    EXPECT_TRUE(profile.readBool("N", "one", false));
    EXPECT_FALSE(profile.readBool("N", "zero", true));
    EXPECT_TRUE(profile.readBool("N", "five", false));
    EXPECT_FALSE(profile.readBool("N", "hex", true));
    EXPECT_TRUE(profile.readBool("N", "word", true));
    EXPECT_FALSE(profile.readBool("N", "word", false));
    EXPECT_TRUE(profile.readBool("N", "missing", true));
}

TEST_F(ProfileFileTest, WritesSignedDecimalIntegers) {
    // The lowest 32-bit value and one above the highest signed 32-bit value, so a narrower type on
    // the way would change the text.
    profile.writeInteger("N", "low", -2147483648LL);
    profile.writeInteger("N", "high", 4000000000LL);
    EXPECT_EQ(readBytes(file), "[N]\nlow=-2147483648\nhigh=4000000000\n");
    EXPECT_EQ(profile.readInteger("N", "low", 0), -2147483648LL);
}

TEST_F(ProfileFileTest, KeepsCrlfLineEnds) {
    // The last line lacks its end, so adding [U] must first complete it, and with CRLF like the
    // rest.
    writeBytes(file, "[S]\r\nk=old\r\n\r\n[T]\r\nx=1");
    EXPECT_EQ(profile.readString("S", "k", ""), "old");
    profile.writeString("S", "k", "new");
    profile.writeString("S", "added", "2");
    profile.writeString("U", "y", "3");
    EXPECT_EQ(readBytes(file), "[S]\r\nk=new\r\nadded=2\r\n\r\n[T]\r\nx=1\r\n\r\n[U]\r\ny=3\r\n");
}

TEST_F(ProfileFileTest, SeesEveryChangeMadeOnDisk) {
    writeBytes(file, "[S]\nk=1\n");
    EXPECT_EQ(profile.readInteger("S", "k", 0), 1);
    writeBytes(file, "[S]\nk=2\n");  // same size, possibly the same time stamp
    EXPECT_EQ(profile.readInteger("S", "k", 0), 2);

    std::filesystem::remove(file);
    EXPECT_EQ(profile.readInteger("S", "k", 0), 0);
    // The write starts from the file as it is now, which is gone, so the old [S] must not come
    // back.
    profile.writeInteger("T", "j", 5);
    EXPECT_EQ(readBytes(file), "[T]\nj=5\n");
}

TEST_F(ProfileFileTest, SurvivesBinaryJunkAndStillWrites) {
    // The fixed seed gives the same junk on each run, so a failure can be repeated.
    std::mt19937 random(1859);
    std::uniform_int_distribution<int> byte(0, 255);
    // A first line of known text ending in a line feed keeps the junk from starting with a
    // byte-order mark and settles which line end the added lines get.
    std::string junk = "junk\n";
    for (int i = 0; i < 200000; ++i) {
        const int pick = byte(random);
        // About one byte in 32 is picked from characters that mean something to the parser, so
        // that headers, keys and line ends turn up often. A pick of 7 takes the zero that ends the
        // literal.
        junk += pick < 8 ? "[=\n\r];x"[pick] : static_cast<char>(byte(random));
    }
    junk += std::string(300000, 'z');  // one huge line
    const std::string nul(1, '\0');
    // A zero byte is an ordinary character in names and values, so the lookup below must carry it
    // through and not stop there.
    junk += "\n[S" + nul + "]\nk" + nul + "=v" + nul + "\n";
    writeBytes(file, junk);

    EXPECT_EQ(profile.readString("S" + nul, "k" + nul, ""), "v" + nul);
    EXPECT_EQ(profile.readInteger("Nevada", "fritter", -17), -17);
    profile.writeInteger("Nevada", "fritter", 3);
    EXPECT_EQ(profile.readInteger("Nevada", "fritter", -17), 3);
    // The junk stays byte for byte in front of the new section, although the file was read and
    // written as a whole.
    EXPECT_EQ(readBytes(file), junk + "\n[Nevada]\nfritter=3\n");
}

TEST_F(ProfileFileTest, RefusesNamesAndValuesThatALineCannotHold) {
    // An equals sign would end the key early, a bracket the section name, and a line feed the
    // value. Such calls are refused before anything reaches the disk, so no file exists
    // afterwards.
    EXPECT_THROW(profile.writeString("S", "a=b", "v"), std::invalid_argument);
    EXPECT_THROW(profile.writeString("S]", "k", "v"), std::invalid_argument);
    EXPECT_THROW(profile.writeString("S", "k", "two\nlines"), std::invalid_argument);
    EXPECT_THROW(profile.writeString("", "k", "v"), std::invalid_argument);
    EXPECT_FALSE(std::filesystem::exists(file));
}

std::string expectedMessage(const std::filesystem::path& path) {
    return "Unable to write to " + path.string();
}

// Passes when the write throws ProfileWriteError with exactly this message. An exception of
// another type is not caught here and fails the calling test.
void expectWriteError(test::ProfileValues& profile, const std::filesystem::path& path) {
    try {
        profile.writeString("S", "k", "v");
        ADD_FAILURE() << "the write did not fail";
    } catch (const ProfileWriteError& error) {
        EXPECT_EQ(error.what(), expectedMessage(path));
    }
}

TEST_F(ProfileFileTest, BytesBehindAUtf16MarkThatAreNotUtf16AreReportedAndKept) {
    const std::string valid = utf16("[S]\nk=1\n", true);
    struct Case {
        const char* name;
        std::string bytes;
    };
    std::mt19937 random(1859);
    // The big-endian mark, so that the 4096 random bytes after it are taken as 2048 units of
    // UTF-16.
    std::string garbage = "\xFE\xFF";
    for (int i = 0; i < 4096; ++i) {
        garbage += static_cast<char>(random());
    }
    // D800 is followed by the bracket of [S] and not by a low surrogate, DC00 has no high one
    // before it, and the x is half a unit. A zero character is refused as well, although it is
    // well formed. The substr(2) leaves out the second copy's mark.
    const Case cases[] = {
        {"a lone high surrogate", valid + std::string("\x00\xD8", 2) + valid.substr(2)},
        {"a lone low surrogate", valid + std::string("\x00\xDC", 2)},
        {"a last odd byte", valid + "x"},
        {"a NUL character", valid + std::string(2, '\0')},
        {"garbage", garbage},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeBytes(file, c.bytes);
        try {
            profile.read();
            ADD_FAILURE() << "read as text";
        } catch (const ProfileReadError& error) {
            EXPECT_EQ(error.what(),
                      "Unable to read " + file.string() + ": the file is not valid UTF-16 text");
        }
        // A write must fail too: going ahead would replace text that could not be read.
        expectWriteError(profile, file);
        EXPECT_EQ(readBytes(file), c.bytes);
    }
}

TEST_F(ProfileFileTest, FailsWhenTheFolderIsARegularFile) {
    writeBytes(folder.path() / "plain", "not a folder");
    const auto inside = folder.path() / "plain" / "dustdeal.ini";
    test::ProfileValues blocked(inside);
    expectWriteError(blocked, inside);
    // A path that cannot exist reads like a missing file and gives the default, though a write to
    // it is an error.
    EXPECT_EQ(blocked.readString("S", "k", "d"), "d");
    EXPECT_EQ(readBytes(folder.path() / "plain"), "not a folder");
}

TEST_F(ProfileFileTest, FailsWhenTheFileIsAFolderAndLeavesNoTemporaryFile) {
    std::filesystem::create_directory(file);
    writeBytes(file / "inside", "kept");
    expectWriteError(profile, file);
    EXPECT_TRUE(std::filesystem::is_directory(file));
    EXPECT_EQ(readBytes(file / "inside"), "kept");
    // The lock file stays after a failed save, so it is expected here; any further entry would be
    // a leftover temporary.
    EXPECT_EQ(folder.entries(), (std::set<std::string>{"dustdeal.ini", ".dustdeal.ini.lock"}));
}

// The name a save of this program, with the given pid, gives its temporary on this host.
std::string saveTemporaryName(pid_t pid, const char* random) {
    // Filled with zeros and with one byte held back, so the name ends in a zero even if
    // gethostname cuts it short.
    char host[256] = {};
    ::gethostname(host, sizeof(host) - 1);
    std::string tag;
    // Other characters than letters and digits become hyphens, so a host my.host gives my-host and
    // the dots in the file name separate its parts alone.
    for (const char c : std::string(host)) {
        tag += std::isalnum(static_cast<unsigned char>(c)) != 0 ? c : '-';
    }
    return ".dustdeal.ini.dustdeal-save." + tag + "." + std::to_string(pid) + "." + random;
}

// The child exits at once and is waited for, so its pid no longer belongs to a running process,
// not even a zombie.
pid_t pidOfAnEndedProcess() {
    const pid_t child = ::fork();
    if (child == 0) {
        ::_exit(0);
    }
    ::waitpid(child, nullptr, 0);
    return child;
}

TEST_F(ProfileFileTest, ASaveRemovesOnlyTheTemporariesOfSavesThatDiedAndNeverThePlayersFiles) {
    const std::string dead = saveTemporaryName(pidOfAnEndedProcess(), "Ab12Cd");
    // The parent of the test process, a pid other than our own that belongs to a running process.
    const std::string running = saveTemporaryName(::getppid(), "Ef34Gh");
    // Names that come close to a dead save's temporary but lack the save marker, belong to another
    // file, or carry a running pid or another host.
    const std::set<std::string> kept = {
        ".dustdeal.ini.backup",
        ".dustdeal.ini.2024-1",
        ".dustdeal.ini.Ab12Cd",
        ".other.ini.Ij56Kl",
        running,
        // Another host's copy may still be saving through a shared folder.
        ".dustdeal.ini.dustdeal-save.elsewhere.1.Kl78Mn",
    };
    // The kept files are made a day old while the dead save's file is new, so a cleanup that went
    // by age would fail both ways.
    const auto aDayAgo = std::filesystem::file_time_type::clock::now() - std::chrono::hours(24);
    for (const std::string& name : kept) {
        writeBytes(folder.path() / name, "the player's");
        std::filesystem::last_write_time(folder.path() / name, aDayAgo);
    }
    writeBytes(folder.path() / dead, "half a save");

    profile.writeString("Nevada", "fowl", "teal");

    // The dead save's name is left out, so the comparison fails if that file is still there.
    std::set<std::string> expected = kept;
    expected.insert({"dustdeal.ini", ".dustdeal.ini.lock"});
    EXPECT_EQ(folder.entries(), expected);
    for (const std::string& name : kept) {
        EXPECT_EQ(readBytes(folder.path() / name), "the player's") << name;
    }
}

TEST_F(ProfileFileTest, AFailedWriteKeepsTheOldFileWhole) {
    // The old text is 113 bytes and the new one 111, both well past the limit of 32 set below, so
    // the new text cannot be written in full.
    const std::string before = "[S]\nk=old\n; " + std::string(100, 'c') + "\n";
    writeBytes(file, before);
    {
        // The limit holds for the whole process, so it lives in a block of its own and is lifted
        // before the checks that follow.
        test::FileSizeLimit limit(32);
        expectWriteError(profile, file);
    }
    EXPECT_EQ(readBytes(file), before);
    EXPECT_EQ(folder.entries(), (std::set<std::string>{"dustdeal.ini", ".dustdeal.ini.lock"}));
    EXPECT_EQ(profile.readString("S", "k", ""), "old");
}

TEST_F(ProfileFileTest, KeepsTheModeOfTheOldFileAndWritesThroughALink) {
    const auto target = folder.path() / "real.ini";
    writeBytes(target, "[S]\nk=1\n");
    // Group read is included so that a new file open to its owner alone would show up as a changed
    // mode.
    std::filesystem::permissions(target, std::filesystem::perms::owner_read |
                                             std::filesystem::perms::owner_write |
                                             std::filesystem::perms::group_read);
    // Replacing the link itself would leave a regular file here and the old text in real.ini, so
    // the save has to follow the link to its target.
    std::filesystem::create_symlink(target, file);

    profile.writeInteger("S", "k", 2);
    EXPECT_TRUE(std::filesystem::is_symlink(file));
    EXPECT_EQ(readBytes(target), "[S]\nk=2\n");
    EXPECT_EQ(std::filesystem::status(target).permissions(),
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write |
                  std::filesystem::perms::group_read);
}

}  // namespace
}  // namespace dd
