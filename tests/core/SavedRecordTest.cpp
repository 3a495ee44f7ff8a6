/*
 * Pins down the text form of the saved record, which has four sections split by "-": the player's
 * 13 numbers, two lists of indices and the games. Words are split by "*" and games by "#". Loading
 * is lenient and repairs what it can, writing keeps separators and negative numbers out, and
 * isWhole() accepts nothing but text in the exact written form.
 */
#include "core/data/SavedRecord.h"

#include <gtest/gtest.h>

namespace mv {
namespace {

SavedRecord loaded(std::string_view text) {
  SavedRecord record;
  record.load(text);
  return record;
}

TEST(SavedRecordTest, KeepsTheFormatThatDevicesAndTheServerHold) {
  // Lists and games are written in ascending order whatever their order here, so "0*2" comes out
  // and "2048" precedes "Calculate". The third number exceeds a signed 32-bit int and must
  // survive.
  const SavedRecord record{{120, 3, 4'000'000'000, 1, 50, 2, 60, 1, {0, 0, 0, 0, 9}},
                           {2, 0},
                           {},
                           {{"Calculate", {"Calculate", 35, 4, 1}}, {"2048", {"2048", 512, 12, 0}}}};
  const std::string text = "120*3*4000000000*1*50*2*60*1*0*0*0*0*9-0*2--2048*512*12*0#Calculate*35*4*1";
  EXPECT_EQ(record.getSaveData(), text);
  EXPECT_EQ(loaded(text), record);
  EXPECT_EQ(SavedRecord{}.getSaveData(), "0*0*0*0*0*0*0*0*0*0*0*0*0---");
}

TEST(SavedRecordTest, ReadsDamagedTextAsFarAsItGoes) {
  // Empty text changes nothing. With "7" the missing second number keeps its 6, but the later
  // sections are emptied. In the third row "x" reads as 0, "12abc" as 12, the game without a key
  // is dropped, and the second A replaces the first entirely. Numbers too large stop at the limit
  // of their type.
  const std::pair<const char*, const char*> cases[] = {
      {"", "5*6*0*0*0*0*0*0*0*0*0*0*0-1-2-Old*1*1*0"},
      {"7", "7*6*0*0*0*0*0*0*0*0*0*0*0---"},
      {"x*12abc-3*3*y--A*7*2#*9#B#A*8", "0*12*0*0*0*0*0*0*0*0*0*0*0-0*3--A*8*0*1#B*0*0*1"},
      {"99999999999999999999999*1*99999999999", "2147483647*1*4294967295*0*0*0*0*0*0*0*0*0*0---"},
  };
  for (const auto& [text, expected] : cases) {
    // Starts from a filled record, so that values kept and values cleared can be told apart.
    SavedRecord record = loaded("5*6-1-2-Old*1*1*0");
    record.load(text);
    EXPECT_EQ(record.getSaveData(), expected) << text;
  }
}

TEST(SavedRecordTest, NothingWrittenCanShiftTheSections) {
  // Negative numbers are written as 0, negative indices are left out, and so is a game whose key
  // contains a separator.
  const SavedRecord record{{.watermelons = -5}, {-1, 3}, {-2}, {{"A", {"A", -10, 1, 0}}, {"a-b", {"a-b"}}}};
  EXPECT_EQ(record.getSaveData(), "0*0*0*0*0*0*0*0*0*0*0*0*0-3--A*0*1*0");
}

TEST(SavedRecordTest, AFriendsGamesComeFromAWholeRecordOrAlone) {
  // Text without "-" is read as games alone. A record without a games section clears the old ones,
  // while empty text leaves them as they were.
  const std::pair<const char*, const char*> cases[] = {{"A*1*2*0#B*3*4*0", "A*1*2*0#B*3*4*0"},
                                                       {"9*9-1--A*1*2*0", "A*1*2*0"},
                                                       {"9*9-1", ""},
                                                       {"", "Old*0*0*1"}};
  for (const auto& [text, expected] : cases) {
    GameRecords games{{"Old", {"Old"}}};
    loadGameDataOnly(text, games);
    EXPECT_EQ(gamesToText(games), expected) << text;
  }
}

TEST(SavedRecordTest, OnlyWhatTheWriterMakesIsWhole) {
  const std::string good = "120*3*4294967295*1*50*2*60*1*0*0*0*0*9-0*2-7-2048*512*12*0#Calculate*35*4*1";
  EXPECT_TRUE(SavedRecord::isWhole(good));
  EXPECT_TRUE(SavedRecord::isWhole("0*0*0*0*0*0*0*0*0*0*0*0*0---A*0*0*1"));

  // Cut off anywhere but between two games, or damaged anywhere.
  for (std::size_t length = 0; length < good.size(); ++length) {
    const std::string cut = good.substr(0, length);
    // A cut right before "#" leaves a complete last game, so it cannot be told from a shorter
    // record. Any other cut loses a word or a section and must be refused.
    EXPECT_EQ(SavedRecord::isWhole(cut), good[length] == '#') << cut;
  }
  const char* damaged[] = {
      "x-y-z-w",
      "0*0*0*0*0*0*0*0*0*0*0*0---A*0*0*1",             // twelve words
      "0*0*0*0*0*0*0*0*0*0*0*0*0*0---A*0*0*1",         // fourteen
      "0*0*0*0*0*0*0*0*0*0*0*0*0*---A*0*0*1",          // a separator too many
      "0*0*4294967296*0*0*0*0*0*0*0*0*0*0---A*0*0*1",  // beyond a word
      "2147483648*0*0*0*0*0*0*0*0*0*0*0*0---A*0*0*1",
      "0*0*0*0*0*0*0*0*0*0*0*0*+1---A*0*0*1",
      "0*0*0*0*0*0*0*0*0*0*0*0* 1---A*0*0*1",
      "0*0*0*0*0*0*0*0*0*0*0*0*0-1**2--A*0*0*1",
      "0*0*0*0*0*0*0*0*0*0*0*0*0--a-A*0*0*1",
      "0*0*0*0*0*0*0*0*0*0*0*0*0---A*1*1*1#",
      "0*0*0*0*0*0*0*0*0*0*0*0*0---A*1*1*1##B*1*1*1",
      "0*0*0*0*0*0*0*0*0*0*0*0*0---A*1*1",
      "0*0*0*0*0*0*0*0*0*0*0*0*0---A*1*1*1*1",
      "0*0*0*0*0*0*0*0*0*0*0*0*0---*1*1*1",
      "0*0*0*0*0*0*0*0*0*0*0*0*0---A|B*1*1*1",
      "0*0*0*0*0*0*0*0*0*0*0*0*0----",
      "0*0*0*0*0*0*0*0*0*0*0*0*0---",  // no games at all
  };
  for (const char* text : damaged) EXPECT_FALSE(SavedRecord::isWhole(text)) << text;
}

TEST(SavedRecordTest, TheTotalScoreSaturates) {
  // The sum would be 4000000000, which does not fit an int, so it stops at the largest one.
  EXPECT_EQ(totalScore(loaded("0---A*2000000000#B*2000000000").games), 2147483647);
}

}  // namespace
}  // namespace mv
