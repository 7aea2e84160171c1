#include "platform/headless/HeadlessControlHosts.h"

#include <gtest/gtest.h>

#include "platform/headless/HeadlessControlHost.h"
#include "skin/KvButton.h"

namespace pontiro {
namespace {

TEST(ControlHostsTest, AFormsTreeIsDrivenThroughItsWindowsHost) {
  HeadlessControlHosts hosts;
  Control root(nullptr);
  root.SetBounds(0, 0, 100, 50);
  KvButton button(&root);
  button.SetBounds(10, 10, 30, 20);
  int clicks = 0;
  button.OnClick = [&](Control&) { ++clicks; };
  {
    int formResult = -1;
    button.SetModalResult(2);
    const std::unique_ptr<ControlHost> host = hosts.Attach(root, 0x10010, [&](int result) { formResult = result; });
    HeadlessControlHost* input = hosts.HostOf(0x10010);
    ASSERT_NE(input, nullptr);
    input->MouseDown(15, 15);
    input->MouseUp(15, 15);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(formResult, 2);
    // The pointer never moved over the button, so nothing keeps the capture after the release.
    EXPECT_EQ(input->CaptureControl(), nullptr);
    EXPECT_EQ(button.Host(), host.get());
  }
  EXPECT_EQ(hosts.HostOf(0x10010), nullptr);
  EXPECT_EQ(button.Host(), nullptr);
}

TEST(ControlHostsTest, RemovingAControlForgetsItsDescendantsToo) {
  Control root(nullptr);
  root.SetBounds(0, 0, 100, 50);
  auto panel = std::make_unique<Control>(&root);
  panel->SetBounds(0, 0, 60, 40);
  // Not owned by the panel: it outlives it, parentless, as a member declared after it would.
  KvButton button(panel.get());
  button.SetBounds(10, 10, 30, 20);
  button.SetTabStop(true);
  HeadlessControlHost host(root);
  host.MouseMove(15, 15);
  host.MouseDown(15, 15);
  ASSERT_EQ(host.CaptureControl(), &button);
  ASSERT_EQ(host.FocusedControl(), &button);
  panel.reset();
  EXPECT_EQ(host.CaptureControl(), nullptr);
  EXPECT_EQ(host.FocusedControl(), nullptr);
  host.MouseUp(15, 15);  // reaches no removed control
  EXPECT_EQ(button.Host(), nullptr);
}

}  // namespace
}  // namespace pontiro
