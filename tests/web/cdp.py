# SPDX-License-Identifier: GPL-3.0-or-later
"""A small client of Chromium's DevTools protocol for the web page's test.

Browser starts Debian's chromium headless with a fresh profile, a random
DevTools port and the flags that keep it from calling anywhere, and Page
attaches to one new tab over the browser's own connection. Every command
waits for its answer; events are kept until a caller takes them.
"""

import base64
import json
import os
import re
import shutil
import subprocess
import tempfile
import time

import websocket


class ProtocolError(Exception):
    pass


class Browser:
    FLAGS = [
        "--headless", "--disable-gpu", "--disable-quic", "--no-first-run",
        "--disable-background-networking", "--disable-component-update", "--disable-sync",
        # WebGL, which Qt's wasm platform draws with, in software without a GPU.
        "--enable-unsafe-swiftshader",
        "--remote-debugging-port=0",
    ]

    def __init__(self, deadline=60):
        self.profile = tempfile.mkdtemp(prefix="tamvira-chromium-")
        flags = list(self.FLAGS) + ["--user-data-dir=" + self.profile]
        if os.geteuid() == 0:
            flags.append("--no-sandbox")
        self.process = subprocess.Popen(
            [shutil.which("chromium") or "/usr/bin/chromium"] + flags + ["about:blank"],
            stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE,
            text=True)
        url = None
        end = time.monotonic() + deadline
        self.log = []
        while url is None:
            line = self.process.stderr.readline()
            if not line:
                raise ProtocolError("chromium ended before it opened DevTools: "
                                    + "".join(self.log[-20:]))
            self.log.append(line)
            found = re.search(r"DevTools listening on (ws://\S+)", line)
            if found:
                url = found.group(1)
            if time.monotonic() > end:
                raise ProtocolError("chromium did not open DevTools within %d s" % deadline)
        # chromium's later messages are not read: a thread-free drain keeps
        # its pipe from filling.
        self.drain = subprocess.Popen(["cat"], stdin=self.process.stderr,
                                      stdout=subprocess.DEVNULL)
        self.socket = websocket.create_connection(url, timeout=deadline, suppress_origin=True)
        self.next_id = 0
        self.events = []

    def command(self, method, params=None, session=None, timeout=60):
        self.next_id += 1
        message = {"id": self.next_id, "method": method, "params": params or {}}
        if session:
            message["sessionId"] = session
        self.socket.send(json.dumps(message))
        end = time.monotonic() + timeout
        while True:
            self.socket.settimeout(max(0.1, end - time.monotonic()))
            try:
                answer = json.loads(self.socket.recv())
            except websocket.WebSocketTimeoutException:
                raise ProtocolError("no answer to %s within %d s" % (method, timeout))
            if answer.get("id") == self.next_id:
                if "error" in answer:
                    raise ProtocolError("%s: %s" % (method, answer["error"]))
                return answer.get("result", {})
            if "method" in answer:
                self.events.append(answer)

    def pump(self, wait=0.05):
        """Takes what events have come, waiting at most `wait` seconds."""
        self.socket.settimeout(wait)
        try:
            while True:
                answer = json.loads(self.socket.recv())
                if "method" in answer:
                    self.events.append(answer)
                self.socket.settimeout(0.001)
        except websocket.WebSocketTimeoutException:
            pass

    def take_events(self, method):
        taken = [event for event in self.events if event["method"] == method]
        self.events = [event for event in self.events if event["method"] != method]
        return taken

    def close(self):
        try:
            self.command("Browser.close", timeout=10)
        except Exception:
            pass
        try:
            self.process.wait(timeout=20)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()
        self.drain.wait()
        shutil.rmtree(self.profile, ignore_errors=True)


class Page:
    def __init__(self, browser):
        self.browser = browser
        target = browser.command("Target.createTarget", {"url": "about:blank"})
        self.target = target["targetId"]
        self.session = browser.command("Target.attachToTarget",
                                       {"targetId": self.target, "flatten": True})["sessionId"]

    def command(self, method, params=None, timeout=60):
        return self.browser.command(method, params, self.session, timeout)

    def evaluate(self, expression):
        result = self.command("Runtime.evaluate",
                              {"expression": expression, "returnByValue": True,
                               "awaitPromise": True})
        if "exceptionDetails" in result:
            raise ProtocolError("%s: %s" % (expression, result["exceptionDetails"]))
        return result["result"].get("value")

    def screenshot(self, path):
        data = self.command("Page.captureScreenshot", {"format": "png"})["data"]
        with open(path, "wb") as file:
            file.write(base64.b64decode(data))

    def mouse(self, kind, x, y, buttons):
        self.command("Input.dispatchMouseEvent",
                     {"type": kind, "x": x, "y": y, "button": "left", "buttons": buttons,
                      "clickCount": 1})

    def click(self, x, y):
        self.mouse("mouseMoved", x, y, 0)
        self.mouse("mousePressed", x, y, 1)
        self.mouse("mouseReleased", x, y, 0)

    def tap(self, x, y):
        point = [{"x": x, "y": y, "id": 1}]
        self.command("Input.dispatchTouchEvent", {"type": "touchStart", "touchPoints": point})
        self.command("Input.dispatchTouchEvent", {"type": "touchEnd", "touchPoints": []})

    def close(self):
        self.browser.command("Target.closeTarget", {"targetId": self.target})
