#pragma once
// The platform's date-time value: days since 30 December 1899, the fraction being the time of
// day. Its own type, so that it does not mix with plain numbers.
namespace pontiro {

struct DateTime {
  double value = 0;
  bool operator==(const DateTime&) const = default;
};

DateTime EncodeDate(int year, int month, int day);
DateTime EncodeTime(int hour, int minute, int second);
// The whole part counts the days (toward zero: -1.25 is the day before 30 December 1899) and
// the fraction's absolute value is the time of day, for negative values too. Both answer false,
// leaving the parts alone, for a value the type cannot hold: not a number, or a day outside
// the years 1 to 9999.
bool DecodeDate(DateTime dt, int& year, int& month, int& day);
bool DecodeTime(DateTime dt, int& hour, int& minute, int& second);

}  // namespace pontiro
