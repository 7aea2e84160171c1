/*
 * Tests the building blocks of Windows access control: the modify and full-control masks, the
 * entry each object kind gets, SIDs, English account names, and self-relative security
 * descriptors. ReadDacl parses a built descriptor back and checks its header, so the tests compare
 * entries rather than raw bytes.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "real/AccessRights.h"

namespace kvnet {
namespace {

// Little-endian reads, the order in which descriptors store their fields. U32 joins two U16
// halves.
uint32_t U16(const std::vector<uint8_t>& b, std::size_t at) { return b[at] | (b[at + 1] << 8); }
uint32_t U32(const std::vector<uint8_t>& b, std::size_t at) { return U16(b, at) | (U16(b, at + 2) << 16); }

// Reads a descriptor back the way the system does: header, DACL, entries, SIDs.
struct ParsedAce {
  uint8_t type;
  uint8_t flags;
  uint32_t mask;
  std::vector<uint8_t> sid;
};
// The DACL offset sits at byte 16. The ACL header holds the total size at +2 and the entry count
// at +4, and entries start 8 bytes in. In each entry the size is at +2 and the mask at +4, and the
// SID fills the rest.
std::vector<ParsedAce> ReadDacl(const std::vector<uint8_t>& sd) {
  EXPECT_EQ(sd[0], 1);                            // revision
  EXPECT_EQ(U16(sd, 2), 0x8004u);                 // self-relative, DACL present
  EXPECT_EQ(U32(sd, 4), 0u);                      // no owner
  EXPECT_EQ(U32(sd, 8), 0u);                      // no group
  EXPECT_EQ(U32(sd, 12), 0u);                     // no SACL
  const std::size_t acl = U32(sd, 16);
  EXPECT_EQ(sd[acl], 2);                          // ACL revision
  EXPECT_EQ(acl + U16(sd, acl + 2), sd.size());   // the ACL runs to the end
  std::vector<ParsedAce> aces;
  std::size_t at = acl + 8;
  for (uint32_t i = 0; i < U16(sd, acl + 4); ++i) {
    const std::size_t size = U16(sd, at + 2);
    EXPECT_EQ(size % 4, 0u);
    aces.push_back({sd[at], sd[at + 1], U32(sd, at + 4), std::vector<uint8_t>(sd.begin() + at + 8, sd.begin() + at + size)});
    at += size;
  }
  // Ending exactly at the last byte shows that the entry sizes add up to the ACL size, with
  // nothing left over.
  EXPECT_EQ(at, sd.size());
  return aces;
}

TEST(AccessRightsTest, ModifyIsReadWriteExecuteDeleteWithoutPermissionsOrOwnership) {
  constexpr uint32_t kFileGenericRead = 0x120089, kFileGenericWrite = 0x120116, kFileGenericExecute = 0x1200A0,
                     kDelete = 0x10000;
  EXPECT_EQ(kModifyRights, kFileGenericRead | kFileGenericWrite | kFileGenericExecute | kDelete);
  // Modify leaves out WriteDac and WriteOwner, so its holders can neither change permissions nor
  // take ownership; full control has both.
  EXPECT_EQ(kModifyRights & (kWriteDac | kWriteOwner), 0u);
  EXPECT_EQ(kFullControl & (kWriteDac | kWriteOwner), kWriteDac | kWriteOwner);
}

TEST(AccessRightsTest, OnlyFoldersPassTheRightOn) {
  struct Case {
    ObjectKind kind;
    bool folder;
    uint8_t inheritance;
  };
  // A share never gets inheritance flags, even with the folder flag set. A file or folder object
  // gets object and container inherit only when it is a folder.
  const Case cases[] = {
      {ObjectKind::kFileOrFolder, true, kObjectInherit | kContainerInherit},
      {ObjectKind::kFileOrFolder, false, 0},
      {ObjectKind::kShare, false, 0},
      {ObjectKind::kShare, true, 0},
  };
  for (const Case& c : cases) {
    const AccessEntry entry = AccessFor(c.kind, c.folder);
    EXPECT_EQ(entry.mask, kModifyRights);
    EXPECT_EQ(entry.inheritance, c.inheritance);
  }
}

TEST(AccessRightsTest, ObjectKindsAreFilesAndShares) {
  EXPECT_EQ(ParseObjectKind(1), ObjectKind::kFileOrFolder);
  EXPECT_EQ(ParseObjectKind(5), ObjectKind::kShare);
  // Only the two values above map to a kind; every other value, including 0 and the largest one,
  // gives an empty result.
  for (uint32_t other : {0u, 2u, 3u, 4u, 6u, 0xFFFFFFFFu}) EXPECT_FALSE(ParseObjectKind(other)) << other;
}

TEST(AccessRightsTest, SidsInTheSystemsLayout) {
  EXPECT_EQ(SidBytes(WorldSid()), (std::vector<uint8_t>{1, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0}));
  EXPECT_EQ(SidBytes(AdministratorsSid()),
            (std::vector<uint8_t>{1, 2, 0, 0, 0, 0, 0, 5, 32, 0, 0, 0, 0x20, 0x02, 0, 0}));
}

TEST(AccessRightsTest, TranslatedAccountNamesAreFoundByTheirEnglishName) {
  EXPECT_EQ(WellKnownAccount(u"Everyone"), WorldSid());
  EXPECT_EQ(WellKnownAccount(u"EVERYONE"), WorldSid());
  EXPECT_EQ(WellKnownAccount(u"administrators"), AdministratorsSid());
  // Matching ignores case and nothing else: a trailing space, an empty name or an account that is
  // not well known is not found.
  EXPECT_FALSE(WellKnownAccount(u"tnNetUser"));
  EXPECT_FALSE(WellKnownAccount(u"Everyone "));
  EXPECT_FALSE(WellKnownAccount(u""));
}

TEST(AccessRightsTest, ANewShareLetsEverybodyModifyAndAdministratorsControl) {
  const auto aces = ReadDacl(SelfRelativeDescriptor(NewShareAcl()));
  ASSERT_EQ(aces.size(), 2u);
  EXPECT_EQ(aces[0].type, 0);  // access allowed
  EXPECT_EQ(aces[0].flags, 0);
  EXPECT_EQ(aces[0].mask, kModifyRights);
  EXPECT_EQ(aces[0].sid, SidBytes(WorldSid()));
  EXPECT_EQ(aces[1].mask, kFullControl);
  EXPECT_EQ(aces[1].sid, SidBytes(AdministratorsSid()));
}

TEST(AccessRightsTest, DescriptorsCarryEachEntryAsGiven) {
  EXPECT_TRUE(ReadDacl(SelfRelativeDescriptor({})).empty());  // an empty DACL lets nobody in
  const Sid user{5, {21, 1111, 2222, 3333, 1004}};
  const auto aces = ReadDacl(SelfRelativeDescriptor({{user, kModifyRights, kObjectInherit | kContainerInherit}}));
  ASSERT_EQ(aces.size(), 1u);
  EXPECT_EQ(aces[0].flags, kObjectInherit | kContainerInherit);
  EXPECT_EQ(aces[0].sid, SidBytes(user));
  // A SID is 8 bytes of header plus 4 for each sub-authority. This one has five sub-authorities,
  // so 8 + 5 × 4 = 28.
  EXPECT_EQ(aces[0].sid.size(), 28u);
}

}  // namespace
}  // namespace kvnet
