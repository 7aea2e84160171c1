/*
 * Checks the lab build's export table. It must hold one non-null symbol per entry point, in the
 * order of kEntryPointNames. Calls through those pointers must reach whichever LabNetwork an
 * ActiveLab scope has made current.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "KvNetlibApi.h"
#include "lab/LabExports.h"

namespace labnet {
namespace {

TEST(LabExportsTest, OffersEveryEntryPointInBindingOrder) {
  auto symbols = LabExports::Symbols();
  ASSERT_EQ(symbols.size(), static_cast<std::size_t>(kvnetlib::kEntryPointCount));
  for (int i = 0; i < kvnetlib::kEntryPointCount; ++i) {
    EXPECT_EQ(symbols[static_cast<std::size_t>(i)].first, kvnetlib::kEntryPointNames[i]);
    EXPECT_NE(symbols[static_cast<std::size_t>(i)].second, nullptr);
  }
}

TEST(LabExportsTest, RoutesCallsToTheActiveLab) {
  auto symbols = LabExports::Symbols();
  auto find = [&](const char* name) {
    return std::ranges::find(symbols, std::string(name), &std::pair<std::string, void*>::first)->second;
  };
  // The pointers are cast to the entry-point function types, the way a caller binding the library
  // would use them.
  auto count = reinterpret_cast<kvnetlib::GetConnectedNicCountFn>(find("GetConnectedNicCount"));
  auto addIp = reinterpret_cast<kvnetlib::AddIPFn>(find("AddIP"));

  EXPECT_EQ(count(), 0u);  // no lab: no adapters
  LabNetwork lab(ParseScenario("adapter 0 media on\nadapter 1 media on"), [] { return int64_t{0}; });
  {
    // Inside this scope the exports reach the lab, so its two media-on adapters count 2 and the
    // first AddIP gets context 1.
    ActiveLab active(lab);
    EXPECT_EQ(count(), 2u);
    uint32_t context = 0;
    EXPECT_EQ(addIp("192.168.123.40", "255.255.255.0", &context, 1), 0);
    EXPECT_EQ(context, 1u);
  }
  // Leaving the scope clears the active lab. The lab itself kept a journal line for each of the
  // two calls made while it was active.
  EXPECT_EQ(LabExports::Active(), nullptr);
  EXPECT_EQ(lab.Journal().size(), 2u);
}

}  // namespace
}  // namespace labnet
