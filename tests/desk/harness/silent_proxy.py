"""A web proxy that listens and never answers: what goes through it takes for ever."""
import contextlib
import socket
import threading

CALL_LIMIT = 10  # seconds that a call of its own waits


class SilentProxy(contextlib.AbstractContextManager):
    def __init__(self):
        self.heads = []  # of the requests, in order
        self._connections = []
        self._ending = False
        self._server = socket.create_server(("127.0.0.1", 0))
        self._server.settimeout(0.2)  # after which the end is noticed
        self._thread = threading.Thread(target=self._serve, daemon=True)
        self._thread.start()

    def address(self):
        return f"http://somebody:secret@127.0.0.1:{self._server.getsockname()[1]}"

    def _serve(self):
        while not self._ending:
            with contextlib.suppress(OSError):  # nobody comes, or says nothing
                connection, _ = self._server.accept()
                self._connections.append(connection)
                connection.settimeout(CALL_LIMIT)
                self.heads.append(connection.recv(65536))

    def __exit__(self, *_):
        self._ending = True
        self._thread.join()
        for end in [self._server, *self._connections]:
            end.close()
