// The whole peer search, from "Refresh" to the filled list, against the lab network with the
// call times of a direct cable (`option timings cable`), for 0, 1, 4 and 7 answering peers that
// all offer the ordinary shared folder or all the secure one, with "net" runs that take
// kNetRunMs (process start and one dropped connection) or hang. Time on the cable is virtual:
// the counters give the time the user waits (refresh_ms) and its two parts, the program's own
// waits (own_wait_ms: each logon-removal pass waits for its "net" runs, at most 1000 ms) and the
// library's calls (library_ms); the benchmark's own time is what our code costs besides.
#include <benchmark/benchmark.h>

#include <memory>
#include <optional>
#include <string>

#include "app/Program.h"
#include "lab/LabExports.h"
#include "lab/LabNetwork.h"
#include "link/LinkManagement.h"
#include "platform/headless/HeadlessMachine.h"
#include "support/LabInstallation.h"

namespace pontiro {
namespace {

constexpr int64_t kNetRunMs = 60;
constexpr int64_t kNetHangs = -1;

std::string Scenario(int peers, bool secure) {
  std::string text = "adapter 0 media on\noption timings cable\n";
  for (int i = 0; i < peers; ++i) {
    text += "host 192.168.123." + std::to_string(3 + i) + " name PEER-" + std::to_string(i) + " shares " +
            (secure ? "tnSecurFolder$" : "tnSharedFolder$") + "\n";
  }
  return text;
}

void Sweep(benchmark::State& state) {
  const int peers = static_cast<int>(state.range(0));
  const bool secure = state.range(1) != 0;
  const int64_t netMs = state.range(2);
  HeadlessMachine machine;
  HeadlessProcess process(machine);
  process.shell.ScriptRunTimes([netMs](const HeadlessShell::HiddenRun&) {
    return netMs == kNetHangs ? std::nullopt : std::optional(std::chrono::milliseconds(netMs));
  });
  InstallWithLabLibrary(machine, process);
  machine.files.CreateDirectories(u"C:\\WINDOWS\\system32\\drivers\\etc");
  labnet::LabNetwork lab(
      labnet::ParseScenario(Scenario(peers, secure)), [&] { return machine.clock.NowMs(); }, nullptr,
      [&](int64_t ms) { machine.clock.Advance(std::chrono::milliseconds(ms)); });
  labnet::ActiveLab active(lab);
  Program program(process.services);
  program.frmMain().Link().Monitor().Stop();
  uint32_t context = 0;
  lab.AddIP("192.168.123.2", "255.255.255.0", &context, 0);
  program.frmMain().SetLinkAddress("192.168.123.2");

  int64_t refreshMs = 0, ownMs = 0, libraryMs = 0, sweeps = 0;
  for (auto _ : state) {
    const int64_t start = machine.clock.NowMs();
    const int64_t spent = lab.SpentMs();
    const size_t pauses = machine.clock.OwnerSleeps().size();
    program.frmPCList().KvButtonTx3Click();
    refreshMs += machine.clock.NowMs() - start;
    libraryMs += lab.SpentMs() - spent;
    const auto sleeps = machine.clock.OwnerSleeps();
    for (size_t i = pauses; i < sleeps.size(); ++i) ownMs += sleeps[i].count();
    ++sweeps;
    if (program.frmPCList().lbPCList.Count() != peers) state.SkipWithError("the list is not what the lab offers");
  }
  state.counters["refresh_ms"] = static_cast<double>(refreshMs) / static_cast<double>(sweeps);
  state.counters["own_wait_ms"] = static_cast<double>(ownMs) / static_cast<double>(sweeps);
  state.counters["library_ms"] = static_cast<double>(libraryMs) / static_cast<double>(sweeps);
  state.counters["own_share_%"] = refreshMs > 0 ? 100.0 * static_cast<double>(ownMs) / static_cast<double>(refreshMs) : 0;
}

BENCHMARK(Sweep)
    ->ArgNames({"peers", "secure", "net_ms"})
    ->ArgsProduct({{0, 1, 4, 7}, {0, 1}, {kNetRunMs, kNetHangs}})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace pontiro

BENCHMARK_MAIN();
