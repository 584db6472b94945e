#!/usr/bin/env python3
"""A loopback FTP server for the tests of the FTP client: pyftpdlib with explicit TLS required on the
control and data connections (or plain FTP with "plano"), one user with every permission on the folder
RAIZ, and a certificate for 127.0.0.1 made in CARPETA as "servidor.crt" with the openssl tool.

    servidor_ftp_prueba.py CARPETA RAIZ USUARIO CLAVE [plano]

Prints "PUERTO <n>" once it listens; ends when its standard input closes.
"""

import logging
import os
import subprocess
import sys
import threading

from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import FTPHandler, TLS_FTPHandler
from pyftpdlib.log import config_logging
from pyftpdlib.servers import FTPServer


def certificado(carpeta):
    crt = os.path.join(carpeta, "servidor.crt")
    key = os.path.join(carpeta, "servidor.key")
    if not os.path.exists(crt):
        subprocess.run(["openssl", "req", "-x509", "-newkey", "rsa:2048",
                        "-nodes", "-keyout", key, "-out", crt,
                        "-days", "3", "-subj", "/CN=localhost",
                        "-addext", "subjectAltName=IP:127.0.0.1,DNS:localhost"],
                       check=True, capture_output=True)
    return crt, key


def principal(carpeta, raiz, usuario, clave, plano):
    autorizador = DummyAuthorizer()
    autorizador.add_user(usuario, clave, raiz, perm="elradfmwMT")
    if plano:
        manejador = FTPHandler
    else:
        crt, key = certificado(carpeta)
        manejador = TLS_FTPHandler
        manejador.certfile = crt
        manejador.keyfile = key
        # TLS 1.2 on the server side: pyftpdlib's data connections do not complete a TLS 1.3 handshake.
        from OpenSSL import SSL
        contexto = SSL.Context(SSL.TLSv1_2_METHOD)
        contexto.use_certificate_chain_file(crt)
        contexto.use_privatekey_file(key)
        manejador.ssl_context = contexto
        manejador.tls_control_required = True
        manejador.tls_data_required = True
    manejador.authorizer = autorizador
    manejador.passive_ports = None
    manejador.timeout = 30
    servidor = FTPServer(("127.0.0.1", 0), manejador)
    print("PUERTO %d" % servidor.socket.getsockname()[1], flush=True)

    def vigilar():
        sys.stdin.read()
        servidor.close_all()
        os._exit(0)

    threading.Thread(target=vigilar, daemon=True).start()
    # Only warnings and errors: a line per command would fill the pipe of a caller that reads it late.
    config_logging(level=logging.WARNING)
    servidor.serve_forever(handle_exit=False)


if __name__ == "__main__":
    principal(sys.argv[1], sys.argv[2], sys.argv[3], sys.argv[4], len(sys.argv) > 5 and sys.argv[5] == "plano")
