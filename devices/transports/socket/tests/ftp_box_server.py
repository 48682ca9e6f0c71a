#!/usr/bin/env python3
"""A player box's FTP server for the tests: one user with every right below a
home folder that stands for the box's root. Prints the port it listens on.
An optional last argument takes uploads at that many bytes a second."""
import sys

from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import FTPHandler, ThrottledDTPHandler
from pyftpdlib.servers import FTPServer


def main():
    address, port, user, password, home = sys.argv[1:6]
    authorizer = DummyAuthorizer()
    authorizer.add_user(user, password, home, perm="elradfmwMT")
    handler = FTPHandler
    handler.authorizer = authorizer
    handler.passive_ports = None
    if len(sys.argv) > 6:
        ThrottledDTPHandler.read_limit = int(sys.argv[6])
        handler.dtp_handler = ThrottledDTPHandler
    server = FTPServer((address, int(port)), handler)
    print(server.socket.getsockname()[1], flush=True)
    server.serve_forever()


if __name__ == "__main__":
    main()
