#!/usr/bin/python3
"""A loopback SMTP server for the tests of the mail sending, over aiosmtpd.

    servidor_smtp_prueba.py CARPETA MODO USUARIO CLAVE [PUERTO]

MODO "starttls": plain at first, STARTTLS required before the login and the mail; "implicito": TLS
from the first byte (SMTPS). The server's certificate (127.0.0.1 and localhost, self-signed) is made
in CARPETA as "servidor.crt" with the openssl tool: the test tells the sender to trust that file. The
login USUARIO / CLAVE is the only one accepted (the reply to any other is 535). Each message received
is written to CARPETA as "mensaje-N.json": sender, recipients, subject, HTML and plain bodies, Reply-To
and attachments (name, type, text and base64 bytes), read back with the standard e-mail parser. The
first line written on the standard output is "PUERTO n" once the server listens; it stops when its
standard input closes. PUERTO (0 when not given: any free one) is the port it listens on, on
127.0.0.1; the demo company's local test mail server (scripts/run.sh) is this one on a fixed port,
its folder kept between starts: its certificate is made again only when it is about to expire, and
the messages are numbered on after the ones already there (each also kept whole as "mensaje-N.eml").
"""
import asyncio
import base64
import json
import os
import ssl
import subprocess
import sys
from email import policy
from email.parser import BytesParser

from aiosmtpd.smtp import SMTP, AuthResult, LoginPassword


def certificado(carpeta):
    crt = os.path.join(carpeta, "servidor.crt")
    key = os.path.join(carpeta, "servidor.key")
    vigente = os.path.exists(crt) and subprocess.run(
        ["openssl", "x509", "-checkend", "86400", "-noout", "-in", crt], capture_output=True).returncode == 0
    if not vigente:
        subprocess.run(["openssl", "req", "-x509", "-newkey", "ec", "-pkeyopt",
                        "ec_paramgen_curve:prime256v1", "-nodes", "-keyout", key, "-out", crt,
                        "-days", "365", "-subj", "/CN=localhost",
                        "-addext", "subjectAltName=IP:127.0.0.1,DNS:localhost"],
                       check=True, capture_output=True)
    ctx = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
    ctx.load_cert_chain(crt, key)
    return ctx


class Buzon:
    def __init__(self, carpeta):
        self.carpeta = carpeta
        self.cuenta = len([n for n in os.listdir(carpeta) if n.startswith("mensaje-") and n.endswith(".json")])

    async def handle_DATA(self, server, session, envelope):
        mensaje = BytesParser(policy=policy.default).parsebytes(envelope.original_content)
        cuerpo = mensaje.get_body(preferencelist=("html",))
        plano = mensaje.get_body(preferencelist=("plain",))
        adjuntos = []
        for parte in mensaje.iter_attachments():
            adjuntos.append({"nombre": parte.get_filename(), "tipo": parte.get_content_type(),
                             "texto": parte.get_payload(decode=True).decode("utf-8", "replace"),
                             "base64": base64.b64encode(parte.get_payload(decode=True)).decode("ascii")})
        self.cuenta += 1
        datos = {"de": envelope.mail_from, "para": envelope.rcpt_tos,
                 "cabeceraDe": str(mensaje["From"]), "cabeceraPara": str(mensaje["To"]),
                 "asunto": str(mensaje["Subject"]),
                 "html": cuerpo.get_content() if cuerpo is not None else None,
                 "texto": plano.get_content() if plano is not None else None,
                 "responderA": str(mensaje["Reply-To"]) if mensaje["Reply-To"] is not None else None,
                 "adjuntos": adjuntos, "autenticado": bool(session.authenticated)}
        ruta = os.path.join(self.carpeta, "mensaje-%d.json" % self.cuenta)
        with open(os.path.join(self.carpeta, "mensaje-%d.eml" % self.cuenta), "wb") as f:
            f.write(envelope.original_content)
        with open(ruta + ".tmp", "w", encoding="utf-8") as f:
            json.dump(datos, f, ensure_ascii=False)
        os.replace(ruta + ".tmp", ruta)
        return "250 OK"


async def principal(carpeta, modo, usuario, clave, puerto="0"):
    ctx = certificado(carpeta)
    implicito = modo == "implicito"

    def autenticar(server, session, envelope, mechanism, auth_data):
        ok = (isinstance(auth_data, LoginPassword) and auth_data.login == usuario.encode()
              and auth_data.password == clave.encode())
        return AuthResult(success=ok, handled=False)

    def fabrica():
        if implicito:
            return SMTP(Buzon.instancia, hostname="localhost", authenticator=autenticar,
                        auth_required=True, auth_require_tls=False)
        return SMTP(Buzon.instancia, hostname="localhost", tls_context=ctx, require_starttls=True,
                    authenticator=autenticar, auth_required=True, auth_require_tls=True)

    Buzon.instancia = Buzon(carpeta)
    loop = asyncio.get_running_loop()
    servidor = await loop.create_server(fabrica, "127.0.0.1", int(puerto), ssl=ctx if implicito else None)
    print("PUERTO %d" % servidor.sockets[0].getsockname()[1], flush=True)
    await loop.run_in_executor(None, sys.stdin.read)
    servidor.close()


if __name__ == "__main__":
    asyncio.run(principal(*sys.argv[1:6]))
