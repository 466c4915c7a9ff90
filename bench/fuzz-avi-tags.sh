#!/usr/bin/env bash
# The AVI tag reader alone: bench/fuzz-avi-tags.sh [SECONDS] (see bench/fuzz.sh).
exec bash "$(dirname "$0")/fuzz.sh" "${1:-600}" avi-tags
