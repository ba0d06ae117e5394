"""A web proxy that listens and never answers: what goes through it takes for ever."""
import contextlib
import socket
import threading


class SilentProxy(contextlib.AbstractContextManager):
    def __init__(self):
        self.heads = []  # of the requests, in order
        self._connections = []
        self._server = socket.create_server(("127.0.0.1", 0))
        threading.Thread(target=self._serve, daemon=True).start()

    def address(self):
        return f"http://somebody:secret@127.0.0.1:{self._server.getsockname()[1]}"

    def _serve(self):
        with contextlib.suppress(OSError):  # closed
            while True:
                connection, _ = self._server.accept()
                self._connections.append(connection)
                self.heads.append(connection.recv(65536))

    def __exit__(self, *_):
        for end in [self._server, *self._connections]:
            end.close()
