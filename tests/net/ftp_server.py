#!/usr/bin/python3
"""A small FTP server for the update tests, on 127.0.0.1 only.

Serves --root to one account, writes its port to --port-file once it
listens and every command it receives to --log (one line each: the command
and its argument, the password masked; "LOGIN <user>" after a login).
--fail-retr N refuses the first N downloads; --cut NAME sends only the first
half of that file while SIZE still gives the whole; --no-size answers SIZE
with "502", so a client learns a file's size only from its bytes; a download
the client breaks off is logged as "INCOMPLETE <path>". --tls-cert PEM offers
TLS (AUTH TLS, and PROT P for the data connections) with that certificate and
key; --refuse-prot-p then keeps the data connections in the clear.
--anonymous also serves --root to anonymous logins. --trickle sends every
download at 2 bytes a second.
"""
import argparse
import logging
import os

from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import FTPHandler
from pyftpdlib.servers import FTPServer


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--root", required=True)
    parser.add_argument("--user", required=True)
    parser.add_argument("--password", required=True)
    parser.add_argument("--port-file", required=True)
    parser.add_argument("--log", required=True)
    parser.add_argument("--fail-retr", type=int, default=0)
    parser.add_argument("--cut", default="")
    parser.add_argument("--tls-cert", default="")
    parser.add_argument("--refuse-prot-p", action="store_true")
    parser.add_argument("--no-size", action="store_true")
    parser.add_argument("--anonymous", action="store_true")
    parser.add_argument("--trickle", action="store_true")
    args = parser.parse_args()

    logging.basicConfig(level=logging.WARNING)
    log = open(args.log, "a", buffering=1)
    state = {"refused": 0}

    base = FTPHandler
    if args.tls_cert:
        from pyftpdlib.handlers import TLS_DTPHandler, TLS_FTPHandler

        class DataHandler(TLS_DTPHandler):
            # pyftpdlib 1.5.7 closes a protected data connection that the
            # client opens before its transfer command (as curl does) while
            # its TLS handshake is still running; it waits instead.
            def readable(self):
                if not self._initialized:
                    return self._ssl_accepting or self._ssl_want_read
                return super().readable()

        base = TLS_FTPHandler
        base.certfile = args.tls_cert
        base.dtp_handler = DataHandler

    if args.trickle:
        from pyftpdlib.handlers import ThrottledDTPHandler

        class TricklingDataHandler(ThrottledDTPHandler, base.dtp_handler):
            write_limit = 2

        base.dtp_handler = TricklingDataHandler

    class Handler(base):
        def pre_process_command(self, line, cmd, arg):
            log.write("%s %s\n" % (cmd, "****" if cmd == "PASS" else arg or ""))
            super().pre_process_command(line, cmd, arg)

        def on_login(self, username):
            log.write("LOGIN %s\n" % username)

        def on_incomplete_file_sent(self, file):
            log.write("INCOMPLETE %s\n" % os.path.relpath(file, args.root))

        def ftp_SIZE(self, path):
            if args.no_size:
                self.respond("502 SIZE switched off by the test.")
                return
            return super().ftp_SIZE(path)

        def ftp_PROT(self, line):
            if args.refuse_prot_p and line.upper() == "P":
                self.respond("536 PROT P refused by the test.")
                return
            return super().ftp_PROT(line)

        def ftp_RETR(self, file):
            if state["refused"] < args.fail_retr:
                state["refused"] += 1
                self.respond("550 Refused by the test.")
                return
            if args.cut and os.path.basename(file) == args.cut:
                with open(file, "rb") as whole:
                    data = whole.read()
                self.push_dtp_data(data[: len(data) // 2], cmd="RETR")
                return
            return super().ftp_RETR(file)

    authorizer = DummyAuthorizer()
    authorizer.add_user(args.user, args.password, args.root, perm="elradfmwMT")
    if args.anonymous:
        authorizer.add_anonymous(args.root)
    Handler.authorizer = authorizer
    Handler.passive_ports = None
    server = FTPServer(("127.0.0.1", 0), Handler)
    temporary = args.port_file + ".tmp"
    with open(temporary, "w") as out:
        out.write(str(server.address[1]))
    os.replace(temporary, args.port_file)
    server.serve_forever()


if __name__ == "__main__":
    main()
