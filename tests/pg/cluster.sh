#!/bin/bash
# A PostgreSQL server of the tests' own: a new cluster in a temporary folder, run by an ordinary
# account, listening on 127.0.0.1 at a free port and on a socket in that folder.
#   cluster.sh start   prints the lines TARVIK_PG_DIR=..., TARVIK_PG_HOST=..., TARVIK_PG_PORT=...,
#                      TARVIK_PG_DB=..., TARVIK_PG_USER=... for the caller to export; exits 77
#                      with the reason on stderr when no server can be started here
#   cluster.sh down DIR stops the server of DIR at once, keeping its data
#   cluster.sh up DIR   starts it again
#   cluster.sh stop DIR stops the server of DIR and removes the folder
# initdb refuses to run as root: run by root, the server runs as uid 65534 (setpriv).
set -u
skip() { echo "cluster.sh: no PostgreSQL server for the tests: $*" >&2; exit 77; }

bindir=$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -n 1)
[ -n "$bindir" ] && [ -x "$bindir/initdb" ] || skip "initdb not found (Debian: postgresql)"

as_owner=()
if [ "$(id -u)" -eq 0 ]; then
    command -v setpriv >/dev/null || skip "running as root without setpriv"
    as_owner=(setpriv --reuid=65534 --regid=65534 --clear-groups env HOME=/nonexistent)
fi

up() {
    "${as_owner[@]}" "$bindir/pg_ctl" -D "$1/data" -l "$1/server.log" -w -t 60 \
        -o "-p $(cat "$1/port") -k $1 -h 127.0.0.1 -c fsync=off" start >/dev/null
}
stop() {
    case "$1" in */tarvik-pg.*) ;; *) echo "cluster.sh: $1 is no cluster of ours" >&2; exit 2 ;; esac
    [ -d "$1/data" ] && "${as_owner[@]}" "$bindir/pg_ctl" -D "$1/data" -m immediate -w stop >/dev/null 2>&1
    rm -rf "$1"
}

case "${1:-}" in
start)
    dir=$(mktemp -d "${TMPDIR:-/tmp}/tarvik-pg.XXXXXX") || skip "no temporary folder"
    chmod 0755 "$dir"
    [ "$(id -u)" -eq 0 ] && chown 65534:65534 "$dir"
    "${as_owner[@]}" test -w "$dir" || { rm -rf "$dir"; skip "the server's account cannot write $dir"; }
    port=$(python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
    if ! "${as_owner[@]}" "$bindir/initdb" -D "$dir/data" -U tarvik_admin --auth=trust -E UTF8 \
            --locale=C.UTF-8 >"$dir/initdb.log" 2>&1; then
        cat "$dir/initdb.log" >&2
        rm -rf "$dir"
        skip "initdb failed"
    fi
    # The administrator and the socket are trusted; every other role signs in over TCP with a
    # password, as a school's server asks of its computers (libpq finds it in ~/.pgpass).
    printf '%s\n' 'local all all trust' 'host all tarvik_admin 127.0.0.1/32 trust' \
        'host all all 127.0.0.1/32 scram-sha-256' | "${as_owner[@]}" tee "$dir/data/pg_hba.conf" >/dev/null
    echo "$port" >"$dir/port"
    if ! up "$dir"; then
        cat "$dir/server.log" >&2
        rm -rf "$dir"
        skip "the server did not start"
    fi
    "${as_owner[@]}" "$bindir/createdb" -h "$dir" -p "$port" -U tarvik_admin tarvik_test ||
        { stop "$dir"; skip "createdb failed"; }
    echo "TARVIK_PG_DIR=$dir"
    echo "TARVIK_PG_HOST=127.0.0.1"
    echo "TARVIK_PG_PORT=$port"
    echo "TARVIK_PG_DB=tarvik_test"
    echo "TARVIK_PG_USER=tarvik_admin"
    ;;
up)
    # Starts the server of DIR (again), at its port.
    up "${2:?usage: cluster.sh up DIR}"
    ;;
down)
    # Stops the server of DIR at once, as a crash or a pulled cable would; its data stay.
    dir=${2:?usage: cluster.sh down DIR}
    "${as_owner[@]}" "$bindir/pg_ctl" -D "$dir/data" -m immediate -w stop >/dev/null
    ;;
stop)
    stop "${2:?usage: cluster.sh stop DIR}"
    ;;
*)
    echo "usage: cluster.sh start | up DIR | down DIR | stop DIR" >&2
    exit 2
    ;;
esac
