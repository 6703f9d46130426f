# SPDX-FileCopyrightText: 2026 The Pascua developers
# SPDX-License-Identifier: MIT
# shellcheck shell=bash
# What the Debian package's tests share. Sourced; it brings fail() too.
source "$(dirname "${BASH_SOURCE[0]}")/../lib/window_checks.sh"

# quietly LOG COMMAND...: runs the command with its output kept in LOG, shown only if it fails.
quietly() {
  local log=$1
  shift
  "$@" >"$log" 2>&1 || {
    grep -v "^\s" "$log" | tail -n 100 >&2
    fail "'$*' failed"
  }
}

# copy_source_tree SOURCE_DIR FOLDER: the project's files as git has them, committed or not, into
# FOLDER/pascua, named as Debian names a source tree; prints that tree's path.
copy_source_tree() {
  local source_dir=$1 tree="$2/pascua" file
  mkdir -p "$tree"
  while IFS= read -r -d '' file; do
    [ -e "$source_dir/$file" ] && printf '%s\0' "$file"
  done < <(git -C "$source_dir" ls-files -z --cached --others --exclude-standard) |
    (cd "$source_dir" && xargs -0 cp --parents --no-dereference --target-directory="$tree")
  echo "$tree"
}
