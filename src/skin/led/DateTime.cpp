#include "skin/led/DateTime.h"

#include <cmath>
#include <cstdint>

namespace pontiro {
namespace {

// 30 December 1899 counted from 1 January 1970.
constexpr int64_t kEpochShift = -25569;

int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) {
  y -= m <= 2;
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + static_cast<int64_t>(doe) - 719468;
}

// The first and last days the type holds: 1 January of the year 1 and 31 December 9999.
constexpr double kFirstDay = -693593;
constexpr double kLastDay = 2958465;

bool Decodable(DateTime dt) {
  const double day = std::trunc(dt.value);
  // Not a number fails both comparisons.
  return day >= kFirstDay && day <= kLastDay;
}

}  // namespace

DateTime EncodeDate(int year, int month, int day) {
  return {static_cast<double>(DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) - kEpochShift)};
}

DateTime EncodeTime(int hour, int minute, int second) { return {(hour * 3600 + minute * 60 + second) / 86400.0}; }

bool DecodeDate(DateTime dt, int& year, int& month, int& day) {
  if (!Decodable(dt)) return false;
  const int64_t z = static_cast<int64_t>(std::trunc(dt.value)) + kEpochShift + 719468;
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const unsigned doe = static_cast<unsigned>(z - era * 146097);
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  year = static_cast<int>(static_cast<int64_t>(yoe) + era * 400 + (month <= 2));
  return true;
}

bool DecodeTime(DateTime dt, int& hour, int& minute, int& second) {
  if (!Decodable(dt)) return false;
  // To the nearest millisecond first, so that 09:05 stored as a fraction does not come out as
  // 09:04:59.
  const double fraction = std::abs(dt.value - std::trunc(dt.value));
  const int64_t ms = std::llround(fraction * 86400000.0) % 86400000;
  hour = static_cast<int>(ms / 3600000);
  minute = static_cast<int>(ms / 60000 % 60);
  second = static_cast<int>(ms / 1000 % 60);
  return true;
}

}  // namespace pontiro
