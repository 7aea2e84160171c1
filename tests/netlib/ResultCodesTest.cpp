#include <gtest/gtest.h>

#include "real/ResultCodes.h"

namespace kvnet {
namespace {

TEST(ResultCodesTest, EveryPasswordPolicyRefusalIsReportedAsTooShort) {
  const std::pair<uint32_t, int32_t> cases[] = {
      {0, 0},          {2245, 2245}, {2244, 2245}, {2246, 2245}, {2703, 2245}, {1325, 2245}, {1324, 2245},
      {2224, 2224},  // the account exists: a failure of its own
      {5, 5},          {2202, 2202},  // bad user name
  };
  for (auto [status, expected] : cases) EXPECT_EQ(AddUserResult(status), expected) << status;
}

TEST(ResultCodesTest, NetUseReportsTheProvidersCodeForAnExtendedError) {
  EXPECT_EQ(NetUseResult(0, 0), 0);
  EXPECT_EQ(NetUseResult(1326, 0), 1326);
  EXPECT_EQ(NetUseResult(1208, 1326), 1326);
  EXPECT_EQ(NetUseResult(1208, 0), 1208);  // the provider said nothing more
  EXPECT_EQ(NetUseResult(53, 1326), 53);   // only an extended error defers to the provider
}

TEST(ResultCodesTest, NetUseModes) {
  const auto session = ParseNetUseMode(3);
  ASSERT_TRUE(session);
  EXPECT_TRUE(session->session);
  EXPECT_TRUE(session->replaceConflicting);
  const auto share = ParseNetUseMode(0);
  ASSERT_TRUE(share);
  EXPECT_FALSE(share->session);
  EXPECT_FALSE(share->replaceConflicting);
  EXPECT_TRUE(ParseNetUseMode(1)->replaceConflicting);
  EXPECT_TRUE(ParseNetUseMode(2)->session);
  for (uint32_t mode : {4u, 7u, 0x80000000u}) EXPECT_FALSE(ParseNetUseMode(mode)) << mode;
}

}  // namespace
}  // namespace kvnet
