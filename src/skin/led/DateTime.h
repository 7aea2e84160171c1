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
void DecodeDate(DateTime dt, int& year, int& month, int& day);
void DecodeTime(DateTime dt, int& hour, int& minute, int& second);

}  // namespace pontiro
