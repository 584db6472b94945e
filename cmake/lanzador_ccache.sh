#!/bin/sh
# The compiler launcher of the build: runs the compilation through ccache.
# Usage: lanzador_ccache.sh <source folder> <ccache> <compiler> <arguments...>
#
# - Paths under the source folder are hashed relative to it, and the working folder is not hashed,
#   so a clone in another folder hits what this machine's earlier builds stored.
# - A precompiled header (an output ending in .gch) gets a checksum file beside it (<header>.gch.sum,
#   the SHA-1 of its content), written by the same build step before anything can use the header.
#   ccache hashes that small file instead of the header itself (which weighs 150 MB or more) at every
#   compilation that includes it: hashing the header cost about two seconds of processor per
#   compilation, more than a cache hit costs otherwise.
set -eu
CCACHE_BASEDIR=$1
CCACHE_NOHASHDIR=1
CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
CCACHE_PCH_EXTSUM=1
# Results stored before the checksum files existed name the header itself, and ccache would keep
# finding (and hashing) those first: this build's results live apart.
CCACHE_NAMESPACE=kd-suma-pch
export CCACHE_BASEDIR CCACHE_NOHASHDIR CCACHE_SLOPPINESS CCACHE_PCH_EXTSUM CCACHE_NAMESPACE
ccache=$2
shift 2

salida=""
anterior=""
for argumento in "$@"; do
    [ "$anterior" = "-o" ] && salida=$argumento
    anterior=$argumento
done
case "$salida" in
*.gch) ;;
*) exec "$ccache" "$@" ;;
esac

# A stale checksum would let ccache reuse results made with another header: it goes first, and the
# new one is written only once the header is complete.
rm -f "$salida.sum"
"$ccache" "$@"
suma=$(sha1sum <"$salida")
printf '%s\n' "${suma%% *}" >"$salida.sum.tmp"
mv -f "$salida.sum.tmp" "$salida.sum"
