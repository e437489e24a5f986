// SPDX-License-Identifier: MIT
// The settings store: loading, first-run initialisation and saving of dustdeal.ini.
#include "bytes_read.h"
#include "disk_file.h"
#include "file_size_limit.h"
#include "profile_document.h"
#include "profile_values.h"
#include "recording_board.h"
#include "settings_keys.h"
#include "settings_store.h"
#include "table.h"
#include "table_set_up.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

#include <unistd.h>

namespace dd {
namespace {

using test::readBytes;
using test::writeBytes;

// Runs the settings store against a real dustdeal.ini in a private folder, and checks both the
// values it loads and the bytes it leaves on disk. A test writes a file or none, calls start() or
// restart(), and looks at the table; some then save and load again. What the store loads reaches
// the table through RestoreSaved, and a save takes its values from that same table. SaveSettings()
// needs the store that start() creates, so a start has to come first.
const ProductTexts kTexts = {"Dust Deal",        "1.0",   "March 1993",    "1993", "Owner",
                             "mail@example.com", "Box 7", "Virginia City", "Quip"};

// Stops right after "fritter=" so that the test can append the counter it expects. The seat, House
// and View sections are absent because a first run does not write them.
const std::string kFirstRunFile =
    "[Welcome]\ntitle=Dust Deal\nversion=1.0\ncopyright=1993\nowner=Owner\n"
    "email=mail@example.com\nbox=Box 7\naddress=Virginia City\nquote=Quip\n\n"
    "[Nevada]\nfirkin=0\nfowl=teal\nfriend=2\nfritter=";

// The order of the members matters, since each is built from those above it: the path from the
// folder, the table from the board, the settings from the table. Destruction runs the other way,
// so the store goes before the table it was given, and the folder is removed last.
class SettingsStoreTest : public ::testing::Test {
protected:
    test::TempFolder folder;
    std::filesystem::path file = folder.path() / "dustdeal.ini";
    test::RecordingBoard board;
    // The function returns the same 7 on each call, so runs do not differ.
    Table table{board, [] { return 7u; }};
    // A reference to the settings the table plays with, not a copy: what a test assigns here is
    // what the next SaveSettings() writes.
    GameSettings& settings = TableSetUp(table).settings();
    std::unique_ptr<SettingsStore> store;
    LoadedSettings loaded;  // what the last start loaded

    // A start as the program makes it: the store loads, and the table takes what it loaded.
    void start() {
        store = std::make_unique<SettingsStore>(file, table, kTexts);
        loaded = store->load();
        table.RestoreSaved(loaded.table);
    }

    // A second run of the program on the same file.
    void restart() {
        // Assigning a new store in start() would build it while the old one still exists; the
        // reset ends the first run before the second begins.
        store.reset();
        // The settings and purses are spoiled on purpose. A bet of 55 or a purse of {1, 1} matches
        // neither a default nor a file in these tests, so an expectation holds only if the load
        // really replaced the value.
        settings = GameSettings{};
        settings.standardBet = 55;  // whatever the options dialog might have left
        for (Seat seat = 0; seat < kSeatCount; ++seat) {
            table.SetPurse(seat, {1, 1});
        }
        start();
    }

