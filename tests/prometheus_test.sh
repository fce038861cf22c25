#!/usr/bin/env bash
# quarnex --prometheus against the real tools: promtool's check of the
# exposition text (this machine and every machine file), the systemd unit's
# command writing the collector's file (and leaving the old one whole when
# it fails), and prometheus-node-exporter serving that file over HTTP, the
# metrics there with their labels.
set -euo pipefail
. "$(dirname "$0")/support/common.sh"
need promtool prometheus
need prometheus-node-exporter prometheus-node-exporter
need curl curl
need timeout coreutils
need python3 python3
build="$(quarnex_build_dir)"
quarnex="$build/quarnex"
unit="$quarnex_source/systemd/quarnex-prometheus.service"
work="$(mktemp -d)"
exporter_pid=""
cleanup() {
  if [ -n "$exporter_pid" ]; then
    kill "$exporter_pid" 2>/dev/null || true
    wait "$exporter_pid" 2>/dev/null || true
  fi
  rm -rf "$work"
}
trap cleanup EXIT

# check_metrics WHAT: promtool's check (the format and its naming rules) of
# standard input.
check_metrics() {
  local out
  if ! out="$(timeout 60 promtool check metrics 2>&1)"; then
    echo "FAILED: promtool check metrics on $1:" >&2
    echo "$out" >&2
    exit 1
  fi
}

timeout 120 "$quarnex" --prometheus >"$work/this.prom"
check_metrics "this machine" <"$work/this.prom"
expect_line "$(cat "$work/this.prom")" '^quarnex_cpu_info{vendor="[^"]*",model=.*,level="[^"]*".*} 1$' "the info metric"
checked=0
while IFS= read -r -d '' file; do
  # The files the command refuses are its other tests' business.
  timeout 60 "$quarnex" --prometheus --dump "$file" >"$work/file.prom" 2>/dev/null || continue
  check_metrics "$file" <"$work/file.prom"
  checked=$((checked + 1))
done < <(find "$quarnex_source/tests/dumps" "$quarnex_source/tests/machines" -type f ! -name '*.md' -print0)
[ "$checked" -gt 40 ] || { echo "FAILED: only $checked machine files checked" >&2; exit 1; }
echo "ok: promtool check metrics passes on this machine and $checked machine files" >&2
# Several machines would repeat every series, and another output option
# would mix two formats: refused with status 2 and a message.
one="$quarnex_source/tests/machines/high-bytes-brand.txt"
for arguments in "--dump $one --dump $one" "--json" "--query brand" "--raw" "--list-codes" "--list-cpus"; do
  status=0
  # shellcheck disable=SC2086  # the words of the case
  out="$(timeout 60 "$quarnex" --prometheus $arguments 2>&1 >/dev/null)" || status=$?
  if [ "$status" != 2 ] || ! grep -q '^quarnex: --prometheus prints the metrics of one machine' <<<"$out"; then
    echo "FAILED: --prometheus $arguments: status $status, message '$out'" >&2
    exit 1
  fi
done

# The unit's command, with this build's command and a folder of the test's.
textfiles="$work/textfile"
command_line="$(sed -n 's/^ExecStart=//p' "$unit")"
[ -n "$command_line" ] || { echo "FAILED: no ExecStart in $unit" >&2; exit 1; }
# systemd writes a dollar sign as $$.
unit_command() {
  local line="${command_line//\$\$/\$}"
  line="${line//\/usr\/bin\/quarnex/$1}"
  line="${line//\/var\/lib\/prometheus\/node-exporter/$textfiles}"
  eval "timeout 120 $line"
}
unit_command "$quarnex"
[ -s "$textfiles/quarnex.prom" ] || { echo "FAILED: the unit's command wrote no $textfiles/quarnex.prom" >&2; exit 1; }
check_metrics "the unit's file" <"$textfiles/quarnex.prom"
# A run that fails leaves the file as it was, and no temporary file.
cp "$textfiles/quarnex.prom" "$work/before.prom"
printf '#!/bin/sh\necho partial\nexit 1\n' >"$work/failing"
chmod +x "$work/failing"
if unit_command "$work/failing" 2>/dev/null; then
  echo "FAILED: the unit's command succeeded though quarnex failed" >&2
  exit 1
fi
cmp -s "$work/before.prom" "$textfiles/quarnex.prom" || { echo "FAILED: a failed run changed quarnex.prom" >&2; exit 1; }
leftover="$(find "$textfiles" -type f ! -name quarnex.prom)"
[ -z "$leftover" ] || { echo "FAILED: a failed run left $leftover" >&2; exit 1; }
echo "ok: the unit's command writes quarnex.prom whole, and a failed run leaves it as it was" >&2

# The node exporter on a free loopback port, its textfile collector alone.
free_port() {
  python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])'
}
scrape=""
for attempt in 1 2 3; do
  port="$(free_port)"
  prometheus-node-exporter --web.listen-address="127.0.0.1:$port" --collector.disable-defaults \
    --collector.textfile --collector.textfile.directory="$textfiles" >"$work/exporter.log" 2>&1 &
  exporter_pid=$!
  # Up within 20 seconds, or given up.
  for _ in $(seq 1 40); do
    if scrape="$(curl -fsS --max-time 2 "http://127.0.0.1:$port/metrics" 2>/dev/null)"; then break; fi
    kill -0 "$exporter_pid" 2>/dev/null || break
    sleep 0.5
  done
  [ -n "$scrape" ] && break
  kill "$exporter_pid" 2>/dev/null || true
  wait "$exporter_pid" 2>/dev/null || true
  exporter_pid=""
done
if [ -z "$scrape" ]; then
  echo "FAILED: prometheus-node-exporter did not answer on 127.0.0.1:" >&2
  cat "$work/exporter.log" >&2
  exit 1
fi
expect_line "$scrape" '^node_textfile_scrape_error 0$' "the collector read quarnex.prom without error"
info="$(grep '^quarnex_cpu_info{' "$textfiles/quarnex.prom")"
for label in vendor model microarchitecture code_name process level; do
  value="$(sed -n "s/.*[{,]$label=\"\\([^\"]*\\)\".*/\\1/p" <<<"$info")"
  # The exporter drops a label whose value is empty, as Prometheus does.
  [ -n "$value" ] || continue
  expect_line "$(grep '^quarnex_cpu_info{' <<<"$scrape")" "$label=\"$value\"" "the info metric's $label over HTTP"
done
for metric in quarnex_cpu_threads_per_package quarnex_cpu_flag quarnex_library_info; do
  expect_line "$scrape" "^$metric[{ ]" "$metric over HTTP"
done
expect_line "$scrape" '^quarnex_cpu_flag{flag="lm"} [01]$' "a flag over HTTP"

# The collector reads the folder on every scrape: a brand string with a
# double quote and bytes beyond ASCII comes back as written.
"$quarnex" --prometheus --dump "$quarnex_source/tests/machines/high-bytes-brand.txt" >"$textfiles/.next"
mv -f "$textfiles/.next" "$textfiles/quarnex.prom"
scrape="$(curl -fsS --max-time 5 "http://127.0.0.1:$port/metrics")"
expect_line "$scrape" '^node_textfile_scrape_error 0$' "the collector read the escaped labels"
expect_line "$scrape" '^quarnex_cpu_info{.*model="A.*®A\\".*} 1$' "the escaped brand string over HTTP"
echo "ok: prometheus-node-exporter serves the metrics with their labels" >&2
