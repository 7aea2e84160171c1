#!/usr/bin/env bash
# The summary below "Open" in the peer list, in English: a search that finds nobody says why,
# and a mixed one lists its peers and still names the address that refused the logon, the peer
# that shares nothing and the one whose name is no computer name. Both lists are kept as pictures.
source "$(dirname "$0")/e2e-lib.sh"
e2e_setup pontiro

e2e_step "a search that finds nobody"
e2e_summary_search "adapter 0 media on" peer-summary-empty Refresh "No computer found.
7 addresses gave no answer.
Check the cable and that Pontiro runs on the other PC."

e2e_step "a mixed search"
e2e_summary_search "$E2E_MIXED_LAB" peer-summary-mixed Refresh "Computers found: 2.
192.168.123.5 answered, but refused the logon: wrong user name or password (1326).
BARE-PC (192.168.123.6) answered, but shares no folder.
192.168.123.7 answered, but its name is not a valid computer name.
3 addresses gave no answer.
The two PCs must use the same account.
Switch the incoming folder on over there.
Give that PC a computer name of letters, digits, - and _ only."
