#!/usr/bin/python3
"""A small FTP server for the update tests, on 127.0.0.1 only.

Serves --root to one account, writes its port to --port-file once it
listens and every command it receives to --log (one line each: the command
and its argument, the password masked; "LOGIN <user>" after a login).
--fail-retr N refuses the first N downloads; --cut NAME sends only the first
half of that file while SIZE still gives the whole; --tls-cert PEM offers
TLS (AUTH TLS) with that certificate and key.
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
    args = parser.parse_args()

    logging.basicConfig(level=logging.WARNING)
    log = open(args.log, "a", buffering=1)
    state = {"refused": 0}

    base = FTPHandler
    if args.tls_cert:
        from pyftpdlib.handlers import TLS_FTPHandler
        base = TLS_FTPHandler
        base.certfile = args.tls_cert

    class Handler(base):
        def pre_process_command(self, line, cmd, arg):
            log.write("%s %s\n" % (cmd, "****" if cmd == "PASS" else arg or ""))
            super().pre_process_command(line, cmd, arg)

        def on_login(self, username):
            log.write("LOGIN %s\n" % username)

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
