// The program's lines in the hosts file: what stays, what goes, and that a failed write loses
// nothing.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "peers/HostsFile.h"
#include "platform/headless/HeadlessFileSystem.h"
#include "platform/headless/HeadlessSystemInfo.h"

namespace pontiro {
namespace {

constexpr const char16_t* kHosts = u"C:\\WINDOWS\\system32\\drivers\\etc\\hosts";

class HostsFileTest : public ::testing::Test {
 protected:
  HostsFileTest() { files.CreateDirectories(u"C:\\WINDOWS\\system32\\drivers\\etc"); }

  void Update(const std::string& hostsText) { UpdateHostsFile(files, system, hostsText); }
  std::string Hosts() const { return files.ReadFile(kHosts).value_or("<missing>"); }

  HeadlessFileSystem files;
  HeadlessSystemInfo system;
};

TEST(HostsLineTest, IsTheAddressTheNameAndTheMarkerSeparatedByTabs) {
  EXPECT_EQ(FormatHostsLine("192.168.123.5", "PEER-A"), "192.168.123.5\tPEER-A\t\t\t#created by PTO\n");
  // A line that would not fit the 255-byte buffer is not made at all rather than cut short.
  EXPECT_EQ(FormatHostsLine("192.168.123.5", std::string(250, 'A')), "");
}

TEST_F(HostsFileTest, ThePathIsTheSystemDirectorysDriversEtcHosts) {
  EXPECT_EQ(HostsFilePath(system), kHosts);
  system.systemDirectory = u"D:\\" + std::u16string(270, u'x');  // does not fit the 260-character buffer
  EXPECT_EQ(HostsFilePath(system), u"");
  Update(FormatHostsLine("192.168.123.3", "PEER"));
  EXPECT_EQ(Hosts(), "<missing>");
}

TEST_F(HostsFileTest, MarkedLinesGoTheOthersStayInOrderAndTheNewLinesFollow) {
  files.WriteFile(kHosts,
                  "127.0.0.1 localhost\r\n"
                  "192.168.123.4\tOLD-A\t\t\t#created by PTO\r\n"
                  "10.0.0.1 router\r\n"
                  "10.0.0.9 mine # created by PTO, my own note\r\n"  // the user's own line with the marker
                  "# comment\r\n"
                  "192.168.123.7\tOLD-B\t\t\t#created by PTO\r\n");
  Update(FormatHostsLine("192.168.123.3", "PEER-A") + FormatHostsLine("192.168.123.6", "PEER-B"));
  EXPECT_EQ(Hosts(),
            "127.0.0.1 localhost\r\n"
            "10.0.0.1 router\r\n"
            "# comment\r\n"
            "192.168.123.3\tPEER-A\t\t\t#created by PTO\r\n"
            "192.168.123.6\tPEER-B\t\t\t#created by PTO\r\n");
}

TEST_F(HostsFileTest, APeerFoundAgainHasExactlyOneLine) {
  Update(FormatHostsLine("192.168.123.3", "PEER-A"));
  Update(FormatHostsLine("192.168.123.3", "PEER-A"));
  EXPECT_EQ(Hosts(), "192.168.123.3\tPEER-A\t\t\t#created by PTO\r\n");
}

TEST_F(HostsFileTest, AnOldLastLineWithoutALineEndKeepsItsOwnLine) {
  files.WriteFile(kHosts, "127.0.0.1 localhost\r\n10.0.0.1 router");
  Update(FormatHostsLine("192.168.123.3", "PEER-A"));
  EXPECT_EQ(Hosts(), "127.0.0.1 localhost\r\n10.0.0.1 router\r\n192.168.123.3\tPEER-A\t\t\t#created by PTO\r\n");
  // And the next update keeps the router's line rather than dropping it as one of ours.
  Update(FormatHostsLine("192.168.123.4", "PEER-B"));
  EXPECT_EQ(Hosts(), "127.0.0.1 localhost\r\n10.0.0.1 router\r\n192.168.123.4\tPEER-B\t\t\t#created by PTO\r\n");
}

TEST_F(HostsFileTest, ALongLineIsJudgedInPiecesOf511Characters) {
  const std::string first(511, 'a');
  const std::string second = std::string(100, 'b') + "created by PTO" + std::string(397, 'c');  // 511
  const std::string third(40, 'd');
  files.WriteFile(kHosts, "127.0.0.1 localhost\r\n" + first + second + third + "\r\n10.0.0.1 router\r\n");
  Update(FormatHostsLine("192.168.123.3", "PEER-A"));
  // The marked middle piece goes; the pieces around it stay, each on a line of its own, so the
  // router's line is not joined onto them.
  EXPECT_EQ(Hosts(), "127.0.0.1 localhost\r\n" + first + "\r\n" + third + "\r\n10.0.0.1 router\r\n" +
                         "192.168.123.3\tPEER-A\t\t\t#created by PTO\r\n");
}

TEST_F(HostsFileTest, ForeignNamesAreEveryNameOfTheLinesThatAreNotOurs) {
  const std::string marked = std::string(100, 'b') + "created by PTO" + std::string(397, 'c');  // a 511 piece
  const struct {
    const char* title;
    std::string file;
    std::vector<std::string> names;
  } cases[] = {
      {"names and aliases, blanks and tabs", "127.0.0.1 localhost\r\n10.0.0.5\t FileServer   backup \t\r\n",
       {"localhost", "FileServer", "backup"}},
      {"comments", "# 10.0.0.1 HIDDEN\r\n10.0.0.2 shown # not-a-name\r\n10.0.0.3 #x\r\n", {"shown"}},
      {"our own lines and a user's line with the marker",
       "192.168.123.4\tOLD\t\t\t#created by PTO\r\n10.0.0.9 mine # created by PTO\r\n10.0.0.1 router\r\n", {"router"}},
      {"an address alone, a blank line, a last line without a line end", "10.0.0.1\r\n\r\n \t\r\n10.0.0.2 last",
       {"last"}},
      {"the piece before a marked piece", "10.0.0.1 " + std::string(502, 'a') + marked + "\r\n10.0.0.2 next\r\n",
       {std::string(502, 'a'), "next"}},
      {"LF line ends", "10.0.0.1 one\n10.0.0.2 two\n", {"one", "two"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.title);
    EXPECT_EQ(ForeignHostNames(&c.file), c.names);
    files.WriteFile(kHosts, c.file);
    EXPECT_EQ(ForeignHostNames(files, system), c.names);
  }
  EXPECT_TRUE(ForeignHostNames(nullptr).empty());
  files.DeleteFile(kHosts);
  EXPECT_TRUE(ForeignHostNames(files, system).empty());
}

TEST_F(HostsFileTest, AMissingFileIsCreatedWithTheNewLines) {
  Update(FormatHostsLine("192.168.123.3", "PEER-A"));
  EXPECT_EQ(Hosts(), "192.168.123.3\tPEER-A\t\t\t#created by PTO\r\n");
}

TEST_F(HostsFileTest, AFailedWriteLeavesTheFileByteForByteAsItWas) {
  const std::string old = "127.0.0.1 localhost\r\n192.168.123.4\tOLD\t\t\t#created by PTO\r\n10.0.0.1 router";
  const std::string lines = FormatHostsLine("192.168.123.3", "PEER-A") + FormatHostsLine("192.168.123.5", "PEER-B");
  struct Case {
    const char* name;
    std::function<void(HeadlessFileSystem&)> breakIt;
  };
  const Case cases[] = {
      {"read-only file", [](HeadlessFileSystem& fs) { fs.SetReadOnly(kHosts, true); }},
      {"read-only folder", [](HeadlessFileSystem& fs) { fs.SetReadOnly(u"C:\\WINDOWS\\system32\\drivers\\etc", true); }},
      // Room for the old file and a little more, but not for the new one beside it.
      {"full disk", [&](HeadlessFileSystem& fs) { fs.SetCapacity(old.size() + 30); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HeadlessFileSystem fresh;
    fresh.CreateDirectories(u"C:\\WINDOWS\\system32\\drivers\\etc");
    fresh.WriteFile(kHosts, old);
    c.breakIt(fresh);
    UpdateHostsFile(fresh, system, lines);
    EXPECT_EQ(fresh.ReadFile(kHosts), old);
    // Nothing is left lying beside it either.
    const auto listing = fresh.ListDirectory(u"C:\\WINDOWS\\system32\\drivers\\etc\\*.*");
    ASSERT_TRUE(listing);
    EXPECT_EQ(listing->size(), 3u);  // ".", ".." and hosts
  }
}

}  // namespace
}  // namespace pontiro
