# Sourced by scripts/run.sh. puerto_libre N prints a port on 127.0.0.1 that nobody listens on: N when
# it is free, else one the system hands out. Each user's demo thus starts its own simulated peers,
# never talking to another user's that already holds N.
puerto_libre() {
  if ! (exec 3<>"/dev/tcp/127.0.0.1/$1") 2>/dev/null; then
    echo "$1"
    return
  fi
  /usr/bin/python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])'
}
