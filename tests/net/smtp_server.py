"""A local SMTP server for the mail tests (aiosmtpd on 127.0.0.1, port 0).

usage: smtp_server.py <folder> [--tls CERT KEY] [--login USER PASSWORD] [--refuse]

Writes the port it listens on to <folder>/port once it accepts connections,
and one JSON line per event to <folder>/events: "connect", "auth" (every
login attempt, with the user and whether TLS was on) and "message" (the
envelope and the parsed message). --refuse answers every RCPT with 554.
"""
import asyncio
import base64
import email
import email.policy
import json
import os
import ssl
import sys

from aiosmtpd.smtp import SMTP, AuthResult


def main():
    args = sys.argv[1:]
    folder = args.pop(0)
    tls = login = None
    refuse = False
    while args:
        option = args.pop(0)
        if option == "--tls":
            tls = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
            tls.load_cert_chain(args.pop(0), args.pop(0))
        elif option == "--login":
            login = (args.pop(0).encode(), args.pop(0).encode())
        elif option == "--refuse":
            refuse = True

    events = open(os.path.join(folder, "events"), "a", buffering=1)

    def log(**event):
        events.write(json.dumps(event) + "\n")

    class Handler:
        async def handle_RCPT(self, server, session, envelope, address, options):
            if refuse:
                return "554 5.7.1 refused"
            envelope.rcpt_tos.append(address)
            return "250 OK"

        async def handle_DATA(self, server, session, envelope):
            message = email.message_from_bytes(envelope.original_content, policy=email.policy.default)
            parts = []
            for part in message.walk():
                if part.is_multipart():
                    continue
                payload = part.get_payload(decode=True)
                parts.append({
                    "type": part.get_content_type(),
                    "filename": part.get_filename(),
                    "bytes": base64.b64encode(payload).decode(),
                })
            log(event="message", mail_from=envelope.mail_from, rcpt_tos=envelope.rcpt_tos,
                subject=str(message["subject"]), login=session.authenticated,
                tls=session.ssl is not None, headers=list(message.keys()), parts=parts)
            return "250 OK"

    def authenticate(server, session, envelope, mechanism, auth_data):
        log(event="auth", user=auth_data.login.decode(), tls=session.ssl is not None)
        ok = login is not None and (auth_data.login, auth_data.password) == login
        # Not "handled": the server answers a failure with its 535.
        return AuthResult(success=ok, handled=False)

    class Server(SMTP):
        def connection_made(self, transport):
            log(event="connect")
            super().connection_made(transport)

    def factory():
        # A server without TLS still takes a login: the client must refuse.
        return Server(Handler(), tls_context=tls, require_starttls=False, authenticator=authenticate,
                      auth_require_tls=False, auth_required=False)

    loop = asyncio.new_event_loop()
    server = loop.run_until_complete(loop.create_server(factory, host="127.0.0.1", port=0))
    port_file = os.path.join(folder, "port")
    with open(port_file + ".tmp", "w") as f:
        f.write(str(server.sockets[0].getsockname()[1]))
    os.rename(port_file + ".tmp", port_file)
    loop.run_forever()


if __name__ == "__main__":
    main()
