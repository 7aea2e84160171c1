#!/usr/bin/env bash
# The summary below "Open" in the peer list for a Japanese user (Wine's locale from LANG): the
# same two searches as peer_summary_test.sh, explained in the language library's Japanese texts,
# kept as pictures to show that the layout holds.
source "$(dirname "$0")/e2e-lib.sh"
e2e_setup pontiro

e2e_japanese_font
export LANG=ja_JP.UTF-8 LC_ALL=ja_JP.UTF-8

e2e_step "a search that finds nobody"
e2e_summary_search "adapter 0 media on" peer-summary-empty-japanese "最新の情報に更新" "コンピューターが見つかりませんでした。
7 個のアドレスから応答がありませんでした。
ケーブルと、相手の PC で Pontiro が動いていることを確認してください。"

e2e_step "a mixed search"
e2e_summary_search "$E2E_MIXED_LAB" peer-summary-mixed-japanese "最新の情報に更新" "見つかったコンピューター: 2 台。
192.168.123.5 は応答しましたが、ログオンを拒否しました: ユーザー名またはパスワードが正しくありません (1326)。
BARE-PC (192.168.123.6) は応答しましたが、共有しているフォルダーがありません。
192.168.123.7 は応答しましたが、その名前は有効なコンピューター名ではありません。
3 個のアドレスから応答がありませんでした。
2 台の PC で同じアカウントを使う必要があります。
相手の PC で受信フォルダーを有効にしてください。
その PC のコンピューター名には英数字、- と _ だけを使ってください。"
