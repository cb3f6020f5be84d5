#!/usr/bin/env bash
# Runs every benchmark of a build made with -DTINTMILL_BENCH=ON and prints
# the figures side by side with what they are measured against, the ratio
# and the target (the table of the README's Performance section), then the
# Google Benchmark tables. A missed target is marked, never an error: the
# figures depend on the machine.
# Usage: bench/report.sh BUILD-DIR SOURCE-DIR [--smoke]
# --smoke runs every benchmark once, briefly (a second of idle CPU, three
# runs of each process figure, a few iterations of each Google Benchmark):
# the test suite's check that each still builds, runs and gives every figure,
# whatever its value.
set -euo pipefail
build=$(cd "$1" && pwd)
src=$(cd "$2" && pwd)
smoke=${3:-}
export LC_ALL=C.UTF-8
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

if [ "$smoke" = --smoke ]; then
  runs=3 startup_runs=3 idle_seconds=1 min_time=(--benchmark_min_time=0.01) text_min_time=0.01
else
  runs=50 startup_runs=100 idle_seconds=10 min_time=() text_min_time=0.2
  echo "Measuring (about a minute)..." >&2
fi
"$build/screen_bytes" >"$work/figures"
"$build/process_figures" startup "$build/tintmill" "$build/minimal_curses" "$startup_runs" >>"$work/figures"
"$build/process_figures" choose "$build/tintmill" "$runs" >>"$work/figures"
"$build/process_figures" memory "$build/tintmill" >>"$work/figures"
"$build/process_figures" colour-memory "$build/tintmill" >>"$work/figures"
bash "$src/bench/cpu_figures.sh" "$build/tintmill" "$src" "$idle_seconds" >>"$work/figures"
for b in "$build"/*_bench; do
  "$b" --benchmark_format=csv "${min_time[@]}" 2>/dev/null | grep '^"' >>"$work/bench.csv"
  "$b" --benchmark_min_time="$text_min_time" >>"$work/bench.txt" 2>&1
done
# Key to flush, microseconds, from the CSV: name,iterations,real_time,cpu_time,time_unit
awk -F, '$1 ~ /EditKeystroke/ { gsub(/"/, "", $1); sub(/.*\//, "", $1); print "keyflush." $1, $3 }' \
  "$work/bench.csv" >>"$work/figures"

# Every figure the table below reads must have been measured.
missing=0
for f in cpu.{main_menu,element_editor,viewer,info_animation} cpu_exact.{main_menu,element_editor,viewer,info_animation} \
  {bytes,minimal}.{area_window,area_highlight,status_window} repaint {bytes,minimal}.load_bar_move repaint.load_preview \
  keyflush.{AreaWindow,AreaHighlight,StatusWindow,EnterRepaint} startup.{tintmill,minimal}_ms startup.ratio \
  startup.{,minimal_}{xterm,tmux}_bytes \
  choose.{tintmill,copy_sync}_ms choose.bytes memory.file_bytes memory.{choose,viewer}_kib \
  memory.long_line_{bytes,kib,ms} colour.file_bytes colour.{import,check}_kib bomb.import_{kib,ms}; do
  grep -q "^$f " "$work/figures" || { echo "figure $f was not measured" >&2; missing=1; }
done
[ "$missing" = 0 ] || exit 1

awk '
  { v[$1] = $2 }
  function row(what, measured, against, ratio, target, ok) {
    printf "%-50s %-16s %-28s %-8s %-9s %s\n", what, measured, against, ratio, target, ok
  }
  function mark(ok) { return ok ? "met" : "MISSED" }
  END {
    row("figure", "measured", "against", "ratio", "target", "")
    row("------", "--------", "-------", "-----", "------", "")
    split("main_menu:main menu,element_editor:element editor (AREA WINDOW),viewer:viewer (GoldEd.Cfg)", idle, ",")
    for (i = 1; i <= 3; i++) {
      split(idle[i], p, ":")
      row("idle CPU at a key wait, " p[2], sprintf("%.2f %% core", v["cpu." p[1]]),
          sprintf("(exact %.3f %%)", v["cpu_exact." p[1]]), "", "<= 0.3 %", mark(v["cpu." p[1]] <= 0.3))
    }
    row("CPU while the info bar animates", sprintf("%.2f %% core", v["cpu.info_animation"]),
        sprintf("(exact %.3f %%)", v["cpu_exact.info_animation"]), "", "", "")
    split("area_window:AREA WINDOW,area_highlight:AREA HIGHLIGHT,status_window:STATUS WINDOW", el, ",")
    for (i = 1; i <= 3; i++) {
      split(el[i], p, ":")
      b = v["bytes." p[1]]; m = v["minimal." p[1]]
      t = p[1] == "area_window" ? "<= 1.1" : ""
      row("bytes per keystroke, " p[2], sprintf("%.0f B", b), sprintf("least encoding %.0f B", m),
          sprintf("%.2f", b / m), t, t == "" ? "" : mark(b / m <= 1.1))
      t = p[1] == "area_highlight" ? "<= 5 %" : ""
      row("", "", sprintf("full repaint %d B", v["repaint"]), sprintf("%.1f %%", 100 * b / v["repaint"]), t,
          t == "" ? "" : mark(b / v["repaint"] <= 0.05))
    }
    b = v["bytes.load_bar_move"]; m = v["minimal.load_bar_move"]; r = v["repaint.load_preview"]
    row("bytes per bar move, load dialog (preview repainted)", sprintf("%.0f B", b), sprintf("least encoding %.0f B", m),
        sprintf("%.2f", b / m), "", "")
    row("", "", sprintf("full repaint %d B", r), sprintf("%.1f %%", 100 * b / r), "", "")
    split("AreaWindow:AREA WINDOW,AreaHighlight:AREA HIGHLIGHT,StatusWindow:STATUS WINDOW,EnterRepaint:Enter (mock-up repainted)", kf, ",")
    for (i = 1; i <= 4; i++) {
      split(kf[i], p, ":")
      row("key to flush done, " p[2], sprintf("%.0f us", v["keyflush." p[1]]), "", "", "", "")
    }
    s = v["startup.tintmill_ms"]; m = v["startup.minimal_ms"]; r = v["startup.ratio"]
    row("start-up to the first painted frame", sprintf("%.2f ms", s), sprintf("minimal ncurses %.2f ms", m),
        sprintf("%.2f", r), "<= 1.3", mark(r <= 1.3))
    split("xterm:xterm-256color,tmux:tmux-256color", tt, ",")
    for (i = 1; i <= 2; i++) {
      split(tt[i], p, ":")
      b = v["startup." p[1] "_bytes"]; m = v["startup.minimal_" p[1] "_bytes"]
      row("bytes of that first frame, TERM=" p[2], sprintf("%d B", b), sprintf("minimal ncurses %d B", m),
          sprintf("%.2f", b / m), "", "")
    }
    c = v["choose.tintmill_ms"]; k = v["choose.copy_sync_ms"]
    row("tintmill DIR CHOOSE", sprintf("%.2f ms", c), sprintf("cp + sync %d B %.2f ms", v["choose.bytes"], k),
        sprintf("%.2f", c / k), "<= 1.5", mark(c / k <= 1.5))
    f = v["memory.file_bytes"] / 1048576; limit = 2 * f + 16
    split("choose:CHOOSE rewriting a 20 MB GoldEd.Cfg,viewer:the viewer showing a 20 MB GoldEd.Cfg", mem, ",")
    for (i = 1; i <= 2; i++) {
      split(mem[i], p, ":")
      m = v["memory." p[1] "_kib"] / 1024
      row("peak memory, " p[2], sprintf("%.1f MiB", m), sprintf("the file %.1f MiB", f), sprintf("%.2f", m / f),
          sprintf("<= %.0f MiB", limit), mark(m <= limit))
    }
    f = v["memory.long_line_bytes"] / 1048576; m = v["memory.long_line_kib"] / 1024
    row("peak memory, CHOOSE on a GoldEd.Cfg of one long line", sprintf("%.1f MiB", m),
        sprintf("the line %.0f MiB", f), sprintf("%.3f", m / f), "<= 16 MiB", mark(m <= 16))
    row("time, CHOOSE on that GoldEd.Cfg", sprintf("%.0f ms", v["memory.long_line_ms"]),
        sprintf("%.0f MiB/s", f / (v["memory.long_line_ms"] / 1000)), "", "", "")
    f = v["colour.file_bytes"] / 1048576; limit = 2 * f + 16
    split("import:--import of a 40 MB colour file,check:--check of a 40 MB Tintmill.Cfg", mem, ",")
    for (i = 1; i <= 2; i++) {
      split(mem[i], p, ":")
      m = v["colour." p[1] "_kib"] / 1024
      row("peak memory, " p[2], sprintf("%.1f MiB", m), sprintf("the file %.1f MiB", f), sprintf("%.2f", m / f),
          sprintf("<= %.0f MiB", limit), mark(m <= limit))
    }
    m = v["bomb.import_kib"] / 1024
    row("peak memory, --import of a file including itself 1,000 times", sprintf("%.1f MiB", m),
        sprintf("in %.1f ms", v["bomb.import_ms"]), "", "<= 64 MiB", mark(m <= 64))
  }' "$work/figures"
echo
cat "$work/bench.txt"
