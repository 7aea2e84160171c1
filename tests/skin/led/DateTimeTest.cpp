/*
 * Checks that DecodeDate and DecodeTime split a day count stored as a double. The whole part
 * counts days from day 0, which is 1899-12-30, and the fraction is the time of day. For negative
 * values the whole part is truncated toward zero and the fraction's size gives the time. Values
 * outside the first and last days the type holds, infinities and NaN are refused, and the outputs
 * are left as they were.
 */
#include "skin/led/DateTime.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace pontiro {
namespace {

TEST(DateTimeTest, TheWholePartIsTheDayAndTheFractionsSizeTheTime) {
  struct Case {
    double value;
    int year, month, day, hour, minute, second;
  };
  // Worked cases: 1.75 is day 1 (1899-12-31) and 0.75 x 24 h = 18:00. -1.25 is day -1 (1899-12-29)
  // and |0.25| gives 06:00. -693593.99 leaves 0.99 x 86400 = 85536 s, which is 23:45:36.
  const std::vector<Case> cases{
      {0, 1899, 12, 30, 0, 0, 0},
      {1.75, 1899, 12, 31, 18, 0, 0},
      {36526.5, 2000, 1, 1, 12, 0, 0},
      // Negative values: the day counts toward zero, the fraction is the time all the same.
      {-1, 1899, 12, 29, 0, 0, 0},
      {-1.25, 1899, 12, 29, 6, 0, 0},
      {-0.5, 1899, 12, 30, 12, 0, 0},
      {-18095, 1850, 6, 15, 0, 0, 0},
      {-18095.25, 1850, 6, 15, 6, 0, 0},
      {-18095.75, 1850, 6, 15, 18, 0, 0},
      // The first and last days the type holds.
      {-693593, 1, 1, 1, 0, 0, 0},
      {-693593.99, 1, 1, 1, 23, 45, 36},
      {2958465.5, 9999, 12, 31, 12, 0, 0},
  };
  for (const Case& c : cases) {
    // Each output starts outside every expected value, so a field that decoding fails to write
    // shows up as a mismatch.
    int year = 0, month = 0, day = 0, hour = -1, minute = -1, second = -1;
    ASSERT_TRUE(DecodeDate({c.value}, year, month, day)) << c.value;
    ASSERT_TRUE(DecodeTime({c.value}, hour, minute, second)) << c.value;
    EXPECT_EQ((std::vector<int>{year, month, day, hour, minute, second}),
              (std::vector<int>{c.year, c.month, c.day, c.hour, c.minute, c.second}))
        << c.value;
  }
  // EncodeDate gives the same day count, so the range limits encode to exactly the values decoded
  // above.
  EXPECT_EQ(EncodeDate(1, 1, 1).value, -693593);
  EXPECT_EQ(EncodeDate(9999, 12, 31).value, 2958465);
}

TEST(DateTimeTest, ValuesTheTypeCannotHoldAreNotDecoded) {
  // One day past each end of the range, huge magnitudes of both signs, both infinities and NaN.
  for (double value : {-693594.0, -700000.0, 2958466.0, 1e300, -1e300, std::numeric_limits<double>::infinity(),
                       -std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN()}) {
    // Sentinel 7 in every output: a refused decode must not write any of them.
    int a = 7, b = 7, c = 7;
    EXPECT_FALSE(DecodeDate({value}, a, b, c)) << value;
    EXPECT_FALSE(DecodeTime({value}, a, b, c)) << value;
    EXPECT_EQ((std::vector<int>{a, b, c}), (std::vector<int>{7, 7, 7})) << value;
  }
}

}  // namespace
}  // namespace pontiro
