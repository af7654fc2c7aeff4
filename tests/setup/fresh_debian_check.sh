#!/usr/bin/env bash
# The README's two lines on a fresh minimal Debian 12, the way a new user meets them.
# debootstrap --variant=minbase makes the base root once and it is kept in a cache; each
# try gets a fresh copy of it as an overlayfs, with this repository cloned into /src
# (committed work only). In that copy: a user who is neither root nor has sudo is told the
# apt-get line; the Run line runs in a real tmux terminal until the main screen shows, then
# once more (nothing to install, an incremental build); the Test line runs with no
# terminal, as CI runs it. A second copy with only a compiler, CMake, Ninja, ncursesw and
# SQLite checks that the plain cmake build makes karvello and says what it left out.
# Not for CI or ctest: it needs root, the Debian mirror of this machine's apt sources and
# several minutes. Usage: tests/setup/fresh_debian_check.sh [--refresh]  (a new base root)
set -euo pipefail

cache=${KARVELLO_FRESH_ROOT_CACHE:-/var/tmp/karvello-fresh-root}
base=$cache/bookworm-minbase
repo=$(git -C "$(dirname "${BASH_SOURCE[0]}")" rev-parse --show-toplevel)
title=" KARVELLO V 3.1 "
ended="[the Run line ended with status"
clean_env=(env -i HOME=/root PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin)

fail() {
  echo "fresh_debian_check: $*" >&2
  exit 1
}