    // Leaves out the standard bet and the bet mode, which callers check themselves where it
    // matters.
    void expectWorkingDefaults() {
        for (Seat seat = 0; seat < kSeatCount; ++seat) {
            EXPECT_EQ(settings.seatOccupied[seat], seat == 0) << "seat " << int(seat);
            EXPECT_EQ(table.purses()[seat].Checks, 100);
            EXPECT_EQ(table.purses()[seat].Balance, -100);
            EXPECT_EQ(table.ChecksLabel(seat), "100");
        }
        // The counter is 1 when the file is absent or ignored, but -17 when a file marked teal
        // lacks a usable counter.
        EXPECT_EQ(settings.gameCount, 1);
    }
};

TEST_F(SettingsStoreTest, WithoutAFileStartsFromDefaultsAndWritesTheFirstRunKeys) {
    start();
    expectWorkingDefaults();
    EXPECT_EQ(settings.standardBet, 2);
    EXPECT_EQ(settings.betMode, BetMode::Collect);
    EXPECT_TRUE(settings.hints);
    EXPECT_TRUE(settings.labels);
    // Asks the board rather than the table, to show that the restored purses also reach the
    // display.
    EXPECT_EQ(board.checksLabel(6), "100");
    EXPECT_EQ(loaded.table.settings, settings);
    EXPECT_TRUE(loaded.problems.empty());
    EXPECT_EQ(readBytes(file), kFirstRunFile + "1\n");
}

// Section and key names match in any case ([lantern], DRUNK), keys may come in any order, and
// numbers may be hexadecimal: 0x64 is 100, the highest bet accepted, since 101 is refused in the
// next test.
TEST_F(SettingsStoreTest, AValidFileFillsTheSettingsAndIsLeftAlone) {
    const std::string text =
        "[Nevada]\nfowl=teal\nfriend=0x64\nfirkin=2\nfritter=-40\n"
        "[lantern]\nDRUNK=1\ncheque=1250\neighty6=150\n[Anvil]\ndrunk=0\n";
    writeBytes(file, text);
    start();
    EXPECT_EQ(settings.standardBet, 100);
    EXPECT_EQ(settings.betMode, BetMode::Parlee);
    EXPECT_EQ(settings.gameCount, -40);
    // Lantern is seat 3. Seat 0 is empty only because the file says drunk=0 for Anvil; without
    // that line it would be occupied by default.
    EXPECT_EQ(settings.seatOccupied,
              (std::array<bool, kSeatCount>{false, false, false, true, false, false, false}));
    EXPECT_EQ(table.purses()[3].Checks, 1250);
    EXPECT_EQ(table.purses()[3].Balance, 150);
    EXPECT_EQ(table.ChecksLabel(3), "1250");  // in full, not cut to three digits
    EXPECT_EQ(board.checksLabel(3), "1250");
    // Anvil has a section but no cheque key, so only that value falls back to its default.
    EXPECT_EQ(table.purses()[0].Checks, 100);
    EXPECT_TRUE(loaded.table.settings.seatOccupied[3]);
    EXPECT_EQ(readBytes(file), text);
}

// One bad value of the pair resets both: with "friend=5" and firkin=3 the bet becomes 2, not 5.
// The counter and the seats are judged separately and keep what the file says.
TEST_F(SettingsStoreTest, AnInvalidStandardBetOrBetModeReinitialisesButKeepsSeatsAndCounter) {
    // Each entry breaks one rule: a key is missing, is not a number, or lies outside 1 to 100 for
    // friend or 0 to 2 for firkin. The last, 4294967297, is 2^32 + 1 and would pass as a bet of 1
    // if it were cut to 32 bits.
    const std::vector<std::string> nevadaLines = {
        "firkin=1\n",
        "friend=0\nfirkin=1\n",
        "friend=101\nfirkin=1\n",
        "friend=x\nfirkin=1\n",
        "friend=5\n",
        "friend=5\nfirkin=3\n",
        "friend=5\nfirkin=-1\n",
        "friend=4294967297\nfirkin=1\n",
    };
    for (const auto& lines : nevadaLines) {
        SCOPED_TRACE(lines);
        writeBytes(file, "[Nevada]\nfowl=teal\nfritter=12\n" + lines +
                             "[Ridge]\ndrunk=1\ncheque=500\neighty6=400\n");
        restart();
        EXPECT_EQ(settings.standardBet, 2);
        EXPECT_EQ(settings.betMode, BetMode::Collect);
        EXPECT_EQ(settings.gameCount, 12);
        EXPECT_TRUE(settings.seatOccupied[6]);
        EXPECT_EQ(table.purses()[6].Checks, 500);
        // Reads the file afresh, because the reset must also reach the disk: the defaults replace
        // the bad pair and the Welcome keys are added, while fritter and the Ridge section stay.
        test::ProfileValues written(file);
        EXPECT_EQ(written.readInteger("Nevada", "friend", 0), 2);
        EXPECT_EQ(written.readInteger("Nevada", "firkin", 0), 0);
        EXPECT_EQ(written.readInteger("Nevada", "fritter", 0), 12);
        EXPECT_EQ(written.readString("Nevada", "fowl", ""), "teal");
        EXPECT_EQ(written.readString("Welcome", "title", ""), "Dust Deal");
        EXPECT_EQ(written.readInteger("Ridge", "cheque", 0), 500);
    }
}

// The counter must fit 16 bits, -32768 to 32767. Both ends load, one step beyond either gives -17,
// and unlike a bad bet, a bad counter does not cause the file to be rewritten.
TEST_F(SettingsStoreTest, GamesCounterMissingOrOutOfRangeTakesItsDefault) {
    const std::vector<std::pair<std::string, int>> cases = {
        {"", -17},
        {"fritter=32768\n", -17},
        {"fritter=-32769\n", -17},
        {"fritter=abc\n", -17},
        {"fritter=0x7FFF\n", 32767},
        {"fritter=-32768\n", -32768},
    };
    for (const auto& [line, expected] : cases) {
        SCOPED_TRACE(line);
        const std::string text = "[Nevada]\nfowl=teal\nfriend=3\nfirkin=1\n" + line;
        writeBytes(file, text);
        restart();
        EXPECT_EQ(settings.gameCount, expected);
        EXPECT_EQ(settings.standardBet, 3);
        EXPECT_EQ(settings.betMode, BetMode::Maintain);
        EXPECT_EQ(readBytes(file), text);
    }
}

// The marker is compared exactly, case included. With an unknown one no value is taken from the
// file, not even the valid friend=9, and the load leaves the bytes alone.
TEST_F(SettingsStoreTest, AnUnknownMarkerIgnoresTheFileUntilASaveMarksItAgain) {
    for (const std::string marker : {"TEAL", "Teal", "tea", "duck", ""}) {
        SCOPED_TRACE(marker);
        const std::string text =
            "[Nevada]\nfowl=" + marker + "\nfriend=9\nfirkin=1\nfritter=30\n[Anvil]\ncheque=700\n";
        writeBytes(file, text);
        restart();
        expectWorkingDefaults();
        EXPECT_EQ(settings.standardBet, 2);
        EXPECT_EQ(settings.betMode, BetMode::Collect);
        EXPECT_EQ(readBytes(file), text);

        // The save puts teal in place of the unknown marker. Without that the restart would ignore
        // the file again and seat 0 would show 100 instead of 640.
        table.SetPurse(0, {640, 540});
        store->SaveSettings();
        EXPECT_EQ(test::ProfileValues(file).readString("Nevada", "fowl", "none"), "teal");
        restart();
        EXPECT_EQ(table.purses()[0].Checks, 640);
        EXPECT_EQ(table.purses()[0].Balance, 540);
    }
}

// Unlike an unknown marker, this one makes the load write the first-run keys at once, so friend=9
// becomes 2 on disk. Keys outside that set are not cleared: cheque=700 stays in the file although
// the purse loaded is the default 100.
TEST_F(SettingsStoreTest, TheMarkerChickenIgnoresTheFileAndInitialisesIt) {
    writeBytes(file, "[Nevada]\nfowl=chicken\nfriend=9\n[Anvil]\ncheque=700\n");
    start();
    expectWorkingDefaults();
    EXPECT_EQ(settings.standardBet, 2);
    test::ProfileValues written(file);
    EXPECT_EQ(written.readString("Nevada", "fowl", ""), "teal");
    EXPECT_EQ(written.readInteger("Nevada", "friend", 0), 2);
    EXPECT_EQ(written.readInteger("Anvil", "cheque", 0), 700);
}

TEST_F(SettingsStoreTest, OccupiedIsAnyNumberButZeroAndJunkTakesTheSeatsDefault) {
    // Each case gives the text of the key, then the result expected for Anvil and for Kettle.
    // Their defaults differ, occupied for seat 0 and empty for seat 2, so a value that is not a
    // number shows up as true and false, while a real number gives both seats the same answer.
    const std::vector<std::tuple<std::string, bool, bool>> cases = {
        {"5", true, true},  {"0", false, false}, {"0x0", false, false},
        {"x", true, false}, {"", true, false},   {"-1", true, true},
    };
    for (const auto& [value, anvil, kettle] : cases) {
        SCOPED_TRACE(value);
        // Harness sits throughout, so that no case seats nobody.
        writeBytes(file, "[Nevada]\nfowl=teal\nfriend=2\nfirkin=0\n[Anvil]\ndrunk=" + value +
                             "\n[Harness]\ndrunk=1\n[Kettle]\ndrunk=" + value + "\n");
        restart();
        EXPECT_EQ(settings.seatOccupied[0], anvil);
        EXPECT_EQ(settings.seatOccupied[2], kettle);
    }
}

// Only the occupancy is overruled: seat 0 is seated, yet keeps the 40 checks the file gives it.
TEST_F(SettingsStoreTest, AFileThatSeatsNobodySeatsTinAsTheDefaultsDo) {
    std::string seats;
    for (const char* section :
         {"Anvil", "Harness", "Kettle", "Lantern", "Mesquite", "Wagon", "Ridge"}) {
        seats += std::string("[") + section + "]\ndrunk=0\ncheque=40\n";
    }
    writeBytes(file, "[Nevada]\nfowl=teal\nfriend=2\nfirkin=0\n" + seats);
    start();
    EXPECT_EQ(settings.seatOccupied,
              (std::array<bool, kSeatCount>{true, false, false, false, false, false, false}));
    // The correction is already in what the store returned, so it does not depend on the table
    // making it.
    EXPECT_TRUE(loaded.table.settings.seatOccupied[0]);
    EXPECT_EQ(table.purses()[0].Checks, 40);
}

// Checks on the layout at Exit go home with their seat; the table itself is left as it was.
TEST_F(SettingsStoreTest, SaveWritesEachSeatsWorthAsItsChecks) {
    start();
    settings.seatOccupied = {true, true, false, false, false, false, false};
    // AddToBet leaves the purse alone, so the test takes the 6 out itself: 94 in the purse and 6
    // on the layout are saved as 100.
    table.AddToBet(0, 13, 6);
    table.AdjustChecks(0, -6);
    // Seat 1 falls to 100 - 103 = -3. With bets of -3 and 10 its worth is -3 - 3 + 10 = 4, which
    // shows that negative bets count with their sign.
    table.AdjustChecks(1, -103);
    table.AddToBet(1, 0, -3);
    table.AddToBet(1, 5, 10);
    store->SaveSettings();
    test::ProfileValues saved(file);
    EXPECT_EQ(saved.readInteger("Anvil", "cheque", 0), 100);
    EXPECT_EQ(saved.readInteger("Harness", "cheque", 0), 4);
    // The sum is made for the file only; the purse still holds 94 and the bets still lie where
    // they were, so play could go on after a save.
    EXPECT_EQ(table.purses()[0].Checks, 94);
    EXPECT_EQ(table.ledger().Bets[0][13], 6);
    EXPECT_EQ(table.ledger().Bets[1][0], -3);
}

// Compares the whole file, so any change in the order of sections or keys fails here. Seats are
// written from 6 down to 0, and each section has its own key order.
TEST_F(SettingsStoreTest, SaveWritesNevadaThenEverySeatSectionInItsKeyOrder) {
    start();
    settings.standardBet = 25;
    settings.betMode = BetMode::Maintain;
    settings.gameCount = 9;
    settings.seatOccupied = {true, false, true, false, false, false, true};
    for (Seat seat = 0; seat < kSeatCount; ++seat) {
        // Gives each seat its own numbers, such as {60, -6} for seat 6, so that a value written to
        // the wrong section is noticed.
        table.SetPurse(seat, {seat * 10, -seat});
    }
    store->SaveSettings();
    EXPECT_EQ(readBytes(file),
              "[Welcome]\ntitle=Dust Deal\nversion=1.0\ncopyright=1993\nowner=Owner\n"
              "email=mail@example.com\nbox=Box 7\naddress=Virginia City\nquote=Quip\n\n"
              "[Nevada]\nfirkin=1\nfowl=teal\nfriend=25\nfritter=9\n\n"
              "[Ridge]\neighty6=-6\ndrunk=1\ncheque=60\n\n"
              "[Wagon]\ndrunk=0\neighty6=-5\ncheque=50\n\n"
              "[Mesquite]\ndrunk=0\ncheque=40\neighty6=-4\n\n"
              "[Lantern]\neighty6=-3\ndrunk=0\ncheque=30\n\n"
              "[Kettle]\ndrunk=1\ncheque=20\neighty6=-2\n\n"
              "[Harness]\ndrunk=0\neighty6=-1\ncheque=10\n\n"
              "[Anvil]\neighty6=0\ndrunk=1\ncheque=0\n\n"
              "[House]\ncathop=0\nlimits=0\nlimit=25\nnocredit=0\n\n"
              "[View]\nzoom=1\n");

    restart();
    EXPECT_EQ(settings.standardBet, 25);
    EXPECT_EQ(settings.betMode, BetMode::Maintain);
    EXPECT_EQ(settings.gameCount, 9);
    EXPECT_EQ(settings.seatOccupied,
              (std::array<bool, kSeatCount>{true, false, true, false, false, false, true}));
    EXPECT_EQ(table.purses()[4].Checks, 40);
    EXPECT_EQ(table.purses()[4].Balance, -4);
}

// The payout is stored as a number, with 1 for OneToOne, and the two switches as 0 or 1.
TEST_F(SettingsStoreTest, TheHouseRulesComeBackFromTheirOwnSection) {
    start();
    EXPECT_EQ(settings.houseRules, HouseRules{}) << "a file without the section plays as before";
    settings.houseRules = {
        .catHopPayout = CatHopPayout::OneToOne, .limits = true, .plainLimit = 40, .noCredit = true};
    store->SaveSettings();
    EXPECT_NE(readBytes(file).find("[House]\ncathop=1\nlimits=1\nlimit=40\nnocredit=1\n"),
              std::string::npos);
    restart();
    EXPECT_EQ(settings.houseRules, (HouseRules{.catHopPayout = CatHopPayout::OneToOne,
                                               .limits = true,
                                               .plainLimit = 40,
                                               .noCredit = true}));
}

// Each key is judged alone: cathop=5 and limit=2500 fall back to TwoToOne and 25, while limits=1
// between them is kept.
TEST_F(SettingsStoreTest, HouseRulesOutOfRangeTakeTheirDefaultsAndTheRestLoads) {
    writeBytes(file,
               "[Nevada]\nfowl=teal\nfriend=7\nfirkin=2\n[House]\ncathop=5\nlimits=1\n"
               "limit=2500\n");
    start();
    EXPECT_EQ(settings.houseRules,
              (HouseRules{.catHopPayout = CatHopPayout::TwoToOne, .limits = true}));
    EXPECT_EQ(settings.houseRules.plainLimit, 25);
    EXPECT_EQ(settings.standardBet, 7);
    EXPECT_EQ(settings.betMode, BetMode::Parlee);
}

TEST_F(SettingsStoreTest, TheZoomComesBackFromItsOwnSectionAndABadOneReadsAsOne) {
    start();
    EXPECT_EQ(loaded.view, ViewSettings{}) << "a file without the section shows the board at 1x";
    // The zoom is not part of the table, so the store gets a function to ask when it saves. The
    // restart below builds a store without one, so the 3 it loads can only come from the file.
    store->followView([] { return ViewSettings{3}; });
    store->SaveSettings();
    EXPECT_NE(readBytes(file).find("\n[View]\nzoom=3\n"), std::string::npos);
    const std::string saved = readBytes(file);
    // Cuts out the Nevada section, up to the blank line that ends it, to show that the zoom was
    // not written there as well.
    const std::string nevada = saved.substr(saved.find("[Nevada]"));
    EXPECT_EQ(nevada.substr(0, nevada.find("\n\n")).find("zoom"), std::string::npos);
    restart();
    EXPECT_EQ(loaded.view.zoom, 3);

    // Accepted values are 1 to 3, so 0 and 4 lie just outside. "2x" is not read as 2, and the last
    // value is too large even for 64 bits.
    for (const char* value : {"0", "4", "-2", "2x", "two", "", "99999999999999999999"}) {
        writeBytes(file, std::string("[Nevada]\nfowl=teal\nfriend=7\nfirkin=2\n[View]\nzoom=") +
                             value + "\n");
        restart();
        EXPECT_EQ(loaded.view.zoom, 1) << "zoom=" << value;
        EXPECT_EQ(settings.standardBet, 7) << "the rest loads as before";
    }
}

// What a save writes is the store's table of saved keys, which the fuzzer relies on.
TEST_F(SettingsStoreTest, ASaveWritesEveryKeyOfTheSavedKeysTableAndNoOther) {
    start();
    // The start has just written the Welcome keys, which a save does not write. Removing the file
    // leaves only the save's own output to compare.
    std::filesystem::remove(file);
    store->SaveSettings();
    std::set<std::pair<std::string, std::string>> written;
    const ProfileDocument saved = ProfileDocument::parse(readBytes(file));
    for (const auto& entry : saved.entries()) {
        written.emplace(entry.section, entry.key);
    }
    std::set<std::pair<std::string, std::string>> listed;
    for (const auto* key : settings_keys::kSavedKeys) {
        // A key with no section of its own belongs to the seats and is listed once for each of
        // their sections. A new saved key has to be added to kSavedKeys, or the two sets differ.
        if (!key->section.empty()) {
            listed.emplace(key->section, key->name);
            continue;
        }
        for (const auto& seat : settings_keys::kSeatSections) {
            listed.emplace(seat.name, key->name);
        }
    }
    EXPECT_EQ(written, listed);
}

// A save edits the file in place. "Friend = 4" keeps its spelling and the space before the sign,
// and only the text after it is replaced. Missing keys go to the end of their section, as fritter
// and drunk do here, and missing sections follow at the end of the file.
TEST_F(SettingsStoreTest, CommentsAndUnknownKeysSurviveASave) {
    writeBytes(file,
               "; Dust Deal settings\n[Nevada]\nfowl=teal\n; the standard bet\nFriend = 4\n"
               "firkin=0\nmine=kept\n\n[Saloon]\npiano=out of tune\n\n[Anvil]\ncheque=5\n"
               "eighty6=-5\n");
    start();
    store->SaveSettings();
    const std::string saved = readBytes(file);
    EXPECT_TRUE(saved.starts_with(
        "; Dust Deal settings\n[Nevada]\nfowl=teal\n; the standard bet\nFriend =4\n"
        "firkin=0\nmine=kept\nfritter=-17\n\n[Saloon]\npiano=out of tune\n\n"
        "[Anvil]\ncheque=5\neighty6=-5\ndrunk=1\n\n[Ridge]\n"))
        << saved;
}

// With no old file to follow, Nevada comes out in the order the save writes it, with the marker
// last, not in the first-run order. The Welcome section does not return.
TEST_F(SettingsStoreTest, AFileDeletedBeforeASaveComesBackWholeAndLoadsAgain) {
    start();
    table.SetPurse(1, {300, 200});
    settings.standardBet = 12;
    std::filesystem::remove(file);
    store->SaveSettings();
    EXPECT_EQ(readBytes(file),
              "[Nevada]\nfriend=12\nfirkin=0\nfritter=1\nfowl=teal\n\n"
              "[Ridge]\neighty6=-100\ndrunk=0\ncheque=100\n\n"
              "[Wagon]\ndrunk=0\neighty6=-100\ncheque=100\n\n"
              "[Mesquite]\ndrunk=0\ncheque=100\neighty6=-100\n\n"
              "[Lantern]\neighty6=-100\ndrunk=0\ncheque=100\n\n"
              "[Kettle]\ndrunk=0\ncheque=100\neighty6=-100\n\n"
              "[Harness]\ndrunk=0\neighty6=200\ncheque=300\n\n"
              "[Anvil]\neighty6=-100\ndrunk=1\ncheque=100\n\n"
              "[House]\ncathop=0\nlimits=0\nlimit=25\nnocredit=0\n\n"
              "[View]\nzoom=1\n");

    restart();
    EXPECT_EQ(settings.standardBet, 12);
    EXPECT_EQ(table.purses()[1].Checks, 300);
    EXPECT_EQ(table.purses()[1].Balance, 200);
}

TEST_F(SettingsStoreTest, LargePursesComeBackAsSavedAndOutOfRangeOnesTakeDefaults) {
    start();
    // The smallest int is written as -2147483647 - 1 because 2147483648 does not fit an int, and
    // the minus sign is applied only afterwards.
    table.SetPurse(2, {2147483647, -2147483647 - 1});
    table.SetPurse(5, {40000, -40000});
    store->SaveSettings();
    restart();
    EXPECT_EQ(table.purses()[2].Checks, 2147483647);
    EXPECT_EQ(table.purses()[2].Balance, -2147483647 - 1);
    EXPECT_EQ(table.purses()[5].Checks, 40000);
    EXPECT_EQ(table.purses()[5].Balance, -40000);
    EXPECT_EQ(table.ChecksLabel(5), "40000");

    // One step beyond either end of int. Both must give the defaults 100 and -100 and not wrap
    // round to the opposite sign.
    test::ProfileValues(file).writeInteger("Kettle", "cheque", 2147483648LL);
    test::ProfileValues(file).writeInteger("Kettle", "eighty6", -2147483649LL);
    restart();
    EXPECT_EQ(table.purses()[2].Checks, 100);
    EXPECT_EQ(table.purses()[2].Balance, -100);
}

TEST_F(SettingsStoreTest, AFailedFirstRunWriteIsReportedAndTheProgramGoesOn) {
    {
        // Too small even for the first-run keys.
        test::FileSizeLimit limit(16);
        start();
    }
    EXPECT_EQ(loaded.problems, std::vector<std::string>{"Unable to write to " + file.string()});
    expectWorkingDefaults();
    // A failed first write leaves no file at all, not one cut off after 16 bytes.
    EXPECT_FALSE(std::filesystem::exists(file));
}

// Said once at the start, by name, instead of by a first-run write that fails and every Exit.
TEST_F(SettingsStoreTest, AFolderThatCannotBeMadeIsReportedOnceAtTheStart) {
    writeBytes(folder.path() / "plain", "a file where the folder should be");
    // The parent of this path is an ordinary file, so no folder can be created there. The path is
    // changed before start() because the store receives it when it is built.
    file = folder.path() / "plain" / "dustdeal.ini";
    start();
    EXPECT_EQ(loaded.problems,
              std::vector<std::string>{"Unable to write to " + file.string() + ": the folder " +
                                       file.parent_path().string() +
                                       " cannot be created, so nothing will be saved"});
    expectWorkingDefaults();
    try {
        store->SaveSettings();
        // Reached only if the save returns normally; without it a save that failed silently would
        // pass the test.
        ADD_FAILURE() << "the save did not fail";
    } catch (const ProfileWriteError& error) {
        EXPECT_EQ(error.what(), "Unable to write to " + file.string());
    }
    EXPECT_EQ(readBytes(folder.path() / "plain"), "a file where the folder should be");
}

TEST_F(SettingsStoreTest, ASaveThatRunsOutOfSpaceLeavesTheOldFileByteForByte) {
    start();
    const std::string before = readBytes(file);
    for (Seat seat = 0; seat < kSeatCount; ++seat) {
        table.SetPurse(seat, {1234567, -7654321});
    }
    {
        // Room for the Nevada keys and a seat or two, not for all seven.
        test::FileSizeLimit limit(before.size() + 100);
        try {
            store->SaveSettings();
            ADD_FAILURE() << "the save did not fail";
        } catch (const ProfileWriteError& error) {
            EXPECT_EQ(error.what(), "Unable to write to " + file.string());
        }
    }
    EXPECT_EQ(readBytes(file), before);
    // Listing the folder shows that the failed save left no half-written file behind; only the
    // lock file stays beside the settings.
    EXPECT_EQ(folder.entries(), (std::set<std::string>{"dustdeal.ini", ".dustdeal.ini.lock"}));
}

TEST_F(SettingsStoreTest, ASaveIntoAFolderWhereTheFileShouldBeFailsAndKeepsIt) {
    start();
    std::filesystem::remove(file);
    // An empty folder takes the place of the file, so a save that simply cleared the way first
    // would delete it.
    std::filesystem::create_directory(file);
    EXPECT_THROW(store->SaveSettings(), ProfileWriteError);
    EXPECT_TRUE(std::filesystem::is_directory(file));
    EXPECT_EQ(folder.entries(), (std::set<std::string>{"dustdeal.ini", ".dustdeal.ini.lock"}));
}

TEST_F(SettingsStoreTest, BinaryJunkLoadsWithoutHarm) {
    // The fixed seed gives the same junk on each run, so a failure can be repeated.
    std::mt19937 random(65);
    std::uniform_int_distribution<int> byte(0, 255);
    // The valid keys come first, and the 100000 random bytes after them must neither change these
    // values nor stop the load or the save.
    std::string junk = "[Nevada]\nfowl=teal\nfriend=7\nfirkin=2\n";
    for (int i = 0; i < 100000; ++i) {
        junk += static_cast<char>(byte(random));
    }
    writeBytes(file, junk);
    start();
    EXPECT_EQ(settings.standardBet, 7);
    EXPECT_EQ(settings.betMode, BetMode::Parlee);
    store->SaveSettings();
    EXPECT_TRUE(readBytes(file).starts_with("[Nevada]\nfowl=teal\nfriend=7\nfirkin=2\n"));
}

// How fast the load is belongs to bench/bench_settings; here, that it reads the file once.
TEST_F(SettingsStoreTest, ALargeFileIsReadOnceByTheLoadAndSaves) {
    std::string text;
    // Room left below the limit for what the save adds.
    for (int i = 0; text.size() < kLargestSettingsFile - 2000; ++i) {
        text += "[Section" + std::to_string(i) + "]\nsome key=" + std::string(100, 'v') + "\n";
    }
    // The keys that matter stand at the very end, so a load that stopped early would miss them.
    text += "[Nevada]\nfowl=teal\nfriend=8\nfirkin=1\n[Wagon]\ncheque=77\n";
    writeBytes(file, text);

    const std::uint64_t before = test::bytesReadSoFar();
    start();
    const std::uint64_t read = test::bytesReadSoFar() - before;
    EXPECT_EQ(settings.standardBet, 8);
    EXPECT_EQ(table.purses()[5].Checks, 77);
    // Each read of the file parses it; reading it for each of the load's two dozen values
    // would read it two dozen times.
    EXPECT_GE(read, text.size());
    EXPECT_LT(read, 2 * text.size());

    store->SaveSettings();
    // Everything before [Nevada] must survive the save unchanged, section by section.
    EXPECT_TRUE(readBytes(file).starts_with(text.substr(0, text.find("[Nevada]"))));
}

TEST_F(SettingsStoreTest, AFileBeyondTheSizeLimitIsReportedNeverReadInFullAndNeverReplaced) {
    constexpr auto kLimit = static_cast<off_t>(kLargestSettingsFile);
    const std::string valid = "[Nevada]\nfowl=teal\nfriend=8\nfirkin=1\n[Anvil]\ncheque=77\n";
    struct Case {
        const char* name;
        off_t size;  // the valid text, then NUL bytes up to this size
        bool loads;
    };
    const Case cases[] = {
        {"at the limit", kLimit, true},
        {"one byte beyond", kLimit + 1, false},
        {"a gigabyte of NUL bytes", off_t{1} << 30, false},
        {"a terabyte", off_t{1} << 40, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeBytes(file, valid);
        // Extending a file this way adds bytes that read as NUL without writing them, so even the
        // terabyte case is quick to set up.
        ASSERT_EQ(::truncate(file.c_str(), c.size), 0);
        const std::uint64_t before = test::bytesReadSoFar();
        restart();
        // Beside the file's own megabyte at most, the few bytes of other reads.
        EXPECT_LT(test::bytesReadSoFar() - before, kLargestSettingsFile + 4096);
        EXPECT_EQ(settings.standardBet, c.loads ? 8 : 2);
        EXPECT_EQ(table.purses()[0].Checks, c.loads ? 77 : 100);
        EXPECT_EQ(loaded.problems,
                  c.loads ? std::vector<std::string>{}
                          : std::vector<std::string>{"Unable to read " + file.string() +
                                                     ": the file is too large"});
        if (c.loads) {
            // Saved back, the file may not outgrow the limit: the next start would refuse it.
            try {
                store->SaveSettings();
                ADD_FAILURE() << "a save beyond the limit was written";
            } catch (const ProfileWriteError& error) {
                EXPECT_EQ(error.what(),
                          "Unable to write to " + file.string() + ": the file would be too large");
            }
        } else {
            EXPECT_THROW(store->SaveSettings(), ProfileWriteError);
        }
        // Whether the file was loaded or refused, the failed save must leave its size and its
        // first bytes as they were.
        EXPECT_EQ(std::filesystem::file_size(file), static_cast<std::uintmax_t>(c.size));
        // Reads back only the length of the valid text, since readBytes would pull the whole
        // terabyte into memory.
        std::string start(valid.size(), '\0');
        std::ifstream(file, std::ios::binary).read(start.data(), std::ssize(start));
        EXPECT_EQ(start, valid);
        std::filesystem::remove(file);
    }
}

}  // namespace
}  // namespace dd
