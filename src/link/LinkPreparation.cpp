#include "link/LinkPreparation.h"

#include <chrono>

#include "app/Program.h"
#include "app/SystemChecks.h"

namespace pontiro {

namespace {

using std::chrono::milliseconds;

constexpr uint32_t kProbeFirstHost = 10;
constexpr uint32_t kProbeHosts = 243;  // 10 to 252
constexpr uint32_t kCandidateFirstHost = 2;
constexpr uint32_t kCandidates = 8;  // 2 to 9, the hosts the peer search sweeps
constexpr milliseconds kProbeSettle{4000};
constexpr milliseconds kProbeRemovalSettle{3000};

std::string LinkHost(uint32_t host) { return LinkPreparation::kLinkNetwork + std::to_string(host); }

}  // namespace

LinkPreparation::LinkPreparation(Program& program, TfrmMain& form, LinkSwitch& linkSwitch)
    : m_program(program), m_form(form), m_switch(linkSwitch) {}

int LinkPreparation::PrepareLink() {
  // Two runs must not overlap: the second would also see the link unprepared.
  auto hold = m_switch.Hold();
  if (m_form.linkPrepared) return kPrepared;

  m_random.seed(static_cast<std::minstd_rand::result_type>(m_program.Platform().clock.UnixSeconds()));
  const LanguageLibrary& language = m_program.Language();
  const uint32_t count = m_program.NetworkLibrary().GetConnectedNicCount();
  if (count == 0) {
    m_form.ShowBalloon(language.TranslateText("Set IP address failed.") + "\n" +
                       language.TranslateText("There is no network media connected."));
    return kNoMedia;
  }
  m_program.Log().WriteDebugLog("There are " + std::to_string(count) + " NIC.");

  for (uint32_t adapter = 0; adapter < count; ++adapter)
    if (const int result = PrepareAdapter(adapter); result != kPrepared) return result;

  OpenFirewall();
  return kPrepared;
}

int LinkPreparation::PrepareAdapter(uint32_t adapter) {
  Netlib& netlib = m_program.NetworkLibrary();
  Clock& clock = m_program.Platform().clock;

  // The probe address puts the adapter on the link network so that the pings can go out.
  uint32_t probeContext = 0;
  const int32_t probeResult =
      netlib.AddIP(LinkHost(kProbeFirstHost + Random() % kProbeHosts), kLinkMask, probeContext, adapter);
  if (probeResult != 0) return AddressRefused(probeResult);

  const uint32_t start = Random() % kCandidates;
  // A thread asked to stop (exit, or the monitor at a suspend) leaves the preparation here.
  if (!clock.Sleep(kProbeSettle)) {
    netlib.DeleteIP(probeContext);
    return kStopped;
  }
  std::string chosen;
  for (uint32_t j = 0; j < kCandidates && chosen.empty(); ++j) {
    const std::string candidate = LinkHost((j + start) % kCandidates + kCandidateFirstHost);
    if (netlib.Ping(candidate) < 0) chosen = candidate;
  }
  netlib.DeleteIP(probeContext);
  if (chosen.empty()) {
    m_form.ShowBalloon(m_program.Language().TranslateText("Can't find unused IP Address."));
    return kNoFreeAddress;
  }

  if (!clock.Sleep(kProbeRemovalSettle)) return kStopped;
  uint32_t context = 0;
  const int32_t result = netlib.AddIP(chosen, kLinkMask, context, adapter);
  if (result != 0) return AddressRefused(result);

  m_form.linkPrepared = true;
  m_form.SetLinkAddress(chosen);
  // Recorded before the configuration write: should the write be refused, the address is still
  // withdrawn at link loss, suspend and exit instead of staying behind unknown.
  m_form.linkContexts.push_back(std::to_string(context));
  m_program.Config().WriteInteger("NTEContext" + std::to_string(adapter), static_cast<int32_t>(context));
  return kPrepared;
}

int LinkPreparation::AddressRefused(int32_t result) {
  if (result == kNoMedia) m_form.ShowBalloon(m_program.Language().TranslateText("Network media disconnected."));
  return kNoMedia;
}

void LinkPreparation::OpenFirewall() {
  SystemInfo& system = m_program.Platform().system;
  Netlib& netlib = m_program.NetworkLibrary();
  if (IsVistaOrLater(system)) {
    system.ComInitialize();
    netlib.SetNetworkAwareness();
    netlib.SetVistaWindowsFirewall();
    system.ComUninitialize();
  }
  if (IsXpMediaCenter(system)) {
    uint8_t state = 0;
    system.ComInitialize();
    netlib.GetXpFirewall(state);
    if (state == 0) netlib.SetXpFirewall(1);
    system.ComUninitialize();
  }
}

}  // namespace pontiro