[[ $# -eq 0 || ( $# -eq 1 && $1 == --refresh ) ]] || fail "usage: $0 [--refresh]"
((EUID == 0)) || fail "needs root (debootstrap, mounts, chroot)"
for tool in debootstrap tmux git unshare chroot; do
  command -v "$tool" >/dev/null || fail "needs $tool"
done

# Mounts live in a private mount namespace of their own: whatever way this script ends,
# none of them stays behind on the machine.
if [[ -z ${KARVELLO_FRESH_ROOT_NAMESPACE:-} ]]; then
  KARVELLO_FRESH_ROOT_NAMESPACE=1 exec unshare --mount --propagation private "$0" "$@"
fi

# The first bookworm mirror of this machine's apt sources, one-line or deb822 style.
debian_mirror() {
  local file
  for file in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [[ -f $file ]] || continue
    awk '$1 == "deb" { sub(/^deb[ \t]+(\[[^]]*\][ \t]+)?/, ""); split($0, f)
                       if (f[2] == "bookworm") { print f[1]; exit } }' "$file"
  done
  for file in /etc/apt/sources.list.d/*.sources; do
    [[ -f $file ]] || continue
    awk 'BEGIN { RS = ""; FS = "\n" }
         { types = uris = suites = ""
           for (i = 1; i <= NF; i++) {
             if ($i ~ /^Types:/) types = substr($i, 7)
             else if ($i ~ /^URIs:/) uris = substr($i, 6)
             else if ($i ~ /^Suites:/) suites = substr($i, 8)
           }
           if ((" " types " ") ~ /[ \t]deb[ \t]/ && (" " suites " ") ~ /[ \t]bookworm[ \t]/) {
             split(uris, u, " "); print u[1]; exit
           } }' "$file"
  done
}
mirror=$(debian_mirror | head -n 1)
[[ -n $mirror ]] || fail "no bookworm mirror in /etc/apt/sources.list or /etc/apt/sources.list.d"

if [[ ${1:-} == --refresh ]]; then
  rm -rf "$base"
fi
if [[ ! -d $base ]]; then
  mkdir -p "$cache"
  rm -rf "$base.partial"
  echo "debootstrap --variant=minbase bookworm $base $mirror"
  debootstrap --variant=minbase bookworm "$base.partial" "$mirror" >"$cache/debootstrap.log" 2>&1 ||
    fail "debootstrap failed; see $cache/debootstrap.log"
  mv "$base.partial" "$base"
fi
[[ -z $(git -C "$repo" status --porcelain --untracked-files=no) ]] ||
  echo "fresh_debian_check: uncommitted changes in $repo are not in the clone" >&2

logs=$cache/logs/$(date +%Y%m%d-%H%M%S)
mkdir -p "$logs"
socket=karvello-fresh-$$
tries=()
cleanup() {
  tmux -L "$socket" kill-server 2>/dev/null || true
  local try
  for try in "${tries[@]}"; do
    umount -R -l "$try/root" 2>/dev/null || true
    rm -rf "$try"
  done
}
trap cleanup EXIT

# A fresh copy of the base root with the project in /src, at $root.
fresh_root() {
  local try
  try=$(mktemp -d "$cache/try.XXXXXX")
  tries+=("$try")
  mkdir "$try/upper" "$try/work" "$try/root"
  mount -t overlay overlay -o "lowerdir=$base,upperdir=$try/upper,workdir=$try/work" "$try/root"
  mount -t proc proc "$try/root/proc"
  mount --rbind /dev "$try/root/dev"
  cp /etc/resolv.conf "$try/root/etc/resolv.conf"
  git clone --quiet "$repo" "$try/root/src"
  root=$try/root
}

now() { echo "$EPOCHREALTIME"; }
seconds_since() { awk -v a="$1" -v b="$(now)" 'BEGIN { printf "%.1f", b - a }'; }
results=()
failed=0
result() {  # what, pass or FAIL, details
  results+=("$(printf '  %-58s %-4s  %s' "$1" "$2" "$3")")
  [[ $2 == pass ]] || failed=1
}
readme_line() { sed -n "s/^$1: \`\\(.*\\)\`\$/\\1/p" "$repo/README.md"; }
run_line=$(readme_line Run)
test_line=$(readme_line Test)
[[ -n $run_line && -n $test_line ]] || fail "README.md lacks its Run: or Test: line"

# The Run line in a new 80 x 25 tmux terminal until the main screen shows; then Q ends
# Karvello. Prints the seconds it took, or returns 1 with the screen in the log.
run_in_terminal() {  # root, log, timeout in seconds
  local root=$1 log=$2 timeout=$3 started screen
  local inner="cd /src && $run_line"
  local command="${clean_env[*]} TERM=\"\$TERM\" LANG=C.UTF-8 chroot $(printf %q "$root") /bin/bash -c $(printf %q "$inner");"
  command+=" echo \"$ended \$?]\"; exec sleep 86400"
  started=$(now)
  tmux -L "$socket" -f /dev/null new-session -d -s run -x 80 -y 25 "$command"
  tmux -L "$socket" pipe-pane -t run "cat >> $(printf %q "$log")"
  local deadline=$((SECONDS + timeout)) shown=
  while ((SECONDS < deadline)); do
    screen=$(tmux -L "$socket" capture-pane -p -t run)
    if [[ $screen == *"$title"* ]]; then
      shown=$(seconds_since "$started")
      break
    fi
    [[ $screen == *"$ended"* ]] && break
    sleep 0.1
  done
  if [[ -n $shown ]]; then
    tmux -L "$socket" send-keys -t run q
    deadline=$((SECONDS + 10))
    until [[ $(tmux -L "$socket" capture-pane -p -t run) == *"$ended 0]"* ]] || ((SECONDS >= deadline)); do
      sleep 0.1
    done
  fi
  tmux -L "$socket" capture-pane -p -S - -t run >"$log.screen"
  tmux -L "$socket" kill-server
  [[ -n $shown ]] || return 1
  grep -qF "$ended 0]" "$log.screen" || return 1
  echo "$shown"
}

echo "fresh Debian 12 from $mirror; logs in $logs"
fresh_root

# Neither root nor sudo: the one apt-get line to run, and exit status 1.
status=0
chroot --userspec=65534:65534 "$root" "${clean_env[@]}" /bin/bash -c "cd /src && $run_line" \
  >"$logs/not-root.log" 2>&1 </dev/null || status=$?
if ((status == 1)) && grep -q "apt-get update && apt-get install -y --no-install-recommends" "$logs/not-root.log"; then
  result "Run line as a user without root or sudo: the apt-get line" pass "$(tail -n 1 "$logs/not-root.log" | cut -c1-60)..."
else
  result "Run line as a user without root or sudo: the apt-get line" FAIL "status $status, see $logs/not-root.log"
fi

echo "Run line on the fresh root: $run_line"
if seconds=$(run_in_terminal "$root" "$logs/run-first.log" 3600); then
  result "Run line on the fresh root, to the main screen" pass "$seconds s"
else
  result "Run line on the fresh root, to the main screen" FAIL "see $logs/run-first.log.screen"
fi
if seconds=$(run_in_terminal "$root" "$logs/run-again.log" 60); then
  installs=$(grep -c "karvello.sh: installing" "$logs/run-again.log" || true)
  if ((installs == 0)); then
    result "Run line again, to the main screen" pass "$seconds s"
  else
    result "Run line again, to the main screen" FAIL "it installed packages again"
  fi
else
  result "Run line again, to the main screen" FAIL "see $logs/run-again.log.screen"
fi

echo "Test line on the same root: $test_line"
started=$(now)
status=0
chroot "$root" "${clean_env[@]}" /bin/bash -c "cd /src && $test_line" >"$logs/test.log" 2>&1 </dev/null || status=$?
seconds=$(seconds_since "$started")
summary=$(grep -E "tests passed|tests failed" "$logs/test.log" | tail -n 1 || true)
if ((status == 0)); then
  result "Test line after it" pass "$seconds s; $summary"
else
  result "Test line after it" FAIL "status $status after $seconds s; $summary; see $logs/test.log"
fi

# The plain cmake build where only what karvello needs is installed.
echo "plain cmake build with only a compiler, CMake, Ninja, ncursesw, SQLite, nlohmann-json and libcsv"
fresh_root
status=0
chroot "$root" "${clean_env[@]}" DEBIAN_FRONTEND=noninteractive /bin/bash -c \
  'apt-get update && apt-get install -y --no-install-recommends $(/src/karvello.sh packages program)' \
  >"$logs/bare-install.log" 2>&1 </dev/null || status=$?
absent=$(chroot "$root" dpkg-query -W -f='${db:Status-Abbrev} ${Package}\n' \
  libcairo2-dev python3 libgtest-dev tmux 2>/dev/null | awk 'substr($1, 2, 1) == "i" { print $2 }' || true)
if ((status != 0)); then
  result "plain cmake build: karvello, one line a part left out" FAIL "the install failed, see $logs/bare-install.log"
elif [[ -n $absent ]]; then
  result "plain cmake build: karvello, one line a part left out" FAIL "not bare: $absent installed"
else
  started=$(now)
  chroot "$root" "${clean_env[@]}" /bin/bash -c \
    "cd /src && cmake -S . -B build -G Ninja && cmake --build build && ./build/karvello --version" \
    >"$logs/bare-build.log" 2>&1 </dev/null || status=$?
  seconds=$(seconds_since "$started")
  skipped=$(grep -c "^-- .* not built: install " "$logs/bare-build.log" || true)
  if ((status == 0)) && grep -q "^Karvello 3.1" "$logs/bare-build.log" && ((skipped > 0)); then
    result "plain cmake build: karvello, one line a part left out" pass "$seconds s; $skipped parts left out"
  else
    result "plain cmake build: karvello, one line a part left out" FAIL "status $status, see $logs/bare-build.log"
  fi
  grep "^-- .* not built: install " "$logs/bare-build.log" | sed 's/^/      /' >"$logs/bare-skipped.txt" || true
fi

echo
printf '%s\n' "${results[@]}"
[[ -f $logs/bare-skipped.txt ]] && cat "$logs/bare-skipped.txt"
exit "$failed"
