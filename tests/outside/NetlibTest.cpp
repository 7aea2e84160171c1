// Binding the network library, and calls of entry points it lacks.
#include <gmock/gmock.h>

#include "outside/Netlib.h"
#include "platform/headless/HeadlessMachine.h"

namespace pontiro {
namespace {

using ::testing::HasSubstr;

// Registered as GetConnectedNicCount with the library's calling convention, so the bound call
// returns 1.
uint32_t KV_STDCALL OneAdapter() { return 1; }

class NetlibTest : public ::testing::Test {
 protected:
  // A file named KvNetlib.dll in C:\Pontiro lets the headless loader find it there. Logging is
  // enabled so that messages about absent entry points reach debug.log, which Log() reads.
  NetlibTest() {
    machine.files.CreateDirectories(u"C:\\Pontiro");
    machine.files.WriteFile(u"C:\\Pontiro\\KvNetlib.dll", "MZ");
    log.Enable();
  }
  std::string Log() { return machine.files.ReadFile(u"C:\\Pontiro\\debug.log").value_or(""); }
  HeadlessMachine machine;
  HeadlessLibraries libraries{machine.files};
  DebugLog log{machine.files, machine.clock, u"C:\\Pontiro\\"};
  Netlib netlib{libraries, log};
};

TEST_F(NetlibTest, LoadsOnlyFromTheGivenFolder) {
  libraries.Register("KvNetlib.dll", {});
  machine.files.CreateDirectories(u"C:\\Other");
  // C:\Other has no KvNetlib.dll, so this load fails. Loads still records it, which shows no other
  // folder is searched.
  EXPECT_FALSE(netlib.Load(u"C:\\Other\\"));
  EXPECT_TRUE(netlib.Load(u"C:\\Pontiro\\"));
  EXPECT_THAT(libraries.Loads(), ::testing::ElementsAre(u"C:\\Other\\KvNetlib.dll", u"C:\\Pontiro\\KvNetlib.dll"));
}

TEST_F(NetlibTest, EntryPointsAreLookedUpByNameInTheirFixedOrder) {
  libraries.Register("KvNetlib.dll", {});
  ASSERT_TRUE(netlib.Load(u"C:\\Pontiro\\"));
  netlib.Bind();
  // Bind looks up all nineteen names in this fixed order even when the library exports none of
  // them.
  EXPECT_THAT(libraries.Lookups(),
              ::testing::ElementsAre("AddIP", "DeleteIP", "Ping", "GetConnectedNicCount", "GetNicStatus", "AddUser",
                                     "DelUser", "ShareFolder", "RemoveSharedFolder", "GetCompuerNameFromIPAddr",
                                     "NetUse", "CheckNetUse", "DelNetUse", "AddAccessRight", "RemoveAccessRight",
                                     "SetVistaWindowsFirewall", "SetNetworkAwareness", "SetXpFirewall",
                                     "GetXpFirewall"));
}

TEST_F(NetlibTest, AbsentEntryPointsFailAsTheirCallersExpectAndAreLogged) {
  libraries.Register("KvNetlib.dll", {{"GetConnectedNicCount", reinterpret_cast<void*>(&OneAdapter)}});
  ASSERT_TRUE(netlib.Load(u"C:\\Pontiro\\"));
  netlib.Bind();
  // Starting values that the absent AddIP and GetXpFirewall must leave unchanged in their out
  // parameters.
  uint32_t context = 77;
  uint8_t firewall = 9;
  EXPECT_EQ(netlib.GetConnectedNicCount(), 1u);
  // Answered: the link preparation must not take an address it could not probe.
  EXPECT_GE(netlib.Ping("192.168.123.2"), 0);
  // The password-policy refusal, the one failure the account dialog examines.
  EXPECT_EQ(netlib.AddUser(u"tnNetUser", u"secret"), 2245);
  // The absent NetUse must return neither 1326 nor 0.
  EXPECT_NE(netlib.NetUse(u"\\\\h\\s", u"u", u"p", 0), 1326);
  EXPECT_NE(netlib.AddIP("192.168.123.2", "255.255.255.0", context, 0), 0);
  EXPECT_NE(netlib.AddIP("192.168.123.2", "255.255.255.0", context, 0), 3);
  EXPECT_EQ(context, 77u);
  EXPECT_EQ(netlib.GetCompuerNameFromIPAddr(u"192.168.123.2"), u"");
  EXPECT_NE(netlib.NetUse(u"\\\\h\\s", u"u", u"p", 0), 0);
  EXPECT_NE(netlib.CheckNetUse(u"\\\\h", u"s"), 0);
  netlib.GetXpFirewall(firewall);
  EXPECT_EQ(firewall, 9);
  // Each absent entry point that is called is logged by name; the bound one is never mentioned.
  EXPECT_THAT(Log(), HasSubstr("KvNetlib.dll has no entry point AddIP."));
  EXPECT_THAT(Log(), HasSubstr("KvNetlib.dll has no entry point GetXpFirewall."));
  EXPECT_THAT(Log(), ::testing::Not(HasSubstr("entry point GetConnectedNicCount")));
}

}  // namespace
}  // namespace pontiro
