#!/usr/bin/env python3
# A stand-in for a PostgreSQL server on 127.0.0.1 that offers no TLS and asks for the password in
# clear text, writing every byte it receives to LOG (opened anew for each
# connection). Prints its port, then serves until killed.
# Usage: cleartext_server.py LOG
import socket
import struct
import sys

SSL_REQUEST, GSS_REQUEST, PROTOCOL_3 = 80877103, 80877104, 196608


def serve(conn, log):
    data = b""
    asked = False
    conn.settimeout(20)
    while True:
        chunk = conn.recv(4096)
        if not chunk:
            return
        log.write(chunk)
        data += chunk
        if asked:
            # The answer to the password question: one typed message. Refuse and hang up.
            if len(data) >= 5 and len(data) >= 1 + struct.unpack("!I", data[1:5])[0]:
                error = b"SFATAL\0C28P01\0Mpassword authentication failed\0\0"
                conn.sendall(b"E" + struct.pack("!I", 4 + len(error)) + error)
                return
            continue
        while len(data) >= 8 and len(data) >= struct.unpack("!I", data[:4])[0]:
            length, code = struct.unpack("!II", data[:8])
            data = data[length:]
            if code in (SSL_REQUEST, GSS_REQUEST):
                conn.sendall(b"N")  # no TLS, no GSS encryption here
            elif code == PROTOCOL_3:
                conn.sendall(b"R" + struct.pack("!II", 8, 3))  # AuthenticationCleartextPassword
                asked = True
                break
            else:
                return


def main():
    listener = socket.socket()
    listener.bind(("127.0.0.1", 0))
    listener.listen(8)
    print(listener.getsockname()[1], flush=True)
    while True:
        conn, _ = listener.accept()
        try:
            with open(sys.argv[1], "ab", buffering=0) as log:
                serve(conn, log)
        except OSError:
            pass
        finally:
            conn.close()


main()
